/*
 * Checks the decimal text routines behind shown numbers. FormatDecimal turns any text into a shown
 * number: it collects a sign and digits, rounds them in one of three modes, and then applies
 * separators, width, length and blank-on-zero rules. FormatFixedDecimal shows the whole
 * fixed-point range. SplitDecimal is checked on its own. RoundFixed must agree with FormatDecimal,
 * parsed back, for thousands of generated values.
 */
#include "core/calc/decimal_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/calc/parse_number.h"
#include "support/qt_printers.h"

using namespace lks;

namespace {

constexpr auto HalfUp = RoundingMode::HalfUp;
constexpr auto Truncate = RoundingMode::Truncate;
constexpr auto RoundUp = RoundingMode::RoundUp;

// One FormatDecimal call: the eight settings in the order the function takes them, then the input
// text and the text expected back.
struct FormatCase {
  bool dropSign;
  bool separators;
  int maxIntDigits;
  int decimals;
  int width;
  int maxLength;
  bool blankIfZero;
  RoundingMode mode;
  const char* text;
  const char* expected;
};

}  // namespace

// Worked rounding: "2.4999" rounded half up gives 2 because the 4 alone decides, and RoundUp on
// "80.08" keeps 80 because the deciding digit is 0. At two places, "0.995" carries all the way to
// "1.00", while "1.095" becomes "1.10" because the carry stops at the 0.
TEST(FormatDecimal, RoundsSignsPadsAndLimits) {
  // Width covers the sign and the integer part. With width 8, "-12" takes three places, so five
  // blanks come first; width 3 leaves "-12.30" unpadded, and a wider integer part gives "0".
  // Separators count as well: "1234" becomes "1,234", five wide, so width 4 gives "0". With
  // separators, "1,234,567.00" is twelve long, over a maxLength of 8. Without them, "1234567.00"
  // fits in 10. "１２3.4" keeps only 3.4 because full-width digits are skipped.
  const FormatCase cases[] = {
      // One decimal dropped, each rounding mode, with separators.
      {false, true, 14, 0, 0, 0, false, HalfUp, "1234.5", "1,235"},
      {false, true, 14, 0, 0, 0, false, Truncate, "1234.5", "1,234"},
      {false, true, 14, 0, 0, 0, false, RoundUp, "1234.5", "1,235"},
      // Carry through the fraction into the integer part.
      {false, false, 14, 2, 0, 0, false, HalfUp, "0.995", "1.00"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "9.999", "10.00"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "1.095", "1.10"},
      {false, false, 14, 0, 0, 0, false, HalfUp, "99999999999999.5", "100000000000000"},
      // Sign rules: the sign stays unless the input itself is zero.
      {false, false, 14, 2, 0, 0, false, HalfUp, "-0.005", "-0.01"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "-0.004", "-0.00"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "-0.000", "0.00"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "-0", "0.00"},
      {false, false, 14, 2, 0, 0, true, HalfUp, "-0.004", ""},
      {true, true, 14, 0, 0, 0, false, HalfUp, "-1234.5", "1,235"},
      // Only the one digit after the kept places decides.
      {false, false, 14, 0, 0, 0, false, RoundUp, "80.08", "80"},
      {false, false, 14, 0, 0, 0, false, RoundUp, "80.1", "81"},
      {false, false, 14, 0, 0, 0, false, HalfUp, "2.4999", "2"},
      {false, false, 14, 1, 0, 0, false, RoundUp, "2.30001", "2.3"},
      // Negative values round on the magnitude in every mode.
      {false, false, 14, 0, 0, 0, false, HalfUp, "-2.5", "-3"},
      {false, false, 14, 0, 0, 0, false, Truncate, "-2.5", "-2"},
      {false, false, 14, 0, 0, 0, false, RoundUp, "-2.5", "-3"},
      {false, false, 14, 0, 0, 0, false, HalfUp, "-2.4", "-2"},
      {false, false, 14, 0, 0, 0, false, Truncate, "-2.9", "-2"},
      {false, false, 14, 0, 0, 0, false, RoundUp, "-2.1", "-3"},
      {false, false, 14, 2, 0, 0, false, RoundUp, "-0.001", "-0.01"},
      // Fewer fraction digits than places: padded, nothing to round.
      {false, false, 14, 4, 0, 0, false, RoundUp, "3.1", "3.1000"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "12", "12.00"},
      // Text that holds no number.
      {false, false, 14, 2, 0, 0, false, HalfUp, "abc", "0.00"},
      {false, false, 14, 2, 0, 0, true, HalfUp, "abc", ""},
      {false, false, 14, 0, 0, 0, false, HalfUp, "", "0"},
      {false, false, 14, 0, 0, 0, false, HalfUp, "-", "0"},
      // Other characters are skipped when the digits are collected.
      {false, true, 14, 0, 0, 0, false, HalfUp, " -1,234,567", "-1,234,567"},
      // A minus sign counts only at the start (after half-width blanks).
      {false, true, 14, 0, 0, 0, false, HalfUp, "¥ -1,234,567", "1,234,567"},
      {false, false, 14, 2, 0, 0, false, HalfUp, "１２3.4", "3.40"},
      // Width: blanks before sign and integer part; too wide gives zero.
      {false, false, 14, 0, 3, 0, false, HalfUp, "12345", "0"},
      {false, false, 14, 2, 8, 0, false, HalfUp, "-12.3", "     -12.30"},
      {false, false, 14, 2, 3, 0, false, HalfUp, "-12.3", "-12.30"},
      {false, true, 14, 0, 4, 0, false, HalfUp, "1234", "0"},
      // maxLength on the result (and on the split text).
      {false, true, 14, 2, 0, 8, false, HalfUp, "1234567", "0.00"},
      {false, false, 14, 2, 0, 10, false, HalfUp, "1234567", "1234567.00"},
      {false, false, 14, 2, 0, 3, false, HalfUp, "1234", "0.00"},
      // Integer digits and settings out of range.
      {false, false, 2, 0, 0, 0, false, HalfUp, "123", "0"},
      {false, false, 3, 0, 0, 0, false, HalfUp, "00123", "123"},
      {false, false, 0, 0, 0, 0, false, HalfUp, "1", "0"},
      {false, false, 15, 0, 0, 0, false, HalfUp, "1", "0"},
      {false, false, 14, 5, 0, 0, false, HalfUp, "1", "0.00000"},
      {false, false, 14, -1, 0, 0, false, HalfUp, "1", "0"},
      {false, false, 14, 5, 0, 0, true, HalfUp, "1", ""},
  };
  // Each failure names its text, places and mode, since many rows share the same input.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDecimal(c.dropSign, c.separators, c.maxIntDigits, c.decimals, c.width,
                            c.maxLength, c.blankIfZero, c.mode, QString::fromUtf8(c.text)),
              QString::fromUtf8(c.expected))
        << "text " << c.text << " decimals " << c.decimals << " mode " << int(c.mode);
  }
}

