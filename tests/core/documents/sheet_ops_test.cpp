// The sheet operations other parts of the program use: clip text in both
// modes, drop-down item numbers with their fallback, activating a cell and
// finding the next free row.
#include <gtest/gtest.h>

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/app_state.h"

using namespace lks;

namespace {

// Each test gets freshly initialized limits and tables and a new set of document sheets. Cell
// texts, active cells and row counts set by one test therefore never reach the next.
class SheetOps : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before the sheets are built, so DocumentSheets is constructed with the tables already
    // in place.
    InitLimitsAndTables();
    docs_ = std::make_unique<DocumentSheets>();
  }
  DocumentSheets& docs() { return *docs_; }

 private:
  std::unique_ptr<DocumentSheets> docs_;
};

}  // namespace

// Mode 0 first empties every cell of the block (columns 2 to 3, rows 2 to 3), then places the text
// split at TAB and CRLF. Cell (3,3) gets no part and stays empty, while cells outside the block
// keep their "x".
TEST_F(SheetOps, WriteClipModeZeroClearsTheBlockThenWrites) {
  Sheet sheet(4, 4);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) sheet.SetText(c, r, QStringLiteral("x"));

  WriteClip(sheet, 2, 3, 2, 3, 0, QStringLiteral("a\tb\r\nc"));
  // ReadClip joins a row's cells with TAB and rows with CRLF, with no CRLF after the last row.
  EXPECT_EQ(ReadClip(sheet, 1, 4, 1, 4), QStringLiteral("x\tx\tx\tx\r\n"
                                                        "x\ta\tb\tx\r\n"
                                                        "x\tc\t\tx\r\n"
                                                        "x\tx\tx\tx"));
  // An empty text leaves the block cleared.
  WriteClip(sheet, 1, 4, 4, 4, 0, QString());
  // Four empty cells read back as three TABs.
  EXPECT_EQ(ReadClip(sheet, 1, 4, 4, 4), QStringLiteral("\t\t\t"));
  // Text beyond the block is ignored.
  WriteClip(sheet, 1, 1, 1, 1, 0, QStringLiteral("p\tq\r\nr"));
  // Only "p" lands in the one-cell block at (1,1). Cells (2,1) and (1,2) keep "x", and (2,2) still
  // holds the "a" from the first write.
  EXPECT_EQ(ReadClip(sheet, 1, 2, 1, 2), QStringLiteral("p\tx\r\nx\ta"));
}

// Mode 1 fills only row1, splitting the text at TAB over columns 1 to col2. Block columns that get
// no part become empty; columns past col2 and other rows are left as they were.
TEST_F(SheetOps, WriteClipModeOneSplitsAtTabIntoTheColumnsOfOneRow) {
  struct Case {
    int col2;
    QString text;
    QStringList cells;  // columns 1..4 of row 2 afterwards
  };
  const Case cases[] = {
      {4, "a\tb\tc\td", {"a", "b", "c", "d"}},
      {4, "a\tb", {"a", "b", "", ""}},
      // At most col2 parts: the last keeps the rest of the text, its TABs
      // as blanks (a cell holds one line).
      {2, "a\tb\tc", {"a", "b c", "y", "y"}},
      {4, "", {"", "", "", ""}},
      {3, "\t\tz", {"", "", "z", "y"}},
  };
  for (const Case& c : cases) {
    Sheet sheet(4, 3);
    for (int col = 1; col <= 4; ++col) sheet.SetText(col, 2, QStringLiteral("y"));
    sheet.SetText(1, 3, QStringLiteral("below"));
    // Writes columns 1 to col2 of row 2 only; row 3's "below" checks that nothing spills downward.
    WriteClip(sheet, 1, c.col2, 2, 2, 1, c.text);
    QStringList cells;
    for (int col = 1; col <= 4; ++col) cells << sheet.Text(col, 2);
    EXPECT_EQ(cells, c.cells) << c.text.toStdString();
    EXPECT_EQ(sheet.Text(1, 3), QStringLiteral("below"));
  }
}

