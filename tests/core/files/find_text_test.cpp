/*
 * Checks the text search in three layers. CellMatcher decides whether a cell contains the text,
 * either literally or with width, kana and case folded. SearchSheet walks a sheet's rows and
 * columns from a start cell, wrapping past the end, and DetailColumnSearched limits each detail
 * row to the columns of its row type. FindCommandTest drives the "fnd" and "fnx" commands through
 * a scripted find dialog that records each text it is shown and takes the next queued request, or
 * reports a cancel when the queue is empty. CurrentFind is reset in SetUp and TearDown because
 * "fnx" reuses the last request.
 */
#include "core/files/find_text.h"

#include "core/calc/detail_sheet.h"
#include "core/documents/doc_io_fixture.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/documents/shell_links.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/recording_host.h"

using namespace lks;

namespace {

// Fuzzy matching folds half-width and full-width forms, hiragana and katakana, and letter case,
// and treats ｶﾞ as ガ; plain matching needs the exact characters. Both look for the text anywhere
// within the cell.
TEST(FuzzyFindTest, WidthKanaAndCaseFoldAlikeOnlyWithFuzzy) {
  struct Case {
    const char* text;
    const char* cell;
    bool fuzzy;
    bool plain;
  };
  const Case cases[] = {
      {"ｱｲｳ", "全角アイウ", true, false},  {"ｱｲｳ", "ひらがなあいう", true, false},
      {"あいう", "ｱｲｳｴｵ", true, false},     {"abc", "型番ＡＢＣ-1", true, false},
      {"ＡＢＣ", "abc", true, false},       {"ｶﾞｽ", "ガス管", true, false},
      {"アイウ", "アイウ", true, true},     {"ｱｲｳ", "アイエ", false, false},
      {"abc", "ABD", false, false},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QString cell = QString::fromUtf8(c.cell);
    EXPECT_EQ(CellMatcher(text, true).Matches(cell), c.fuzzy) << c.text << " in " << c.cell;
    EXPECT_EQ(CellMatcher(text, false).Matches(cell), c.plain) << c.text << " in " << c.cell;
  }
  // An empty cell never matches.
  EXPECT_FALSE(CellMatcher(QStringLiteral("a"), true).Matches(QString()));
}

// A list-like sheet: 14 searched columns and a key column, rows with names.
void FillTitles(Sheet& sheet) {
  for (int r = 1; r <= sheet.MaxRows(); ++r)
    SetCellText(sheet, list_col::kTitle, r, QStringLiteral("件%1").arg(r));
}

// The bounds read as first column, last column, start column and start row. With the start column
// at the last column, the search begins in the next row and reaches the start row last.
TEST(SearchSheetTest, TheCursorRowIsExaminedLastAndTheSearchWraps) {
  Sheet list(list_col::kCount, 5);
  FillTitles(list);
  SetCellText(list, list_col::kName1, 3, QStringLiteral("山田商店"));
  const CellMatcher matcher(QStringLiteral("山田"), false);
  // From row 3 (the cursor row): rows 4, 5, 1, 2, then 3 itself.
  FoundCell f = SearchSheet(list, {1, 14, 14, 3}, matcher);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.row, 3);
  EXPECT_EQ(f.col, list_col::kName1);
  // From the last row the search begins with row 1.
  SetCellText(list, list_col::kName1, 1, QStringLiteral("山田"));
  f = SearchSheet(list, {1, 14, 14, 5}, matcher);
  EXPECT_EQ(f.row, 1);
  // The next match after row 1 is row 3, then row 1 again.
  f = SearchSheet(list, {1, 14, 14, 1}, matcher);
  EXPECT_EQ(f.row, 3);
  f = SearchSheet(list, {1, 14, 14, 3}, matcher);
  EXPECT_EQ(f.row, 1);
  // Within a row, the cells after the start column come first.
  SetCellText(list, list_col::kMemo1, 2, QStringLiteral("山田"));
  SetCellText(list, list_col::kName3, 2, QStringLiteral("山田"));
  // Starting at kMemo1 in row 2, kName3 in the same row is found before the kMemo1 cell itself.
  f = SearchSheet(list, {1, 14, list_col::kMemo1, 2}, matcher);
  EXPECT_EQ(f.row, 2);
  EXPECT_EQ(f.col, list_col::kName3);
  EXPECT_FALSE(SearchSheet(list, {1, 14, 14, 1}, CellMatcher(QStringLiteral("佐藤"), false)).found);
  // A sheet with no rows finds nothing.
  EXPECT_FALSE(SearchSheet(Sheet(15, 0), {1, 14, 14, 1}, matcher).found);
}

