/*
 * Checks the detail sheet's row operations: pasting, inserting and deleting rows, page breaks,
 * tidying, collecting chosen rows, and the read-only copy used to choose rows. The sheet keeps 500
 * rows. A paste or insert pushes rows off the bottom, and a delete adds blank normal rows there.
 * After each operation the rows must carry the look of their type, refreshed subtotals and page
 * headings. The fixture supplies the detail, format and defaults sheets and the Row and Cell
 * helpers.
 */
#include "core/calc/detail_row_ops.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/calc/detail_calc.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

class DetailRowOpsTest : public DetailSheetTest {
 protected:
  // Bundles the three sheets that the row operations read and write, so each test builds it just
  // before the call.
  DetailSheetContext Context() { return {detail, format, defaults}; }
  // Fills a normal row with only a first name and an amount, which is enough for subtotals to
  // count it.
  void Item(int row, const char* name, const char* amount) {
    Row(row, RowType::Normal, {{Col::kName1, name}, {Col::kAmount, amount}});
  }
  // Columns 1..15 of every row, to compare whole sheets.
  QString AllRows() const { return detail.ClipText(0, 1, Col::kStoredCount, detail.MaxRows()); }
};

}  // namespace

TEST_F(DetailRowOpsTest, PastingACopyOfRowSevenAtRowThreePushesTheLastRowOff) {
  for (int row = 1; row <= 9; ++row)
    Item(row, QString("品%1").arg(row).toUtf8().constData(), "100");
  Row(10, RowType::Subtotal, {{Col::kName1, "【 小計 】"}});
  Item(500, "最後", "1");
  CalcSubtotals(detail);
  ASSERT_EQ(Cell(Col::kAmount, 10), "900");
  const QStringList row7 = DetailRowCells(detail, 7);
  const QStringList row499 = DetailRowCells(detail, 499);

  // Worked: rows 1 to 9 hold 100 each and the subtotal at row 10 shows 900. Pasting row 7 at row 3
  // moves rows 3 to 499 down by one, so row 500 is lost and the old row 499 becomes row 500. The
  // subtotal, now at row 11, counts ten items, 1,000.
  RowClipboard clip;
  clip.rows = {row7};
  DetailSheetContext sheet = Context();
  PasteDetailRows(sheet, 3, clip);

  EXPECT_EQ(DetailRowCells(detail, 3), row7);
  EXPECT_EQ(Cell(Col::kName1, 4), "品3");
  EXPECT_EQ(Cell(Col::kName1, 8), "品7");
  EXPECT_EQ(DetailRowCells(detail, 500), row499);  // the old row 500 is gone
  EXPECT_EQ(Cell(Col::kRowType, 11), "S");
  EXPECT_EQ(Cell(Col::kAmount, 11), "1,000");  // the subtotal below counts the pasted row
  // The headings are recomputed after the shift, so row 21 is still the first line of page 2.
  EXPECT_EQ(detail.RowHeading(21), "P02-01");
}

// Rows pasted at 10 to 12 take the locks, shades and name limit of their own type. The amount 123
// is kept as pasted rather than recomputed, and row 13, beyond the clipboard, stays a plain normal
// row.
TEST_F(DetailRowOpsTest, PastedRowsTakeTheLookOfTheirTypeAndKeepTheirAmounts) {
  Row(1, RowType::Subtotal, {{Col::kName1, "小計"}});
  Row(2, RowType::Memo, {{Col::kName1, "メモ"}});
  Item(3, "品", "123");  // an amount that is not 数量 × 単価
  RowClipboard clip;
  for (int row = 1; row <= 3; ++row) clip.rows << DetailRowCells(detail, row);
  // Taken before the paste, to show that the source rows are not changed by it.
  const QString before = detail.ClipText(1, 1, Col::kStoredCount, 3);

  DetailSheetContext sheet = Context();
  PasteDetailRows(sheet, 10, clip);

  EXPECT_EQ(Cell(Col::kRowType, 10), "S");
  EXPECT_TRUE(detail.Locked(Col::kUnitPrice, 10));
  EXPECT_EQ(Cell(Col::kRowType, 11), "/");
  EXPECT_EQ(detail.Format(Col::kName1, 11).byteLimit, App().MemoRowBytes);
  EXPECT_TRUE(detail.Locked(Col::kQuantity, 11));
  EXPECT_EQ(Cell(Col::kAmount, 12), "123");
  EXPECT_FALSE(detail.Locked(Col::kUnitPrice, 12));
  // Rows 1..3 are as they were.
  EXPECT_EQ(detail.ClipText(1, 1, Col::kStoredCount, 3), before);
  EXPECT_EQ(Cell(Col::kRowType, 13), "+");
}

