// The row commands of the detail screen through RunCommand, on a document
// file of a real group file: their questions and warnings, No changing
// nothing, and the rows that fall off the end only after the warning.
#include "core/documents/detail_row_commands.h"

#include <gtest/gtest.h>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_row_ops.h"
#include "core/calc/memo_rows.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/fixed.h"
#include "core/calc/number_cells.h"
#include "core/documents/doc_list.h"
#include "core/documents/document_links.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/commands.h"
#include "core/shell/shell_host.h"
#include "doc_io_fixture.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

// The screen the main window shows, for "r41".
class ScreenHost final : public ShellHost {
 public:
  // Installs this object as the shell host, so commands that ask which screen is shown get
  // `shown`; the destructor uninstalls it, so the host lives exactly as long as the fixture.
  ScreenHost() { InstallShellHost(this); }
  ~ScreenHost() override { InstallShellHost(nullptr); }
  QString ShownScreen() const override { return shown; }
  // Starts on "aam", which every detail-row test relies on; setting "aar" makes r41 act on the
  // remarks sheet instead.
  QString shown = QStringLiteral("aam");
};

// Two carriage returns, the break between paragraphs in the expected message box texts.
const QString kGap = QStringLiteral("\r\r");

// Each test starts from a newly created document record, listed and loaded as the screens show it,
// with only the detail-row commands registered and an empty row clipboard.
class DetailRowCommandsTest : public DocIoTest {
 protected:
  void SetUp() override {
    DocIoTest::SetUp();
    // Clearing before registering leaves RunCommand only these handlers; TearDown clears again so
    // other suites do not inherit them.
    ClearCommandHandlers();
    RegisterDetailRowCommands();
    // The row clipboard outlives a test, so rows copied by an earlier test would otherwise be
    // pasted here.
    DetailRowClipboard() = RowClipboard{};
    ASSERT_TRUE(CreateDocRecord().ok);
    ASSERT_TRUE(LoadDocList());
    ASSERT_TRUE(Load());
    // Reset after loading so that the flag afterwards shows only what the test's commands changed.
    App().DocModified = false;
  }
  void TearDown() override {
    ClearCommandHandlers();
    DetailRowClipboard() = RowClipboard{};
    DocIoTest::TearDown();
  }

  // The selected document file into the sheets, prepared as the screens show it.
  static bool Load() {
    // Stops without preparing when the document cannot be read into the sheets.
    if (!LoadDocIntoSheets()) return false;
    PrepareLoadedDoc(Docs());
    return true;
  }
  Sheet& Detail() { return Docs().Detail(); }
  QString Cell(int col, int row) { return Detail().Text(col, row); }
  // A text snapshot of every stored column over all rows, compared before and after a command to
  // prove nothing changed.
  QString AllRows() { return Detail().ClipText(0, 1, Col::kStoredCount, Detail().MaxRows()); }

  // A normal row of 数量 × 単価, computed as the screen computes it.
  void Item(int row, const QString& name, int quantity, int price) {
    // The row type is applied first, so the name and number cells are filled on a row already set
    // up as normal.
    ApplyRowType(Detail(), RowType::Normal, row);
    Detail().SetText(Col::kName1, row, name);
    // In the form the cells show them, as a person's typing leaves them.
    SetCellNumber(Detail(), Col::kQuantity, row, *Fixed::FromInteger(quantity));
    SetCellNumber(Detail(), Col::kUnitPrice, row, *Fixed::FromInteger(price));
    // Computes the amount from quantity and unit price, e.g. Item(r, name, 2, 700) gives an amount
    // of 1,400.
    CalcDetailRow(Detail(), Docs().Format(), row);
  }
  // Only the type and the name are set; no amount is computed here.
  void Special(int row, RowType type, const QString& name) {
    ApplyRowType(Detail(), type, row);
    Detail().SetText(Col::kName1, row, name);
  }
  // Rows 1..last used; row `last` itself always holds an item.
  void FillTo(int last) {
    // Row i gets name 品i, quantity 1 and price i, so its amount is i; the names are unique, which
    // the lost-row searches below rely on.
    for (int row = 1; row <= last; ++row) Item(row, QStringLiteral("品%1").arg(row), 1, row);
    CalcSubtotals(Detail());
  }
  // Commands take their current row from the active cell, so this is how a test puts the cursor on
  // a row.
  void At(int row) { ActivateCell(Detail(), Col::kName1, row); }

