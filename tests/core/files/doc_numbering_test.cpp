// Simple automatic numbering: the increment with carry, the largest № of
// the group without the cursor row, and the command's question.
#include "core/files/doc_numbering.h"

#include "doc_files_fixture.h"

namespace lks::test {
namespace {

// The rightmost digit or ASCII letter is incremented, and a carry moves left within its class:
// "z9" becomes "aa0" and "Z" becomes "AA". A carry passes over "-", but the scan stops at a blank.
// A carry with nothing left to carry into gives an empty text.
TEST(NextNumber, IncrementsWithCarry) {
  // 57 blanks plus "105" fill the width of 60.
  const QString blanks(57, QLatin1Char(' '));
  const struct {
    QString text;
    const char* next;
  } cases[] = {
      {"A", "B"},
      {"9", "10"},
      {"Z", "AA"},
      {"z9", "aa0"},
      {"A-9", "B-0"},
      {"2024-099", "2024-100"},
      {"見積-8", "見積-9"},
      {"見積-9", ""},  // no digit or letter left to carry into
      {"", ""},
      {"A 9", "10"},  // the scan stops at the blank
      {"Az", "Ba"},
      {"ｚ", ""},     // full-width: no number
      {blanks + "105", "106"},  // as FindLargestNumber gives it
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextNumber(60, c.text), QString::fromUtf8(c.next)) << c.text.toStdString();
}

// The width caps the result: "99" at width 2 would need "100", so the result is empty.
TEST(NextNumber, ANumberFillingTheWholeWidthCannotGrow) {
  EXPECT_EQ(NextNumber(2, "99"), "");
  EXPECT_EQ(NextNumber(2, "98"), "99");
  EXPECT_EQ(NextNumber(3, "99"), "100");
  EXPECT_EQ(NextNumber(60, QString(60, QLatin1Char('9'))), "");
}

class AutoNumberTest : public DocFilesTest {
 protected:
  // Puts one listed document per given number into group 1 and reloads the list.
  void Load(const QStringList& numbers) {
    ASSERT_TRUE(AddListedDocs(Group(1), 1, int(numbers.size()), numbers));
    ASSERT_TRUE(LoadDocList());
  }
};

// Numbers are right-aligned to width 60 and compared as text, so " 99" loses to "105" at the
// blank. The cursor row 5 ("9") is left out.
TEST_F(AutoNumberTest, TheLargestNumberIsRightAlignedSoLongerNumbersRankHigher) {
  Load({"99", "105", "A1", "", "9"});
  CursorOn(5);
  EXPECT_EQ(FindLargestNumber(), QString(57, QLatin1Char(' ')) + "105");
  CursorOn(2);  // "A1" ranks above "99" by its first character
  EXPECT_EQ(FindLargestNumber(), QString(58, QLatin1Char(' ')) + "A1");
}

// Row 2's 105 is skipped, so 101 is the largest and its successor 102 goes into the customer
// number cell.
TEST_F(AutoNumberTest, TheCursorRowsOwnLargestNumberIsIgnored) {
  Load({"101", "105", "98"});
  CursorOn(2);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("atn", "");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 簡易自動連番 ■");
  EXPECT_EQ(answers_.Last().text,
            "簡易自動連番機能を実行します。\r"
            "（グループ内の一番大きい番号（半角英数字）の次の番号を設定します）\r\rよろしいですか？");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(GetCellText(Docs().Customer(), header_col::kValue, customer_row::kNumber), "102");
  EXPECT_TRUE(App().DocModified);
  EXPECT_TRUE(host_.calls.contains("RestoreFocus"));
}

// No leaves both the number and the modified flag alone. Yes, with only empty numbers in the
// group, writes an empty number.
TEST_F(AutoNumberTest, NoLeavesTheNumberAndAnUnnumberedGroupGivesAnEmptyNumber) {
  Load({"", ""});
  SetCellText(Docs().Customer(), header_col::kValue, customer_row::kNumber, "X-1");
  answers_.Answer(MsgAnswer::No);
  RunCommand("atn", "");
  EXPECT_EQ(GetCellText(Docs().Customer(), header_col::kValue, customer_row::kNumber), "X-1");
  EXPECT_FALSE(App().DocModified);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("atn", "");
  EXPECT_EQ(GetCellText(Docs().Customer(), header_col::kValue, customer_row::kNumber), "");
  EXPECT_TRUE(App().DocModified);
}

}  // namespace
}  // namespace lks::test
