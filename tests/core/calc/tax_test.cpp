#include "core/calc/tax.h"

#include <gtest/gtest.h>

#include "core/calc/parse_number.h"
#include "core/shell/app_state.h"
#include "support/qt_printers.h"

using namespace lks;

namespace {

Fixed F(const char* text) {
  const auto v = TryParseFixed(QString::fromLatin1(text));
  EXPECT_TRUE(v.has_value()) << text;
  return v.value_or(Fixed());
}

}  // namespace

TEST(TaxKind, StoredValuesOutsideTheListCountAsTheFirst) {
  EXPECT_EQ(TaxKindFromInt(0), TaxKind::IncludedHalfUp);
  EXPECT_EQ(TaxKindFromInt(8), TaxKind::IncludedHalfUp);
  EXPECT_EQ(TaxKindFromInt(-3), TaxKind::IncludedHalfUp);
  EXPECT_EQ(TaxKindFromInt(5), TaxKind::AddedTruncate);
  EXPECT_EQ(TaxKindFromInt(7), TaxKind::TaxFree);
  // The modes follow the names of the kinds.
  InitLimitsAndTables();
  for (int k = 1; k <= 6; ++k) {
    const QString name = App().TaxKindNames[k];
    const RoundingMode expected = name.endsWith(QStringLiteral("四捨五入")) ? RoundingMode::HalfUp
                                  : name.endsWith(QStringLiteral("切り捨て"))
                                      ? RoundingMode::Truncate
                                      : RoundingMode::RoundUp;
    EXPECT_EQ(RoundingModeOf(TaxKindFromInt(k)), expected) << k;
    EXPECT_EQ(IsTaxIncluded(TaxKindFromInt(k)), name.startsWith(QStringLiteral("内税"))) << k;
    EXPECT_EQ(IsTaxAdded(TaxKindFromInt(k)), name.startsWith(QStringLiteral("外税"))) << k;
  }
}

TEST(TaxOf, EveryKindAndSignRoundsAsItsNameSays) {
  struct Case {
    const char* v;
    const char* rate;
    int kind;
    int decimals;
    const char* tax;
  };
  const Case cases[] = {
      // Tax added, 10 % of 1 234 = 123.4: the deciding digit is 4.
      {"1234", "10", 4, 0, "123"},
      {"1234", "10", 5, 0, "123"},
      {"1234", "10", 6, 0, "124"},
      // Tax included, 10 % in 1 100: 1 100 - 1 000.
      {"1100", "10", 1, 0, "100"},
      {"1100", "10", 2, 0, "100"},
      {"1100", "10", 3, 0, "100"},
      // Tax included, 8 % in 1 000: 1 000 - 925.9259 = 74.0741; a round-up to
      // whole yen looks at the 0 only, to three places at the 1.
      {"1000", "8", 1, 0, "74"},
      {"1000", "8", 2, 0, "74"},
      {"1000", "8", 3, 0, "74"},
      {"1000", "8", 1, 2, "74.07"},
      {"1000", "8", 3, 3, "74.075"},
      // Negative amounts: the same magnitude, the sign carried over.
      {"-1234", "10", 4, 0, "-123"},
      {"-1234", "10", 5, 0, "-123"},
      {"-1234", "10", 6, 0, "-124"},
      {"-1155", "10", 4, 0, "-116"},
      {"-1155", "10", 5, 0, "-115"},
      {"-1155", "10", 6, 0, "-116"},
      {"-1000", "8", 1, 0, "-74"},
      {"-1000", "8", 2, 0, "-74"},
      {"-1000", "8", 3, 3, "-74.075"},
      // Decimals of amounts: 1 234.56 × 8 % = 98.7648.
      {"1234.56", "8", 4, 2, "98.76"},
      {"1234.56", "8", 5, 2, "98.76"},
      {"1234.56", "8", 6, 2, "98.77"},
      {"1234.56", "8", 6, 4, "98.7648"},
      // Only the first dropped digit decides a round-up (800.08 -> 800).
      {"10001", "8", 6, 0, "800"},
      {"10001", "8", 4, 0, "800"},
      // A fractional rate and a zero amount.
      {"2000", "3.5", 4, 0, "70"},
      {"0", "10", 4, 0, "0"},
      {"0", "10", 1, 0, "0"},
      // Tax-free and zero rate.
      {"1000", "10", 7, 0, "0"},
      {"1000", "0", 4, 0, "0"},
      {"1000", "0", 1, 0, "0"},
      // Large but representable: 10^13 at 10 %.
      {"10000000000000", "10", 4, 0, "1000000000000"},
      {"9223372036854", "100", 5, 0, "9223372036854"},
      // The largest tax an amount can be shown with: fourteen integer digits
      // (the division in floating point leaves 99 999 999 999 998.9984 here).
      {"199999999999998", "100", 1, 0, "99999999999999"},
  };
  for (const auto& c : cases) {
    const auto tax = TaxOf(F(c.v), F(c.rate), TaxKindFromInt(c.kind), c.decimals);
    ASSERT_TRUE(tax.has_value()) << c.v << " kind " << c.kind;
    EXPECT_EQ(*tax, F(c.tax)) << c.v << " at " << c.rate << " kind " << c.kind;
  }
}