  void ExpectQuestion(int index, const QString& title, const QString& text) {
    // Asserted first so that at() below is never called past the recorded boxes.
    ASSERT_GT(answerer.boxes.size(), index);
    const MessageBoxSpec& box = answerer.boxes.at(index);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  }

  ScreenHost host;
};

TEST_F(DetailRowCommandsTest, CopyRowSevenPasteAtRowThreeSaveAndReload) {
  // 30 used rows with subtotals at 10, 20 and 30, and a memo in row 500.
  for (int row = 1; row <= 29; ++row)
    if (row % 10 != 0) Item(row, QStringLiteral("品%1").arg(row), 2, 100 * row);
  // Rows 10, 20 and 30 become subtotal rows, each summing the nine items above it.
  for (int row : {10, 20, 30}) Special(row, RowType::Subtotal, QStringLiteral("【 小計 】"));
  Special(500, RowType::Memo, QStringLiteral("最後の行"));
  CalcSubtotals(Detail());
  // Row n has amount 2 × 100n, so rows 1..9 give 2 × 4,500 = 9,000.
  ASSERT_EQ(Cell(Col::kAmount, 10), "9,000");  // 2 × (100 + .. + 900)
  // Kept to compare with the pasted copy at row 3.
  const QStringList row7 = DetailRowCells(Detail(), 7);

  At(7);
  // r02 copies the active row into the clipboard without asking anything and without marking the
  // document modified.
  RunCommand(QStringLiteral("r02"));
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_FALSE(App().DocModified);

  At(3);
  // The answer is queued before the command, which takes it when it asks its question.
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r03"));
  ASSERT_EQ(answerer.boxes.size(), 1);
  // The loss warning appears because row 500 holds the memo and the paste shifts every row down by
  // one.
  ExpectQuestion(0, QStringLiteral("■ 明細行貼り付け ■"),
                 QStringLiteral("カーソルのある行（３行目）の前に１行のデータを貼り付けると、"
                                "最後の方の行が消失します。") +
                     kGap + QStringLiteral("行貼り付けを実行してよろしいですか？"));
  EXPECT_TRUE(App().DocModified);
  EXPECT_EQ(DetailRowCells(Detail(), 3), row7);
  EXPECT_EQ(Cell(Col::kName1, 4), "品3");
  EXPECT_EQ(Cell(Col::kName1, 30), "品29");
  // The old subtotal at row 10 is now at row 11 and sums rows 1..10, which include the copy: 9,000
  // + 2 × 700 = 10,400.
  EXPECT_EQ(Cell(Col::kAmount, 11), "10,400");  // the subtotal now counts the copy of row 7
  // Rows 11..19 moved to 12..20, so the subtotal at 21 still sums 2 × (1,100 + .. + 1,900) =
  // 27,000.
  EXPECT_EQ(Cell(Col::kAmount, 21), "27,000");
  EXPECT_EQ(Cell(Col::kName1, 500), "");  // the memo of row 500 is gone
  EXPECT_EQ(Detail().ActiveRow(), 3);
  EXPECT_EQ(Detail().ActiveCol(), Col::kName1);
  // The clipboard stays: the row can be pasted again.
  EXPECT_EQ(DetailRowClipboard().Count(), 1);

  // The save and reload must reproduce every stored row exactly.
  const QString edited = AllRows();
  ASSERT_TRUE(SaveDocFromSheets());
  // Lays the sheets out afresh, so the reload can only show what was saved.
  Docs().SetUp();
  ASSERT_TRUE(LoadDocList());
  ASSERT_TRUE(Load());
  EXPECT_EQ(AllRows(), edited);
  EXPECT_EQ(Cell(Col::kAmount, 11), "10,400");
  // The moved subtotal row keeps its quantity cell locked after the reload.
  EXPECT_TRUE(Detail().Locked(Col::kQuantity, 11));
}

