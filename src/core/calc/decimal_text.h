#pragma once
// Numbers as text: splitting a written number into its digits, and rounding
// and formatting it for display. Rounding to the shown decimal places works on
// the decimal digits, never in floating point, so what is shown is exact.
#include <QString>
#include <QStringView>
#include <optional>

#include "core/calc/fixed.h"

namespace lks {

// How a value is brought to fewer decimal places. The numbers are those the
// system stores and passes around.
enum class RoundingMode : int { HalfUp = 0, Truncate = -1, RoundUp = 1 };

// A written number taken apart. An empty normalised text means the text held
// no number (or its normalised form was longer than allowed).
struct DecimalParts {
  QString normalised;  // sign + integer digits (grouped when asked) + "." + fraction
  QString sign;        // "-" or empty
  QString intDigits;   // at least "0" when there is a number; no leading zeros
  QString fracDigits;  // as written, possibly empty
};

// Takes the half-width digits and the point out of text and ignores every
// other character (separators, blanks, currency signs, full-width digits,
// further minus signs). The sign is "-" when the text starts, after leading
// half-width blanks, with "-"; it is dropped for a zero value.
// maxLength > 0 limits the length of the normalised text.
DecimalParts SplitDecimal(bool separators, int maxLength, QStringView text);

// Rounds and formats the number written in text:
// - maxIntDigits 1..14 integer digits at most, decimals 0..4 places;
// - mode decides from the one digit after the last kept place (HalfUp: 5 or
//   more, RoundUp: 1 or more, Truncate: never); it works on the magnitude;
// - dropSign removes a minus sign, separators groups the integer digits by
//   thousands ("#,##0");
// - width > 0 left-pads sign and integer part with blanks to width;
// - maxLength > 0 limits the length of the result.
// Never fails: text without a number, too many integer digits, settings out of
// range, a result wider than width or longer than maxLength all give the zero
// text ("0" or "0." + decimals zeros), or the empty text when blankIfZero.
QString FormatDecimal(bool dropSign, bool separators, int maxIntDigits, int decimals, int width,
                      int maxLength, bool blankIfZero, RoundingMode mode, QStringView text);

// The integer digits of the largest fixed-point value (922 337 203 685 477).
inline constexpr int kFixedIntDigits = 15;

// FormatDecimal(no, separators, …, decimals, 0, 0, no, HalfUp, text) for
// every number the fixed-point range holds: up to kFixedIntDigits integer
// digits instead of 14. Number cells and list amounts show their values so,
// so that no amount the calculation holds is shown as 0.
QString FormatFixedDecimal(bool separators, int decimals, QStringView text);

// What FormatDecimal(…, 14, decimals, …, mode, value's text) reads back as,
// worked out on the value's own digits without going through text: the same
// one-digit decision on the magnitude. Decimals outside 0..4 give 0, as
// FormatDecimal gives its zero text; nullopt when a round-up leaves the range.
std::optional<Fixed> RoundFixed(Fixed value, int decimals, RoundingMode mode);

// "1234567" -> "1,234,567" (digits only, no sign).
QString GroupThousands(QStringView digits);

}  // namespace lks
