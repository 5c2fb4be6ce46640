// Copy, move and delete of document files on the list of group 1: the
// questions and warnings, the group limit, the list after each operation
// and the files behind it.
#include "core/files/doc_operations.h"

#include <QFile>

#include "core/store/file_error.h"
#include "core/store/transfer.h"
#include "doc_files_fixture.h"

namespace lks::test {
namespace {

// Every test starts with six listed documents in group 1 and the list showing them.
class DocOperationsTest : public DocFilesTest {
 protected:
  void SetUp() override {
    DocFilesTest::SetUp();
    ASSERT_TRUE(AddListedDocs(Group(1), 1, 6));
    ASSERT_TRUE(LoadDocList());
    ASSERT_EQ(List().MaxRows(), 6);
  }
  // Overwrites the file with 4096 bytes of 'x', so opening it as a data file fails.
  static void Garble(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
  }
};

// Selection index 0 is group 1. Copying within the current group appends a row with the same shown
// columns and number but a new key. The cursor stays on row 3 and the label becomes 3/7.
TEST_F(DocOperationsTest, CopyingTheCursorRowIntoTheGroupAppendsItWithANewKey) {
  CursorOn(3);
  answers_.AnswerSelect(0);  // group 1, the current group
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("fil", "cpy");
  ASSERT_EQ(answers_.selections.size(), 1);
  EXPECT_EQ(answers_.selections[0].prompt, "書類ファイルをコピーするグループを選択してください。");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイルコピー ■");
  EXPECT_EQ(answers_.Last().text,
            "カーソル行（３行目）の書類ファイルを、「＜グループ－１＞」にコピーしてよろしいですか？");
  ASSERT_EQ(List().MaxRows(), 7);
  for (int col = 1; col <= list_col::kLastShown; ++col)
    EXPECT_EQ(ListText(col, 7), ListText(col, 3)) << col;
  EXPECT_EQ(ListText(list_col::kNumber, 7), "No-3");
  EXPECT_NE(KeyOf(7), KeyOf(3));
  EXPECT_TRUE(KeyOf(7).startsWith("4545645296"));
  EXPECT_EQ(List().ActiveRow(), 3);
  EXPECT_EQ(host_.positionLabel, "3/7");
  ExpectListMatchesFile();
  EXPECT_FALSE(feedback_.busy);
}

// A cancelled group selection (-1) asks no question. No to the move or delete question keeps the
// list and both files unchanged. Delete asks for no group at all.
TEST_F(DocOperationsTest, NoToTheQuestionOrCancelOfTheGroupChangesNothing) {
  CursorOn(2);
  answers_.AnswerSelect(-1);
  RunCommand("fil", "mve");
  EXPECT_TRUE(answers_.boxes.isEmpty());
  answers_.AnswerSelect(1);
  answers_.Answer(MsgAnswer::No);
  RunCommand("fil", "mve");
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル移動 ■");
  EXPECT_EQ(answers_.Last().text,
            "カーソル行（２行目）の書類ファイルを、「第二営業部」に移動してよろしいですか？");
  answers_.Answer(MsgAnswer::No);
  RunCommand("fil", "del");
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル削除 ■");
  EXPECT_EQ(answers_.Last().text, "カーソル行（２行目）の書類ファイルを、削除してよろしいですか？");
  EXPECT_EQ(ListKeys(), DocKeys(1, 6));
  EXPECT_EQ(KeysIn(Group(1)), DocKeys(1, 6));
  EXPECT_TRUE(KeysIn(Group(2)).isEmpty());
}

// Selection index 1 is group 2; a copy there leaves group 1's list and file alone.
TEST_F(DocOperationsTest, CopyingIntoAnotherGroupLeavesTheList) {
  CursorOn(4);
  answers_.AnswerSelect(1);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("fil", "cpy");
  EXPECT_EQ(ListKeys(), DocKeys(1, 6));
  ASSERT_EQ(KeysIn(Group(2)).size(), 1);
}

// Rows chosen as 5, 2, 4 are moved in list order, so 案件2, 案件4 and 案件5 end the list with new keys.
// SelectedRows comes back sorted.
TEST_F(DocOperationsTest, MovingThreeChosenFilesWithinTheGroupPutsThemAtTheEndInOrder) {
  chosen.enqueue({5, 2, 4});
  answers_.AnswerSelect(0);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("flx", "mve");
  EXPECT_EQ(chooserOperations, QStringList{"mve"});
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル複数移動 ■");
  EXPECT_EQ(answers_.Last().text,
            "選択した書類ファイル（３ファイル）を、「＜グループ－１＞」に移動してよろしいですか？");
  EXPECT_EQ(ListTitles(), (QStringList{"案件1", "案件3", "案件6", "案件2", "案件4", "案件5"}));
  for (int row = 4; row <= 6; ++row) EXPECT_TRUE(KeyOf(row).startsWith("4545645296")) << row;
  EXPECT_EQ(SelectedDocs().SelectedRows, (QList<int>{2, 4, 5}));
  EXPECT_EQ(SelectedDocs().SelectedKeys, ListKeys().mid(3));
  ExpectListMatchesFile();
}

// Group 2 holds 1195 and ten rows are chosen, so only 1200 − 1195 = 5 fit. The first run answers
// No to the limit question and nothing moves. The second answers Yes and moves the first five
// rows, leaving 案件6 to 案件10.
TEST_F(DocOperationsTest, MovingTenFilesIntoAGroupHolding1195MovesFiveAfterTheQuestion) {
  ASSERT_TRUE(AddDocs(Group(2), 1001, 1195, 1));
  ASSERT_TRUE(AddListedDocs(Group(1), 7, 4));
  ASSERT_TRUE(LoadDocList());
  chosen.enqueue({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // One queued selection for each of the two runs.
  chosen.enqueue({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  answers_.AnswerSelect(1);
  answers_.Answer(MsgAnswer::Yes);
  answers_.Answer(MsgAnswer::No);  // the limit question: nothing moves
  RunCommand("flx", "mve");
  ASSERT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(answers_.Last().title, "■ 最大１グループ保存数オーバー ■");
  EXPECT_EQ(answers_.Last().text,
            "書類ファイルを移動すると、移動先の書類ファイル数が最大数（1,200）をオーバーします。\r"
            "（移動先のファイル数：1,195\t移動数：10）\r\r最大数に達するまで移動しますか？");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(List().MaxRows(), 10);
  EXPECT_EQ(KeysIn(Group(2)).size(), 1195);

  answers_.AnswerSelect(1);
  answers_.Answer(MsgAnswer::Yes);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("flx", "mve");
  EXPECT_EQ(ListTitles(), (QStringList{"案件6", "案件7", "案件8", "案件9", "案件10"}));
  EXPECT_EQ(KeysIn(Group(1)), DocKeys(6, 5));
  EXPECT_EQ(KeysIn(Group(2)).size(), 1200);
}

// With group 2 at the 1200 limit, both a move and a copy stop at a warning before any change.
TEST_F(DocOperationsTest, AFullGroupRefusesWithAWarningAndNothingChanges) {
  ASSERT_TRUE(AddDocs(Group(2), 1001, 1200, 1));
  const struct {
    const char* code;
    const char* sub;
    int group;
    const char* text;
  } cases[] = {
      {"fil", "mve", 1,
       "移動先の書類ファイル数が最大数（1,200）に達していますので、書類ファイルを移動できません。"},
      {"fil", "cpy", 1,
       "コピー先の書類ファイル数が最大数（1,200）に達していますので、書類ファイルをコピーできません。"},
  };
  for (const auto& c : cases) {
    answers_.AnswerSelect(c.group);
    answers_.Answer(MsgAnswer::Yes);
    RunCommand(c.code, c.sub);
    EXPECT_EQ(answers_.Last().title, "■ 最大１グループ保存数オーバー ■") << c.sub;
    EXPECT_EQ(answers_.Last().text, QString::fromUtf8(c.text)) << c.sub;
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning) << c.sub;
    EXPECT_EQ(ListKeys(), DocKeys(1, 6)) << c.sub;
    EXPECT_EQ(KeysIn(Group(1)), DocKeys(1, 6)) << c.sub;
    EXPECT_EQ(KeysIn(Group(2)).size(), 1200) << c.sub;
  }
}

// Six documents and a limit of 8 let only 2 of the 4 chosen rows be copied, rows 1 and 2. With the
// current group as target, the message speaks of the current count.
TEST_F(DocOperationsTest, CopyingWithinANearlyFullGroupAsksWithItsOwnPlaceAndStopsAtTheLimit) {
  App().MaxDocsPerGroup = 8;
  chosen.enqueue({1, 2, 3, 4});
  answers_.AnswerSelect(0);
  answers_.Answer(MsgAnswer::Yes);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("flx", "cpy");
  EXPECT_EQ(answers_.Last().text,
            "書類ファイルをコピーすると、現在の書類ファイル数が最大数（8）をオーバーします。\r"
            "（現在のファイル数：6\tコピー数：4）\r\r最大数に達するまでコピーしますか？");
  EXPECT_EQ(ListTitles(),
            (QStringList{"案件1", "案件2", "案件3", "案件4", "案件5", "案件6", "案件1", "案件2"}));
  ExpectListMatchesFile();
}

// Rows 1, 3 and 6 leave the list, and their records leave the file; the remaining rows keep their
// order.
TEST_F(DocOperationsTest, DeletingChosenFilesRemovesTheirRowsAndRecords) {
  chosen.enqueue({1, 3, 6});
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("flx", "del");
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル複数削除 ■");
  EXPECT_EQ(answers_.Last().text, "選択した書類ファイル（３ファイル）を、削除してよろしいですか？");
  EXPECT_EQ(ListTitles(), (QStringList{"案件2", "案件4", "案件5"}));
  EXPECT_EQ(KeysIn(Group(1)), (QStringList{DocKey(2), DocKey(4), DocKey(5)}));
}

// The record of DocKey(3) is taken out of the group 1 file before the command runs. Row 2 is then
// deleted and marked done, while row 3 stays and is marked not done.
TEST_F(DocOperationsTest, AFileAnotherPcDeletedMeanwhileIsSkippedAndItsRowStays) {
  chosen.enqueue({2, 3});
  answers_.Answer(MsgAnswer::Yes);
  QStringList unused;
  ASSERT_TRUE(TransferRecords(31, 1200, Group(1), {}, Passwords().dataFiles, "TblDoc", "qIduIDX",
                              {DocKey(3)}, unused));
  RunCommand("flx", "del");
  EXPECT_EQ(ListTitles(), (QStringList{"案件1", "案件3", "案件4", "案件5", "案件6"}));
  EXPECT_EQ(SelectedDocs().Done, (QList<bool>{true, false}));
}

// Deleting five rows leaves one. Deleting that last row with the single-row command brings a
// notice and a new document with result "－", whose key is then the only one in the file.
TEST_F(DocOperationsTest, DeletingTheOnlyFileOfAGroupCreatesANewEmptyOne) {
  chosen.enqueue({1, 2, 3, 4, 5});
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("flx", "del");
  ASSERT_EQ(List().MaxRows(), 1);
  CursorOn(1);
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("fil", "del");
  // The three boxes are the multi-delete question, the single-delete question and the creation
  // notice.
  ASSERT_EQ(answers_.boxes.size(), 3);
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル新規作成 ■");
  EXPECT_EQ(answers_.Last().text,
            "現在のグループ（「＜グループ－１＞」）に書類ファイルが登録されていませんので、"
            "書類ファイルを一つ新規作成します。");
  ASSERT_EQ(List().MaxRows(), 1);
  EXPECT_TRUE(KeyOf(1).startsWith("4545645296"));
  EXPECT_EQ(ListText(list_col::kResult, 1), "－");
  EXPECT_EQ(KeysIn(Group(1)), QStringList{KeyOf(1)});
  EXPECT_EQ(host_.positionLabel, "1/1");
}

// With group 2's file unreadable, each attempt shows the file error box. Yes retries once and No
// gives up, leaving the list and files unchanged and the busy indicator off.
TEST_F(DocOperationsTest, AFailedMoveOffersTheRetryBoxAndNoLeavesBothFilesAndTheList) {
  Garble(Group(2));
  chosen.enqueue({1, 2});
  answers_.AnswerSelect(1);
  answers_.Answer(MsgAnswer::Yes);
  answers_.Answer(MsgAnswer::Yes);  // retry once
  answers_.Answer(MsgAnswer::No);
  RunCommand("flx", "mve");
  ASSERT_EQ(answers_.boxes.size(), 3);
  EXPECT_EQ(answers_.boxes[1].text, FileErrorText("処理"));
  EXPECT_EQ(answers_.boxes[2].text, FileErrorText("処理"));
  EXPECT_EQ(ListKeys(), DocKeys(1, 6));
  EXPECT_EQ(KeysIn(Group(1)), DocKeys(1, 6));
  EXPECT_FALSE(feedback_.busy);
}

// With no queued rows the chooser returns nothing, so neither a group selection nor a question
// follows.
TEST_F(DocOperationsTest, ACancelledSelectionAsksNothing) {
  RunCommand("flx", "cpy");
  EXPECT_EQ(chooserOperations, QStringList{"cpy"});
  EXPECT_TRUE(answers_.boxes.isEmpty());
  EXPECT_TRUE(answers_.selections.isEmpty());
  EXPECT_FALSE(feedback_.busy);
}

}  // namespace
}  // namespace lks::test
