/*
 * Tests the group picker and the per-group document counts. Setup makes group 4 current and logs
 * every kind passed to the LoadData hook in `loaded`. The hook answers "aas" (a group's list) with
 * `listLoads`, so a test can make that load fail, and sends every other kind to the real LoadData.
 * Command "grs" with "fst" (the initial menu) reads the names ("grp") and sets the current group
 * and label. With an empty subcommand, "grs" also loads the chosen group's list, and the program
 * ends if that load fails. ChooseGroup asks for a destination and leaves the current group alone.
 * CountGroupDocs feeds GroupCountCell and GroupTotalCell.
 */
#include "core/files/groups.h"

#include <QFile>

#include "core/documents/data_dispatch.h"
#include "core/masters/common_db_fixture.h"
#include "core/shell/commands.h"
#include "core/shell/recording_host.h"
#include "core/shell/shell_hooks.h"
#include "core/store/file_error.h"

using namespace lks;

namespace {

class GroupsTest : public test::CommonDbTest {
 protected:
  void SetUp() override {
    CommonDbTest::SetUp();
    // Group 4 is current in every test, so each selection expects initialIndex 3, because items
    // are numbered from 0.
    App().CurrentGroup = 4;
    RegisterStoredDataKinds();
    // Logs each kind before it is loaded, so tests can check which data a command read.
    Hooks().LoadData = [this](const QString& kind) {
      loaded << kind;
      return kind == QStringLiteral("aas") ? listLoads : LoadData(kind);
    };
    RegisterGroupSelectCommand();
  }
  // Clears the hooks, commands and data procedures so that the next test registers its own.
  void TearDown() override {
    Hooks() = ShellHooks();
    ClearCommandHandlers();
    ClearDataProcedures();
    CommonDbTest::TearDown();
  }

  // Overwrites the file with 4096 'x' bytes, so any attempt to open it as a data file fails.
  static void Garble(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
  }

  // The message streamed after a failed assertion names the group whose file could not be created.
  static void CreateGroupFiles() {
    for (int i = 1; i <= App().MaxGroups; ++i) ASSERT_TRUE(CreateDataFile(i)) << i;
  }

