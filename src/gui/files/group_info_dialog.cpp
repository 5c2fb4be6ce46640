/*
 * Counts the documents of every group and shows them read-only in a two-column table with the
 * total below. ShowGroupInfo shows the busy status while CountGroupDocs runs, builds the dialog
 * from the counts, clears the status and runs the dialog. The table has App().MaxGroups rows, each
 * count formatted and coloured by GroupCountCell. RegisterGroupInfoCommand binds it all to "grp".
 */
#include "gui/files/group_info_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/documents/sheet_setup.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {
namespace {

// The smallest the window may be made, in twips.
constexpr int kMinWidth = 5400;
constexpr int kMinHeight = 4200;


// Items can be selected but not edited. Rows alternate between the two list colours, and row index
// 0 takes the odd-row colour.
QTableWidgetItem* ReadOnlyItem(const QString& text, int row) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setBackground(row % 2 == 0 ? sheet_color::kListOddRow : sheet_color::kListEvenRow);
  return item;
}

}  // namespace

GroupInfoDialog::GroupInfoDialog(const GroupCounts& counts, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GroupInfo"));
  setWindowTitle(FrameTitle(QStringLiteral("グループ情報表示")));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);

  const int groups = App().MaxGroups;
  sheet_ = new QTableWidget(groups, 2, this);
  sheet_->setObjectName(QStringLiteral("sheet"));
  sheet_->setHorizontalHeaderLabels({QStringLiteral("グループ名"), QStringLiteral("書類ファイル数")});
  sheet_->verticalHeader()->setVisible(false);
  sheet_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sheet_->setSelectionMode(QAbstractItemView::SingleSelection);
  sheet_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  sheet_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  for (int row = 0; row < groups; ++row) {
    // Row indices start at 0 and group numbers at 1, so row 0 shows group 1.
    sheet_->setItem(row, 0, ReadOnlyItem(GroupName(row + 1), row));
    // A row past the end of counts.counts is passed to GroupCountCell as -1.
    const CountCell cell = GroupCountCell(counts.counts.value(row, -1));
    QTableWidgetItem* count = ReadOnlyItem(cell.text, row);
    count->setForeground(cell.colour);
    count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sheet_->setItem(row, 1, count);
  }
  layout->addWidget(sheet_, 1);

  auto* bottom = new QHBoxLayout;
  const CountCell total = GroupTotalCell(counts.total);
  total_ = new QLabel(total.text, this);
  total_->setObjectName(QStringLiteral("lblTotal"));
  // The total's colour from GroupTotalCell goes into the style sheet as its #RRGGBB name.
  total_->setStyleSheet(QStringLiteral("QLabel { background: #F8FFF8; color: %1; "
                                       "border: 1px solid #B8C8B8; padding: 3px; }")
                            .arg(total.colour.name()));
  bottom->addWidget(total_, 1);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("close"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(close);
  layout->addLayout(bottom);

  setMinimumSize(TwipsToPixelsX(this, kMinWidth), TwipsToPixelsY(this, kMinHeight));
  // With no screen, a 1024×768 area is assumed for the height.
  const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // The width follows the content but never drops below the minimum. The height is 95 % of the
  // work area, so 768 gives 729, unless the minimum height is larger.
  resize(qMax(sizeHint().width(), minimumWidth()), qMax(area.height() * 95 / 100, minimumHeight()));
  CenterForm(this, false);
}

void ShowGroupInfo() {
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
  const GroupCounts counts = CountGroupDocs();
  GroupInfoDialog dialog(counts, DialogOwner());
  feedback.ShowBusy(false, QString());
  // exec() shows the dialog modally even though setModal is never called.
  dialog.exec();
}

void RegisterGroupInfoCommand() {
  RegisterCommand(QStringLiteral("grp"), [](const QString&) { ShowGroupInfo(); });
}

}  // namespace lks::gui
