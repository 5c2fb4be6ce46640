#pragma once
// What a sheet cell accepts from the keyboard, and the form a typed value is
// stored in.
#include <QString>

#include "core/shell/sheet_format.h"

namespace lks {

// How far a typed text is from a value the cell takes: Invalid cannot become
// one by typing more, Intermediate may (a lone "-", "2010/1", a number
// outside the cell's range), Acceptable is one. The empty text is Acceptable
// in every cell that takes input.
enum class InputCheck { Invalid, Intermediate, Acceptable };

InputCheck CheckCellInput(const CellFormat& format, const QString& text);

// A date, time or number cell's text with full-width digits, signs, points
// and separators made half-width (ToHalfWidthNumerals), as it is entered;
// other cells' texts as they are.
QString HalfWidthCellInput(const CellFormat& format, const QString& text);

// What an open editor lets stand while the text is typed: as CheckCellInput,
// except that a number cell takes any text. A wrong key must never drop out
// of the middle of a number unseen ("1e3" would become 13): the whole text is
// judged when the edit ends (RefusedCellInput).
InputCheck CheckTypedInput(const CellFormat& format, const QString& text);

// A text the cell refuses when the edit ends, keeping its old value: in a
// number cell a text that is no number the cell can hold ("1e3", "12-3", a
// lone "-", a sign the cell does not take) once a yen sign, 円 and blanks are
// left out; in a date cell a complete "yyyy/mm/dd" that
// is no day within 1900/01/01..2100/12/31. A number outside the cell's range
// and an unfinished date are not refused here: the screen judges them.
bool RefusedCellInput(const CellFormat& format, const QString& text);

// The text stored when the user ends editing: numbers without yen sign, 円
// and blanks, with the cell's decimal places (more decimals rounded half up,
// as the cell shows them) and thousands separator, "" when there is no digit; complete dates as "yyyy/mm/dd" and times as "hh:mm"; everything
// else as typed.
QString ShownCellInput(const CellFormat& format, const QString& text);

// A number cell's text ("-1,234.50") as a value; false when it is none.
bool ParseShownNumber(const QString& text, double* value);

}  // namespace lks
