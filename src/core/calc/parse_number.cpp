/*
 * Reads number text as 16- or 32-bit integers, fixed-point, float or double. Scan trims blanks,
 * takes a sign, digits with "," separators, a fraction and an exponent, and normalises them into a
 * digit string times a power of ten. ScaledWhole rounds that form, halves to even, into a 64-bit
 * whole at a chosen decimal scale; the integer and fixed-point readers build on it. QuickFixed
 * reads the common short cell text first, and ParseDouble rebuilds a plain text and lets QString
 * round it. ParsePlainNumber is a stricter, separate check.
 */
#include "core/calc/parse_number.h"

#include <QString>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace lks {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// Only space and tab count as blanks, so a newline or a full-width space makes the text not a
// number.
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// A written number as digits × 10^exponent.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // mantissa digits without leading zeros ("" for zero)
  // The power of ten applied to digits: "12.5" gives digits "125" and exponent -1.
  qint64 exponent = 0;
};

std::optional<DecimalNumber> Scan(QStringView text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;

  DecimalNumber n;
  if (i < end && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    n.negative = text[i] == QLatin1Char('-');
    ++i;
  }
  // Leading zeros are not kept; the short digit strings of usual numbers
  // stay inside std::string's own buffer.
  auto take = [&n](QChar c) {
    if (n.digits.empty() && c == QLatin1Char('0')) return;
    n.digits.push_back(char(c.unicode()));
  };
  qint64 fractionDigits = 0;
  bool anyDigit = false;
  // A comma is skipped only after a digit has been seen, and its grouping is not checked, so
  // "1,2,3" reads as 123.
  while (i < end && (IsDigit(text[i]) || (text[i] == QLatin1Char(',') && anyDigit))) {
    if (IsDigit(text[i])) {
      take(text[i]);
      anyDigit = true;
    }
    ++i;
  }
  if (i < end && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < end && IsDigit(text[i])) {
      take(text[i]);
      // While digits is still empty, each fraction zero lowers the exponent instead: "0.05" gives
      // digits "5", exponent -1 here, then -2 after the final adjustment.
      if (!n.digits.empty())
        ++fractionDigits;
      else
        --n.exponent;  // a zero before the first significant digit
      anyDigit = true;
      ++i;
    }
  }
  // Empty text, a lone sign or a lone point fails here; ".5" and "5." both pass.
  if (!anyDigit) return std::nullopt;

  qint64 exponent = 0;
  if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    bool expNegative = false;
    if (i < end && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
      expNegative = text[i] == QLatin1Char('-');
      ++i;
    }
    // An "e" with no digits after it, as in "1e" or "1e+", makes the whole text not a number.
    if (i == end || !IsDigit(text[i])) return std::nullopt;
    while (i < end && IsDigit(text[i])) {
      // Far beyond any range; capping keeps the arithmetic safe.
      if (exponent < 1000000) exponent = exponent * 10 + (text[i].unicode() - '0');
      ++i;
    }
    if (expNegative) exponent = -exponent;
  }
  // Anything left over after the exponent, such as letters or a second point, makes the text not a
  // number.
  if (i != end) return std::nullopt;
  // "1.5e3" gives digits "15", one fraction digit and exponent 3, so 15 × 10^2 = 1500.
  n.exponent += exponent - fractionDigits;
  return n;
}

// round(n × 10^scale) to a whole number, halves to even; nullopt when it
// does not fit 64 bits.
std::optional<std::int64_t> ScaledWhole(const DecimalNumber& n, int scale) {
  if (n.digits.empty()) return 0;
  const qint64 length = qint64(n.digits.size());
  const qint64 shift = n.exponent + scale;
  // The count of digits left of the point after scaling: digits "125" with exponent -1 at scale 4
  // gives 6, which builds 125000.
  const qint64 wholeDigits = length + shift;
  if (wholeDigits > 19) return std::nullopt;
  if (wholeDigits < 0) return 0;  // below 0.1: rounds to 0

  // 128 bits hold 19 digits plus the rounding carry without wrapping, so the check against the
  // limit comes after rounding.
  unsigned __int128 value = 0;
  const qint64 kept = std::min(length, wholeDigits);
  for (qint64 k = 0; k < kept; ++k) value = value * 10 + unsigned(n.digits[std::size_t(k)] - '0');
  for (qint64 k = length; k < wholeDigits; ++k) value *= 10;
  if (kept < length) {
    const int first = n.digits[std::size_t(kept)] - '0';
    bool beyondHalf = false;
    for (qint64 k = kept + 1; k < length && !beyondHalf; ++k) {
      beyondHalf = n.digits[std::size_t(k)] != '0';
    }
    // Halves go to even: 2.5 keeps 2, 3.5 becomes 4, and 2.51 becomes 3 because a non-zero digit
    // lies beyond the 5.
    if (first > 5 || (first == 5 && (beyondHalf || value % 2 == 1))) ++value;
  }
  // A negative magnitude may be one larger, so that the int64 minimum can be read.
  const unsigned __int128 limit =
      n.negative ? (unsigned __int128)(std::numeric_limits<std::int64_t>::max()) + 1
                 : (unsigned __int128)(std::numeric_limits<std::int64_t>::max());
  if (value > limit) return std::nullopt;
  return n.negative ? std::int64_t(-(__int128)value) : std::int64_t(value);
}

