#pragma once
// The keyboard rules every screen's sheet shares: moving by page, to the
// first and last enterable cell, across the row and down the column, the
// caret rules of text cells, Enter and Tab (commit and go to the next
// enterable cell, wrapping to the next row; with Shift, back), Delete on
// number and date cells, Ctrl+A, F2 and typing 0. A screen calls
// HandleSheetKey from its key-down handler.
#include <Qt>

#include "core/shell/sheet.h"

namespace lks {

// The block of the sheet the keys move within, and how many rows a page is.
struct SheetKeyBlock {
  int col1 = 1;
  int col2 = 1;
  int row1 = 1;
  int row2 = 1;
  int pageRows = 1;
  // A read-only sheet (the list): every cell of a shown column counts as
  // enterable, its locks only keep the user from editing.
  bool browseOnly = false;
};

// The whole sheet, with the given page.
SheetKeyBlock WholeSheet(const Sheet& sheet, int pageRows = 1);

// Rows of one page: (sheet height − heading row height) ÷ (row height +
// grid line), at least 1. All in the same unit (pixels on screen).
int PageRows(int sheetHeight, int headingHeight, int rowHeight, int gridLine = 1);

// The editor of the active cell, as the view reports it.
struct EditCaret {
  bool editing = false;  // an editor is open on the active cell
  int position = 0;      // caret position in characters
  int length = 0;        // characters of the edited text
};

// The caret of the sheet's own edit, when the active cell is being edited.
EditCaret CaretOf(const Sheet& sheet);

// Whether the user can move onto the cell: a typed, picture, button,
// drop-down or check-box cell, not locked, in a shown column and row.
bool IsEnterable(const Sheet& sheet, int col, int row, bool browseOnly = false);

// Applies the key rules to the active cell. True when the key was consumed
// (the sheet's own handling must not see it); moves go through ActivateCell.
// Delete on a date, decimal, integer or time cell and typing 0 into a number
// cell set DocModified.
bool HandleSheetKey(Sheet& sheet, const SheetKeyBlock& block, int key,
                    Qt::KeyboardModifiers modifiers, const EditCaret& caret);

}  // namespace lks
