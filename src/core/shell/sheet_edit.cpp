// The user's side of a sheet: editing, picking, pressing, keys and resizing,
// as the view reports them. Each turns into the sheet's events.
#include <algorithm>

#include "core/shell/feedback.h"
#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

namespace lks {

// Only cells from row 1 and column 1 qualify, so the headings are never edited. Locked cells are
// refused. Typed kinds, drop-downs and check boxes qualify; Static and Button cells never do.
bool Sheet::CanEdit(int col, int row) const {
  if (col < 1 || row < 1 || !Inside(col, row)) return false;
  const CellFormat& format = Format(col, row);
  if (format.locked) return false;
  return IsTypedKind(format.kind) || format.kind == CellKind::DropDown ||
         format.kind == CellKind::CheckBox;
}

// A cell that cannot be edited is Invalid for every text, even the empty one. Otherwise the
// editor's rule applies, which lets a number cell hold any text until the edit ends.
InputCheck Sheet::CheckInput(int col, int row, const QString& text) const {
  return CanEdit(col, row) ? CheckTypedInput(Format(col, row), text) : InputCheck::Invalid;
}

QString Sheet::HalfWidthInput(int col, int row, const QString& text) const {
  return HalfWidthCellInput(Format(col, row), text);
}

QString Sheet::FitToLimit(int col, int row, const QString& text) const {
  const int limit = Format(col, row).byteLimit;
  return limit > 0 ? LeftShiftJisBytes(text, limit) : text;
}

bool Sheet::BeginEdit(int col, int row) {
  // Check boxes are editable but open no editor; they change through PressButton.
  if (!CanEdit(col, row) || Kind(col, row) == CellKind::CheckBox) return false;
  // Asking again for the cell being edited keeps the text typed so far.
  if (editing_ && editCol_ == col && editRow_ == row) return true;
  // An edit open in another cell is stored, or refused, before the new cell's edit starts.
  CommitEdit();
  editing_ = true;
  editCol_ = col;
  editRow_ = row;
  editText_ = At(col, row).text;
  editCaret_ = int(editText_.size());
  Q_EMIT editModeEntered(col, row);
  return true;
}

// Returns the text the editor should show. Text is cut to the byte limit before it is checked, so
// an over-long paste is shortened rather than dropped. An Invalid result keeps the previous edit
// text, so a wrong key changes nothing, and editChange fires only on a real change.
QString Sheet::UpdateEdit(const QString& text, int caret) {
  if (!editing_) return text;
  // Typed or pasted TABs and line breaks become blanks: the editor shows
  // the blanks, and the cell keeps one line. Number and date cells take
  // full-width numerals as their half-width forms.
  QString fitted =
      FitToLimit(editCol_, editRow_, HalfWidthInput(editCol_, editRow_, SingleCellText(text)));
  if (CheckInput(editCol_, editRow_, fitted) == InputCheck::Invalid) fitted = editText_;
  editCaret_ = std::clamp(caret, 0, int(fitted.size()));
  if (fitted != editText_) {
    editText_ = fitted;
    Q_EMIT editChange(editCol_, editRow_);
  }
  return fitted;
}

void Sheet::UpdateEditCaret(int caret) {
  if (editing_) editCaret_ = std::clamp(caret, 0, int(editText_.size()));
}

bool Sheet::CommitEdit() {
  if (!editing_) return false;
  // Cleared first, so the edit ends even when the cell is gone or the text is refused.
  editing_ = false;
  if (!Inside(editCol_, editRow_)) return false;
  if (RefusedCellInput(Format(editCol_, editRow_), editText_)) {
    // The view shows the old value again.
    NotifyCells(editCol_, editRow_, editCol_, editRow_);
    if (beep_) CurrentFeedback().Beep();
    Q_EMIT inputRefused(editCol_, editRow_);
    return false;
  }
  // For example, "1234.5" in a Decimal cell with 2 places and no separator is stored as "1234.50".
  // Text equal to the stored value returns false and emits nothing.
  const QString shown = ShownCellInput(Format(editCol_, editRow_), editText_);
  if (shown == At(editCol_, editRow_).text) return false;
  At(editCol_, editRow_).text = shown;
  NotifyCells(editCol_, editRow_, editCol_, editRow_);
  Q_EMIT changed(editCol_, editRow_);
  return true;
}

// Runs the same path as typing, so the cell's checks and normalising apply. False for a cell that
// cannot be edited, a check box, or text that is refused or changes nothing.
bool Sheet::EnterText(int col, int row, const QString& text) {
  if (!BeginEdit(col, row)) return false;
  UpdateEdit(text, int(text.size()));
  return CommitEdit();
}

void Sheet::SelectEditText(int start, int length) {
  if (!editing_) return;
  // The caret stays at the start of the selection.
  editCaret_ = std::clamp(start, 0, int(editText_.size()));
  // A negative start or length is sent as 0.
  Q_EMIT editSelectionRequested(std::max(start, 0), std::max(length, 0));
}

bool Sheet::PickItem(int col, int row, int index) {
  if (!CanEdit(col, row) || Kind(col, row) != CellKind::DropDown) return false;
  const QStringList& items = Format(col, row).items;
  if (index < 0 || index >= items.size()) return false;
  // Picking the item already shown succeeds without a change event.
  if (At(col, row).text == items.at(index)) return true;
  SetText(col, row, items.at(index));
  Q_EMIT changed(col, row);
  return true;
}

void Sheet::PressButton(int col, int row) {
  if (col < 1 || row < 1 || !Inside(col, row) || Locked(col, row)) return;
  switch (Kind(col, row)) {
    case CellKind::Button:
      Q_EMIT buttonClicked(col, row);
      break;
    case CellKind::CheckBox:
      // The tick is toggled before changed and buttonClicked are emitted, so receivers already see
      // the new state.
      SetChecked(col, row, !Checked(col, row));
      Q_EMIT changed(col, row);
      Q_EMIT buttonClicked(col, row);
      break;
    default:
      break;
  }
}

bool Sheet::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  bool consumed = false;
  // Receivers claim the key by setting *consumed; it stays false when none does.
  Q_EMIT keyDown(key, modifiers, &consumed);
  return consumed;
}

bool Sheet::KeyPress(int charCode) {
  bool consumed = false;
  Q_EMIT keyPress(charCode, &consumed);
  return consumed;
}

void Sheet::ResizeColumnByUser(int col, double chars) {
  // Column 0, the heading column, can be resized too.
  if (col < 0 || col > maxCols_) return;
  // The width never drops below widthFloor_. The signal is emitted even when the width stays the
  // same.
  SetColumnWidth(col, std::max(chars, widthFloor_));
  Q_EMIT columnWidthChanged(col);
}

}  // namespace lks