TEST_F(DetailRowCommandsTest, PasteWithAnEmptyClipboardWarnsAndChangesNothing) {
  // The clipboard was emptied in SetUp, so r03 has nothing to paste.
  FillTo(5);
  const QString before = AllRows();
  At(2);
  RunCommand(QStringLiteral("r03"));
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 明細行貼り付け ■");
  EXPECT_EQ(answerer.Last().text, QStringLiteral("貼り付ける行データが存在しません。") + kGap +
                                      "行コピー及び行切り取り後、行貼り付けを実行してください。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Warning);
  // An Ok-only warning, not a question; it needs no queued answer.
  EXPECT_EQ(answerer.Last().buttons, MsgButtons::Ok);
  EXPECT_EQ(AllRows(), before);
  EXPECT_FALSE(App().DocModified);
}

// What each command asks with the sheet used down to a given row, and what
// Yes and No leave behind.
struct LimitCase {
  // Used as the name of the generated test.
  const char* name;
  // The command code handed to RunCommand.
  const char* code;
  int lastUsed;  // the last row holding data
  int clipRows;  // rows copied into the clipboard first (rows 1..n)
  // The row the cursor is put on before the command.
  int activeRow;
  // The expected question title; not checked when text is empty.
  const char* title;
  const char* text;  // the question; "" when none is asked
  int lostRow;       // the old row that falls off the end on Yes; 0 none
};

// With 500 rows, pasting 1 row over 499 used rows fits, while 2 rows push row 499 off. Pasting 1
// row on a full sheet loses row 500. A page break at row 7 shifts rows down by 14, so 490 used
// rows overflow and 486 reach exactly 500. Pasting 3 rows at row 499 runs past the end even on a
// 10-row sheet, so it warns without losing data.
const LimitCase kLimitCases[] = {
    {"PasteOneBelowTheLimit", "r03", 499, 1, 4, "■ 明細行貼り付け ■",
     "カーソルのある行（４行目）の前に、１行のデータを貼り付けます。\r\rよろしいですか？", 0},
    {"PasteTwoPastTheLimit", "r03", 499, 2, 4, "■ 明細行貼り付け ■",
     "カーソルのある行（４行目）の前に２行のデータを貼り付けると、最後の方の行が消失します。"
     "\r\r行貼り付けを実行してよろしいですか？",
     499},
    {"PasteOneOnAFullSheet", "r03", 500, 1, 120, "■ 明細行貼り付け ■",
     "カーソルのある行（１２０行目）の前に１行のデータを貼り付けると、最後の方の行が消失します。"
     "\r\r行貼り付けを実行してよろしいですか？",
     500},
    {"PasteRunningPastTheLastRowOfAShortSheet", "r03", 10, 3, 499, "■ 明細行貼り付け ■",
     "カーソルのある行（４９９行目）の前に３行のデータを貼り付けると、最後の方の行が消失します。"
     "\r\r行貼り付けを実行してよろしいですか？",
     0},
    {"InsertOnAFullSheet", "r21", 500, 0, 10, "■ 行挿入 ■",
     "最後の行にデータがあり、行を挿入すると最後の行が消失します。\r\r行の挿入を実行しますか？",
     500},
    {"InsertBelowTheLimit", "r23", 499, 0, 10, "", "", 0},
    {"PageBreakPastTheLimit", "nxp", 490, 0, 7, "■ 改ページ ■",
     "現在のカーソル位置で改ページしますと、最後の方の行が消失します。"
     "\r\r改ページを実行してよろしいですか？",
     490},
    {"PageBreakWithinTheLimit", "nxp", 486, 0, 7, "", "", 0},
    {"CutAsks", "r01", 30, 0, 12, "■ 明細行切り取り ■",
     "カーソルのある行（１２行目）を切り取り、行を削除します。\r\rよろしいですか？", 0},
    {"DeleteAsks", "r04", 30, 0, 3, "■ 明細行削除 ■",
     "カーソルのある行（３行目）を削除します。\r\rよろしいですか？", 0},
};

class DetailRowLimitTest : public DetailRowCommandsTest,
                           public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DetailRowLimitTest, NoChangesNothingAndYesLosesOnlyTheWarnedRows) {
  const LimitCase& c = GetParam();
  const QString code = QString::fromLatin1(c.code);
  // A page break is recognised only by its code.
  const bool pageBreak = code == "nxp";
  // A page break asks its own question first.
  const int before = pageBreak ? 1 : 0;
  const QString text = QString::fromUtf8(c.text);
  // No runs first, then Yes. Each pass refills the sheet and clipboard, so both start from the
  // same state.
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
    FillTo(c.lastUsed);
    DetailRowClipboard() = RowClipboard{};
    // The clipboard holds copies of rows 1..clipRows, in order.
    for (int row = 1; row <= c.clipRows; ++row)
      DetailRowClipboard().rows << DetailRowCells(Detail(), row);
    App().DocModified = false;
    answerer.boxes.clear();
    // Remembered before the command; only used when lostRow is above zero.
    const QString lastText = Cell(Col::kName1, c.lostRow);
    const QString rows = AllRows();
    At(c.activeRow);
    // For a page break this first Yes answers its own question, so `answer` reaches the loss
    // warning.
    if (pageBreak) answerer.Answer(MsgAnswer::Yes);
    answerer.Answer(answer);
    RunCommand(code);

    if (text.isEmpty()) {
      ASSERT_EQ(answerer.boxes.size(), before);
      EXPECT_TRUE(App().DocModified);
      // With no question the data grows: by one row for an insert (499 → 500), by 14 for a page
      // break at row 7 (486 → 500).
      EXPECT_EQ(LastRowHoldingData(Detail()), c.lastUsed + (pageBreak ? 14 : 1));
      break;  // nothing was asked, so there is no No to try
    }
    ASSERT_EQ(answerer.boxes.size(), before + 1);
    ExpectQuestion(before, QString::fromUtf8(c.title), text);
    if (answer == MsgAnswer::No) {
      // No leaves every stored cell as it was.
      EXPECT_EQ(AllRows(), rows);
      EXPECT_FALSE(App().DocModified);
      continue;
    }
    EXPECT_TRUE(App().DocModified);
    if (c.lostRow > 0) {
      // The warned row is nowhere on the sheet any more.
      bool found = false;
      // Because every name is unique, its absence means the row fell off the end rather than
      // moved.
      for (int row = 1; row <= 500; ++row) found |= Cell(Col::kName1, row) == lastText;
      EXPECT_FALSE(found) << lastText.toStdString();
    }
    // The sheet keeps 500 rows: rows pushed past the end are dropped, not appended.
    EXPECT_EQ(Detail().MaxRows(), 500);
  }
}