// A tab or line break inside a name must not split the row: the pasted row equals its source, and
// nothing spills into the second name or into row 6.
TEST_F(DetailRowOpsTest, ANameTypedWithATabOrLineBreakPastesIntoItsOwnCell) {
  Item(1, "品\tA\r\nB", "100");
  RowClipboard clip;
  clip.rows = {DetailRowCells(detail, 1)};
  DetailSheetContext sheet = Context();
  PasteDetailRows(sheet, 5, clip);
  EXPECT_EQ(DetailRowCells(detail, 5), DetailRowCells(detail, 1));
  EXPECT_TRUE(Cell(Col::kName1, 5).startsWith(QStringLiteral("品")));
  EXPECT_EQ(Cell(Col::kName2, 5), "");
  EXPECT_EQ(Cell(Col::kAmount, 5), "100");
  EXPECT_EQ(Cell(Col::kName1, 6), "");
}

TEST_F(DetailRowOpsTest, AnEmptyClipboardPastesNothing) {
  Item(1, "品", "100");
  const QString before = AllRows();
  DetailSheetContext sheet = Context();
  // An empty clipboard leaves every row's text unchanged.
  PasteDetailRows(sheet, 1, RowClipboard{});
  EXPECT_EQ(AllRows(), before);
}

TEST_F(DetailRowOpsTest, DeletingARowPullsTheRestUpAndAddsABlankNormalRow) {
  Item(1, "一", "100");
  Item(2, "二", "200");
  Row(3, RowType::Subtotal);
  Row(500, RowType::Memo, {{Col::kName1, "最後"}});
  CalcSubtotals(detail);
  ASSERT_EQ(Cell(Col::kAmount, 3), "300");

  DetailSheetContext sheet = Context();
  // Deleting row 1 moves each row up: the subtotal from row 3 lands at row 2 and now counts only
  // "二", 200. The memo from row 500 moves to 499. The new row 500 is a blank normal row with the
  // normal name byte limit.
  DeleteDetailRow(sheet, 1);

  EXPECT_EQ(Cell(Col::kName1, 1), "二");
  EXPECT_EQ(Cell(Col::kAmount, 2), "200");
  EXPECT_EQ(Cell(Col::kName1, 499), "最後");
  EXPECT_EQ(Cell(Col::kRowType, 500), "+");
  EXPECT_EQ(Cell(Col::kName1, 500), "");
  EXPECT_EQ(detail.Format(Col::kName1, 500).byteLimit, kDetailItemNameBytes);
  EXPECT_EQ(detail.RowHeading(1), "P01-01");
}

TEST_F(DetailRowOpsTest, AnInsertedTotalRowIsFilledAtOnce) {
  Item(1, "一", "100");
  Row(2, RowType::Subtotal);
  Item(3, "二", "200");
  Item(4, "三", "300");
  CalcSubtotals(detail);

  DetailSheetContext sheet = Context();
  // The subtotal at row 5 counts the rows since the subtotal at row 2, 200 + 300. It is filled at
  // once, with no separate subtotal pass.
  InsertDetailRow(sheet, 5, RowType::Subtotal, QStringLiteral("【 小計 】"));
  EXPECT_EQ(Cell(Col::kRowType, 5), "S");
  EXPECT_EQ(Cell(Col::kName1, 5), "【 小計 】");
  EXPECT_EQ(Cell(Col::kAmount, 5), "500");  // since the previous subtotal
  EXPECT_TRUE(detail.Locked(Col::kQuantity, 5));

  // A memo inserted at row 1 moves the subtotal to row 6 and keeps its 500. The memo gets the memo
  // byte limit.
  InsertDetailRow(sheet, 1, RowType::Memo, QStringLiteral("【 メモ 】"));
  EXPECT_EQ(Cell(Col::kRowType, 1), "/");
  EXPECT_EQ(Cell(Col::kName1, 2), "一");
  EXPECT_EQ(Cell(Col::kAmount, 6), "500");
  EXPECT_EQ(detail.Format(Col::kName1, 1).byteLimit, App().MemoRowBytes);
}

