#pragma once
// Numbers in sheet cells. A number cell's text is its value as shown: the
// calculation writes a value rounded half up to the cell's decimal places,
// with its thousands separator, and reads back the number the text stands for.
#include <QString>

#include "core/calc/fixed.h"
#include "core/shell/sheet_format.h"

namespace lks {

class Sheet;

// The text a cell of this format shows for value: decimal cells with their
// decimal places and separator, integer cells as whole numbers, other cells
// the exact value; every value of the fixed-point range is shown. "" for 0.
QString NumberCellText(const CellFormat& format, Fixed value);

// The value of a cell's text; 0 when it is empty or not a number.
Fixed CellNumber(const Sheet& sheet, int col, int row);

// Writes NumberCellText for the cell (nothing when the text is already there).
void SetCellNumber(Sheet& sheet, int col, int row, Fixed value);

// Writes text into the cell unless it is there already.
void SetCellTextIfChanged(Sheet& sheet, int col, int row, const QString& text);

// Rewrites a non-empty number text in the cell's current shown form (after
// its decimal places changed). Text that is not a number is left alone.
void ReshowCellNumber(Sheet& sheet, int col, int row);

}  // namespace lks
