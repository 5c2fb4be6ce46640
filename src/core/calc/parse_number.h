#pragma once
// Reading a number written as text (a cell's text, a settings value, a field
// of an imported line). Anything that is not a number, or that does not fit
// the requested kind, reads as 0.
//
// Accepted form: optional half-width blanks, an optional sign, digits (the
// integer part may carry thousands separators ","), an optional point with
// fraction digits, an optional exponent ("1.5e3"), optional blanks.
#include <QChar>
#include <QStringView>
#include <optional>
#include <cstdint>
#include <variant>

#include "core/calc/fixed.h"

namespace lks {

using Number = std::variant<std::int16_t, std::int32_t, Fixed, float, double>;

// kind, upper or lower case: "i" 16-bit integer, "l" 32-bit integer,
// "c" fixed-point, "s" single precision, anything else double precision.
// Conversions to integers and to fixed-point round halves to even.
Number ParseNumber(QChar kind, QStringView text);

std::int16_t ParseInt16(QStringView text);
std::int32_t ParseInt32(QStringView text);
Fixed ParseFixed(QStringView text);
float ParseSingle(QStringView text);
double ParseDouble(QStringView text);

// ParseFixed that tells a number from text that is none (or does not fit).
std::optional<Fixed> TryParseFixed(QStringView text);

// A number as a number cell shows it: an optional "-", digits with optional
// "," separators, an optional point with digits; nothing else (no blanks, no
// exponent, no infinity). nullopt for any other text.
std::optional<double> ParsePlainNumber(QStringView text);

}  // namespace lks