// A 15-field list line pasted with mode 1 reads back unchanged through ReadClip. Every field
// therefore lands in its own column, and the two functions undo each other on a full list row.
TEST_F(SheetOps, WriteClipOfAListRowLeavesEveryColumnItsField) {
  Sheet& list = docs().List();
  // Gives the list a single row 1 to paste into.
  list.SetMaxRows(1);
  const QString line = QStringLiteral(
      "案件\t覚1\t覚2\t○\tA-1\t名1\t名2\t名3\t2024/04/01\t2\t11,000\t10,000\t1,000\t"
      "2024/04/02\t000000000123");
  WriteClip(list, 1, list_col::kCount, 1, 1, 1, line);
  EXPECT_EQ(list.Text(list_col::kResult, 1), QStringLiteral("○"));
  EXPECT_EQ(list.Text(list_col::kUpdated, 1), QStringLiteral("2024/04/02"));
  EXPECT_EQ(list.Text(list_col::kKey, 1), QStringLiteral("000000000123"));
  EXPECT_EQ(ReadClip(list, 1, list_col::kCount, 1, 1), line);
}

// Whichever beep setting is set beforehand reads back after both a mode-0 and a mode-1 write.
TEST_F(SheetOps, WriteClipKeepsTheBeepSetting) {
  Sheet sheet(2, 2);
  for (bool beep : {false, true}) {
    sheet.SetBeepEnabled(beep);
    WriteClip(sheet, 1, 2, 1, 2, 0, QStringLiteral("a"));
    WriteClip(sheet, 1, 2, 1, 1, 1, QStringLiteral("a\tb"));
    EXPECT_EQ(sheet.BeepEnabled(), beep);
  }
}

// Item numbers 1 to 7 are kept. Any other number takes the fallback when that is itself 1 to 7,
// else item 1. For example, in {0, 8, 1} both 0 and the fallback 8 are out of range, so item 1 is
// set.
TEST_F(SheetOps, SetComboIndexFallsBackToAValidItem) {
  Sheet& f = docs().Format();
  const int col = FormatRow::kValueCol;
  const int row = FormatRow::kTaxKind;  // seven items
  struct Case {
    int n, fallback, expected;
  };
  const Case cases[] = {{1, 1, 1}, {7, 1, 7}, {0, 1, 1}, {8, 1, 1},   {-3, 1, 1},
                        {9, 4, 4}, {0, 7, 7}, {0, 8, 1}, {99, 0, 1}, {3, 99, 3}};
  for (const Case& c : cases) {
    // Clearing the cell first keeps a previous case's item from passing for the new one.
    f.SetText(col, row, QString());
    SetComboIndex(f, col, row, c.n, c.fallback);
    EXPECT_EQ(GetComboIndex(f, col, row), c.expected) << c.n << " " << c.fallback;
    // The cell text is the TaxKindNames entry at the chosen index, so the index addresses that
    // list directly.
    EXPECT_EQ(f.Text(col, row), App().TaxKindNames.at(c.expected));
  }
}

// The title row is no drop-down, so SetComboIndex leaves its text as it was.
TEST_F(SheetOps, SetComboIndexLeavesOtherCellsAlone) {
  Sheet& f = docs().Format();
  f.SetText(FormatRow::kValueCol, FormatRow::kTitle, QStringLiteral("案件"));
  SetComboIndex(f, FormatRow::kValueCol, FormatRow::kTitle, 2);
  EXPECT_EQ(f.Text(FormatRow::kValueCol, FormatRow::kTitle), QStringLiteral("案件"));
  // A text that is no item reads as item 0.
  f.SetText(FormatRow::kValueCol, FormatRow::kResult, QStringLiteral("?"));
  EXPECT_EQ(GetComboIndex(f, FormatRow::kValueCol, FormatRow::kResult), 0);
}

// Row 150 is the last remarks row. Columns 4 and 9 lie outside the sheet, so reads there give an
// empty string and writes are dropped.
TEST_F(SheetOps, GetCellTextOutsideTheSheetIsEmpty) {
  Sheet& r = docs().Remarks();
  SetCellText(r, 1, 150, QStringLiteral("最後"));
  EXPECT_EQ(GetCellText(r, 1, 150), QStringLiteral("最後"));
  EXPECT_EQ(GetCellText(r, 1, 151), QString());
  EXPECT_EQ(GetCellText(r, 9, 1), QString());
  SetCellText(r, 4, 1, QStringLiteral("lost"));  // ignored
  EXPECT_EQ(GetCellText(r, 4, 1), QString());
}