TEST_F(DetailRowOpsTest, AnInsertedNormalRowOfATaxFreeDocumentHasItsTaxColumnLocked) {
  SetTaxKind(7);
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::TaxColumn);
  DetailSheetContext sheet = Context();
  // The refresh with TaxColumn runs first. The row inserted afterwards still gets a locked tax
  // column, so insertion follows the current tax setting.
  InsertDetailRow(sheet, 4, RowType::Normal, QString());
  EXPECT_TRUE(detail.Locked(Col::kRowTaxRate, 4));
  EXPECT_EQ(Cell(Col::kRowType, 4), "+");
}

TEST_F(DetailRowOpsTest, PageBreakRowsReachTheNextPagesFirstLine) {
  // 20 lines per page: row 7 is line 7 of page 1, row 481 the first line of the last page.
  const struct {
    int row;
    int lines;
    int expected;
  } cases[] = {{7, 20, 14},  {1, 20, 20},  {20, 20, 1},  {21, 20, 20}, {481, 20, 0},
               {500, 20, 0}, {495, 10, 0}, {489, 10, 2}, {7, 10, 4}};
  // The count is the number of blank rows needed to move the row to the next page's first line.
  // Row 7 of a 20-line page needs 20 − 7 + 1 = 14. A row already on a first line needs a whole
  // page, so row 21 needs 20. On the last page there is no next page: 481 to 500 at 20 lines, or
  // 491 to 500 at 10 lines, so the count is 0. Row 489 at 10 lines needs 2 to reach 491.
  for (const auto& c : cases) {
    SetFormatValue(FormatRow::kLinesPerPage, QString::number(c.lines).toUtf8().constData());
    RefreshDetailSheet(detail, format, defaults, DetailRefresh::RowHeaders);
    EXPECT_EQ(PageBreakRowCount(detail, c.row), c.expected) << c.row << " at " << c.lines;
  }
}

TEST_F(DetailRowOpsTest, APageBreakOnLineSevenMovesItToTheNextPage) {
  for (int row = 1; row <= 9; ++row) Item(row, QString("品%1").arg(row).toUtf8().constData(), "1");
  DetailSheetContext sheet = Context();
  const int count = PageBreakRowCount(detail, 7);
  ASSERT_EQ(count, 14);
  // The 14 blank normal rows go in at row 7, so item 7 moves to row 21, the first line of page 2,
  // and item 9 to row 23.
  InsertPageBreak(sheet, 7, count);
  EXPECT_EQ(Cell(Col::kName1, 21), "品7");
  EXPECT_EQ(detail.RowHeading(21), "P02-01");
  for (int row = 7; row <= 20; ++row) {
    EXPECT_EQ(Cell(Col::kRowType, row), "+") << row;
    EXPECT_EQ(Cell(Col::kName1, row), "") << row;
  }
  EXPECT_EQ(Cell(Col::kName1, 23), "品9");
}

TEST_F(DetailRowOpsTest, TidyingLeavesBlankNormalRowsBelowTheLastUsedRow) {
  Item(1, "一", "100");
  Row(12, RowType::Memo, {{Col::kName1, "メモ"}});
  // Below the last used row: a normal row with a stale computed cell and a
  // row that kept a special row's look.
  detail.SetText(Col::kCostAmount, 20, QStringLiteral("999"));
  Row(30, RowType::Normal);
  detail.SetLocked(CellRange::Cell(Col::kQuantity, 30), true);

  DetailSheetContext sheet = Context();
  // Row 12 is the last used row; row 20, holding only a computed cost, does not count as used.
  // Every row below is reset to a blank normal row with normal locks, and the headings are
  // rewritten.
  TidyDetailRows(sheet);

  EXPECT_EQ(detail.MaxRows(), 500);
  EXPECT_EQ(Cell(Col::kRowType, 12), "/");
  EXPECT_EQ(Cell(Col::kName1, 12), "メモ");
  EXPECT_EQ(Cell(Col::kCostAmount, 20), "");
  EXPECT_FALSE(detail.Locked(Col::kQuantity, 30));
  // Joining a row's cells gives "+" only when each stored column except the row type is empty.
  for (int row = 13; row <= 500; ++row) ASSERT_EQ(DetailRowCells(detail, row).join(""), "+") << row;
  EXPECT_EQ(detail.RowHeading(500), "      20");
  EXPECT_EQ(detail.RowHeading(481), "P25-01");
}

