/*
 * Tests memo rows of the detail sheet: wrapping memo text to a Shift_JIS byte width, the notices
 * and questions shown to the user, deciding whether an edit pushes used rows off a 500-row sheet,
 * and finding and rewriting a block of adjacent memo rows. The path under test is FindMemoBlock on
 * the active row, then PlanMemoEdit choosing New, Grow or Overwrite from the block and the new
 * lines, then MemoEditLosesRows and MemoEditQuestion for the confirmation, and finally
 * ApplyMemoEdit on the sheet. Fixture tests write rows through DetailSheetTest helpers and read
 * cells back by column and row.
 */
#include "core/calc/memo_rows.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/shell/text_utils.h"

using namespace lks;
using lks::test::DetailSheetTest;
namespace Col = lks::DetailCol;

namespace {

QString Repeat(const QString& piece, int times) { return piece.repeated(times); }

// The name goes into SCOPED_TRACE so a failing expectation names its case.
struct WrapCase {
  const char* name;
  QString text;
  QStringList lines;
};

// The limit is 80 Shift_JIS bytes: a full-width character counts two and a half-width one
// (half-width katakana included) counts one, so 40 full-width or 80 half-width characters fill a
// line. A character that would cross the limit moves whole to the next line. For example, "aあ" is
// 3 bytes, so 26 pairs plus "a" make 79 bytes, and the next "あ" would make 81. Existing CR, LF or
// CR LF breaks end a line and restart the count, and a tab becomes a blank.
TEST(WrapMemoLines, TableOfCases) {
  const QString full40 = Repeat(QStringLiteral("あ"), 40);
  const QString half80 = Repeat(QStringLiteral("a"), 80);
  const WrapCase cases[] = {
      {"empty text has no lines", QString(), {}},
      {"short line stays", QStringLiteral("メモ"), {QStringLiteral("メモ")}},
      {"41 full-width wrap after the 40th", full40 + QStringLiteral("い"),
       {full40, QStringLiteral("い")}},
      {"40 full-width fit exactly", full40, {full40}},
      {"81 half-width wrap after the 80th", half80 + QStringLiteral("b"),
       {half80, QStringLiteral("b")}},
      {"79 half then a full-width char goes to the next line",
       Repeat(QStringLiteral("a"), 79) + QStringLiteral("漢字"),
       {Repeat(QStringLiteral("a"), 79), QStringLiteral("漢字")}},
      {"78 half then a full-width char fits", Repeat(QStringLiteral("a"), 78) + QStringLiteral("漢"),
       {Repeat(QStringLiteral("a"), 78) + QStringLiteral("漢")}},
      {"half-width katakana count one byte", Repeat(QStringLiteral("ｱ"), 81),
       {Repeat(QStringLiteral("ｱ"), 80), QStringLiteral("ｱ")}},
      {"existing breaks start a new count",
       Repeat(QStringLiteral("あ"), 30) + QStringLiteral("\r\n") + Repeat(QStringLiteral("い"), 30),
       {Repeat(QStringLiteral("あ"), 30), Repeat(QStringLiteral("い"), 30)}},
      {"CR, LF and CR LF each break once", QStringLiteral("a\rb\nc\r\nd"),
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
      {"an empty line between breaks stays", QStringLiteral("a\r\n\r\nb"),
       {QStringLiteral("a"), QString(), QStringLiteral("b")}},
      {"a trailing break leaves an empty last line", QStringLiteral("a\r\n"),
       {QStringLiteral("a"), QString()}},
      {"a long line breaks more than once", Repeat(QStringLiteral("あ"), 100),
       {full40, full40, Repeat(QStringLiteral("あ"), 20)}},
      {"a tab becomes a blank", QStringLiteral("a\tb"), {QStringLiteral("a b")}},
      {"mixed widths", Repeat(QStringLiteral("aあ"), 27),
       {Repeat(QStringLiteral("aあ"), 26) + QStringLiteral("a"), QStringLiteral("あ")}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList lines = WrapMemoLines(c.text, 80);
    EXPECT_EQ(lines, c.lines);
    // Besides matching the expected lines, each produced line is measured against the byte limit
    // on its own.
    for (const QString& line : lines) EXPECT_LE(ShiftJisLength(line), 80);
  }
}

// Both the line count and the byte width appear in full-width digits; 12 becomes two full-width
// digits.
TEST(MemoMessages, AdjustNoticeInFullWidthDigits) {
  EXPECT_EQ(MemoAdjustNotice(5, 80),
            "行を８０バイト（全角４０文字／半角８０文字）で調整し、５行のメモ行となりました。");
  EXPECT_EQ(MemoAdjustNotice(12, 80),
            "行を８０バイト（全角４０文字／半角８０文字）で調整し、１２行のメモ行となりました。");
}

// Builds an edit over rows first..last with the lines "行1".."行n"; the questions depend only on the
// mode, the rows and the count of lines.
MemoEdit Edit(MemoEditMode mode, int first, int last, int lines) {
  MemoEdit edit;
  edit.mode = mode;
  edit.first = first;
  edit.last = last;
  for (int i = 0; i < lines; ++i) edit.lines << QStringLiteral("行%1").arg(i + 1);
  return edit;
}

// The loss flag is passed in, not computed here, and only appends the warning paragraph. Grow
// states the existing rows (last − first + 1 = 3) in full-width digits and the shortfall (15 − 3 =
// 12) in half-width digits. Overwrite with fewer lines adds that the extra rows are removed, and
// "\r\r" separates paragraphs.
TEST(MemoMessages, QuestionOfEachMode) {
  const struct {
    const char* name;
    MemoEdit edit;
    bool loses;
    const char* text;
  } cases[] = {
      {"new", Edit(MemoEditMode::New, 4, 4, 3), false,
       "３行のメモ行を新規に挿入します\r\rよろしいですか？"},
      {"new past the end", Edit(MemoEditMode::New, 499, 499, 3), true,
       "３行のメモ行を新規に挿入します\r\rただし（挿入行が多く）最大明細行数をこえるため、"
       "最後の方の行が消失します。\r\rよろしいですか？"},
      {"grow", Edit(MemoEditMode::Grow, 2, 4, 15), false,
       "１５行のメモ行を既存のメモ行（３行）に上書きし、不足分のメモ行（12行）を挿入します。"
       "\r\rよろしいですか？"},
      {"grow past the end", Edit(MemoEditMode::Grow, 2, 4, 5), true,
       "５行のメモ行を既存のメモ行（３行）に上書きし、不足分のメモ行（2行）を挿入します。"
       "\r\rただし（挿入行が多く）最大明細行数をこえるため、最後の方の行が消失します。"
       "\r\rよろしいですか？"},
      {"same size", Edit(MemoEditMode::Overwrite, 2, 4, 3), false,
       "３行のメモ行を既存のメモ行に上書きします。\r\rよろしいですか？"},
      {"shrink", Edit(MemoEditMode::Overwrite, 2, 4, 2), false,
       "２行のメモ行を既存のメモ行に上書きし、余分な行は取り除きます。\r\rよろしいですか？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MemoEditQuestion(c.edit, c.loses), QString::fromUtf8(c.text));
  }
}

// Traced cases: New at 499 with 3 lines needs rows 499..501, past 500, but at 498 it ends exactly
// at 500. New at 10 with 2 lines shifts the rows below down by 2, so used row 499 would reach 501
// and is lost, while 498 reaches 500 and is kept. Grow 10..12 with 5 lines inserts 2 rows, with
// the same outcomes. Grow 495..497 with 7 lines writes up to 501. Overwrite inserts nothing.
TEST(MemoMessages, RowsLostOnlyWhenDataOrLinesPassTheLastRow) {
  const struct {
    const char* name;
    MemoEdit edit;
    int lastData;
    bool loses;
  } cases[] = {
      {"new, lines fit, nothing below", Edit(MemoEditMode::New, 498, 498, 3), 0, false},
      {"new, last line past 500", Edit(MemoEditMode::New, 499, 499, 3), 0, true},
      {"new pushes a used row 499 off", Edit(MemoEditMode::New, 10, 10, 2), 499, true},
      {"new keeps a used row 498", Edit(MemoEditMode::New, 10, 10, 2), 498, false},
      {"new above only blank rows", Edit(MemoEditMode::New, 10, 10, 2), 9, false},
      {"grow pushes a used row 499 off", Edit(MemoEditMode::Grow, 10, 12, 5), 499, true},
      {"grow keeps a used row 498", Edit(MemoEditMode::Grow, 10, 12, 5), 498, false},
      {"grow at the end of the data", Edit(MemoEditMode::Grow, 490, 496, 10), 496, false},
      {"grow, the lines pass 500", Edit(MemoEditMode::Grow, 495, 497, 7), 497, true},
      {"overwrite loses nothing", Edit(MemoEditMode::Overwrite, 10, 12, 2), 500, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MemoEditLosesRows(c.edit, c.lastData, 500), c.loses);
  }
}

// Memo and Item write a row of that type with only the first name column filled, and Apply hands
// ApplyMemoEdit a context holding the detail sheet, format and defaults.
class MemoRowsTest : public DetailSheetTest {
 protected:
  DetailSheetContext Context() { return {detail, format, defaults}; }
  void Memo(int row, const char* text) { Row(row, RowType::Memo, {{Col::kName1, text}}); }
  void Item(int row, const char* name) { Row(row, RowType::Normal, {{Col::kName1, name}}); }
  void Apply(const MemoEdit& edit) {
    DetailSheetContext sheet = Context();
    ApplyMemoEdit(sheet, edit);
  }
  // New lines read "新1".."新n", so tests can tell them from the old memo texts.
  QStringList Lines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("新%1").arg(i);
    return lines;
  }
};

}  // namespace

// From any row of a run of memo rows the block spans the whole run and joins the texts with CR LF.
// On a row that is not a memo row, the block is that row alone and its text is the label passed
// in, with the trailing full-width and half-width blanks removed.
TEST_F(MemoRowsTest, TheBlockReachesOverNeighbouringMemoRows) {
  Item(1, "品1");
  Memo(2, "一");
  Memo(3, "二");
  Memo(4, "三");
  Item(5, "品5");
  for (int row : {2, 3, 4}) {
    const MemoBlock block = FindMemoBlock(detail, row, QStringLiteral("メモ　 "));
    EXPECT_TRUE(block.onMemoRow);
    EXPECT_EQ(block.first, 2);
    EXPECT_EQ(block.last, 4);
    EXPECT_EQ(block.text, "一\r\n二\r\n三");
  }
  const MemoBlock other = FindMemoBlock(detail, 5, QStringLiteral("メモ　 "));
  EXPECT_FALSE(other.onMemoRow);
  EXPECT_EQ(other.first, 5);
  EXPECT_EQ(other.last, 5);
  EXPECT_EQ(other.text, "メモ");  // the label without its trailing blanks
}

TEST_F(MemoRowsTest, ThreeRowsEditedToFiveInsertTwoMemoRowsBelowTheBlock) {
  Item(1, "品1");
  Memo(2, "一");
  Memo(3, "二");
  Memo(4, "三");
  Item(5, "品5");
  // Five lines over three rows is Grow: the block is rewritten, two rows are inserted below it,
  // and the item row moves from 5 to 7.
  const MemoBlock block = FindMemoBlock(detail, 3, QString());
  const MemoEdit edit = PlanMemoEdit(block, Lines(5));
  ASSERT_EQ(edit.mode, MemoEditMode::Grow);
  Apply(edit);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Cell(Col::kName1, 2 + i), QStringLiteral("新%1").arg(i + 1));
    EXPECT_EQ(Cell(Col::kRowType, 2 + i), "/");
  }
  EXPECT_EQ(Cell(Col::kName1, 7), "品5");
  EXPECT_EQ(Cell(Col::kRowType, 7), "+");
  EXPECT_EQ(Cell(Col::kName1, 1), "品1");
}

