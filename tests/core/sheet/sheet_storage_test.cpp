// Texts, sizes, formats, columns, rows, headings and notifications of a sheet.
#include <gtest/gtest.h>

#include "core/shell/sheet.h"

using namespace lks;

TEST(SheetStorage, TextsAddressedFromOneWithHeadingsAtZero) {
  Sheet sheet(3, 2);
  EXPECT_TRUE(sheet.SetText(3, 2, QStringLiteral("見積")));
  EXPECT_EQ(sheet.Text(3, 2), QStringLiteral("見積"));
  sheet.SetColumnHeading(2, QStringLiteral("品名１"));
  sheet.SetRowHeading(1, QStringLiteral("P01-01"));
  // Column 0 and row 0 read headings: Text(2, 0) is column 2's heading and Text(0, 1) is row 1's.
  EXPECT_EQ(sheet.Text(2, 0), QStringLiteral("品名１"));
  EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("P01-01"));
  // Outside the sheet: reads "", writes are refused.
  const int outside[][2] = {{4, 1}, {1, 3}, {-1, 1}, {1, -1}};
  for (const auto& cell : outside) {
    // Each case is one step outside: column 4 of 3, row 3 of 2, or a negative index.
    EXPECT_FALSE(sheet.SetText(cell[0], cell[1], QStringLiteral("x")));
    EXPECT_EQ(sheet.Text(cell[0], cell[1]), QString());
  }
}

TEST(SheetStorage, ResizingKeepsCellsAndFillsNewOnesWithColumnDefaults) {
  Sheet sheet(2, 2);
  sheet.SetText(2, 2, QStringLiteral("b"));
  sheet.SetColumnHeading(1, QStringLiteral("行属性"));
  sheet.SetKind(CellRange::Column(1), CellKind::DropDown);
  sheet.SetColumnDefaultText(1, QStringLiteral("+"));

  // Growing keeps existing cells and headings. Only rows that did not exist before take column 1's
  // default text "+" and its DropDown kind. Column 4 had no column-wide setting, so it is plain
  // Text.
  sheet.SetMaxCols(4);
  sheet.SetMaxRows(5);
  EXPECT_EQ(sheet.Text(2, 2), QStringLiteral("b"));
  EXPECT_EQ(sheet.ColumnHeading(1), QStringLiteral("行属性"));
  EXPECT_EQ(sheet.Text(1, 2), QString());            // an old row keeps its text
  EXPECT_EQ(sheet.Text(1, 5), QStringLiteral("+"));  // a new row takes the default
  EXPECT_EQ(sheet.Kind(1, 5), CellKind::DropDown);
  EXPECT_EQ(sheet.Kind(4, 5), CellKind::Text);

  // Cut to 1 row and back: every row below is fresh.
  sheet.SetMaxRows(1);
  sheet.SetMaxRows(3);
  // Row 2 was dropped by the cut, so its "b" does not come back when the sheet grows again.
  EXPECT_EQ(sheet.Text(2, 2), QString());
  EXPECT_EQ(sheet.Text(1, 3), QStringLiteral("+"));
  EXPECT_EQ(sheet.ActiveRow(), 1);
}

TEST(SheetStorage, FormatsForCellColumnAndBlock) {
  Sheet sheet(4, 4);
  sheet.SetLocked(CellRange::Column(2), true);
  // Block(3, 2, 4, 3) covers columns 3-4 and rows 2-3. So (3,2) and (4,3) are coloured, while
  // (3,4) in row 4 is not.
  sheet.SetBackColor(CellRange::Block(3, 2, 4, 3), QColor(0xF0, 0xFF, 0xFF));
  sheet.SetBold(CellRange::Cell(1, 1), true);
  sheet.SetByteLimit(CellRange::Row(4), 60);

  for (int r = 1; r <= 4; ++r) EXPECT_TRUE(sheet.Locked(2, r));
  EXPECT_FALSE(sheet.Locked(1, 1));
  EXPECT_EQ(sheet.Format(3, 2).backColor, QColor(0xF0, 0xFF, 0xFF));
  EXPECT_EQ(sheet.Format(4, 3).backColor, QColor(0xF0, 0xFF, 0xFF));
  // An unset colour reads as an invalid QColor, not as white.
  EXPECT_FALSE(sheet.Format(3, 4).backColor.isValid());
  EXPECT_TRUE(sheet.Format(1, 1).bold);
  EXPECT_FALSE(sheet.Format(2, 1).bold);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(sheet.Format(c, 4).byteLimit, 60);
  // A byte limit of 0 is what a cell without its own limit reports.
  EXPECT_EQ(sheet.Format(1, 3).byteLimit, 0);
  // Changing one attribute keeps the others.
  EXPECT_TRUE(sheet.Locked(2, 4));
  // Only a whole-column change becomes the column's default.
  EXPECT_TRUE(sheet.ColumnDefault(2).locked);
  // Column 3 got its colour only through a block, so the column default stays unset.
  EXPECT_FALSE(sheet.ColumnDefault(3).backColor.isValid());
}