TEST_F(DetailRowOpsTest, RowsChosenInAnyOrderAreHeldInTheirSheetOrder) {
  for (int row = 1; row <= 9; ++row)
    Item(row, QString("品%1").arg(row).toUtf8().constData(), "100");
  // Duplicates and rows outside 1 to 500 are dropped. The rest are held in sheet order, whatever
  // order they were given in.
  const RowClipboard clip = ClipOfDetailRows(detail, {8, 2, 5, 5, 0, 501});
  ASSERT_EQ(clip.Count(), 3);
  EXPECT_EQ(clip.rows.at(0), DetailRowCells(detail, 2));
  EXPECT_EQ(clip.rows.at(1), DetailRowCells(detail, 5));
  EXPECT_EQ(clip.rows.at(2), DetailRowCells(detail, 8));
}

TEST_F(DetailRowOpsTest, DeletingSeveralRowsRemovesEachOnceAndRewritesSubtotals) {
  for (int row = 1; row <= 9; ++row)
    Item(row, QString("品%1").arg(row).toUtf8().constData(), "100");
  Row(10, RowType::Subtotal, {{Col::kName1, "【 小計 】"}});
  Item(500, "最後", "1");
  CalcSubtotals(detail);
  ASSERT_EQ(Cell(Col::kAmount, 10), "900");

  DetailSheetContext sheet = Context();
  DeleteDetailRows(sheet, {2, 8, 5});  // given unsorted: deleting from the top would miss rows

  // Items 2, 5 and 8 are gone, so six items remain at rows 1 to 6. The subtotal moves to row 7 and
  // counts 600. The last row moves up three, to 497, and the sheet still has 500 rows.
  const char* names[] = {"品1", "品3", "品4", "品6", "品7", "品9"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(Col::kName1, i + 1), names[i]) << i;
  EXPECT_EQ(Cell(Col::kRowType, 7), "S");
  EXPECT_EQ(Cell(Col::kAmount, 7), "600");
  EXPECT_EQ(Cell(Col::kName1, 497), "最後");
  EXPECT_EQ(Cell(Col::kName1, 500), "");
  EXPECT_EQ(detail.MaxRows(), 500);
}

TEST_F(DetailRowOpsTest, TheRowChoiceCopyIsReadOnlyWithWidthsHeadingsAndColours) {
  Item(1, "品1", "100");
  Row(2, RowType::Subtotal, {{Col::kName1, "【 小計 】"}});
  Row(3, RowType::Memo, {{Col::kName1, "メモ"}});
  CalcSubtotals(detail);
  detail.SetColumnWidth(Col::kName1, 31.5);

  Sheet copy;
  // The copy has only the first 3 rows, but every stored column. It allows multi-row selection and
  // starts with nothing selected.
  CopyDetailForRowChoice(detail, 3, copy);
  EXPECT_EQ(copy.MaxCols(), Col::kStoredCount);
  EXPECT_EQ(copy.MaxRows(), 3);
  EXPECT_TRUE(copy.MultiRowSelect());
  EXPECT_TRUE(copy.SelectedRows().isEmpty());
  for (int col = 0; col <= Col::kStoredCount; ++col) {
    EXPECT_EQ(copy.ColumnWidth(col), detail.ColumnWidth(col)) << col;
    EXPECT_EQ(copy.ColumnHidden(col), detail.ColumnHidden(col)) << col;
    EXPECT_EQ(copy.ColumnHeading(col), detail.ColumnHeading(col)) << col;
  }
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(copy.RowHeading(row), detail.RowHeading(row));
    for (int col = 1; col <= Col::kStoredCount; ++col) {
      EXPECT_EQ(copy.Text(col, row), detail.Text(col, row)) << col << "," << row;
      EXPECT_EQ(copy.EffectiveBackColor(col, row), detail.EffectiveBackColor(col, row))
          << col << "," << row;
      // No cell of the copy can be edited, whatever its lock in the source sheet.
      EXPECT_FALSE(copy.CanEdit(col, row)) << col << "," << row;
    }
  }
  // The subtotal row keeps its own shade in the copy, so the row types stay apart.
  EXPECT_NE(copy.EffectiveBackColor(Col::kRowType, 2), copy.EffectiveBackColor(Col::kRowType, 1));
  EXPECT_NE(copy.EffectiveBackColor(Col::kQuantity, 2), copy.EffectiveBackColor(Col::kQuantity, 1));
  EXPECT_EQ(copy.Format(Col::kAmount, 1).align, CellAlign::Right);
}