// Each row type has its own set of searched columns. A normal row has nine, a discount row four,
// subtotal and grand total rows three, a memo row only column 2, and a row without a type none.
TEST(SearchSheetTest, DetailRowsAreSearchedOnlyInTheColumnsOfTheirType) {
  InitLimitsAndTables();
  Sheet detail(DetailCol::kCount, 6);
  const RowType types[] = {RowType::Normal,   RowType::Discount, RowType::Subtotal,
                           RowType::GrandTotal, RowType::Memo};
  for (int i = 0; i < 5; ++i)
    SetCellText(detail, DetailCol::kRowType, i + 1, RowTypeCode(types[i]));
  // Row 6 has no type.
  const QList<int> searched[] = {{2, 3, 4, 5, 6, 8, 9, 10, 11}, {2, 3, 6, 8}, {2, 3, 8}, {2, 3, 8}, {2}, {}};
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= DetailCol::kCount; ++col)
      EXPECT_EQ(DetailColumnSearched(detail, col, row), searched[row - 1].contains(col))
          << "row " << row << " column " << col;
}

class FindCommandTest : public test::DocIoTest {
 protected:
  void SetUp() override {
    DocIoTest::SetUp();
    InstallDocumentShellHooks(Docs());
    RegisterFindCommands();
    // Records the text offered to the dialog, then replaces the request with the next queued
    // answer; returning false stands for a cancel.
    SetFindDialog([this](FindRequest& request) {
      shownText << request.text;
      if (answers.isEmpty()) return false;
      request = answers.takeFirst();
      return true;
    });
    CurrentFind() = FindRequest();
  }
  void TearDown() override {
    SetFindDialog({});
    ClearCommandHandlers();
    Hooks() = ShellHooks();
    CurrentFind() = FindRequest();
    DocIoTest::TearDown();
  }
  // Fills the list with rows; the cursor on row cursor.
  void FillList(const QStringList& names, int cursor) {
    // Sets host.shown along with the list rows; the find commands then act on the list, as later
    // tests switch host.shown for the detail and remarks sheets.
    Sheet& list = Docs().List();
    list.SetMaxRows(int(names.size()));
    for (int r = 1; r <= names.size(); ++r) {
      SetCellText(list, list_col::kTitle, r, QStringLiteral("案件%1").arg(r));
      SetCellText(list, list_col::kName1, r, names[r - 1]);
    }
    ActivateCell(list, list_col::kTitle, cursor);
    host.shown = QStringLiteral("aas");
  }

  test::RecordingHost host;
  QStringList shownText;
  QList<FindRequest> answers;
};

// The first "fnx" has no stored request, so it opens the dialog; row 3 is found and the label
// becomes 3/3. The second "fnx" reuses 鈴木 and, starting from row 3, wraps round to row 3 again
// without a warning.
TEST_F(FindCommandTest, FindNextBeforeAnyFindOpensTheDialog) {
  FillList({QStringLiteral("山田"), QStringLiteral("佐藤"), QStringLiteral("鈴木")}, 1);
  answers << FindRequest{QStringLiteral("鈴木"), false};
  RunCommand(QStringLiteral("fnx"), {});
  ASSERT_EQ(shownText.size(), 1);
  EXPECT_EQ(Docs().List().ActiveRow(), 3);
  EXPECT_EQ(host.positionLabel, "3/3");
  // Now "fnx" searches again without asking: 鈴木 only in row 3, found last.
  RunCommand(QStringLiteral("fnx"), {});
  EXPECT_EQ(shownText.size(), 1);
  EXPECT_EQ(Docs().List().ActiveRow(), 3);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  // "fnd" always asks, and shows the text searched for last.
  RunCommand(QStringLiteral("fnd"), {});
  ASSERT_EQ(shownText.size(), 2);
  EXPECT_EQ(shownText[1], "鈴木");
}