// FormatFixedDecimal accepts fifteen integer digits, the whole span of the four-decimal
// fixed-point value, and rounds half up. "1234.25" at one place gives "1,234.3", and the minimum
// keeps .58 at two places.
TEST(FormatFixedDecimal, ShowsEveryValueOfTheFixedPointRange) {
  struct Case {
    bool separators;
    int decimals;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {true, 0, "100000000000000", "100,000,000,000,000"},
      {true, 2, "-922337203685477.5808", "-922,337,203,685,477.58"},
      {false, 0, "922337203685477.4999", "922337203685477"},
      {true, 1, "1234.25", "1,234.3"},
      {true, 0, "1000000000000000", "0"},  // sixteen digits: beyond the range
      {true, 0, "abc", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixedDecimal(c.separators, c.decimals, QString::fromLatin1(c.text)),
              QString::fromLatin1(c.shown))
        << c.text;
  }
  // FormatDecimal itself keeps its limit of fourteen integer digits.
  EXPECT_EQ(FormatDecimal(false, true, 15, 0, 0, 0, false, HalfUp, u"100000000000000"), "0");
}

TEST(SplitDecimal, TakesDigitsSignAndPointApart) {
  struct Case {
    bool separators;
    int maxLength;
    const char* text;
    const char* normalised;
    const char* sign;
    const char* intDigits;
    const char* fracDigits;
  };
  // Worked cases: ".5" gains a leading 0, "007" loses its zeros, and "5." drops the point. "--5"
  // keeps only the first minus, and "1.2.3" keeps the first point but every digit. A minus on a
  // zero value is dropped ("-0.000"), but kept when a digit is non-zero ("-0.004"). "5-" and
  // "\t-5" lose the minus because it is not at the start after half-width blanks. maxLength bounds
  // the normalised text, separators included.
  const Case cases[] = {
      {false, 0, "  -1,234.50", "-1234.50", "-", "1234", "50"},
      {true, 0, "  -1,234.50", "-1,234.50", "-", "1234", "50"},
      {false, 0, ".5", "0.5", "", "0", "5"},
      {false, 0, "5.", "5", "", "5", ""},
      {false, 0, "007", "7", "", "7", ""},
      {false, 0, "-0", "0", "", "0", ""},
      {false, 0, "-0.000", "0.000", "", "0", "000"},
      {false, 0, "-0.004", "-0.004", "-", "0", "004"},
      {false, 0, "--5", "-5", "-", "5", ""},
      {false, 0, "1.2.3", "1.23", "", "1", "23"},
      {false, 0, "5-", "5", "", "5", ""},
      {false, 0, "\t-5", "5", "", "5", ""},  // only half-width blanks precede a sign
      {false, 0, "-", "", "", "", ""},
      {false, 0, ".", "", "", "", ""},
      {false, 0, "abc", "", "", "", ""},
      {false, 3, "1234", "", "", "", ""},
      {false, 4, "1234", "1234", "", "1234", ""},
      {true, 4, "1234", "", "", "", ""},  // "1,234" is five long
  };
  for (const auto& c : cases) {
    const DecimalParts p = SplitDecimal(c.separators, c.maxLength, QString::fromUtf8(c.text));
    EXPECT_EQ(p.normalised, QString::fromUtf8(c.normalised)) << c.text;
    EXPECT_EQ(p.sign, QString::fromUtf8(c.sign)) << c.text;
    EXPECT_EQ(p.intDigits, QString::fromUtf8(c.intDigits)) << c.text;
    EXPECT_EQ(p.fracDigits, QString::fromUtf8(c.fracDigits)) << c.text;
  }
}

