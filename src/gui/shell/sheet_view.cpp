/*
 * Binds a Sheet to a QTableView through a SheetModel and a SheetDelegate, and keeps the view and
 * the sheet in step in both directions. Sheet signals push layout, the active cell, the row
 * selection and rewritten cells into the view; the view's current-cell, selection, resize, mouse,
 * key and focus events go back to the sheet. The flags applyingLayout_ and followingSheet_ mark
 * changes the view makes on the sheet's behalf, so that they are not echoed back. In permanent
 * edit mode, EnsureEditing is queued after layout, focus-in and editor closing to reopen an editor
 * on the active cell.
 */
#include "gui/shell/sheet_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "gui/shell/sheet_delegate.h"
#include "gui/shell/sheet_model.h"

namespace lks {

namespace {
constexpr int kCellPadding = 6;  // pixels of a column beyond its characters
}  // namespace

SheetView::SheetView(Sheet* sheet, QWidget* parent)
    : QTableView(parent),
      sheet_(sheet),
      model_(new SheetModel(sheet, this)),
      delegate_(new SheetDelegate(sheet, this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  setWordWrap(false);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows default to the font height plus 8 pixels; ApplyLayout uses this size for every row whose
  // height is not positive.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  connect(sheet, &Sheet::layoutUpdated, this, &SheetView::ApplyLayout);
  connect(sheet, &Sheet::gridReset, this, &SheetView::OnGridReset);
  connect(sheet, &Sheet::cellsUpdated, this, &SheetView::OnCellsUpdated);
  connect(sheet, &Sheet::activeCellChanged, this, &SheetView::OnActiveCellChanged);
  connect(sheet, &Sheet::selectionChanged, this, &SheetView::OnSheetSelectionChanged);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &SheetView::OnSectionResized);
  connect(qApp, &QApplication::focusChanged, this, &SheetView::OnFocusChanged);
  ApplyLayout();
  setCurrentIndex(IndexOf(sheet->ActiveCol(), sheet->ActiveRow()));
}

QModelIndex SheetView::IndexOf(int col, int row) const { return model_->IndexOf(col, row); }

int SheetView::ColumnPixels(double chars) const {
  // A width counts advances of the '0' glyph; with a 7-pixel '0', 10 characters become 70 + 6 = 76
  // pixels.
  return int(std::lround(chars * fontMetrics().horizontalAdvance(QLatin1Char('0')))) + kCellPadding;
}

double SheetView::ColumnChars(int pixels) const {
  // This is the inverse of ColumnPixels: 76 pixels with a 7-pixel '0' give 70 / 7 = 10.00, rounded
  // to two decimals; a column narrower than the padding reads 0.
  const double chars =
      double(pixels - kCellPadding) / fontMetrics().horizontalAdvance(QLatin1Char('0'));
  return std::max(0.0, std::round(chars * 100) / 100);
}

void SheetView::ApplyLayout() {
  // While this flag is set, the setColumnWidth calls below do not reach the sheet as user resizes
  // through OnSectionResized.
  applyingLayout_ = true;
  for (int c = 1; c <= sheet_->MaxCols(); ++c) {
    // Values are set only where they differ, so a repeated layout leaves unchanged sections alone.
    if (isColumnHidden(c - 1) != sheet_->ColumnHidden(c))
      setColumnHidden(c - 1, sheet_->ColumnHidden(c));
    const int width = ColumnPixels(sheet_->ColumnWidth(c));
    if (columnWidth(c - 1) != width) setColumnWidth(c - 1, width);
  }
  // Row heights are held in points; at 96 dpi a 12-point row becomes lround(12 * 96 / 72) = 16
  // pixels.
  const double pixelsPerPoint = logicalDpiY() / 72.0;
  for (int r = 1; r <= sheet_->MaxRows(); ++r) {
    if (isRowHidden(r - 1) != sheet_->RowHidden(r)) setRowHidden(r - 1, sheet_->RowHidden(r));
    const double points = sheet_->RowHeight(r);
    const int height = points > 0 ? int(std::lround(points * pixelsPerPoint))
                                  : verticalHeader()->defaultSectionSize();
    if (rowHeight(r - 1) != height) setRowHeight(r - 1, height);
  }
  // The headings live in row 0 and column 0, so hiding either one hides the matching header.
  horizontalHeader()->setVisible(!sheet_->RowHidden(0));
  verticalHeader()->setVisible(!sheet_->ColumnHidden(0));
  if (sheet_->MultiRowSelect()) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
  } else {
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
  }
  EditTriggers triggers = AnyKeyPressed | DoubleClicked | EditKeyPressed;
  // The CurrentChanged trigger opens an editor whenever the current cell moves.
  if (sheet_->EditModePermanent()) triggers |= CurrentChanged;
  setEditTriggers(triggers);
  applyingLayout_ = false;
  // The call is queued so that the editor opens after the current index and the layout have
  // settled.
  if (sheet_->EditModePermanent()) QTimer::singleShot(0, this, &SheetView::EnsureEditing);
}