TEST(TaxOf, ResultsBeyondWhatCanBeHeldOrShownAreReported) {
  // The product itself leaves the range.
  EXPECT_FALSE(TaxOf(F("900000000000000"), F("10"), TaxKind::AddedHalfUp, 0));
  // The magnitude of the smallest value has no fixed-point form.
  EXPECT_FALSE(TaxOf(Fixed::Min(), F("10"), TaxKind::IncludedHalfUp, 0));
  EXPECT_FALSE(TaxOf(F("200000000000000"), F("50"), TaxKind::AddedHalfUp, 0));
  // A tax of fifteen integer digits would be formatted as 0.
  EXPECT_FALSE(TaxOf(F("200000000000000"), F("100"), TaxKind::IncludedTruncate, 0));
  EXPECT_FALSE(TaxOf(F("900000000000000"), F("900"), TaxKind::IncludedHalfUp, 0));
  // A tax-inclusive rate of -100 % divides by zero.
  EXPECT_FALSE(TaxOf(F("1000"), F("-100"), TaxKind::IncludedHalfUp, 0));
  // The largest value still has its included tax.
  const auto tax = TaxOf(Fixed::Max(), F("10"), TaxKind::IncludedTruncate, 0);
  ASSERT_TRUE(tax.has_value());
  EXPECT_EQ(*tax, F("83848836698679"));  // 83 848 836 698 679.78 truncated
}

namespace {

// Option numbers of the presented-total rounding: 2 + 3 × unit + mode.
int Option(int unit, int mode) { return 2 + 3 * unit + mode; }

PresentedAmounts TaxFree(const char* total) { return {F(total), F(total), Fixed()}; }

}  // namespace

TEST(RoundPresentedAmount, AllTwentyEightOptions) {
  InitLimitsAndTables();
  // 1 234 567 891: the digit below each step is 9, 9, 8, 7, 6, 5, 4, 3, 2.
  struct Row {
    const char* unitName;
    const char* halfUp;
    const char* truncate;
    const char* roundUp;
  };
  const Row rows[] = {
      {"一円単位", "1234567890", "1234567890", "1234567900"},
      {"十円単位", "1234567900", "1234567800", "1234567900"},
      {"百円単位", "1234568000", "1234567000", "1234568000"},
      {"千円単位", "1234570000", "1234560000", "1234570000"},
      {"万円単位", "1234600000", "1234500000", "1234600000"},
      {"十万円単位", "1235000000", "1234000000", "1235000000"},
      {"百万円単位", "1230000000", "1230000000", "1240000000"},
      {"千万円単位", "1200000000", "1200000000", "1300000000"},
      {"億円単位", "1000000000", "1000000000", "2000000000"},
  };
  const char* modeNames[] = {"四捨五入", "切り捨て", "切り上げ"};
  for (int unit = 0; unit < 9; ++unit) {
    const char* expected[] = {rows[unit].halfUp, rows[unit].truncate, rows[unit].roundUp};
    for (int mode = 0; mode < 3; ++mode) {
      const int option = Option(unit, mode);
      ASSERT_EQ(App().RoundingUnitNames[option],
                QString::fromUtf8(rows[unit].unitName) + QString::fromUtf8(modeNames[mode]));
      EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), option, TaxFree("1234567891")),
                TaxFree(expected[mode]))
          << App().RoundingUnitNames[option].toStdString();
    }
  }
  ASSERT_EQ(App().RoundingUnitNames[1], QStringLiteral("｛なし｝"));
  for (int option : {1, 0, 29, -5}) {
    EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), option, TaxFree("1234567891")),
              TaxFree("1234567891"))
        << option;
  }
}