// Each instance is named after its case so failures name the scenario.
INSTANTIATE_TEST_SUITE_P(Limits, DetailRowLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailRowCommandsTest, CutThenPasteMovesTheRow) {
  FillTo(6);
  At(2);
  answerer.Answer(MsgAnswer::Yes);
  // Cutting row 2 moves rows 3..6 up one, leaving row 6 empty.
  RunCommand(QStringLiteral("r01"));
  EXPECT_EQ(Cell(Col::kName1, 2), "品3");
  EXPECT_EQ(Cell(Col::kName1, 6), "");
  // The row freed at the end is refilled as a normal row, marked "+".
  EXPECT_EQ(Cell(Col::kRowType, 500), "+");
  At(6);
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r03"));
  EXPECT_EQ(Cell(Col::kName1, 6), "品2");
  // The amount 2 is 1 × 2, the pasted row's own quantity and price.
  EXPECT_EQ(Cell(Col::kAmount, 6), "2");
}

// The multiple-row dialog answered by the test: the rows it hands back
// (nothing when cancelled) and the actions it was opened with.
class ScriptedRowChoice {
 public:
  // Installed as the multiple-row dialog: it records the action it was opened with and returns the
  // scripted answer. The destructor removes the link so no later call reaches a destroyed object.
  ScriptedRowChoice() {
    Links().ChooseDetailRows = [this](const QString& action) {
      actions << action;
      return answer;
    };
  }
  ~ScriptedRowChoice() { Links().ChooseDetailRows = nullptr; }
  // Left empty, it makes the dialog look cancelled.
  std::optional<QList<int>> answer;
  QStringList actions;
};