// Two lines over three rows is Overwrite: the third memo row is removed, the rows below move up,
// and a blank normal row refills row 500.
TEST_F(MemoRowsTest, ThreeRowsEditedToTwoDeleteTheThird) {
  Memo(2, "一");
  Memo(3, "二");
  Memo(4, "三");
  Item(5, "品5");
  const MemoEdit edit = PlanMemoEdit(FindMemoBlock(detail, 2, QString()), Lines(2));
  ASSERT_EQ(edit.mode, MemoEditMode::Overwrite);
  Apply(edit);
  EXPECT_EQ(Cell(Col::kName1, 2), "新1");
  EXPECT_EQ(Cell(Col::kName1, 3), "新2");
  EXPECT_EQ(Cell(Col::kName1, 4), "品5");
  EXPECT_EQ(Cell(Col::kRowType, 4), "+");
  EXPECT_EQ(Cell(Col::kRowType, 500), "+");  // a blank normal row at the end
}

// New inserts above the active row, so the item row 2 moves down to row 5.
TEST_F(MemoRowsTest, ANewBlockGoesAboveTheActiveRow) {
  Item(1, "品1");
  Item(2, "品2");
  const MemoEdit edit = PlanMemoEdit(FindMemoBlock(detail, 2, QStringLiteral("メモ")), Lines(3));
  ASSERT_EQ(edit.mode, MemoEditMode::New);
  Apply(edit);
  EXPECT_EQ(Cell(Col::kName1, 1), "品1");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(Col::kName1, 2 + i), QStringLiteral("新%1").arg(i + 1));
    EXPECT_EQ(Cell(Col::kRowType, 2 + i), "/");
  }
  EXPECT_EQ(Cell(Col::kName1, 5), "品2");
  EXPECT_EQ(detail.RowHeading(21), "P02-01");
}

