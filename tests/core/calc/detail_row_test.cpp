/*
 * Checks the calculation of a single detail row and the triggers around it. CalcDetailRow derives
 * the amount, cost amount, gross unit price, gross amount and gross rate from the quantity, unit
 * price and cost price of normal and discount rows. DetailCellChanged runs on each Sheet::changed,
 * recomputes the row and the subtotals, and marks the document modified. The delete key handler
 * and the commands of the last three columns' buttons are checked too.
 */
#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/detail_calc.h"
#include "core/calc/detail_triggers.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

class DetailRowTest : public DetailSheetTest {
 protected:
  // Without this connection, typed text would only be reformatted and nothing would be recomputed.
  void SetUp() override {
    DetailSheetTest::SetUp();
    // The detail screen's change handler.
    QObject::connect(&detail, &Sheet::changed,
                     [this](int col, int row) { DetailCellChanged(detail, format, col, row); });
  }
  // Types text into a cell as the user does (shown form, change event).
  void Type(int col, int row, const char* text) {
    detail.EnterText(col, row, QString::fromUtf8(text));
  }
  // The five computed columns in the order ExpectDerived checks them; an empty string stands for
  // an empty cell.
  struct Derived {
    const char* amount;
    const char* cost;
    const char* grossPrice;
    const char* gross;
    const char* rate;
  };
  void ExpectDerived(int row, const Derived& d) {
    EXPECT_EQ(Cell(Col::kAmount, row), QString::fromUtf8(d.amount)) << "row " << row;
    EXPECT_EQ(Cell(Col::kCostAmount, row), QString::fromUtf8(d.cost)) << "row " << row;
    EXPECT_EQ(Cell(Col::kGrossPrice, row), QString::fromUtf8(d.grossPrice)) << "row " << row;
    EXPECT_EQ(Cell(Col::kGrossAmount, row), QString::fromUtf8(d.gross)) << "row " << row;
    EXPECT_EQ(Cell(Col::kGrossRate, row), QString::fromUtf8(d.rate)) << "row " << row;
  }
};

}  // namespace

TEST_F(DetailRowTest, NormalRowFromTypedQuantityPriceAndCost) {
  Type(Col::kQuantity, 1, "3");
  Type(Col::kUnitPrice, 1, "1000");
  Type(Col::kCostPrice, 1, "700");
  EXPECT_EQ(Cell(Col::kQuantity, 1), QStringLiteral("3.0"));
  EXPECT_EQ(Cell(Col::kUnitPrice, 1), QStringLiteral("1,000"));
  // Worked: amount 3 × 1,000 = 3,000 and cost 3 × 700 = 2,100. The gross unit price is 1,000 − 700
  // = 300 and the gross amount 3,000 − 2,100 = 900. The rate is 900 / 3,000 = 30.00 percent. The
  // quantity shows as "3.0" because the fixture keeps one quantity decimal.
  ExpectDerived(1, {"3,000", "2,100", "300", "900", "30.00"});
  EXPECT_TRUE(App().DocModified);
}

TEST_F(DetailRowTest, ComputedCellsCases) {
  struct Case {
    const char* quantity;
    const char* price;
    const char* cost;
    Derived derived;
  };
  // Worked cases: a return of -2 at 500, cost 300, gives a gross of -400 and a rate of -400 /
  // -1,000 = 40.00. For 0.5 × 3, the amount 1.5 shows as 2, the cost 0.5 as 1, and the rate is 1 /
  // 1.5 = 66.67. The product 92,233 × 9,999,999,999 = 922,329,999,907,767 still fits the range.
  // The last product does not fit, so only the gross unit price is shown.
  const Case cases[] = {
      // Quantity 0: nothing but the gross unit price.
      {"0", "1,000", "700", {"", "", "300", "", ""}},
      // No cost: the whole amount is gross profit.
      {"2.5", "120", "", {"300", "", "120", "300", "100.00"}},
      // Selling below cost.
      {"1", "700", "1,000", {"700", "1,000", "-300", "-300", "-42.86"}},
      // Negative quantity (a return).
      {"-2", "500", "300", {"-1,000", "-600", "200", "-400", "40.00"}},
      // The exact product is shown rounded half up: 0.5 × 3 = 1.5.
      {"0.5", "3", "1", {"2", "1", "2", "1", "66.67"}},
      // Not a number counts as 0.
      {"", "abc", "", {"", "", "", "", ""}},
      // Fourteen integer digits.
      {"999,999",
       "99,999,999",
       "",
       {"99,999,899,000,001", "", "99,999,999", "99,999,899,000,001", "100.00"}},
      // Fifteen digits are within the fixed-point range and are shown.
      {"10,000",
       "10,000,000,000",
       "",
       {"100,000,000,000,000", "", "10,000,000,000", "100,000,000,000,000", "100.00"}},
      {"1,000,000",
       "100,000,000",
       "1",
       {"100,000,000,000,000", "1,000,000", "99,999,999", "99,999,999,000,000", "100.00"}},
      {"92,233", "9,999,999,999", "", {"922,329,999,907,767", "", "9,999,999,999",
                                      "922,329,999,907,767", "100.00"}},
      // Far beyond the fixed-point range.
      {"99,999,999,999", "99,999,999,999", "", {"", "", "99,999,999,999", "", ""}},
  };
  // Each case gets its own row, so a case cannot see values left by the one before.
  int row = 1;
  for (const auto& c : cases) {
    detail.SetText(Col::kQuantity, row, QString::fromUtf8(c.quantity));
    detail.SetText(Col::kUnitPrice, row, QString::fromUtf8(c.price));
    detail.SetText(Col::kCostPrice, row, QString::fromUtf8(c.cost));
    CalcDetailRow(detail, format, row);
    ExpectDerived(row, c.derived);
    ++row;
  }
}

