#include "core/documents/sheet_keys.h"

#include <algorithm>
#include <utility>

#include "core/documents/sheet_ops.h"
#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

bool IsTextLike(CellKind kind) { return IsTypedKind(kind); }

bool IsNumberOrDate(CellKind kind) {
  return kind == CellKind::Date || kind == CellKind::Time || kind == CellKind::Decimal ||
         kind == CellKind::Integer;
}

// The first (step 1) or last (step -1) enterable column of the row.
int EdgeColumn(const Sheet& sheet, const SheetKeyBlock& b, int row, int step) {
  const int from = step > 0 ? b.col1 : b.col2;
  for (int col = from; col >= b.col1 && col <= b.col2; col += step)
    if (IsEnterable(sheet, col, row, b.browseOnly)) return col;
  return 0;
}

// The next enterable column after col in direction step, 0 when none.
int NextColumn(const Sheet& sheet, const SheetKeyBlock& b, int col, int row, int step) {
  for (int c = col + step; c >= b.col1 && c <= b.col2; c += step)
    if (IsEnterable(sheet, c, row, b.browseOnly)) return c;
  return 0;
}

// The next shown row after row in direction step whose cell in col is
// enterable, 0 when none.
int NextRow(const Sheet& sheet, const SheetKeyBlock& b, int col, int row, int step) {
  for (int r = row + step; r >= b.row1 && r <= b.row2; r += step)
    if (IsEnterable(sheet, col, r, b.browseOnly)) return r;
  return 0;
}

// The next enterable cell after (col, row) in reading order (step 1: to the
// right, then from the left of the rows below) or before it (step -1: to
// the left, then from the right of the rows above); (0, 0) when none.
std::pair<int, int> NextInReadingOrder(const Sheet& sheet, const SheetKeyBlock& b, int col,
                                       int row, int step) {
  if (const int c = NextColumn(sheet, b, col, row, step); c > 0) return {c, row};
  for (int r = row + step; r >= b.row1 && r <= b.row2; r += step)
    if (const int c = EdgeColumn(sheet, b, r, step); c > 0) return {c, r};
  return {0, 0};
}

// The first (step 1) or last (step -1) shown row of the block, 0 when none.
int EdgeRow(const Sheet& sheet, const SheetKeyBlock& b, int step) {
  const int from = step > 0 ? b.row1 : b.row2;
  for (int r = from; r >= b.row1 && r <= b.row2; r += step)
    if (!sheet.RowHidden(r)) return r;
  return 0;
}

// Ctrl+Home (step 1) scans rows from the top and columns from the left;
// Ctrl+End (step -1) from the bottom and the right.
bool MoveToCorner(Sheet& sheet, const SheetKeyBlock& b, int step) {
  const int from = step > 0 ? b.row1 : b.row2;
  for (int row = from; row >= b.row1 && row <= b.row2; row += step) {
    if (sheet.RowHidden(row)) continue;
    const int col = EdgeColumn(sheet, b, row, step);
    if (col > 0) {
      ActivateCell(sheet, col, row);
      return true;
    }
  }
  return true;
}

void SelectWholeText(Sheet& sheet, int col, int row) {
  if (!sheet.Editing()) sheet.BeginEdit(col, row);
  sheet.SelectEditText(0, ShiftJisLength(sheet.EditText()));
}

}  // namespace

SheetKeyBlock WholeSheet(const Sheet& sheet, int pageRows) {
  return {1, sheet.MaxCols(), 1, sheet.MaxRows(), pageRows, false};
}

int PageRows(int sheetHeight, int headingHeight, int rowHeight, int gridLine) {
  const int step = rowHeight + gridLine;
  if (step <= 0) return 1;
  return std::max(1, (sheetHeight - headingHeight) / step);
}

EditCaret CaretOf(const Sheet& sheet) {
  EditCaret caret;
  caret.editing = sheet.Editing() && sheet.EditCol() == sheet.ActiveCol() &&
                  sheet.EditRow() == sheet.ActiveRow();
  if (caret.editing) {
    caret.position = sheet.EditCaret();
    caret.length = int(sheet.EditText().size());
  }
  return caret;
}