TEST_F(MemoRowsTest, LinesStopAtTheLastRowAndTheSheetKeepsItsRows) {
  Item(498, "品498");
  const MemoEdit edit = PlanMemoEdit(FindMemoBlock(detail, 499, QString()), Lines(4));
  Apply(edit);
  EXPECT_EQ(detail.MaxRows(), 500);
  EXPECT_EQ(Cell(Col::kName1, 498), "品498");
  EXPECT_EQ(Cell(Col::kName1, 499), "新1");
  EXPECT_EQ(Cell(Col::kName1, 500), "新2");
  EXPECT_EQ(Cell(Col::kRowType, 500), "/");
}

// Grow over 499..500 with 3 lines would need row 501, so it counts as losing rows and fills only
// what fits.
TEST_F(MemoRowsTest, AGrowingBlockAtTheLastRowFillsWhatFits) {
  Memo(499, "一");
  Memo(500, "二");
  const MemoEdit edit = PlanMemoEdit(FindMemoBlock(detail, 500, QString()), Lines(3));
  ASSERT_EQ(edit.mode, MemoEditMode::Grow);
  EXPECT_TRUE(MemoEditLosesRows(edit, 500, 500));
  Apply(edit);
  EXPECT_EQ(detail.MaxRows(), 500);
  EXPECT_EQ(Cell(Col::kName1, 499), "新1");
  EXPECT_EQ(Cell(Col::kName1, 500), "新2");
}
