/*
 * Tests CalcSubtotals, which fills the amount, cost, gross and gross-rate cells of total rows from
 * the rows above, and FindLastDetailRow, which finds the last used row and the page count. Three
 * levels nest: a subtotal sums since the previous total of any level, a mid-total since the
 * previous mid-total or grand total, and a grand total since the previous grand total. Tests write
 * the computed cells directly as text, run CalcSubtotals, then compare the formatted total cells.
 */
#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/detail_calc.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

// Item writes only the computed cells, and a blank text means the row has no value in that column.
class SubtotalsTest : public DetailSheetTest {
 protected:
  // An item row with amount, cost amount and gross amount as computed cells.
  void Item(int row, const char* amount, const char* cost = "", const char* gross = "") {
    Row(row, RowType::Normal,
        {{Col::kAmount, amount}, {Col::kCostAmount, cost}, {Col::kGrossAmount, gross}});
  }
  struct Total {
    const char* amount;
    const char* cost;
    const char* gross;
    const char* rate;
  };
  void ExpectTotal(int row, const Total& t) {
    EXPECT_EQ(Cell(Col::kAmount, row), QString::fromUtf8(t.amount)) << "row " << row;
    EXPECT_EQ(Cell(Col::kCostAmount, row), QString::fromUtf8(t.cost)) << "row " << row;
    EXPECT_EQ(Cell(Col::kGrossAmount, row), QString::fromUtf8(t.gross)) << "row " << row;
    EXPECT_EQ(Cell(Col::kGrossRate, row), QString::fromUtf8(t.rate)) << "row " << row;
  }
};

}  // namespace

// 3,000 is rows 1–2; the mid-total 3,500 adds row 4 because a subtotal does not reset it, and the
// grand total adds row 6.
TEST_F(SubtotalsTest, EachLevelSumsSinceItsPreviousTotal) {
  Item(1, "1,000");
  Item(2, "2,000");
  Row(3, RowType::Subtotal);
  Item(4, "500");
  Row(5, RowType::MidTotal);
  Item(6, "100");
  Row(7, RowType::GrandTotal);
  CalcSubtotals(detail);
  EXPECT_EQ(Cell(Col::kAmount, 3), QStringLiteral("3,000"));
  EXPECT_EQ(Cell(Col::kAmount, 5), QStringLiteral("3,500"));
  EXPECT_EQ(Cell(Col::kAmount, 7), QStringLiteral("3,600"));
}

TEST_F(SubtotalsTest, ResetsFollowTheLevels) {
  Item(1, "1,000", "600", "400");
  Row(2, RowType::Subtotal);
  Row(3, RowType::Subtotal);  // nothing since the previous one
  Item(4, "2,000", "1,500", "500");
  Row(5, RowType::Memo, {{Col::kName1, "メモ"}});
  Row(6, RowType::Discount,
      {{Col::kUnitPrice, "-200"}, {Col::kAmount, "-200"}, {Col::kGrossAmount, "-200"}});
  Row(7, RowType::MidTotal);    // rows 1..6, not the totals
  Row(8, RowType::GrandTotal);  // the same rows: a mid-total resets only levels 1, 2
  Item(9, "50");
  Row(10, RowType::MidTotal);    // since the grand total
  Row(11, RowType::Subtotal);    // since the mid-total: empty
  Row(12, RowType::GrandTotal);  // since the first grand total
  CalcSubtotals(detail);
  ExpectTotal(2, {"1,000", "600", "400", "40.00"});
  ExpectTotal(3, {"", "", "", ""});
  ExpectTotal(7, {"2,800", "2,100", "700", "25.00"});
  ExpectTotal(8, {"2,800", "2,100", "700", "25.00"});
  ExpectTotal(10, {"50", "", "", "100.00"});
  ExpectTotal(11, {"", "", "", ""});
  ExpectTotal(12, {"50", "", "", "100.00"});
}

