// The rate calculator's sheet: its rows taken from the detail row, 計算 and
// 逆算 with their edge cases and overflow, and 反映 into the detail row.
#include "core/calc/rate_calc.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/detail_calc.h"
#include "core/calc/parse_number.h"
#include "core/shell/app_state.h"
#include "support/scripted_answerer.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

// Row 3's gross unit price is 11,000 − 8,000 = 3,000. The subtotal on row 5 lets reflect tests see
// totals recomputed.
class RateCalcTest : public DetailSheetTest {
 protected:
  void SetUp() override {
    DetailSheetTest::SetUp();
    // Row 3: 2 × 11,000, list price 12,500, cost 8,000.
    Row(3, RowType::Normal,
        {{Col::kName1, "品"},
         {Col::kQuantity, "2"},
         {Col::kUnitPrice, "11,000"},
         {Col::kListPrice, "12,500"},
         {Col::kCostPrice, "8,000"}});
    CalcDetailRow(detail, format, 3);
    Row(5, RowType::Subtotal, {{Col::kName1, "小計"}});
    CalcSubtotals(detail);
  }
  QString Rate(int col, int row) const { return rate.Text(col, row); }

  Sheet rate;
};

// Four rows follow in order: unit price, list price, cost price and gross unit price. Headings
// come from the headings passed in with trailing blanks trimmed, so "定価  " shows as "定価". Value
// cells are locked, while rate and result can be edited.
TEST_F(RateCalcTest, RowsShowThePricesOfTheDetailRowUnderTheUsersHeadings) {
  QStringList headings = defaults.columnHeadings;
  headings[Col::kListPrice - 1] = QStringLiteral("定価  ");
  PrepareRateSheet(rate, detail, 3, headings);
  EXPECT_EQ(rate.MaxRows(), 4);
  EXPECT_EQ(rate.MaxCols(), 9);
  const char* heads[] = {"単価", "定価", "原価単価", "粗利単価"};
  const char* values[] = {"11,000", "12,500", "8,000", "3,000"};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(rate.RowHeading(row), QString::fromUtf8(heads[row - 1]));
    EXPECT_EQ(Rate(RateCol::kValue, row), QString::fromUtf8(values[row - 1]));
    EXPECT_TRUE(rate.Locked(RateCol::kValue, row));
    EXPECT_EQ(rate.EffectiveBackColor(RateCol::kValue, row), kButtonFaceColor);
    EXPECT_EQ(Rate(RateCol::kYenTimes, row), "円 ×");
    EXPECT_EQ(Rate(RateCol::kPercent, row), "％");
    EXPECT_EQ(Rate(RateCol::kYen, row), "円");
    EXPECT_EQ(rate.Format(RateCol::kCalc, row).buttonText, "計算");
    EXPECT_EQ(rate.Format(RateCol::kReverse, row).buttonText, "逆算");
    EXPECT_EQ(rate.Format(RateCol::kReflect, row).buttonText, "反映");
    EXPECT_TRUE(rate.CanEdit(RateCol::kRate, row));
    EXPECT_TRUE(rate.CanEdit(RateCol::kResult, row));
    EXPECT_EQ(rate.EffectiveBackColor(RateCol::kRate, row),
              row % 2 ? QColor(0xF8, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xF8));
  }
  EXPECT_EQ(rate.ActiveCol(), RateCol::kRate);
  EXPECT_EQ(rate.ActiveRow(), 1);
}

