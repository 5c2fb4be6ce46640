/*
 * Tests the text readers: ParseFixed and TryParseFixed to four decimals, ParseInt16 and
 * ParseInt32, ParseDouble and ParseSingle, and ParseNumber, which picks the type by a letter. The
 * Parse functions give zero for any text they reject or whose value does not fit the type.
 * TryParseFixed instead gives an empty result, so a caller can tell "0" from bad input.
 */
#include "core/calc/parse_number.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/qt_printers.h"

using namespace lks;

// Blanks around the number, a sign, thousands separators, a point at either end and an exponent
// are all accepted, and the value is rounded once to four places with halves to even. Full-width
// digits, a leading separator, a blank after the sign and a bare "e" are rejected.
TEST(ParseNumber, FixedPointReadsEveryUsualFormExactly) {
  struct Case {
    const char* text;
    std::int64_t raw;
  };
  const Case cases[] = {
      {"1,234.5", 12345000},
      {"  -12  ", -120000},
      {"+5", 50000},
      {".25", 2500},
      {"3.", 30000},
      {"1e3", 10000000},
      {"1.5E-2", 150},
      {"1.23455", 12346},  // 12345.5 ten-thousandths -> even 12346
      {"1.23445", 12344},  // 12344.5 -> even 12344
      {"1.234451", 12345},
      {"-1.23455", -12346},
      {"0.00005", 0},
      {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
      {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
      {"922337203685477.5808", 0},  // one beyond the range
      {"1e16", 0},
      {"1e-999999999", 0},
      {"1e999999999", 0},
      {"", 0},
      {"abc", 0},
      {"12abc", 0},
      {",5", 0},
      {"1.2.3", 0},
      {"- 5", 0},
      {"1e", 0},
      {"１２", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseFixed(QString::fromUtf8(c.text)).Raw(), c.raw) << c.text;
  }
  EXPECT_FALSE(TryParseFixed(u"abc"));
  EXPECT_FALSE(TryParseFixed(u"1e16"));
  EXPECT_EQ(TryParseFixed(u"0"), Fixed());
}

// Rounding happens before the range check: 32767.5 becomes 32768 and fails 16 bits; 2147483648
// fails 32 bits while -2147483648 fits.
TEST(ParseNumber, IntegersRoundHalvesToEvenAndMustFit) {
  struct Case {
    const char* text;
    int int16;
    std::int64_t int32;
  };
  const Case cases[] = {
      {"32767", 32767, 32767},
      {"32768", 0, 32768},
      {"-32768", -32768, -32768},
      {"32767.5", 0, 32768},  // rounds to 32768, beyond 16 bits
      {"2.5", 2, 2},
      {"3.5", 4, 4},
      {"-2.5", -2, -2},
      {"2.5000001", 3, 3},
      {"1,000", 1000, 1000},
      {"2147483647", 0, 2147483647},
      {"2147483648", 0, 0},
      {"-2147483648", 0, -2147483648LL},
      {"x", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInt16(QString::fromUtf8(c.text)), c.int16) << c.text;
    EXPECT_EQ(ParseInt32(QString::fromUtf8(c.text)), c.int32) << c.text;
  }
}

// A value beyond the type's range, 1e400 for double or 1e39 for float, reads as 0.
TEST(ParseNumber, FloatingPointKinds) {
  EXPECT_DOUBLE_EQ(ParseDouble(u"1.5e3"), 1500.0);
  EXPECT_DOUBLE_EQ(ParseDouble(u"-0.1"), -0.1);
  EXPECT_DOUBLE_EQ(ParseDouble(u"1,234.5"), 1234.5);
  EXPECT_EQ(ParseDouble(u"1e400"), 0.0);
  EXPECT_EQ(ParseDouble(u"one"), 0.0);
  EXPECT_FLOAT_EQ(ParseSingle(u"1.5"), 1.5f);
  EXPECT_FLOAT_EQ(ParseSingle(u"3.4e38"), 3.4e38f);
  EXPECT_EQ(ParseSingle(u"1e39"), 0.0f);
}

// i gives int16, L int32, c Fixed, s float, and x or d double, in either case. So "0.00015" stays
// exact as a double but rounds to raw 2 as Fixed.
TEST(ParseNumber, KindLetterChoosesTheTypeInEitherCase) {
  EXPECT_EQ(std::get<std::int16_t>(ParseNumber(u'i', u"12.5")), 12);
  EXPECT_EQ(std::get<std::int16_t>(ParseNumber(u'I', u"40000")), 0);
  EXPECT_EQ(std::get<std::int32_t>(ParseNumber(u'L', u"40000")), 40000);
  EXPECT_EQ(std::get<Fixed>(ParseNumber(u'c', u"0.00015")).Raw(), 2);
  EXPECT_FLOAT_EQ(std::get<float>(ParseNumber(u's', u"0.5")), 0.5f);
  EXPECT_DOUBLE_EQ(std::get<double>(ParseNumber(u'x', u"0.00015")), 0.00015);
  EXPECT_DOUBLE_EQ(std::get<double>(ParseNumber(u'd', u"7")), 7.0);
}