TEST_F(DetailRowCommandsTest, SeveralRowsCutAsksAndPastesBackAsOneBlockInTheirOldOrder) {
  FillTo(12);
  ScriptedRowChoice choice;
  choice.answer = QList<int>{4, 9, 11};
  const QStringList cut[] = {DetailRowCells(Detail(), 4), DetailRowCells(Detail(), 9),
                             DetailRowCells(Detail(), 11)};
  At(6);
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r16"));
  EXPECT_EQ(choice.actions, QStringList{"cut"});
  ASSERT_EQ(answerer.boxes.size(), 1);
  ExpectQuestion(0, QStringLiteral("■ 明細行複数切り取り ■"),
                 QStringLiteral("選択した行（３行）を、切り取りしてよろしいですか？"));
  EXPECT_TRUE(App().DocModified);
  // The busy text is shown and cleared ("") twice during one multiple cut.
  EXPECT_EQ(feedback.busyTexts, (QStringList{"しばらくお待ちください…", "",
                                             "しばらくお待ちください…", ""}));
  // After removing rows 4, 9 and 11, rows 1,2,3,5,6,7,8,10,12 remain, so row 4 holds 品5, row 9
  // holds 品12 and row 10 is empty.
  EXPECT_EQ(Cell(Col::kName1, 4), "品5");
  EXPECT_EQ(Cell(Col::kName1, 9), "品12");
  EXPECT_EQ(Cell(Col::kName1, 10), "");
  EXPECT_EQ(DetailRowClipboard().Count(), 3);

  At(2);
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r03"));
  // Pasting at row 2 inserts the three rows together, in the order they were chosen (4, 9, 11).
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DetailRowCells(Detail(), 2 + i), cut[i]) << i;
  EXPECT_EQ(Cell(Col::kName1, 1), "品1");
  EXPECT_EQ(Cell(Col::kName1, 5), "品2");
  // Nine rows plus three pasted makes twelve, so 品12 moves from row 9 to row 12.
  EXPECT_EQ(Cell(Col::kName1, 12), "品12");
}

TEST_F(DetailRowCommandsTest, SeveralRowsCopyAsksNothingAndDeleteNoChangesNothing) {
  FillTo(8);
  ScriptedRowChoice choice;
  choice.answer = QList<int>{3, 7};
  const QString before = AllRows();
  // No cursor is set: the rows come from the dialog, and copying asks nothing.
  RunCommand(QStringLiteral("r17"));
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_EQ(AllRows(), before);
  EXPECT_FALSE(App().DocModified);
  ASSERT_EQ(DetailRowClipboard().Count(), 2);
  EXPECT_EQ(DetailRowClipboard().rows.at(1), DetailRowCells(Detail(), 7));

  answerer.Answer(MsgAnswer::No);
  RunCommand(QStringLiteral("r18"));
  ASSERT_EQ(answerer.boxes.size(), 1);
  ExpectQuestion(0, QStringLiteral("■ 明細行複数削除 ■"),
                 QStringLiteral("選択した行（２行）を、削除してよろしいですか？"));
  EXPECT_EQ(AllRows(), before);
  EXPECT_FALSE(App().DocModified);
  EXPECT_EQ(DetailRowClipboard().Count(), 2);  // a delete leaves the clipboard alone

  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r18"));
  // Deleting rows 3 and 7 leaves 1,2,4,5,6,8, so row 3 holds 品4, row 6 holds 品8 and row 7 is
  // empty.
  EXPECT_EQ(Cell(Col::kName1, 3), "品4");
  EXPECT_EQ(Cell(Col::kName1, 6), "品8");
  EXPECT_EQ(Cell(Col::kName1, 7), "");
  EXPECT_TRUE(App().DocModified);
  // The dialog opens once per command, including the delete that was answered No.
  EXPECT_EQ(choice.actions, (QStringList{"cpy", "del", "del"}));
}

TEST_F(DetailRowCommandsTest, SeveralRowsCancelledChangesNothing) {
  FillTo(5);
  DetailRowClipboard().rows = {DetailRowCells(Detail(), 1)};
  ScriptedRowChoice choice;  // answers nothing: cancelled
  const QString before = AllRows();
  // Each of the three multiple-row commands gets a cancelled dialog.
  for (const char* code : {"r16", "r17", "r18"}) RunCommand(QString::fromLatin1(code));
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_EQ(AllRows(), before);
  EXPECT_EQ(DetailRowClipboard().Count(), 1);
  EXPECT_FALSE(App().DocModified);
  // A cancelled command must not leave the busy indicator on.
  EXPECT_FALSE(feedback.busy);
}