TEST(SheetStorage, EffectiveColoursOwnThenAlternatingThenWhite) {
  Sheet sheet(2, 4);
  sheet.SetAlternateRowColors(QColor(0xF8, 0xF8, 0xF8), QColor(0xF0, 0xF0, 0xF0));
  sheet.SetBackColor(CellRange::Cell(2, 2), QColor(0xFF, 0xFF, 0xF0));
  // A cell without its own colour takes the first alternating colour on odd rows and the second on
  // even rows. Cell (2,2)'s own colour wins over the row pattern.
  EXPECT_EQ(sheet.EffectiveBackColor(1, 1), QColor(0xF8, 0xF8, 0xF8));
  EXPECT_EQ(sheet.EffectiveBackColor(1, 2), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(sheet.EffectiveBackColor(1, 3), QColor(0xF8, 0xF8, 0xF8));
  EXPECT_EQ(sheet.EffectiveBackColor(2, 2), QColor(0xFF, 0xFF, 0xF0));
  sheet.ClearAlternateRowColors();
  // With alternation cleared, the fallback is a white background and black text.
  EXPECT_EQ(sheet.EffectiveBackColor(1, 2), QColor(Qt::white));
  EXPECT_EQ(sheet.EffectiveForeColor(1, 2), QColor(Qt::black));
}

TEST(SheetStorage, DropDownIndexAndText) {
  Sheet sheet(1, 1);
  sheet.SetKind(CellRange::Cell(1, 1), CellKind::DropDown);
  sheet.SetItems(CellRange::Cell(1, 1), QStringLiteral("外税\t内税\t非課税"));
  EXPECT_EQ(sheet.Items(1, 1), QStringList({"外税", "内税", "非課税"}));
  EXPECT_EQ(sheet.ItemIndex(1, 1), -1);  // empty text is no item
  struct Case {
    int index;
    bool ok;
    QString text;
    int readBack;
  };
  // Indexes count from 0. Values 3 and -1 fall outside the three items, so the call returns false
  // and the previous choice "非課税" stays.
  const Case cases[] = {{1, true, "内税", 1},
                        {2, true, "非課税", 2},
                        {3, false, "非課税", 2},
                        {-1, false, "非課税", 2},
                        {0, true, "外税", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(sheet.SetItemIndex(1, 1, c.index), c.ok) << c.index;
    EXPECT_EQ(sheet.Text(1, 1), c.text) << c.index;
    EXPECT_EQ(sheet.ItemIndex(1, 1), c.readBack) << c.index;
  }
  // ItemIndex follows the text. A text equal to an item finds that item, and any other text reads
  // as -1.
  sheet.SetText(1, 1, QStringLiteral("内税"));
  EXPECT_EQ(sheet.ItemIndex(1, 1), 1);
  sheet.SetText(1, 1, QStringLiteral("なし"));
  EXPECT_EQ(sheet.ItemIndex(1, 1), -1);
}

TEST(SheetStorage, CheckBoxTexts) {
  Sheet sheet(1, 1);
  sheet.SetKind(CellRange::Cell(1, 1), CellKind::CheckBox);
  EXPECT_FALSE(sheet.Checked(1, 1));  // ""
  // The check state is stored as the text "1" or "0".
  sheet.SetChecked(1, 1, true);
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("1"));
  sheet.SetChecked(1, 1, false);
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("0"));
}

TEST(SheetStorage, ColumnsAndRowsAttributes) {
  Sheet sheet(3, 3);
  sheet.SetColumnWidth(2, 12.5);
  sheet.SetColumnHidden(3, true);
  sheet.SetRowHidden(2, true);
  sheet.SetRowHeight(3, 14);
  EXPECT_EQ(sheet.ColumnWidth(2), 12.5);
  EXPECT_TRUE(sheet.ColumnHidden(3));
  EXPECT_FALSE(sheet.ColumnHidden(2));
  EXPECT_TRUE(sheet.RowHidden(2));
  EXPECT_FALSE(sheet.RowHidden(1));
  EXPECT_EQ(sheet.RowHeight(3), 14);
  // Column 9 is outside the 3-column sheet, so it reads as not hidden with width 0.
  EXPECT_FALSE(sheet.ColumnHidden(9));
  EXPECT_EQ(sheet.ColumnWidth(9), 0);
}

