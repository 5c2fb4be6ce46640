/*
 * Lets the user pick three sort keys, each with a direction, as combo boxes in a three-by-two
 * table. Levels come in and go out 1-based: ChoiceBox turns a level into a 0-based index, and
 * Chosen adds 1 back. InstallSortDialog hands SetSortDialog a function that runs the dialog and
 * writes the chosen levels back only when it is accepted.
 */
#include "gui/files/sort_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// position is 1-based and clamped to 1..entries.size(). With 5 entries, 0 becomes 1 and selects
// index 0, and 9 becomes 5 and selects index 4.
QComboBox* ChoiceBox(const QStringList& entries, int position, int visible) {
  auto* box = new QComboBox;
  box->addItems(entries);
  box->setMaxVisibleItems(visible);
  box->setCurrentIndex(qBound(1, position, int(entries.size())) - 1);
  return box;
}

}  // namespace

SortDialog::SortDialog(const SortLevels& levels, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Srt1"));
  setWindowTitle(FrameTitle(QStringLiteral("並べ替え")));
  if (parent) setWindowIcon(parent->window()->windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  sheet_ = new QTableWidget(3, 2, this);
  sheet_->setObjectName(QStringLiteral("sheet"));
  sheet_->setHorizontalHeaderLabels({QStringLiteral("項目"), QStringLiteral("順序")});
  sheet_->setVerticalHeaderLabels({QStringLiteral("最優先の列"), QStringLiteral("２番目に優先の列"),
                                   QStringLiteral("３番目に優先の列")});
  sheet_->setSelectionMode(QAbstractItemView::NoSelection);
  sheet_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  sheet_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  sheet_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const QStringList keys = SortKeyNames();
  for (int row = 0; row < 3; ++row) {
    // Each key box lists all its entries without scrolling; the direction boxes show two.
    sheet_->setCellWidget(row, 0, ChoiceBox(keys, levels.keys[row], int(keys.size())));
    sheet_->setCellWidget(row, 1, ChoiceBox(SortDirNames(), levels.dirs[row], 2));
  }
  sheet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sheet_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Column 1 is made at least as wide as the text "降順" plus 48 pixels.
  sheet_->resizeColumnToContents(1);
  sheet_->setColumnWidth(1, qMax(sheet_->columnWidth(1), sheet_->fontMetrics().horizontalAdvance(
                                                              QStringLiteral("降順")) + 48));
  // The table is fixed to the height of its header, frame and three rows, so with scroll bars off
  // every row shows.
  int height = sheet_->horizontalHeader()->sizeHint().height() + 2 * sheet_->frameWidth();
  for (int row = 0; row < 3; ++row) height += sheet_->rowHeight(row);
  sheet_->setFixedHeight(height);
  sheet_->verticalHeader()->setMinimumWidth(
      sheet_->fontMetrics().horizontalAdvance(QStringLiteral("２番目に優先の列")) + 16);
  // The minimum width adds up the row header, the width of "新規作成順" for the key column, column 1
  // and 80 pixels.
  sheet_->setMinimumWidth(sheet_->verticalHeader()->minimumWidth() +
                          sheet_->fontMetrics().horizontalAdvance(QStringLiteral("新規作成順")) +
                          sheet_->columnWidth(1) + 80);
  layout->addWidget(sheet_);

  QPushButton* ok = AddDecisionButtons(layout, this, QStringLiteral("srt"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  CenterForm(this, false);
}

QComboBox* SortDialog::KeyBox(int level) const {
  // level runs 1..3. Outside that range cellWidget gives nullptr, and qobject_cast returns nullptr
  // in turn.
  return qobject_cast<QComboBox*>(sheet_->cellWidget(level - 1, 0));
}

QComboBox* SortDialog::DirBox(int level) const {
  return qobject_cast<QComboBox*>(sheet_->cellWidget(level - 1, 1));
}

SortLevels SortDialog::Chosen() const {
  SortLevels levels;
  for (int level = 1; level <= 3; ++level) {
    // currentIndex is 0-based and the levels are 1-based, so an index of 2 is stored as 3.
    levels.keys[level - 1] = KeyBox(level)->currentIndex() + 1;
    levels.dirs[level - 1] = DirBox(level)->currentIndex() + 1;
  }
  return levels;
}

void InstallSortDialog() {
  SetSortDialog([](SortLevels& levels) {
    SortDialog dialog(levels, DialogOwner());
    CurrentFeedback().ShowBusy(false, QString());  // the window is up: no longer busy
    if (dialog.exec() != QDialog::Accepted) return false;
    levels = dialog.Chosen();
    return true;
  });
}

}  // namespace lks::gui