TEST_F(DetailRowCommandsTest, InsertedRowsCarryTheLabelsOfTheInitialSettings) {
  // The label for the "-" row type, with trailing spaces that the insert trims off.
  Settings().Initial.RowTypeLabels[1] = QStringLiteral("値引き  ");
  FillTo(3);
  const struct {
    const char* code;
    const char* mark;
    const char* label;
  } cases[] = {{"r21", "+", ""},           {"r22", "-", "値引き"},     {"r23", "S", "【 小計 】"},
               {"r24", "M", "【 中計 】"}, {"r25", "L", "【 大計 】"}, {"r26", "/", "【 メモ 】"}};
  // Each insert at row 2 pushes the earlier inserts down. After all six, rows 2..7 hold r26..r21
  // in that order and the old row 2 is at row 8.
  for (const auto& c : cases) {
    At(2);
    RunCommand(QString::fromLatin1(c.code));
    EXPECT_EQ(Cell(Col::kRowType, 2), QString::fromUtf8(c.mark)) << c.code;
    EXPECT_EQ(Cell(Col::kName1, 2), QString::fromUtf8(c.label)) << c.code;
    EXPECT_EQ(Detail().ActiveRow(), 2) << c.code;
  }
  EXPECT_TRUE(answerer.boxes.isEmpty());
  // Rows 2..7 as inserted last first; the totals were filled when inserted.
  EXPECT_EQ(Cell(Col::kName1, 8), "品2");
  // Row 3 is the 大計 inserted by r25; it sums only row 1, whose amount is 1.
  EXPECT_EQ(Cell(Col::kAmount, 3), "1");  // 大計: row 1
  EXPECT_EQ(Cell(Col::kAmount, 4), "");   // 中計: nothing since the 大計
  EXPECT_EQ(Cell(Col::kRowType, 7), "+");
}

TEST_F(DetailRowCommandsTest, APageBreakOnTheLastPageAsksAndChangesNothing) {
  FillTo(490);
  const QString before = AllRows();
  // Because this is the last page there is no next page to move to, so even Yes changes nothing.
  At(485);  // page 25 (rows 481..500) is the last
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("nxp"));
  // Only the plain question is asked, with no loss warning.
  ASSERT_EQ(answerer.boxes.size(), 1);
  ExpectQuestion(0, QStringLiteral("■ 改ページ ■"),
                 QStringLiteral("現在のカーソル位置で改ページします。") + kGap +
                     QStringLiteral("よろしいですか？"));
  EXPECT_EQ(AllRows(), before);
  EXPECT_FALSE(App().DocModified);
}

TEST_F(DetailRowCommandsTest, APageBreakMovesTheCursorToTheNextPage) {
  FillTo(9);
  At(7);
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("nxp"));
  EXPECT_EQ(answerer.boxes.size(), 1);
  // Pages are 20 rows, so the break moves row 7 to row 21, the first row of page 2.
  EXPECT_EQ(Cell(Col::kName1, 21), "品7");
  EXPECT_EQ(Detail().RowHeading(21), "P02-01");
  EXPECT_EQ(Detail().ActiveRow(), 21);
  EXPECT_TRUE(App().DocModified);
}

TEST_F(DetailRowCommandsTest, NextFreeRowOnTheDetailAndTheRemarksScreens) {
  FillTo(12);
  RunCommand(QStringLiteral("r41"));
  // The first row after the 12 used rows.
  EXPECT_EQ(Detail().ActiveRow(), 13);
  EXPECT_EQ(Detail().ActiveCol(), Col::kName1);

  Sheet& remarks = Docs().Remarks();
  remarks.SetText(remarks_col::kText, 4, QStringLiteral("備考"));
  // The remarks screen is now shown, so r41 acts on the remarks sheet and its text column.
  host.shown = QStringLiteral("aar");
  RunCommand(QStringLiteral("r41"));
  EXPECT_EQ(remarks.ActiveRow(), 5);
  EXPECT_EQ(remarks.ActiveCol(), remarks_col::kText);
  EXPECT_FALSE(App().DocModified);
}