// With no queued answer the dialog cancels: the cursor stays, no box appears and no request is
// stored.
TEST_F(FindCommandTest, CancellingTheDialogSearchesNothing) {
  FillList({QStringLiteral("山田"), QStringLiteral("佐藤")}, 1);
  RunCommand(QStringLiteral("fnx"), {});
  EXPECT_EQ(shownText.size(), 1);
  EXPECT_EQ(Docs().List().ActiveRow(), 1);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_TRUE(CurrentFind().text.isEmpty());
}

// Without fuzzy matching, half-width ｻﾄｳ does not match 佐藤, so the warning appears and the cursor
// stays on row 2.
TEST_F(FindCommandTest, NothingFoundShowsTheWarningAndKeepsTheCursor) {
  FillList({QStringLiteral("山田"), QStringLiteral("佐藤")}, 2);
  answers << FindRequest{QStringLiteral("ｻﾄｳ"), false};
  RunCommand(QStringLiteral("fnd"), {});
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 検索 ■");
  EXPECT_EQ(answerer.Last().text, "検索文字列が見つかりません。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
}

// Row 1 is a normal row and row 2 a discount row, so each is searched only in its own columns.
// -5000 in kUnitPrice of the discount row is found with no new box. The fuzzy ハイカン then misses the
// kanji name, and the later "fnx" reuses that fuzzy request to find the hiragana はいかん.
TEST_F(FindCommandTest, TheDetailSheetIsSearchedFromTheActiveCellByRowType) {
  Sheet& detail = Docs().Detail();
  ApplyRowType(detail, RowType::Normal, 1);
  ApplyRowType(detail, RowType::Discount, 2);
  SetCellText(detail, DetailCol::kName1, 1, QStringLiteral("配管工事"));
  SetCellText(detail, DetailCol::kAmount, 1, QStringLiteral("7777"));
  SetCellText(detail, DetailCol::kUnitPrice, 2, QStringLiteral("-5000"));
  host.shown = QStringLiteral("aam");
  ActivateCell(detail, 1, 1);  // column 1 is clamped to 2: the search begins at column 3
  answers << FindRequest{QStringLiteral("7777"), false};
  RunCommand(QStringLiteral("fnd"), {});
  ASSERT_EQ(answerer.boxes.size(), 1);  // 金額 of a normal row is not searched
  EXPECT_EQ(answerer.Last().text, "検索文字列が見つかりません。");
  answers << FindRequest{QStringLiteral("-5000"), false};
  RunCommand(QStringLiteral("fnd"), {});
  EXPECT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(detail.ActiveRow(), 2);
  EXPECT_EQ(detail.ActiveCol(), DetailCol::kUnitPrice);
  // From there the only 配管 cell, column 2 of row 1, is found after every
  // later row of the sheet, wrapping round.
  answers << FindRequest{QStringLiteral("ハイカン"), true};
  RunCommand(QStringLiteral("fnd"), {});
  EXPECT_EQ(answerer.boxes.size(), 2);  // katakana does not find kanji
  SetCellText(detail, DetailCol::kName2, 1, QStringLiteral("はいかん"));
  RunCommand(QStringLiteral("fnx"), {});
  EXPECT_EQ(detail.ActiveRow(), 1);
  EXPECT_EQ(detail.ActiveCol(), DetailCol::kName2);
}

// The fuzzy "abc" matches the full-width ＡＢＣ in row 4, with no warning.
TEST_F(FindCommandTest, TheRemarksAreSearchedInTheirOneColumn) {
  Sheet& remarks = Docs().Remarks();
  SetCellText(remarks, 1, 4, QStringLiteral("納期はＡＢＣ社と調整"));
  host.shown = QStringLiteral("aar");
  ActivateCell(remarks, 1, 1);
  answers << FindRequest{QStringLiteral("abc"), true};
  RunCommand(QStringLiteral("fnd"), {});
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_EQ(remarks.ActiveRow(), 4);
}

}  // namespace