void SheetView::OnGridReset() {
  ApplyLayout();
  OnActiveCellChanged(sheet_->ActiveCol(), sheet_->ActiveRow());
  OnSheetSelectionChanged();
}

void SheetView::OnCellsUpdated(int col1, int row1, int col2, int row2) {
  // The program rewrote the cell being edited: the editor shows the sheet's
  // edit text, or, when the program ended the edit (row operations), it is
  // closed and a new edit begins.
  QWidget* editor = delegate_->CurrentEditor();
  const QModelIndex current = currentIndex();
  // Nothing happens unless an editor is open on a valid current cell that lies inside the updated
  // range.
  if (!editor || state() != EditingState || !current.isValid()) return;
  const int col = SheetModel::Col(current);
  const int row = SheetModel::Row(current);
  if (col < col1 || col > col2 || row < row1 || row > row2) return;
  // If the sheet still edits this cell, the editor is refreshed from the edit text; otherwise the
  // edit was ended by the program, and closing the editor lets closeEditor queue a new edit in
  // permanent mode.
  if (sheet_->Editing() && sheet_->EditCol() == col && sheet_->EditRow() == row) {
    delegate_->setEditorData(editor, current);
  } else {
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void SheetView::OnActiveCellChanged(int col, int row) {
  const QModelIndex index = IndexOf(col, row);
  if (!index.isValid() || index == currentIndex()) return;
  // followingSheet_ stops currentChanged from calling SetActiveCell back. In multi-row mode the
  // selection is left untouched, because OnSheetSelectionChanged sets the selected rows.
  followingSheet_ = true;
  selectionModel()->setCurrentIndex(index, sheet_->MultiRowSelect()
                                               ? QItemSelectionModel::NoUpdate
                                               : QItemSelectionModel::ClearAndSelect);
  followingSheet_ = false;
}

void SheetView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The sheet commits the edit of the cell left (its text follows every
  // keystroke), raises leaveCell, and only then the view opens the next editor.
  if (current.isValid() && !followingSheet_)
    sheet_->SetActiveCell(SheetModel::Col(current), SheetModel::Row(current));
  QTableView::currentChanged(current, previous);
}

void SheetView::OnSheetSelectionChanged() {
  // Rows are synced only in multi-row mode; in single mode the selection follows the current
  // index.
  if (!sheet_->MultiRowSelect()) return;
  QItemSelection selection;
  for (int row : sheet_->SelectedRows())
    selection.select(IndexOf(1, row), IndexOf(sheet_->MaxCols(), row));
  followingSheet_ = true;
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  followingSheet_ = false;
}

void SheetView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (followingSheet_ || !sheet_->MultiRowSelect()) return;
  QList<int> rows;
  // selectedRows returns only fully selected rows, which are turned into 1-based sheet rows.
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.append(index.row() + 1);
  sheet_->SetSelectedRows(rows);
}

void SheetView::OnSectionResized(int section, int, int newSize) {
  if (applyingLayout_) return;
  // Section 2 resized to 76 pixels with a 7-pixel '0' reaches the sheet as column 3 at 10.00
  // characters.
  sheet_->ResizeColumnByUser(section + 1, ColumnChars(newSize));
}

bool SheetView::IsPressable(const QModelIndex& index) const {
  if (!index.isValid()) return false;
  const int col = SheetModel::Col(index);
  const int row = SheetModel::Row(index);
  const CellKind kind = sheet_->Kind(col, row);
  // Locked buttons and check boxes are not pressed by either the mouse or the space key.
  return (kind == CellKind::Button || kind == CellKind::CheckBox) && !sheet_->Locked(col, row);
}

void SheetView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  QTableView::mousePressEvent(event);
  // A press only draws the cell pressed; the sheet's press is fired on release.
  if (event->button() == Qt::LeftButton && IsPressable(index)) {
    pressed_ = index;
    delegate_->SetPressed(index);
    viewport()->update(visualRect(index));
  }
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (!pressed_.isValid()) return;
  const QModelIndex pressed = pressed_;
  pressed_ = QPersistentModelIndex();
  delegate_->SetPressed(QModelIndex());
  viewport()->update(visualRect(pressed));
  // The press reaches the sheet only if the mouse is released over the cell it was pressed on;
  // releasing elsewhere cancels it, though the pressed drawing is cleared either way.
  if (indexAt(event->position().toPoint()) == pressed)
    sheet_->PressButton(SheetModel::Col(pressed), SheetModel::Row(pressed));
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) {
    // The sheet hears the double-click before the base handler, which may open an editor.
    sheet_->DoubleClick(SheetModel::Col(index), SheetModel::Row(index));
    // The second click of a double-click presses a button again.
    if (event->button() == Qt::LeftButton && IsPressable(index)) {
      pressed_ = index;
      delegate_->SetPressed(index);
    }
  }
  QTableView::mouseDoubleClickEvent(event);
}