TEST_F(DetailRowCommandsTest, TidyReportsAndGoesToTheFirstFreeRow) {
  FillTo(12);
  // Row 40 is past the 12 used rows, so the tidy command must clear it.
  Detail().SetText(Col::kCostAmount, 40, QStringLiteral("5"));  // a stale computed cell
  RunCommand(QStringLiteral("fit"));
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 明細行最適化 ■");
  EXPECT_EQ(answerer.Last().text, "明細行の最適化を完了しました。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Information);
  EXPECT_EQ(Cell(Col::kCostAmount, 40), "");
  EXPECT_EQ(Detail().ActiveRow(), 13);
  EXPECT_TRUE(App().DocModified);
  EXPECT_EQ(feedback.busyTexts.value(0), "しばらくお待ちください…");
}

// The memo-row editor as a person answers it: the text typed is put into the
// box, 決定 wraps it and asks; No leaves the editor, which is then cancelled.
class ScriptedMemoEditor {
 public:
  // Stands in for the editor: records each input, wraps the typed text to the input's byte width,
  // and plans the edit against the block. It then asks through ConfirmMemoEdit, and a refusal
  // returns nullopt, which the command treats as cancelled.
  ScriptedMemoEditor() {
    Links().EditMemoRows = [this](const MemoEditorInput& input) -> std::optional<MemoEdit> {
      inputs << input;
      const MemoEdit edit = PlanMemoEdit(input.block, WrapMemoLines(typed, input.maxBytes));
      if (!ConfirmMemoEdit(edit, input.lastDataRow, input.maxRows)) return std::nullopt;
      return edit;
    };
  }
  ~ScriptedMemoEditor() { Links().EditMemoRows = nullptr; }
  QString typed;
  QList<MemoEditorInput> inputs;
};

TEST_F(DetailRowCommandsTest, MemoBlockOfThreeRowsEditedToFiveLinesSavedAndReloaded) {
  FillTo(3);
  Special(4, RowType::Memo, QStringLiteral("一"));
  Special(5, RowType::Memo, QStringLiteral("二"));
  Special(6, RowType::Memo, QStringLiteral("三"));
  Item(7, QStringLiteral("品7"), 1, 7);
  // Read back below as the input's kanjiInput.
  Settings().Initial.KanjiInput[2] = false;
  ScriptedMemoEditor editor;
  const QString full41 = QStringLiteral("全").repeated(41);
  // Three short lines plus 41 full-width characters, which wrap at 80 bytes into 40 and 1, making
  // five lines.
  editor.typed = QStringLiteral("一\r\n二\r\n三\r\n") + full41;
  At(5);
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r31"));

  ASSERT_EQ(editor.inputs.size(), 1);
  const MemoEditorInput& input = editor.inputs.first();
  // With the cursor on row 5, the block is the whole run of memo rows 4..6.
  EXPECT_EQ(input.block.first, 4);
  EXPECT_EQ(input.block.last, 6);
  EXPECT_EQ(input.block.text, "一\r\n二\r\n三");
  // The item at row 7 is the last row holding data.
  EXPECT_EQ(input.lastDataRow, 7);
  EXPECT_EQ(input.maxRows, 500);
  EXPECT_EQ(input.maxBytes, 80);
  EXPECT_FALSE(input.kanjiInput);
  ASSERT_EQ(answerer.boxes.size(), 1);
  ExpectQuestion(0, QStringLiteral("■ メモ行編集 ■"),
                 QStringLiteral("５行のメモ行を既存のメモ行（３行）に上書きし、"
                                "不足分のメモ行（2行）を挿入します。") +
                     kGap + QStringLiteral("よろしいですか？"));
  EXPECT_EQ(feedback.busyTexts.value(0), "しばらくお待ちください…");
  EXPECT_FALSE(feedback.busy);
  const QString expected[] = {"一", "二", "三", QStringLiteral("全").repeated(40), "全"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Cell(Col::kName1, 4 + i), expected[i]) << i;
    EXPECT_EQ(Cell(Col::kRowType, 4 + i), "/") << i;
  }
  // Five lines over three memo rows insert two rows, so the item moves from row 7 to row 9.
  EXPECT_EQ(Cell(Col::kName1, 9), "品7");
  EXPECT_EQ(Detail().ActiveRow(), 5);
  EXPECT_TRUE(App().DocModified);

  const QString edited = AllRows();
  ASSERT_TRUE(SaveDocFromSheets());
  Docs().SetUp();
  ASSERT_TRUE(LoadDocList());
  ASSERT_TRUE(Load());
  EXPECT_EQ(AllRows(), edited);
}

