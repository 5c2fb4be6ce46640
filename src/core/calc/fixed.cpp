#include "core/calc/fixed.h"

#include <cmath>
#include <ostream>

namespace lks {

namespace {

using Wide = __int128;

std::optional<Fixed> FromWide(Wide raw) {
  if (raw > std::numeric_limits<std::int64_t>::max() ||
      raw < std::numeric_limits<std::int64_t>::min()) {
    return std::nullopt;
  }
  return Fixed::FromRaw(static_cast<std::int64_t>(raw));
}

// n / d rounded to the nearest whole number, halves to even (d > 0).
Wide DivideHalfEven(Wide n, Wide d) {
  Wide q = n / d;
  const Wide r = n % d;
  const Wide twice = (r < 0 ? -r : r) * 2;
  if (twice > d || (twice == d && (q % 2 != 0))) q += (n < 0 ? -1 : 1);
  return q;
}

}  // namespace

std::optional<Fixed> Fixed::FromInteger(std::int64_t whole) {
  return FromWide(Wide(whole) * kScale);
}

std::optional<Fixed> Fixed::FromDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // The double is exactly mantissa × 2^exponent with a 53-bit whole mantissa.
  // Ten thousand times that is rounded once, halves to even, from the exact
  // product: multiplying in floating point first would round twice.
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  const Wide scaled = Wide(mantissa) * kScale;  // below 2^67
  if (exponent >= 0) {
    // Anything shifted by 64 or more is far outside the range.
    if (exponent >= 64) return std::nullopt;
    const Wide limit = Wide(1) << (126 - exponent);
    if (scaled >= limit || scaled <= -limit) return std::nullopt;
    return FromWide(scaled * (Wide(1) << exponent));
  }
  // |scaled| < 2^67: a divisor of 2^68 or more leaves less than a half.
  if (-exponent >= 68) return FromRaw(0);
  return FromWide(DivideHalfEven(scaled, Wide(1) << -exponent));
}

double Fixed::ToDouble() const { return double(raw_) / double(kScale); }

QString Fixed::ToText() const {
  const bool negative = raw_ < 0;
  // Work on the unsigned magnitude so that Min() has a text too.
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - std::uint64_t(raw_) : std::uint64_t(raw_);
  QString text = negative ? QStringLiteral("-") : QString();
  text += QString::number(magnitude / kScale);
  std::uint64_t fraction = magnitude % kScale;
  if (fraction != 0) {
    QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    text += QLatin1Char('.') + digits;
  }
  return text;
}

std::optional<Fixed> Fixed::Mul(Fixed other) const {
  return FromWide(DivideHalfEven(Wide(raw_) * other.raw_, kScale));
}

std::optional<Fixed> Fixed::Negate() const { return FromWide(-Wide(raw_)); }

std::optional<Fixed> Fixed::Abs() const { return raw_ < 0 ? Negate() : *this; }

std::int64_t Fixed::RoundToInteger() const {
  return static_cast<std::int64_t>(DivideHalfEven(raw_, kScale));
}

void PrintTo(const Fixed& value, std::ostream* os) { *os << value.ToText().toStdString(); }

}  // namespace lks
