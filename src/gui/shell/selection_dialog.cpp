/*
 * Shows a read-only, single-selection table of the SelectionSpec's items under its prompt; 決定 or a
 * double click accepts, and 取消 rejects. After the dialog ends, CurrentIndex reports the chosen
 * row. Sizes are kept in twips and converted through TwipsToPixelsX and TwipsToPixelsY for this
 * window.
 */
#include "gui/shell/selection_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/documents/sheet_setup.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// The smallest the window may be made, and its designed size, in twips.
constexpr int kMinWidth = 7680;
constexpr int kMinHeight = 4800;
constexpr int kDesignedHeight = 6000;


}  // namespace

SelectionDialog::SelectionDialog(const SelectionSpec& spec, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SelectionList"));
  setWindowTitle(FrameTitle(QStringLiteral("選択")));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(DisplayText(spec.prompt), this);
  prompt->setObjectName(QStringLiteral("prompt"));
  layout->addWidget(prompt);

  list_ = new QTableWidget(int(spec.items.size()), 1, this);
  list_->setObjectName(QStringLiteral("list"));
  list_->setHorizontalHeaderLabels({spec.columnHeader});
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->verticalHeader()->setVisible(false);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int row = 0; row < spec.items.size(); ++row) {
    auto* item = new QTableWidgetItem(spec.items.at(row));
    // Row 0, the first row shown, takes kListOddRow and row 1 takes kListEvenRow, so the colours
    // count rows from one.
    item->setBackground(row % 2 == 0 ? sheet_color::kListOddRow : sheet_color::kListEvenRow);
    list_->setItem(row, 0, item);
  }
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("決定"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("cancel"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

  if (!spec.items.isEmpty()) {
    // The starting row is clamped into range: with 5 items, an initialIndex of 9 selects row 4 and
    // -1 selects row 0. An empty list gets no current cell.
    const int row = qBound(0, spec.initialIndex, int(spec.items.size()) - 1);
    list_->setCurrentCell(row, 0);
    list_->scrollToItem(list_->item(row, 0), QAbstractItemView::PositionAtCenter);
  }
  // The minimum is set before ApplySizeMode, whose resize never goes below it.
  setMinimumSize(TwipsToPixelsX(this, kMinWidth), TwipsToPixelsY(this, kMinHeight));
  ApplySizeMode(spec.sizeMode);
  CenterForm(this, false);
}

// An empty table gives -1; otherwise this is the current row, which the constructor set for any
// non-empty list.
int SelectionDialog::CurrentIndex() const { return list_->rowCount() > 0 ? list_->currentRow() : -1; }

void SelectionDialog::ApplySizeMode(int sizeMode) {
  // Without a screen, the 95% sizes are taken from a 1024 by 768 area.
  const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  int width = TwipsToPixelsX(this, kMinWidth);
  int height = TwipsToPixelsY(this, kDesignedHeight);
  // Mode 1 widens to 95% of the available width, 2 raises the height to 95% of the available
  // height, and 3 does both. Mode -2 uses the minimum height, and any other value keeps the
  // designed size. With 1920 pixels available, mode 1 gives 1824.
  if (sizeMode == 1 || sizeMode == 3) width = area.width() * 95 / 100;
  if (sizeMode == 2 || sizeMode == 3) height = area.height() * 95 / 100;
  if (sizeMode == -2) height = TwipsToPixelsY(this, kMinHeight);
  resize(qMax(width, minimumWidth()), qMax(height, minimumHeight()));
}

}  // namespace lks::gui