// Text that is not a number, or that falls outside Int after rounding, gives 0: for 16 bits,
// "40000" reads as 0 and "2.5" reads as 2.
template <typename Int>
Int ParseWhole(QStringView text) {
  const auto n = Scan(text);
  if (!n) return 0;
  const auto whole = ScaledWhole(*n, 0);
  if (!whole || *whole < std::numeric_limits<Int>::min() ||
      *whole > std::numeric_limits<Int>::max()) {
    return 0;
  }
  return Int(*whole);
}

}  // namespace

// The usual cell text ("-1,234.5"): at most 14 integer and 4 fraction
// digits, no exponent, read in one pass. nullopt sends every other text to
// the general reader.
std::optional<Fixed> QuickFixed(QStringView text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  std::int64_t whole = 0;
  int wholeDigits = 0;
  for (; i < end; ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      // With at most 14 integer digits, whole × kScale plus the fraction stays within 64 bits.
      if (++wholeDigits > 14) return std::nullopt;
      whole = whole * 10 + (c.unicode() - '0');
    } else if (c != QLatin1Char(',') || wholeDigits == 0) {
      break;
    }
  }
  std::int64_t fraction = 0;
  int fractionDigits = 0;
  if (i < end && text[i] == QLatin1Char('.')) {
    for (++i; i < end && IsDigit(text[i]); ++i) {
      // A fifth fraction digit would need rounding, so the text is left to the general reader.
      if (++fractionDigits > 4) return std::nullopt;
      fraction = fraction * 10 + (text[i].unicode() - '0');
    }
  }
  // Leftover text, such as an exponent, or text with no digits falls through to the general
  // reader.
  if (i != end || wholeDigits + fractionDigits == 0) return std::nullopt;
  // The fraction is padded to four digits, the same scale that TryParseFixed passes to
  // ScaledWhole: ".5" gives 5000.
  for (int k = fractionDigits; k < 4; ++k) fraction *= 10;
  const std::int64_t raw = whole * Fixed::kScale + fraction;
  return Fixed::FromRaw(negative ? -raw : raw);
}

// nullopt only when the general reader also rejects the text or its value does not fit 64 bits at
// four decimal places.
std::optional<Fixed> TryParseFixed(QStringView text) {
  if (const auto quick = QuickFixed(text)) return quick;
  const auto n = Scan(text);
  if (!n) return std::nullopt;
  const auto raw = ScaledWhole(*n, 4);
  if (!raw) return std::nullopt;
  return Fixed::FromRaw(*raw);
}

Fixed ParseFixed(QStringView text) { return TryParseFixed(text).value_or(Fixed()); }

std::int16_t ParseInt16(QStringView text) { return ParseWhole<std::int16_t>(text); }

std::int32_t ParseInt32(QStringView text) { return ParseWhole<std::int32_t>(text); }

double ParseDouble(QStringView text) {
  const auto n = Scan(text);
  // Zero returns a plain 0, so "-0" loses its sign.
  if (!n || n->digits.empty()) return 0;
  // Rebuild the number in the C form and let the library round it.
  const QString plain = (n->negative ? QStringLiteral("-") : QString()) +
                        QString::fromLatin1(n->digits) + QLatin1Char('e') +
                        QString::number(n->exponent);
  bool ok = false;
  const double value = plain.toDouble(&ok);
  // A failed conversion or a non-finite result reads as 0.
  return ok && std::isfinite(value) ? value : 0;
}

float ParseSingle(QStringView text) {
  const double value = ParseDouble(text);
  // Values beyond the float range read as 0 instead of becoming infinity.
  return std::fabs(value) <= double(FLT_MAX) ? float(value) : 0.0f;
}

Number ParseNumber(QChar kind, QStringView text) {
  // The kind letter is matched in lower case, so "I" and "i" both read a 16-bit integer.
  switch (kind.toLower().unicode()) {
    case 'i':
      return ParseInt16(text);
    case 'l':
      return ParseInt32(text);
    case 'c':
      return ParseFixed(text);
    case 's':
      return ParseSingle(text);
    default:
      return ParseDouble(text);
  }
}

std::optional<double> ParsePlainNumber(QStringView text) {
  // Only a leading "-" is allowed; "+" and blanks are rejected.
  qsizetype i = !text.isEmpty() && text[0] == QLatin1Char('-') ? 1 : 0;
  bool digits = false, point = false, fraction = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      digits = true;
      fraction = fraction || point;
    } else if (c == QLatin1Char(',') && !point && digits) {
      continue;
    } else if (c == QLatin1Char('.') && !point && digits) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A point needs digits on both sides: "1." and ".5" are both nullopt, while "1,234.5" passes.
  if (!digits || (point && !fraction)) return std::nullopt;
  QString plain = text.toString();
  plain.remove(QLatin1Char(','));
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace lks
