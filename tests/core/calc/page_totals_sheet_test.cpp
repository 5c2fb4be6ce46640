// The page-totals sheet: its rows per printed page and "ページ計", figures
// equal to the document totals, bold columns by tax kind, colours, widths.
#include "core/calc/page_totals_sheet.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/detail_calc.h"
#include "core/calc/document_totals.h"
#include "core/calc/parse_number.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

// With 10 lines per page, 23 item rows give pages of rows 1–10, 11–20 and 21–23. Each row has
// quantity 1, unit price 100 × row and cost 60 × row, and CalcDetailRow fills its computed cells
// before any test reads totals.
class PageTotalsSheetTest : public DetailSheetTest {
 protected:
  void SetUp() override {
    DetailSheetTest::SetUp();
    SetFormatValue(FormatRow::kLinesPerPage, "10");
    // 23 used rows: items of 1 × (100 × row), cost 60 × row.
    for (int row = 1; row <= 23; ++row) {
      Row(row, RowType::Normal,
          {{Col::kName1, "品"},
           {Col::kQuantity, "1"},
           {Col::kUnitPrice, QByteArray::number(100 * row).constData()},
           {Col::kCostPrice, QByteArray::number(60 * row).constData()}});
      CalcDetailRow(detail, format, row);
    }
    // A wider first column tells apart widths copied from the array from any default.
    widths.fill(9.5f);
    widths[0] = 15.25f;
  }
  // Rebuilds the sheet from the current detail and format, so a test can change the tax kind or
  // lines per page first.
  void Prepare() { PreparePageTotalsSheet(pages, detail, format, defaults.columnHeadings, widths); }

  Sheet pages;
  std::array<float, kPageTotalsCols> widths{};
};

// Besides the headings, every cell must equal the matching document total, is locked, and spot
// values are checked by hand.
TEST_F(PageTotalsSheetTest, ThreePagesAndTheTotalEqualToTheDocumentTotals) {
  Prepare();
  ASSERT_EQ(pages.MaxRows(), 4);
  ASSERT_EQ(pages.MaxCols(), 10);
  EXPECT_EQ(pages.RowHeading(1), "１ページ");
  EXPECT_EQ(pages.RowHeading(3), "３ページ");
  EXPECT_EQ(pages.RowHeading(4), "ページ計");
  EXPECT_EQ(pages.ColumnHeading(1), "金額\r\n（税込額）");
  EXPECT_EQ(pages.ColumnHeading(2), "（税抜額）");
  EXPECT_EQ(pages.ColumnHeading(3), "（税額）");
  EXPECT_EQ(pages.ColumnHeading(4), "原価金額\r\n（税込額）");
  EXPECT_EQ(pages.ColumnHeading(7), "粗利金額\r\n（税込額）");
  EXPECT_EQ(pages.ColumnHeading(10), "粗利率(%)");

  const DocumentTotals totals = CalcDocumentTotals(detail, format);
  ASSERT_TRUE(totals.ok);
  // Columns 1..9 step through parts 1..3 (tax-included, excluded, tax) for measures 1..3 (amount,
  // cost, gross); column 10 is measure 4, the gross rate, with part 1.
  const int parts[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
  const int measures[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
  for (int row = 1; row <= 4; ++row) {
    // The total row reads page 0, the whole document.
    const int page = row == 4 ? 0 : row;
    for (int col = 1; col <= 10; ++col) {
      SCOPED_TRACE(QStringLiteral("%1,%2").arg(col).arg(row).toStdString());
      EXPECT_EQ(ParseFixed(pages.Text(col, row)),
                totals.totals.At(parts[col - 1], measures[col - 1], page));
      EXPECT_TRUE(pages.Locked(col, row));
    }
  }
  // Tax added at 10 %: page 1 holds 100 .. 1,000.
  EXPECT_EQ(pages.Text(2, 1), "5,500");
  EXPECT_EQ(pages.Text(3, 1), "550");
  EXPECT_EQ(pages.Text(1, 1), "6,050");
  EXPECT_EQ(pages.Text(2, 4), "27,600");  // 100 × (1 + .. + 23)
  EXPECT_EQ(ParseFixed(pages.Text(2, 4)), totals.totals.TotalExcluded());
}

// Kinds 1 and 3 bold the tax-included columns 1, 4, 7, kinds 4 and 6 the tax-excluded columns 2,
// 5, 8, and kind 7 none.
TEST_F(PageTotalsSheetTest, BoldColumnsFollowTheTaxKind) {
  struct Case {
    int kind;
    QList<int> bold;
  } cases[] = {{1, {1, 4, 7}}, {3, {1, 4, 7}}, {4, {2, 5, 8}}, {6, {2, 5, 8}}, {7, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetTaxKind(c.kind);
    Prepare();
    for (int col = 1; col <= 10; ++col)
      EXPECT_EQ(pages.Format(col, 2).bold, c.bold.contains(col)) << col;
  }
}

TEST_F(PageTotalsSheetTest, ColoursHeightsAndWidths) {
  Prepare();
  // Page rows alternate two greys, the total row cycles three colours over the amount columns with
  // its own colour for the rate, and it is taller with a bold heading.
  EXPECT_EQ(pages.EffectiveBackColor(5, 1), QColor(0xF8, 0xF8, 0xF8));
  EXPECT_EQ(pages.EffectiveBackColor(5, 2), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(pages.EffectiveBackColor(5, 3), QColor(0xF8, 0xF8, 0xF8));
  const QColor total[] = {{0xFF, 0xFF, 0xE0}, {0xE0, 0xFF, 0xE0}, {0xFF, 0xE0, 0xE0}};
  for (int col = 1; col <= 9; ++col)
    EXPECT_EQ(pages.EffectiveBackColor(col, 4), total[(col - 1) % 3]) << col;
  EXPECT_EQ(pages.EffectiveBackColor(10, 4), QColor(0xE0, 0xE0, 0xFF));
  EXPECT_TRUE(pages.Format(0, 4).bold);
  EXPECT_FALSE(pages.Format(0, 3).bold);
  EXPECT_EQ(pages.RowHeight(4), 14);
  EXPECT_EQ(pages.RowHeight(1), 12);
  EXPECT_DOUBLE_EQ(pages.ColumnWidth(1), 15.25);
  EXPECT_DOUBLE_EQ(pages.ColumnWidth(2), 9.5);
}

// With lines per page out of range there are no page rows, yet the total still covers all 23 rows.
TEST_F(PageTotalsSheetTest, LinesPerPageOutOfRangeGivesOnlyTheTotal) {
  SetFormatValue(FormatRow::kLinesPerPage, "0");
  Prepare();
  ASSERT_EQ(pages.MaxRows(), 1);
  EXPECT_EQ(pages.RowHeading(1), "ページ計");
  EXPECT_EQ(pages.Text(2, 1), "27,600");
}

}  // namespace