TEST_F(DetailRowTest, ComputedZeroEmptiesACellThatHeldAValue) {
  Type(Col::kQuantity, 1, "2");
  Type(Col::kUnitPrice, 1, "50");
  ASSERT_EQ(Cell(Col::kAmount, 1), QStringLiteral("100"));
  // A quantity of 0 must empty cells that held 100, not show 0. The gross unit price, 50, does not
  // depend on the quantity.
  Type(Col::kQuantity, 1, "0");
  ExpectDerived(1, {"", "", "50", "", ""});
}

TEST_F(DetailRowTest, DiscountRowTakesTheNegativeOfTheTypedDiscount) {
  format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToCost, true);
  format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToGross, false);
  Row(1, RowType::Discount);
  Type(Col::kUnitPrice, 1, "500");
  // A typed 500 is stored as -500. With the cost switch on and the gross switch off, the discount
  // goes into the cost amount and the gross amount stays empty.
  EXPECT_EQ(Cell(Col::kUnitPrice, 1), QStringLiteral("-500"));
  EXPECT_EQ(Cell(Col::kAmount, 1), QStringLiteral("-500"));
  EXPECT_EQ(Cell(Col::kCostAmount, 1), QStringLiteral("-500"));
  EXPECT_EQ(Cell(Col::kGrossAmount, 1), QString());
  // A discount typed negative stays negative; no rate, no gross unit price.
  Type(Col::kUnitPrice, 1, "-1200");
  // A discount typed negative is not negated again.
  EXPECT_EQ(Cell(Col::kAmount, 1), QStringLiteral("-1,200"));
  EXPECT_EQ(Cell(Col::kGrossPrice, 1), QString());
  EXPECT_EQ(Cell(Col::kGrossRate, 1), QString());
}

TEST_F(DetailRowTest, DiscountRowLeavesColumnsOfUnsetSwitchesAlone) {
  Row(1, RowType::Discount, {{Col::kUnitPrice, "300"}, {Col::kCostAmount, "keep"}});
  CalcDetailRow(detail, format, 1);  // new documents reflect discounts in 粗利金額 only
  EXPECT_EQ(Cell(Col::kCostAmount, 1), QStringLiteral("keep"));
  EXPECT_EQ(Cell(Col::kGrossAmount, 1), QStringLiteral("-300"));
  // A discount that cannot be negated counts as 0.
  detail.SetText(Col::kUnitPrice, 1, QStringLiteral("-922337203685477.5808"));
  CalcDetailRow(detail, format, 1);
  // The minimum cannot be negated within the range, so the discount counts as 0 and both cells are
  // emptied.
  EXPECT_EQ(Cell(Col::kUnitPrice, 1), QString());
  EXPECT_EQ(Cell(Col::kAmount, 1), QString());
}