TEST(RoundPresentedAmount, TaxIsDerivedFromTheRoundedBase) {
  const int hundredTruncate = Option(2, 1);
  const int hundredHalfUp = Option(2, 0);
  const int hundredRoundUp = Option(2, 2);
  // 内税: the tax-inclusive total is rounded, the rest is taken out of it.
  EXPECT_EQ(RoundPresentedAmount(TaxKind::IncludedHalfUp, F("10"), hundredTruncate,
                                 {F("123456"), F("112233"), F("11223")}),
            (PresentedAmounts{F("123000"), F("111818.1818"), F("11181.8182")}));
  EXPECT_EQ(RoundPresentedAmount(TaxKind::IncludedTruncate, F("10"), hundredHalfUp,
                                 {F("123500"), F("112273"), F("11227")}),
            (PresentedAmounts{F("124000"), F("112727.2727"), F("11272.7273")}));
  // 外税: the tax-exclusive total is rounded, the tax added to it unrounded.
  EXPECT_EQ(RoundPresentedAmount(TaxKind::AddedRoundUp, F("8"), hundredTruncate,
                                 {F("133332"), F("123456"), F("9876")}),
            (PresentedAmounts{F("132840"), F("123000"), F("9840")}));
  EXPECT_EQ(RoundPresentedAmount(TaxKind::AddedHalfUp, F("3.5"), hundredRoundUp,
                                 {F("125813.5"), F("121555"), F("4258.5")}),
            (PresentedAmounts{F("126270"), F("122000"), F("4270")}));
  // A round-up adds a step only when something below it is cut off.
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), hundredRoundUp, TaxFree("123000")),
            TaxFree("123000"));
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), hundredRoundUp, TaxFree("123000.4")),
            TaxFree("123000"));
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), hundredRoundUp, TaxFree("123001")),
            TaxFree("124000"));
  // The base is first made whole, halves to even.
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(0, 0), TaxFree("1234.5")),
            TaxFree("1230"));
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(0, 0), TaxFree("1235.5")),
            TaxFree("1240"));
}

TEST(RoundPresentedAmount, LeavesAmountsAloneWhenItCannotRound) {
  // Nothing to present: zero or negative tax-inclusive totals.
  const PresentedAmounts negative{F("-123456"), F("-112233"), F("-11223")};
  EXPECT_EQ(RoundPresentedAmount(TaxKind::IncludedHalfUp, F("10"), Option(2, 1), negative),
            negative);
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(2, 1), TaxFree("0")),
            TaxFree("0"));
  // A rounded total beyond the fixed-point range.
  const PresentedAmounts largest{Fixed::Max(), Fixed::Max(), Fixed()};
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(8, 2), largest), largest);
}

TEST(RoundPresentedAmount, TotalsBeyondThirtyTwoBitsRound) {
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(2, 1), TaxFree("3000000123456")),
            TaxFree("3000000123000"));
  EXPECT_EQ(RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(8, 0), TaxFree("9876543210987")),
            TaxFree("9877000000000"));
  EXPECT_EQ(
      RoundPresentedAmount(TaxKind::TaxFree, F("10"), Option(8, 1), TaxFree("922337203685477")),
      TaxFree("922337000000000"));
}
