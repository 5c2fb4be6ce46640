#pragma once
// The operations other parts of the program use on the screens' sheets.
// Cells are addressed (column, row) from 1. None of them raises the sheet's
// change events; ActivateCell and ShowNextFreeRow move the active cell with
// EventsEnabled false, so that the screens' handlers stay quiet.
#include <QString>

#include "core/shell/sheet.h"

namespace lks {

// The cell's text; "" when the cell cannot be read (outside the sheet).
QString GetCellText(const Sheet& sheet, int col, int row);
void SetCellText(Sheet& sheet, int col, int row, const QString& text);

// The block col1..col2 × row1..row2 as clip text (TAB between cells, CR LF
// between rows).
QString ReadClip(const Sheet& sheet, int col1, int col2, int row1, int row2);

// Clears the texts of the block, then writes text into it. Mode 0: text is
// clip text for the block (nothing is written when it is empty). Mode 1:
// text is split at TAB into at most col2 parts, the last part keeping the
// rest, and part j goes into column j of row1. The sheet's beep setting is
// the same afterwards as before.
void WriteClip(Sheet& sheet, int col1, int col2, int row1, int row2, int mode,
               const QString& text);

// Whether value lies in the range typing into the cell allows (its format's
// minimum and maximum); false for a value that is no number.
bool InCellRange(const Sheet& sheet, int col, int row, double value);

// Holds a loaded block to what typing into its cells allows: a text longer
// than its cell's byte limit is cut to it, and a number cell whose text is
// no plain number within the cell's range is emptied. A value stored by an
// older or damaged file then cannot reach the calculation or the print.
void FitLoadedCells(Sheet& sheet, int col1, int row1, int col2, int row2);

// On a drop-down cell with m items: selects item n (1..m), else item
// fallback (1..m), else item 1. Other cells are left alone.
void SetComboIndex(Sheet& sheet, int col, int row, int n, int fallback = 1);
// The selected item number of a drop-down cell (1..m); 0 when none is.
int GetComboIndex(const Sheet& sheet, int col, int row);

// Makes the cell active. An edit in progress is ended first, with its
// change event as the user's edit; the move itself runs with EventsEnabled
// false.
void ActivateCell(Sheet& sheet, int col, int row);

// The last row with a cell (in any column) whose text differs from the
// column's default text; 0 when there is none. The row-type mark of a blank
// normal detail row is its column's default and counts as no data.
int LastRowHoldingData(const Sheet& sheet);

// Activates column col of the row after the last row holding data (that row
// itself when it is the sheet's last), first activating row 1 so that the
// target scrolls into view. The detail sheet uses column 2, the remarks
// sheet column 1.
void ShowNextFreeRow(Sheet& sheet, int col);
// The same for a screen code: "aam" (detail) or "aar" (remarks); any other
// code does nothing.
void ShowNextFreeRow(const QString& screen);

}  // namespace lks
