#pragma once
// The fixed-point decimal every money value, quantity, unit price and rate is
// held in: a signed 64-bit count of ten-thousandths (four decimal places),
// range -922 337 203 685 477.5808 .. 922 337 203 685 477.5807.
//
// Arithmetic is checked: an operation whose result leaves the range gives no
// value (std::nullopt) instead of wrapping. Products and conversions from
// floating point are rounded to the fourth decimal, halves to even.
#include <QString>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>

namespace lks {

class Fixed {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Fixed() = default;

  // A value from its count of ten-thousandths.
  static constexpr Fixed FromRaw(std::int64_t raw) {
    Fixed f;
    f.raw_ = raw;
    return f;
  }
  static constexpr Fixed Max() { return FromRaw(std::numeric_limits<std::int64_t>::max()); }
  static constexpr Fixed Min() { return FromRaw(std::numeric_limits<std::int64_t>::min()); }

  // A whole number; nullopt outside the range.
  static std::optional<Fixed> FromInteger(std::int64_t whole);
  // value rounded to four decimals, halves to even; nullopt for NaN,
  // infinities and values outside the range.
  static std::optional<Fixed> FromDouble(double value);

  constexpr std::int64_t Raw() const { return raw_; }
  constexpr bool IsZero() const { return raw_ == 0; }
  constexpr bool IsNegative() const { return raw_ < 0; }
  double ToDouble() const;

  // The value as plain decimal text: optional "-", the integer digits, and a
  // point with the fraction digits only when the fraction is not zero
  // ("-1234.5", "0", "0.0001").
  QString ToText() const;

  std::optional<Fixed> Add(Fixed other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(raw_, other.raw_, &sum)) return std::nullopt;
    return FromRaw(sum);
  }
  std::optional<Fixed> Sub(Fixed other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &difference)) return std::nullopt;
    return FromRaw(difference);
  }
  // The exact product rounded to four decimals, halves to even.
  std::optional<Fixed> Mul(Fixed other) const;
  std::optional<Fixed> Negate() const;
  std::optional<Fixed> Abs() const;

  // The nearest whole number, halves to even.
  std::int64_t RoundToInteger() const;

  friend constexpr bool operator==(Fixed a, Fixed b) = default;
  friend constexpr std::strong_ordering operator<=>(Fixed a, Fixed b) = default;

 private:
  std::int64_t raw_ = 0;
};

// For test failure messages.
void PrintTo(const Fixed& value, std::ostream* os);

}  // namespace lks