// Each generated value is checked with both signs, with decimals -1 to 5 and with all three modes.
// RoundFixed must give the value FormatDecimal shows, once that text is parsed back.
TEST(RoundFixed, ReadsBackWhatFormatDecimalWritesForTheValue) {
  // Values up to fourteen integer digits (what FormatDecimal takes), chosen
  // around every deciding digit and spread over all magnitudes.
  std::vector<std::int64_t> raws = {
      0,   1,    4,    5,    9,    10,    49,    50,    51,    99,
      100, 4999, 5000, 5001, 9999, 10000, 14999, 15000, 99995, 999999999999999999};
  // A linear congruential step with a fixed seed gives the same 3000 values on every run. High
  // bits pick a digit count from 1 to 18. The raw value, below 10^18, is then divided by ten until
  // only that many digits remain.
  std::uint64_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const int digits = 1 + int((seed >> 33) % 18);
    std::int64_t raw = std::int64_t((seed >> 11) % 1000000000000000000ULL);
    for (int k = digits; k < 18; ++k) raw /= 10;
    raws.push_back(raw);
  }
  for (const std::int64_t raw : raws) {
    for (const std::int64_t signedRaw : {raw, -raw}) {
      const Fixed value = Fixed::FromRaw(signedRaw);
      // Decimals of -1 are included. FormatDecimal shows "0" for them, so RoundFixed has to give
      // zero as well.
      for (int decimals = -1; decimals <= 5; ++decimals) {
        for (auto mode : {HalfUp, Truncate, RoundUp}) {
          const QString text =
              FormatDecimal(false, false, 14, decimals, 0, 0, false, mode, value.ToText());
          const auto rounded = RoundFixed(value, decimals, mode);
          // Every generated value has at most fourteen integer digits, so even rounding up stays
          // inside the range and a result must exist.
          ASSERT_TRUE(rounded.has_value());
          ASSERT_EQ(rounded->ToText(), ParseFixed(text).ToText())
              << value.ToText().toStdString() << " decimals " << decimals << " mode " << int(mode);
        }
      }
    }
  }
  // Rounding the largest value up to whole units would pass the top of the range, so no result is
  // given.
  EXPECT_FALSE(RoundFixed(Fixed::Max(), 0, RoundUp));
  // The minimum ends in .5808. Rounding it half up to three places makes its magnitude larger than
  // the raw value can hold.
  EXPECT_FALSE(RoundFixed(Fixed::Min(), 3, HalfUp));  // ...477.581
  // Truncating drops the .5808, leaving -922337203685477 × 10000 as the raw value, which shows
  // that four decimal places are stored.
  EXPECT_EQ(RoundFixed(Fixed::Min(), 0, Truncate)->Raw(), -9223372036854770000);
}