  test::RecordingHost host_;
  QStringList loaded;
  // What the hook returns for "aas". Setting it false makes the chosen group's list fail to load.
  bool listLoads = true;
};

TEST_F(GroupsTest, TheSelectionListHoldsEveryGroupNameWithTheCurrentGroupSelected) {
  App().GroupNames[2] = QStringLiteral("営業二課");
  const SelectionSpec spec = GroupSelection(QStringLiteral("グループを選択してください。"));
  ASSERT_EQ(spec.items.size(), 50);
  EXPECT_EQ(spec.items[0], "＜グループ－１＞");
  EXPECT_EQ(spec.items[1], "営業二課");
  EXPECT_EQ(spec.items[49], "＜グループ－５０＞");
  // Items are numbered from 0 and groups from 1: GroupNames[2] is items[1], and current group 4 is
  // index 3.
  EXPECT_EQ(spec.initialIndex, 3);
  EXPECT_EQ(spec.columnHeader, "グループ選択");
  EXPECT_EQ(spec.sizeMode, 2);
}

TEST_F(GroupsTest, FromTheInitialMenuTheNamesAreReadAndTheLabelShowsTheChoice) {
  ASSERT_TRUE(AddRecord("TblGrp", {"lGrp"}, {7}, {{"qGrp", QStringLiteral("第七工事部")}}));
  // Item 6 is group 7, the one given a record above.
  answers_.AnswerSelect(6);
  RunCommand("grs", "fst");
  ASSERT_EQ(answers_.selections.size(), 1);
  EXPECT_EQ(answers_.selections[0].prompt, "グループを選択してください。");
  EXPECT_EQ(answers_.selections[0].items[6], "第七工事部");
  EXPECT_EQ(App().CurrentGroup, 7);
  EXPECT_EQ(host_.groupLabel, "第七工事部");
  // Only CommonDb was read: no group's list.
  EXPECT_EQ(loaded, QStringList{"grp"});
  EXPECT_FALSE(host_.waitCursor);
}

TEST_F(GroupsTest, FromTheInitialMenuADamagedCurrentGroupFileIsNeverOpened) {
  CreateGroupFiles();
  // Group 4's file is garbled, but choosing a group from the initial menu opens no group file, so
  // no box appears and group 2 is set.
  Garble(App().DataFilePaths[4]);
  answers_.AnswerSelect(1);
  RunCommand("grs", "fst");
  EXPECT_EQ(App().CurrentGroup, 2);
  EXPECT_EQ(host_.groupLabel, "＜グループ－２＞");
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(GroupsTest, UnreadableNamesFromTheInitialMenuGiveTheReadRetryAndNoList) {
  Garble(CommonDbPath());
  // Yes retries the read of the names, which fails again, and No gives up. That gives two
  // read-error boxes, no selection, and an unchanged group and label.
  answers_.Answer(MsgAnswer::Yes);
  answers_.Answer(MsgAnswer::No);
  host_.groupLabel = "＜前回終了時のグループ＞";
  RunCommand("grs", "fst");
  ASSERT_EQ(answers_.boxes.size(), 2);
  for (const MessageBoxSpec& box : answers_.boxes) {
    EXPECT_EQ(box.title, "■ ファイルエラー ■");
    EXPECT_EQ(box.text, FileErrorText("読込"));
  }
  EXPECT_TRUE(answers_.selections.isEmpty());
  EXPECT_EQ(App().CurrentGroup, 4);
  EXPECT_EQ(host_.groupLabel, "＜前回終了時のグループ＞");
  EXPECT_FALSE(host_.waitCursor);
}

TEST_F(GroupsTest, FromTheMainWindowTheChosenGroupsListIsLoaded) {
  App().GroupNames[9] = QStringLiteral("本社");
  // Item 8 is group 9.
  answers_.AnswerSelect(8);
  RunCommand("grs", "");
  EXPECT_EQ(App().CurrentGroup, 9);
  EXPECT_EQ(host_.groupLabel, "本社");
  EXPECT_EQ(loaded, QStringList{"aas"});
  // Choosing the current group again reloads its list.
  answers_.AnswerSelect(8);
  RunCommand("grs", "");
  EXPECT_EQ(loaded, (QStringList{"aas", "aas"}));
  EXPECT_FALSE(host_.ended);
}

TEST_F(GroupsTest, AChosenGroupWhoseListCannotBeLoadedEndsTheProgram) {
  listLoads = false;
  // Item 0 is group 1. CurrentGroup is already 1 when the list fails to load, and the forced-end
  // box follows.
  answers_.AnswerSelect(0);
  RunCommand("grs", "");
  EXPECT_EQ(App().CurrentGroup, 1);
  ASSERT_FALSE(answers_.boxes.isEmpty());
  EXPECT_EQ(answers_.Last().title, "■ 強制終了 ■");
  EXPECT_FALSE(host_.listSheetVisible);
  EXPECT_TRUE(host_.ended);
}

TEST_F(GroupsTest, CancelChangesNothingFromEitherWindow) {
  host_.groupLabel = "そのまま";
  // Runs once from the main window ("") and once from the initial menu ("fst"). AnswerSelect(-1)
  // cancels the selection.
  for (const char* sub : {"", "fst"}) {
    answers_.AnswerSelect(-1);
    loaded.clear();
    RunCommand("grs", sub);
    EXPECT_EQ(App().CurrentGroup, 4) << sub;
    EXPECT_EQ(host_.groupLabel, "そのまま") << sub;
    EXPECT_FALSE(loaded.contains("aas")) << sub;
    EXPECT_FALSE(host_.waitCursor);
  }
}

TEST_F(GroupsTest, TheDestinationChoiceNamesItsVerbAndMayBeTheCurrentGroup) {
  struct Case {
    const char* verb;
    int answer;
    bool ok;
    int group;
  };
  // Each case gives a verb, an answer index, and the expected ok and group. Index 3 gives group 4,
  // the current group itself. Index 49 gives group 50. A cancel gives ok false and group 0.
  for (const Case c : {Case{"移動", 3, true, 4}, Case{"コピー", 49, true, 50},
                       Case{"移動", -1, false, 0}}) {
    answers_.AnswerSelect(c.answer);
    const GroupChoice choice = ChooseGroup(QString::fromUtf8(c.verb));
    EXPECT_EQ(choice.ok, c.ok) << c.verb;
    EXPECT_EQ(choice.group, c.group) << c.verb;
    // The list always starts on the current group, and choosing a destination never changes
    // CurrentGroup.
    EXPECT_EQ(answers_.selections.last().initialIndex, 3);
    EXPECT_EQ(App().CurrentGroup, 4);
  }
  EXPECT_EQ(answers_.selections[0].prompt, "書類ファイルを移動するグループを選択してください。");
  EXPECT_EQ(answers_.selections[1].prompt, "書類ファイルをコピーするグループを選択してください。");
  // Choosing a destination loads nothing.
  EXPECT_TRUE(loaded.isEmpty());
}

TEST_F(GroupsTest, EveryGroupIsCountedAndTheTotalIsTheirSum) {
  CreateGroupFiles();
  // Counts are held by index from 0, so group 1's 1034 documents sit at counts[0]. The total is
  // 1034 + 3 = 1037.
  ASSERT_TRUE(test::AddDocs(App().DataFilePaths[1], 1, 1034, 1));
  ASSERT_TRUE(test::AddDocs(App().DataFilePaths[50], 1, 3, 1));
  const GroupCounts counts = CountGroupDocs();
  ASSERT_EQ(counts.counts.size(), 50);
  EXPECT_EQ(counts.counts[0], 1034);
  EXPECT_EQ(counts.counts[1], 0);
  EXPECT_EQ(counts.counts[49], 3);
  EXPECT_EQ(counts.total, 1037);
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(GroupsTest, NoToTheRetryBoxLeavesThatGroupAndEveryLaterOneUncounted) {
  CreateGroupFiles();
  ASSERT_TRUE(test::AddDocs(App().DataFilePaths[1], 1, 2, 1));
  ASSERT_TRUE(test::AddDocs(App().DataFilePaths[2], 1, 5, 1));
  ASSERT_TRUE(test::AddDocs(App().DataFilePaths[4], 1, 9, 1));
  // Group 3 is garbled. Groups 1 and 2 keep their counts, but group 3 and every group after it
  // stay at -1, even group 4 with its nine documents, and the total is -1.
  Garble(App().DataFilePaths[3]);
  answers_.Answer(MsgAnswer::Yes);  // counts group 3 again, which fails again
  answers_.Answer(MsgAnswer::No);
  const GroupCounts counts = CountGroupDocs();
  ASSERT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(answers_.Last().title, "■ ファイルエラー ■");
  EXPECT_EQ(answers_.Last().text, FileErrorText("処理"));
  EXPECT_EQ(counts.counts.mid(0, 2), (QList<qint64>{2, 5}));
  for (int i = 2; i < 50; ++i) EXPECT_EQ(counts.counts[i], -1) << i;
  EXPECT_EQ(counts.total, -1);
}

TEST_F(GroupsTest, CountCellsAndTheTotalLabelShowTheirColours) {
  struct Case {
    qint64 count;
    const char* text;
    QColor colour;
  };
  // A cell reads "count / 1,200" with thousands separators. Zero is grey, any positive count up to
  // 1,200 is black, and -1 shows "?" in red.
  for (const Case c : {Case{0, "0 / 1,200", QColor(128, 128, 128)},
                       Case{1034, "1,034 / 1,200", QColor(0, 0, 0)},
                       Case{1200, "1,200 / 1,200", QColor(0, 0, 0)},
                       Case{-1, "? / 1,200", QColor(255, 0, 0)}}) {
    const CountCell cell = GroupCountCell(c.count);
    EXPECT_EQ(cell.text, QString::fromUtf8(c.text));
    EXPECT_EQ(cell.colour, c.colour) << c.text;
  }
  // The total's limit of 60,000 equals fifty cells of 1,200. The total is black at 0, and -1 shows
  // "?" in red.
  EXPECT_EQ(GroupTotalCell(0).text, " 書類ファイル数合計： 0 / 60,000 ");
  EXPECT_EQ(GroupTotalCell(0).colour, QColor(0, 0, 0));
  EXPECT_EQ(GroupTotalCell(12345).text, " 書類ファイル数合計： 12,345 / 60,000 ");
  EXPECT_EQ(GroupTotalCell(-1).text, " 書類ファイル数合計： ? / 60,000 ");
  EXPECT_EQ(GroupTotalCell(-1).colour, QColor(255, 0, 0));
}

}  // namespace