TEST_F(DetailRowCommandsTest, MemoOnAnItemRowInsertsTheBlockAboveItWithTheMemoLabel) {
  Settings().Initial.RowTypeLabels[5] = QStringLiteral("【メモ】  ");
  FillTo(3);
  ScriptedMemoEditor editor;
  editor.typed = QStringLiteral("注記\r\n二行目");
  At(2);
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("r31"));
  ASSERT_EQ(editor.inputs.size(), 1);
  // On an item row the block starts from the memo label of the settings, trimmed.
  EXPECT_EQ(editor.inputs.first().block.text, "【メモ】");
  EXPECT_FALSE(editor.inputs.first().block.onMemoRow);
  ExpectQuestion(0, QStringLiteral("■ メモ行編集 ■"),
                 QStringLiteral("２行のメモ行を新規に挿入します") + kGap +
                     QStringLiteral("よろしいですか？"));
  // The two new memo rows are inserted above the item, which moves from row 2 to row 4.
  EXPECT_EQ(Cell(Col::kName1, 2), "注記");
  EXPECT_EQ(Cell(Col::kName1, 3), "二行目");
  EXPECT_EQ(Cell(Col::kName1, 4), "品2");
  EXPECT_EQ(Cell(Col::kRowType, 3), "/");
}

// A memo edit that would push used rows past the last row warns first; No
// changes nothing, Yes loses exactly the rows pushed off.
TEST_F(DetailRowCommandsTest, MemoEditPastTheLastRowWarnsAndNoChangesNothing) {
  const struct {
    const char* name;
    int lastUsed;
    int memoFrom;  // memo rows memoFrom..memoFrom+2 (0: none, the row is an item)
    int active;
    int lines;
    const char* text;
    const char* lost;  // 品名１ of the row that falls off on Yes ("" none)
  } cases[] = {
      {"new pushes row 499 off", 499, 0, 10, 2,
       "２行のメモ行を新規に挿入します\r\rただし（挿入行が多く）最大明細行数をこえるため、"
       "最後の方の行が消失します。\r\rよろしいですか？",
       "品499"},
      {"grow pushes row 499 off", 499, 10, 11, 5,
       "５行のメモ行を既存のメモ行（３行）に上書きし、不足分のメモ行（2行）を挿入します。"
       "\r\rただし（挿入行が多く）最大明細行数をこえるため、最後の方の行が消失します。"
       "\r\rよろしいですか？",
       "品499"},
      {"new within the limit", 498, 0, 10, 2,
       "２行のメモ行を新規に挿入します\r\rよろしいですか？", ""},
  };
  for (const auto& c : cases) {
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      SCOPED_TRACE(std::string(c.name) + (answer == MsgAnswer::Yes ? " Yes" : " No"));
      // Reloads the stored document, which this test never saved, so each pass starts from empty
      // rows.
      ASSERT_TRUE(Load());  // the stored, empty document again
      FillTo(c.lastUsed);
      if (c.memoFrom > 0)
        for (int row = c.memoFrom; row < c.memoFrom + 3; ++row)
          Special(row, RowType::Memo, QStringLiteral("メモ%1").arg(row));
      App().DocModified = false;
      answerer.boxes.clear();
      // Made inside the loop so each pass installs a fresh link, which is removed when the pass
      // ends.
      ScriptedMemoEditor editor;
      QStringList lines;
      for (int i = 0; i < c.lines; ++i) lines << QStringLiteral("行%1").arg(i + 1);
      editor.typed = lines.join(QStringLiteral("\r\n"));
      const QString before = AllRows();
      At(c.active);
      answerer.Answer(answer);
      RunCommand(QStringLiteral("r31"));
      // Exactly one box: the editor's confirmation, whose text carries any loss warning.
      ASSERT_EQ(answerer.boxes.size(), 1);
      ExpectQuestion(0, QStringLiteral("■ メモ行編集 ■"), QString::fromUtf8(c.text));
      if (answer == MsgAnswer::No) {
        EXPECT_EQ(AllRows(), before);
        EXPECT_FALSE(App().DocModified);
        continue;
      }
      EXPECT_TRUE(App().DocModified);
      EXPECT_EQ(Detail().MaxRows(), 500);
      const QString lost = QString::fromUtf8(c.lost);
      if (!lost.isEmpty()) {
        bool found = false;
        for (int row = 1; row <= 500; ++row) found |= Cell(Col::kName1, row) == lost;
        EXPECT_FALSE(found) << c.lost;
        // Both lossy cases insert two rows above row 499, so row 498 ends on row 500.
        EXPECT_EQ(Cell(Col::kName1, 500), "品498");
      }
    }
  }
}

}  // namespace
}  // namespace lks::test