TEST(SheetStorage, ExtendedSelectionIsSortedUniqueAndInside) {
  Sheet sheet(1, 10);
  sheet.SetMultiRowSelect(true);
  int signals = 0;
  QObject::connect(&sheet, &Sheet::selectionChanged, [&] { ++signals; });
  // The duplicate 7 and the out-of-range rows 0 and 11 are dropped, and the rest sorted to {2, 4,
  // 7}. This is the only signal so far.
  sheet.SetSelectedRows({7, 2, 7, 11, 0, 4});
  EXPECT_EQ(sheet.SelectedRows(), QList<int>({2, 4, 7}));
  sheet.SetSelectedRows({4, 2, 7});  // same set: no signal
  EXPECT_EQ(signals, 1);
  // Shrinking the sheet removes selected rows past the new end, and that change emits a second
  // signal.
  sheet.SetMaxRows(5);  // row 7 goes
  EXPECT_EQ(sheet.SelectedRows(), QList<int>({2, 4}));
  EXPECT_EQ(signals, 2);
}

TEST(SheetStorage, ActiveCellEmitsLeaveCellAndIsClamped) {
  Sheet sheet(18, 500);
  QList<QList<int>> leaves;
  // Reading ActiveCol/ActiveRow inside the handler records whether the move has been applied yet.
  QObject::connect(&sheet, &Sheet::leaveCell, [&](int oc, int orow, int nc, int nrow) {
    leaves.append({oc, orow, nc, nrow, sheet.ActiveCol(), sheet.ActiveRow()});
  });
  sheet.SetActiveCell(2, 1);
  sheet.SetActiveCell(2, 1);  // no move, no event
  // (40, 900) on an 18x500 sheet is clamped to (18, 500). The clamped cell is what leaveCell
  // reports as the new one.
  sheet.SetActiveCell(40, 900);
  ASSERT_EQ(leaves.size(), 2);
  // The handler still sees the old cell as active.
  EXPECT_EQ(leaves[0], QList<int>({1, 1, 2, 1, 1, 1}));
  EXPECT_EQ(leaves[1], QList<int>({2, 1, 18, 500, 2, 1}));
  EXPECT_EQ(sheet.ActiveCol(), 18);
  EXPECT_EQ(sheet.ActiveRow(), 500);
}

TEST(SheetStorage, SuspendedRepaintSendsOneCoalescedNotification) {
  Sheet sheet(5, 5);
  QList<QList<int>> updates;
  int resets = 0, layouts = 0;
  QObject::connect(&sheet, &Sheet::cellsUpdated, [&](int c1, int r1, int c2, int r2) {
    updates.append({c1, r1, c2, r2});
  });
  QObject::connect(&sheet, &Sheet::gridReset, [&] { ++resets; });
  QObject::connect(&sheet, &Sheet::layoutUpdated, [&] { ++layouts; });

  // Suspensions nest, so two suspends need two resumes before anything is sent.
  sheet.SuspendRepaint();
  sheet.SuspendRepaint();
  sheet.SetText(2, 4, QStringLiteral("a"));
  sheet.SetBold(CellRange::Cell(4, 1), true);
  sheet.SetColumnWidth(3, 20);
  sheet.ResumeRepaint();
  EXPECT_TRUE(sheet.RepaintSuspended());
  EXPECT_TRUE(updates.isEmpty());
  sheet.ResumeRepaint();
  EXPECT_FALSE(sheet.RepaintSuspended());
  // The changed cells (2,4) and (4,1) merge into one update spanning columns 2-4 and rows 1-4. The
  // width change gives a single layoutUpdated.
  EXPECT_EQ(updates, QList<QList<int>>({{2, 1, 4, 4}}));
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(resets, 0);

  // A size change while suspended becomes one reset and nothing else.
  updates.clear();
  sheet.SuspendRepaint();
  sheet.SetText(1, 1, QStringLiteral("b"));
  // A row-count change during suspension replaces the pending cell update: only gridReset is sent.
  sheet.SetMaxRows(8);
  sheet.ResumeRepaint();
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(updates.isEmpty());
  sheet.ResumeRepaint();  // an extra resume changes nothing
  EXPECT_EQ(resets, 1);
}

TEST(SheetStorage, ManyCellsShareFewFormats) {
  // 500 rows whose colours alternate between two values still hold only a
  // handful of formats: a column change touches each distinct format once.
  Sheet sheet(20, 500);
  for (int r = 1; r <= 500; ++r)
    sheet.SetBackColor(CellRange::Row(r),
                       r % 2 ? QColor(0xF8, 0xF8, 0xF8) : QColor(0xF0, 0xF0, 0xF0));
  sheet.SetLocked(CellRange::Column(7), true);
  EXPECT_TRUE(sheet.Locked(7, 499));
  EXPECT_EQ(sheet.Format(7, 499).backColor, QColor(0xF8, 0xF8, 0xF8));
  EXPECT_EQ(sheet.Format(7, 500).backColor, QColor(0xF0, 0xF0, 0xF0));
  EXPECT_FALSE(sheet.Locked(6, 500));
  // Formats are shared between cells, so the 10,000 cells need at most six distinct formats.
  // Locking column 7 updates each distinct format rather than each cell.
  EXPECT_LE(sheet.FormatCount(), 6);
}