// Each ActivateCell emits leaveCell with events off, while the pending quantity edit is committed
// through changed with events on. Afterwards events are on again.
TEST_F(SheetOps, ActivateCellMovesWithEventsOffButCommitsAnEditWithEventsOn) {
  Sheet& d = docs().Detail();
  QList<bool> eventsAtChange, eventsAtLeave;
  QObject::connect(&d, &Sheet::changed, [&](int, int) { eventsAtChange << App().EventsEnabled; });
  QObject::connect(&d, &Sheet::leaveCell,
                   [&](int, int, int, int) { eventsAtLeave << App().EventsEnabled; });
  ActivateCell(d, DetailCol::kQuantity, 3);
  // Opens an editor on the cell and types "5". The text reaches the cell only when the next
  // ActivateCell commits it.
  d.BeginEdit(DetailCol::kQuantity, 3);
  d.UpdateEdit(QStringLiteral("5"), 1);
  ActivateCell(d, DetailCol::kUnitPrice, 3);

  EXPECT_EQ(d.ActiveCol(), DetailCol::kUnitPrice);
  EXPECT_EQ(d.Text(DetailCol::kQuantity, 3), QStringLiteral("5"));
  EXPECT_EQ(eventsAtChange, QList<bool>({true}));
  EXPECT_EQ(eventsAtLeave, QList<bool>({false, false}));
  EXPECT_TRUE(App().EventsEnabled);

  // Called while the program fills cells, it leaves events off.
  App().EventsEnabled = false;
  ActivateCell(d, 2, 1);
  EXPECT_FALSE(App().EventsEnabled);
  App().EventsEnabled = true;
}

// An empty detail sheet gives 0. A unit alone in row 7, or a row-type code alone in row 12, counts
// as data.
TEST_F(SheetOps, LastRowHoldingDataIgnoresTheMarksOfBlankNormalRows) {
  Sheet& d = docs().Detail();
  EXPECT_EQ(LastRowHoldingData(d), 0);
  d.SetText(DetailCol::kUnit, 7, QStringLiteral("個"));
  EXPECT_EQ(LastRowHoldingData(d), 7);
  d.SetText(DetailCol::kRowType, 12, QStringLiteral("S"));
  EXPECT_EQ(LastRowHoldingData(d), 12);
}

// Data ends at row 4 and the cursor sits on row 30, so the next free row is 5. The active column
// becomes the one passed in.
TEST_F(SheetOps, ShowNextFreeRowGoesToTheRowAfterTheData) {
  Sheet& d = docs().Detail();
  QList<int> rows;
  QObject::connect(&d, &Sheet::activeCellChanged, [&](int, int row) { rows << row; });
  d.SetText(DetailCol::kName1, 4, QStringLiteral("机"));
  ActivateCell(d, DetailCol::kUnit, 30);
  rows.clear();
  ShowNextFreeRow(d, DetailCol::kName1);
  EXPECT_EQ(rows, QList<int>({1, 5}));  // the top first, so that the target scrolls into view
  EXPECT_EQ(d.ActiveCol(), DetailCol::kName1);

  // Data in the last row: that row itself.
  d.SetText(DetailCol::kName2, 500, QStringLiteral("椅子"));
  ShowNextFreeRow(d, DetailCol::kName1);
  EXPECT_EQ(d.ActiveRow(), 500);
}

// Text in row 5 makes row 6 the target, and the cursor moves from the kCall column to kText.
TEST_F(SheetOps, ShowNextFreeRowOfTheRemarksUsesColumnOne) {
  Sheet& r = docs().Remarks();
  r.SetText(remarks_col::kText, 5, QStringLiteral("納期は別途"));
  ActivateCell(r, remarks_col::kCall, 100);
  ShowNextFreeRow(r, remarks_col::kText);
  EXPECT_EQ(r.ActiveCol(), remarks_col::kText);
  EXPECT_EQ(r.ActiveRow(), 6);
}