bool IsEnterable(const Sheet& sheet, int col, int row, bool browseOnly) {
  if (col < 1 || row < 1 || col > sheet.MaxCols() || row > sheet.MaxRows()) return false;
  if (sheet.ColumnHidden(col) || sheet.RowHidden(row)) return false;
  const CellFormat& f = sheet.Format(col, row);
  if (browseOnly) return true;
  if (f.locked) return false;
  return IsTypedKind(f.kind) || f.kind == CellKind::Button || f.kind == CellKind::DropDown ||
         f.kind == CellKind::CheckBox;
}

bool HandleSheetKey(Sheet& sheet, const SheetKeyBlock& b, int key,
                    Qt::KeyboardModifiers modifiers, const EditCaret& caret) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const int col = sheet.ActiveCol();
  const int row = sheet.ActiveRow();
  // A copy: a move may run handlers that change the sheet's formats.
  const CellFormat f = sheet.Format(col, row);
  const bool textLike = IsTextLike(f.kind) && !f.locked && !b.browseOnly;
  // The caret counts only while an editor is open; without one the keys move.
  const bool caretAtStart = !caret.editing || caret.position <= 0;
  const bool caretAtEnd =
      !caret.editing || caret.position >= caret.length ||
      (f.kind == CellKind::Decimal && f.decimalPlaces > 0 && caret.position >= caret.length - 1);
  auto moveTo = [&](int c, int r) {
    if (c > 0 && r > 0) ActivateCell(sheet, c, r);
    return true;
  };

  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int page = std::max(1, b.pageRows);
      const int target = key == Qt::Key_PageUp ? row - page : row + page;
      return moveTo(col, std::clamp(target, b.row1, std::max(b.row1, b.row2)));
    }
    case Qt::Key_Home:
      return ctrl ? MoveToCorner(sheet, b, 1) : false;
    case Qt::Key_End:
      return ctrl ? MoveToCorner(sheet, b, -1) : false;
    case Qt::Key_Left:
      if (ctrl) return moveTo(EdgeColumn(sheet, b, row, 1), row);
      if (textLike && !caretAtStart) return false;
      return moveTo(NextColumn(sheet, b, col, row, -1), row);
    case Qt::Key_Right:
      if (ctrl) return moveTo(EdgeColumn(sheet, b, row, -1), row);
      if (textLike && !caretAtEnd) return false;
      return moveTo(NextColumn(sheet, b, col, row, 1), row);
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int step = key == Qt::Key_Up ? -1 : 1;
      if (ctrl) return moveTo(col, EdgeRow(sheet, b, -step));
      if (f.kind == CellKind::DropDown && !b.browseOnly) return false;
      return moveTo(col, NextRow(sheet, b, col, row, step));
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // Enter and Tab end the entry and go on to the next cell, so the next
      // keystrokes never overwrite what was just typed; with Shift, back.
      if (ctrl || modifiers.testFlag(Qt::AltModifier)) return false;
      const int step =
          key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1;
      sheet.CommitEdit();
      const auto [c, r] = NextInReadingOrder(sheet, b, col, row, step);
      return moveTo(c, r);
    }
    case Qt::Key_Delete:
      if (b.browseOnly || !IsNumberOrDate(f.kind) || !sheet.CanEdit(col, row)) return false;
      sheet.SetText(col, row, QString());
      App().DocModified = true;
      return true;
    case Qt::Key_A:
      if (!ctrl || !textLike) return false;
      SelectWholeText(sheet, col, row);
      return true;
    case Qt::Key_F2:
      if (!textLike) return false;
      if (caret.editing && caret.position < caret.length) {
        sheet.SelectEditText(caret.length, 0);
      } else {
        SelectWholeText(sheet, col, row);
      }
      return true;
    case Qt::Key_0:
      // A zero typed over a zero changes nothing the cell would report.
      if (!ctrl && !b.browseOnly && sheet.CanEdit(col, row) &&
          (f.kind == CellKind::Decimal || f.kind == CellKind::Integer))
        App().DocModified = true;
      return false;
    default:
      return false;
  }
}

}  // namespace lks