// Only rows with a valid type code count, so the 999 on row 2 is ignored, and old texts in a total
// row are replaced. Row 6 sums 0.4 and shows 0.
TEST_F(SubtotalsTest, StaleTotalsAreOverwrittenAndOnlyItemRowsCount) {
  Item(1, "100");
  detail.SetText(Col::kRowType, 2, QStringLiteral("X"));  // no valid code: not counted
  detail.SetText(Col::kAmount, 2, QStringLiteral("999"));
  Row(3, RowType::Subtotal, {{Col::kAmount, "old"}, {Col::kGrossRate, "old"}});
  Row(4, RowType::GrandTotal);
  Item(5, "0.4");  // shown as typed; read back as 0.4
  Row(6, RowType::Subtotal);
  CalcSubtotals(detail);
  ExpectTotal(3, {"100", "", "", "100.00"});
  ExpectTotal(4, {"100", "", "", "100.00"});
  EXPECT_EQ(Cell(Col::kAmount, 6), QStringLiteral("0"));
}

// (−800 − 100) / −800 × 100 = 112.50, so a rate above 100 and negative sums are kept as they are.
TEST_F(SubtotalsTest, NegativeSumsAndRates) {
  Item(1, "-1,000", "-400", "-600");
  Item(2, "200", "500", "-300");
  Row(3, RowType::Subtotal);
  CalcSubtotals(detail);
  ExpectTotal(3, {"-800", "100", "-900", "112.50"});
}

// Eleven times 99,999,999,999,999 is about 1.1 × 10^15, beyond Fixed's range, so the amount, gross
// and rate stay blank while the cost 11 still shows. The subtotal at 15 has nothing since the
// mid-total, and the one at 17 sums only row 16.
TEST_F(SubtotalsTest, SumsBeyondWhatACellShowsLeaveTheCellEmpty) {
  for (int row = 1; row <= 11; ++row) Item(row, "99,999,999,999,999", "1");
  Row(12, RowType::Subtotal);
  Item(13, "5");
  Row(14, RowType::MidTotal);
  CalcSubtotals(detail);
  ExpectTotal(12, {"", "11", "", ""});
  ExpectTotal(14, {"", "11", "", ""});
  // The next level starts afresh after its reset.
  Row(15, RowType::Subtotal);
  Item(16, "7");
  Row(17, RowType::Subtotal);
  CalcSubtotals(detail);
  ExpectTotal(17, {"7", "", "", "100.00"});
}

// The last row is the last one with text in columns 2..11, or with any row type other than the
// blank normal one, an empty type included. The page count is the last row divided by lines per
// page, rounded up: 23 / 10 gives 3, 21 / 20 gives 2. It is 0 when lines per page is outside
// 10..25 or no row is used.
TEST_F(SubtotalsTest, LastDetailRowIgnoresBlankNormalRows) {
  struct Case {
    int row;
    int col;
    const char* text;
    int linesPerPage;
    int pageCount;
    int lastRow;
  };
  const Case cases[] = {
      {0, 0, "", 10, 0, 0},                  // only blank normal rows
      {23, Col::kName1, "品名", 10, 3, 23},  // 23 rows at 10 lines: 3 pages
      {20, Col::kCostPrice, "1", 10, 2, 20},
      {20, Col::kCostPrice, "1", 20, 1, 20},
      {21, Col::kCostPrice, "1", 20, 2, 21},
      {30, Col::kAmount, "1", 10, 3, 30},     // columns 2..11 count
      {30, Col::kCostAmount, "1", 10, 0, 0},  // columns 12..15 do not
      {30, Col::kGrossRate, "1", 10, 0, 0},
      {30, Col::kRowType, "S", 10, 3, 30},  // any other code counts
      {30, Col::kRowType, "", 10, 3, 30},
      {30, Col::kRowType, "?", 25, 2, 30},
      {23, Col::kName1, "品名", 9, 0, 23},  // lines per page out of range
      {23, Col::kName1, "品名", 26, 0, 23},
      {23, Col::kName1, "品名", 0, 0, 23},
      {500, Col::kRemark, "x", 10, 50, 500},
  };
  for (const auto& c : cases) {
    detail.ClearTexts(CellRange::All());
    PrepareDetailSheet(detail);
    if (c.row > 0) detail.SetText(c.col, c.row, QString::fromUtf8(c.text));
    const LastDetailRow last = FindLastDetailRow(detail, c.linesPerPage);
    EXPECT_EQ(last.lastRow, c.lastRow) << "row " << c.row << " col " << c.col;
    EXPECT_EQ(last.pageCount, c.pageCount) << "row " << c.row << " lines " << c.linesPerPage;
  }
}
