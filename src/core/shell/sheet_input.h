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

// The text stored when the user ends editing: numbers with the cell's
// decimal places (rounded half up) and thousands separator, "" when there is
// no digit; complete dates as "yyyy/mm/dd" and times as "hh:mm"; everything
// else as typed.
QString ShownCellInput(const CellFormat& format, const QString& text);

// A number cell's text ("-1,234.50") as a value; false when it is none.
bool ParseShownNumber(const QString& text, double* value);

}  // namespace lks
