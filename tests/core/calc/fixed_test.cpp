/*
 * Checks the Fixed decimal type, whose raw integer counts ten-thousandths (raw 12345 is 1.2345),
 * for multiplication, range limits, conversion from double, text and rounding to whole numbers.
 * Operands are built from raw counts and results are compared as raw integers, so every
 * expectation is exact rather than a floating comparison. Arithmetic and conversions return an
 * optional-like result that is empty when the exact answer leaves the 64-bit raw range, and every
 * rounding step these tests reach rounds halves to even.
 */
#include "core/calc/fixed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/qt_printers.h"

using namespace lks;

namespace {

// Lets case tables give operands as raw ten-thousandths: F(5000) is 0.5.
Fixed F(std::int64_t raw) { return Fixed::FromRaw(raw); }

}  // namespace

// Raw a times raw b is in hundred-millionths, and the expected raw is that divided by 10000 with
// halves to even: 3 × 5000 = 15000 gives 1.5, rounded to 2, while 5 × 5000 = 25000 gives 2.5, also
// rounded to 2.
TEST(Fixed, ProductIsRoundedToTheFourthDecimalHalvesToEven) {
  struct Case {
    std::int64_t a, b, product;
  };
  const Case cases[] = {
      {1, 5000, 0},                 // 0.0001 × 0.5 = 0.00005 -> 0.0000 (even)
      {3, 5000, 2},                 // 0.00015 -> 0.0002
      {5, 5000, 2},                 // 0.00025 -> 0.0002
      {-3, 5000, -2},               // halves to even also below zero
      {1, 15000, 2},                // 0.0001 × 1.5 = 0.00015 -> 0.0002
      {30000, 10000000, 30000000},  // 3 × 1 000 = 3 000
      {12345, 12345, 15240},        // 1.2345² = 1.52399025 -> 1.5240
      {-12345, 12345, -15240},
  };
  for (const auto& c : cases) {
    const auto p = F(c.a).Mul(F(c.b));
    // ASSERT ends the whole test on an empty result, so the dereference on the next line only sees
    // a value.
    ASSERT_TRUE(p.has_value()) << c.a << " × " << c.b;
    EXPECT_EQ(p->Raw(), c.product) << c.a << " × " << c.b;
  }
}

// The raw range is two's-complement, so Min has no positive counterpart: Negate and Abs of Min
// fail, while Min plus one tick has the absolute value Max.
TEST(Fixed, OperationsLeavingTheRangeGiveNoValue) {
  const Fixed tick = F(1);
  EXPECT_FALSE(Fixed::Max().Add(tick));
  EXPECT_FALSE(Fixed::Min().Sub(tick));
  EXPECT_FALSE(Fixed::Min().Negate());
  EXPECT_FALSE(Fixed::Min().Abs());
  EXPECT_FALSE(Fixed::Max().Mul(*Fixed::FromInteger(2)));
  // 10^8 × 10^8 = 10^16 is far above the largest value, about 9.22 × 10^14.
  EXPECT_FALSE(Fixed::FromInteger(100000000)->Mul(*Fixed::FromInteger(100000000)));  // 10^16
  // 922337203685478 × 10000 exceeds the int64 maximum 9223372036854775807, so even a whole number
  // can fail to convert.
  EXPECT_FALSE(Fixed::FromInteger(922337203685478));

  EXPECT_EQ(Fixed::Max().Sub(tick)->Add(tick), Fixed::Max());
  EXPECT_EQ(Fixed::Min().Add(tick)->Abs(), Fixed::Max());
  EXPECT_EQ(Fixed::Max().Mul(*Fixed::FromInteger(1)), Fixed::Max());
  EXPECT_EQ(Fixed::Max().Mul(*Fixed::FromInteger(-1)), Fixed::Min().Add(tick));
  // 922337203685477 is the largest whole number whose raw form still fits.
  EXPECT_EQ(Fixed::FromInteger(922337203685477)->Raw(), 9223372036854770000);
}

TEST(Fixed, ConversionFromFloatingPointRoundsHalvesToEven) {
  // 1/32 and 3/32 are exact in binary, and ten thousand times them ends in .5.
  EXPECT_EQ(Fixed::FromDouble(1.0 / 32)->Raw(), 312);  // 312.5 -> 312
  EXPECT_EQ(Fixed::FromDouble(3.0 / 32)->Raw(), 938);  // 937.5 -> 938
  EXPECT_EQ(Fixed::FromDouble(-1.0 / 32)->Raw(), -312);
  // The excess over 30 is far below half a tick, so it rounds to exactly 30.0000.
  EXPECT_EQ(Fixed::FromDouble(0.3 * 100)->Raw(), 300000);  // 30.000000000000004
  // -1234.56789 × 10000 = -12345678.9, which rounds away from zero to -12345679.
  EXPECT_EQ(Fixed::FromDouble(-1234.56789)->Raw(), -12345679);
  EXPECT_EQ(Fixed::FromDouble(9.0e14)->Raw(), 9000000000000000000);

  // 1e15 would need a raw value of 1e19, beyond int64.
  EXPECT_FALSE(Fixed::FromDouble(1.0e15));
  EXPECT_FALSE(Fixed::FromDouble(-1.0e15));
  EXPECT_FALSE(Fixed::FromDouble(std::nan("")));
  EXPECT_FALSE(Fixed::FromDouble(std::numeric_limits<double>::infinity()));
}

TEST(Fixed, ConversionFromFloatingPointRoundsOnceFromTheExactValue) {
  struct Case {
    double value;
    std::int64_t raw;
  };
  // Besides the near-halves, tiny magnitudes round to zero for either sign and the top whole value
  // converts exactly.
  const Case cases[] = {
      // 56203.37935 is stored as 56203.379349999996...: below the half.
      {5620337.935 / 100, 562033793},
      {-5620337.935 / 100, -562033793},
      // 0.00005 is stored a little above the half, 0.00015 a little below.
      {0.00005, 1},
      {0.00015, 1},
      {1.0e-300, 0},
      {-1.0e-300, 0},
      {922337203685477.0, 9223372036854770000},
  };
  for (const Case& c : cases) {
    const auto fixed = Fixed::FromDouble(c.value);
    ASSERT_TRUE(fixed) << c.value;
    EXPECT_EQ(fixed->Raw(), c.raw) << c.value;
  }
  // One whole unit above the largest convertible number no longer fits.
  EXPECT_FALSE(Fixed::FromDouble(922337203685478.0));
  EXPECT_FALSE(Fixed::FromDouble(1.0e300));
  EXPECT_FALSE(Fixed::FromDouble(-1.0e300));
}

// Text is the raw value with four places, dropping trailing zeros and a bare point; the int64
// minimum prints its full magnitude.
TEST(Fixed, TextShowsTheExactValueWithoutTrailingZeros) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {12345000, "1234.5"},
      {-1, "-0.0001"},
      {30000000, "3000"},
      {-5000, "-0.5"},
      {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(F(c.raw).ToText(), QString::fromLatin1(c.text));
}

TEST(Fixed, RoundToIntegerHalvesToEven) {
  struct Case {
    std::int64_t raw, whole;
  };
  const Case cases[] = {{25000, 2},   {35000, 4},
                        {-25000, -2}, {-35000, -4},
                        {14999, 1},   {15001, 2},
                        {-15001, -2}, {std::numeric_limits<std::int64_t>::max(), 922337203685478}};
  for (const auto& c : cases) EXPECT_EQ(F(c.raw).RoundToInteger(), c.whole) << c.raw;
}