void SheetView::keyPressEvent(QKeyEvent* event) {
  // A key the delegate already gave the sheet skips the sheet's handling here. Otherwise a
  // multi-cell paste, then KeyDown, then KeyPress get the key in that order, and the first one
  // that accepts it consumes it.
  if (!delegate_->TakeForwarded(event)) {
    if (PasteClipCells(*sheet_, *event)) {
      event->accept();
      return;
    }
    if (sheet_->KeyDown(event->key(), event->modifiers())) {
      event->accept();
      return;
    }
    const QString text = event->text();
    // Only the first character of the event text reaches KeyPress, and only when it is printable.
    if (!text.isEmpty() && text.at(0).isPrint() && sheet_->KeyPress(text.at(0).unicode())) {
      event->accept();
      return;
    }
  }
  const QModelIndex current = currentIndex();
  // A plain space on a pressable cell presses it instead of starting an edit.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
      IsPressable(current)) {
    sheet_->PressButton(SheetModel::Col(current), SheetModel::Row(current));
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

bool SheetView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opened = QTableView::edit(index, trigger, event);
  // The item view selects a new line editor's text with the caret at the
  // end; a cell entered has its caret at the start. A key that opened the
  // editor has already replaced the text.
  if (opened && trigger != AnyKeyPressed) delegate_->SelectWholeText();
  return opened;
}

void SheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Enter commits the edit, and a recalculation caused by that commit may
  // already have closed the editor (OnCellsUpdated) before the delegate asks
  // for it to be closed.
  if (editor != delegate_->CurrentEditor()) return;
  QTableView::closeEditor(editor, hint);
  // An editor closed with RevertModelCache is not reopened here; any other close in permanent mode
  // queues a new edit.
  if (sheet_->EditModePermanent() && hint != QAbstractItemDelegate::RevertModelCache)
    QTimer::singleShot(0, this, &SheetView::EnsureEditing);
}

void SheetView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // When the focus returns to the view in permanent mode, reopening the editor is queued.
  if (sheet_->EditModePermanent()) QTimer::singleShot(0, this, &SheetView::EnsureEditing);
}

void SheetView::EnsureEditing() {
  // Only while the sheet has the focus: reopening an editor takes the focus.
  if (!sheet_->EditModePermanent() || state() == EditingState) return;
  if (!hasFocus() && !viewport()->hasFocus()) return;
  const QModelIndex current = currentIndex();
  // Only cells with the editable flag get an editor, so check boxes and cells the sheet refuses
  // stay closed.
  if (current.isValid() && (model_->flags(current) & Qt::ItemIsEditable)) edit(current);
}

void SheetView::OnFocusChanged(QWidget* old, QWidget* now) {
  // ReceiveFocus fires only when the focus moves from outside the view into it or one of its
  // children; moves between the view and its own editor do not fire it.
  auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
  if (inside(now) && !inside(old)) sheet_->ReceiveFocus();
}

}  // namespace lks