TEST_F(DetailRowTest, OtherRowTypesAndInvalidCodesAreNotComputed) {
  // Only "+" and "-" rows are computed. "+ " with a trailing blank and a lower-case "s" are not
  // codes.
  const char* codes[] = {"S", "M", "L", "/", "", "X", "+ ", "s"};
  int row = 1;
  for (const char* code : codes) {
    detail.SetText(Col::kRowType, row, QString::fromUtf8(code));
    detail.SetText(Col::kQuantity, row, QStringLiteral("2"));
    detail.SetText(Col::kUnitPrice, row, QStringLiteral("10"));
    detail.SetText(Col::kAmount, row, QStringLiteral("as is"));
    CalcDetailRow(detail, format, row);
    EXPECT_EQ(Cell(Col::kAmount, row), QStringLiteral("as is")) << code;
    EXPECT_EQ(Cell(Col::kGrossPrice, row), QString()) << code;
    ++row;
  }
}

// Every column of row 1 is tried, with row 1's inputs reset and both amounts emptied before each
// call.
TEST_F(DetailRowTest, ChangeInAnInputColumnAlsoRewritesSubtotals) {
  Row(2, RowType::Subtotal);
  for (int col = 1; col <= Col::kCount; ++col) {
    detail.SetText(Col::kQuantity, 1, QStringLiteral("1"));
    detail.SetText(Col::kUnitPrice, 1, QStringLiteral("100"));
    detail.SetText(Col::kAmount, 1, QString());
    detail.SetText(Col::kAmount, 2, QString());
    App().DocModified = false;
    DetailCellChanged(detail, format, col, 1);
    // Only these five columns lead to recomputing row 1 and the subtotal at row 2. Any column
    // still marks the document modified.
    const bool input = col == 4 || col == 6 || col == 9 || col == 10 || col == 11;
    EXPECT_EQ(Cell(Col::kAmount, 1), input ? QStringLiteral("100") : QString()) << col;
    EXPECT_EQ(Cell(Col::kAmount, 2), input ? QStringLiteral("100") : QString()) << col;
    EXPECT_TRUE(App().DocModified) << col;
  }
}

TEST_F(DetailRowTest, NothingHappensWhileTheProgramFillsCells) {
  // With events switched off, typed text is neither computed nor counted as a change.
  App().EventsEnabled = false;
  Type(Col::kQuantity, 1, "3");
  Type(Col::kUnitPrice, 1, "1000");
  EXPECT_EQ(Cell(Col::kAmount, 1), QString());
  EXPECT_FALSE(App().DocModified);
}

TEST_F(DetailRowTest, DeleteInAnInputColumnEmptiesAndRecomputes) {
  Row(3, RowType::Subtotal);
  Type(Col::kQuantity, 1, "3");
  Type(Col::kUnitPrice, 1, "1000");
  ASSERT_EQ(Cell(Col::kAmount, 3), QStringLiteral("3,000"));

  detail.SetActiveCell(Col::kQuantity, 1);
  // Delete in an input column empties the cell and recomputes the row and the subtotal at row 3;
  // the call reports that it handled the key.
  EXPECT_TRUE(DetailDeletePressed(detail, format));
  EXPECT_EQ(Cell(Col::kQuantity, 1), QString());
  EXPECT_EQ(Cell(Col::kAmount, 1), QString());
  EXPECT_EQ(Cell(Col::kAmount, 3), QString());

  // A locked input of a special row is left alone.
  Row(2, RowType::Discount, {{Col::kQuantity, "9"}});
  detail.SetActiveCell(Col::kQuantity, 2);
  // The discount row's quantity is locked, so the key is not handled and the value stays.
  EXPECT_FALSE(DetailDeletePressed(detail, format));
  EXPECT_EQ(Cell(Col::kQuantity, 2), QStringLiteral("9"));

  detail.SetActiveCell(Col::kName1, 1);
  detail.SetText(Col::kName1, 1, QStringLiteral("品名"));
  // The name is not an input column, so Delete is left to the sheet and returns false.
  EXPECT_FALSE(DetailDeletePressed(detail, format));
  EXPECT_EQ(Cell(Col::kName1, 1), QStringLiteral("品名"));
}

TEST_F(DetailRowTest, ButtonsOfTheLastThreeColumnsRunTheirCommands) {
  struct Case {
    int col;
    const char* code;
    const char* subCode;
  };
  // Columns 16, 17 and 18 give their command codes. Column 15 and column 2 give an empty command.
  const Case cases[] = {
      {16, "rat", ""}, {17, "mas", "cll"}, {18, "mas", "reg"}, {15, "", ""}, {2, "", ""}};
  for (const auto& c : cases) {
    const SheetCommand command = DetailButtonCommand(detail, c.col);
    EXPECT_EQ(command.code, QString::fromLatin1(c.code)) << c.col;
    EXPECT_EQ(command.subCode, QString::fromLatin1(c.subCode)) << c.col;
  }
}