TEST_F(RateCalcTest, CalcAndReverseCases) {
  struct Case {
    const char* value;
    const char* rateIn;
    const char* resultIn;
    bool reverse;
    const char* expected;  // the result (計算) or the rate (逆算)
  } cases[] = {
      {"12,500", "80", "", false, "10,000"},
      {"12,500", "", "9,000", true, "72"},
      {"12,500", "0", "", false, ""},  // rate 0: result 0, shown empty
      {"12,500", "", "", false, ""},   // blank rate counts as 0
      {"", "", "9,000", true, ""},     // value 0: rate 0
      {"12,500", "", "0", true, ""},   // result 0: rate 0
      {"1,000", "12.5", "", false, "125"},
      {"3", "", "1", true, "33.33"},  // the rate in the rate column's places
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.rateIn + " " + c.resultIn);
    // The sheet is rebuilt for each case so texts from the previous case cannot leak in.
    PrepareRateSheet(rate, detail, 3, defaults.columnHeadings);
    rate.SetDecimalPlaces(CellRange::Column(RateCol::kRate), 2);
    rate.SetText(RateCol::kValue, 2, QString::fromUtf8(c.value));
    rate.SetText(RateCol::kRate, 2, QString::fromUtf8(c.rateIn));
    rate.SetText(RateCol::kResult, 2, QString::fromUtf8(c.resultIn));
    if (c.reverse) {
      EXPECT_TRUE(ReverseRate(rate, 2));
      const QString expected = QString::fromUtf8(c.expected);
      EXPECT_EQ(Rate(RateCol::kRate, 2).isEmpty(), expected.isEmpty());
      if (!expected.isEmpty()) {
        // Comparing parsed values lets the shown rate differ in format, such as trailing zeros,
        // from the expected text.
        EXPECT_EQ(TryParseFixed(Rate(RateCol::kRate, 2)), TryParseFixed(expected));
      }
    } else {
      EXPECT_TRUE(CalcRate(rate, 2));
      EXPECT_EQ(Rate(RateCol::kResult, 2), QString::fromUtf8(c.expected));
    }
  }
}

// 900 trillion × 200 % is 1.8 × 10^15, beyond Fixed's range, so 計算 fails and empties the result.
// Likewise 900 trillion / 0.0001 overflows 逆算. The user's error message is a separate call.
TEST_F(RateCalcTest, OverflowEmptiesTheTargetAndTellsTheUser) {
  PrepareRateSheet(rate, detail, 3, defaults.columnHeadings);
  rate.SetText(RateCol::kValue, 1, QStringLiteral("900,000,000,000,000"));
  rate.SetText(RateCol::kRate, 1, QStringLiteral("200"));
  rate.SetText(RateCol::kResult, 1, QStringLiteral("5"));
  EXPECT_FALSE(CalcRate(rate, 1));
  EXPECT_EQ(Rate(RateCol::kResult, 1), "");

  rate.SetText(RateCol::kValue, 2, QStringLiteral("0.0001"));
  rate.SetText(RateCol::kResult, 2, QStringLiteral("900,000,000,000,000"));
  rate.SetText(RateCol::kRate, 2, QStringLiteral("5"));
  EXPECT_FALSE(ReverseRate(rate, 2));
  EXPECT_EQ(Rate(RateCol::kRate, 2), "");

  // The answerer captures the message box, so its title, text and icon can be checked.
  test::ScriptedAnswerer answerer;
  ShowRateOverflow();
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 掛率計算 ■");
  EXPECT_EQ(answerer.Last().text,
            "計算に使用する桁数が大きすぎるため、結果がエラーになります。\r\r"
            "申し訳ございませんが、許容範囲内に桁数を抑えてください。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Error);
}

// 10,000 becomes the unit price, the amount becomes 2 × 10,000, the gross unit price becomes
// 10,000 − 8,000, the subtotal on row 5 follows, and the document is marked modified.
TEST_F(RateCalcTest, ReflectWritesTheUnitPriceAndRecomputesRowAndSubtotal) {
  ReflectRate(detail, format, 3, QStringLiteral("10,000"));
  EXPECT_EQ(Cell(Col::kUnitPrice, 3), "10,000");
  EXPECT_EQ(Cell(Col::kAmount, 3), "20,000");
  EXPECT_EQ(Cell(Col::kGrossPrice, 3), "2,000");
  EXPECT_EQ(Cell(Col::kAmount, 5), "20,000");
  EXPECT_TRUE(App().DocModified);
}

// A discount row is rejected even though it has a unit price, and so is the subtotal row.
TEST_F(RateCalcTest, OnlyANormalRowHasPrices) {
  Row(4, RowType::Discount, {{Col::kUnitPrice, "500"}});
  EXPECT_TRUE(IsRateRow(detail, 3));
  EXPECT_FALSE(IsRateRow(detail, 4));
  EXPECT_FALSE(IsRateRow(detail, 5));
  test::ScriptedAnswerer answerer;
  ShowRateNotNormalRow();
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 掛率計算 ■");
  EXPECT_EQ(answerer.Last().text, "ここでは（通常行ではないため）掛率計算機能を使用できません。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Error);
}

}  // namespace
