/*
 * Exercises the screen commands: moving through the document list, switching between the list
 * screen aas and the document screens, loading and refreshing the list, saving, help, and the
 * version and group-name texts. The Screens fixture registers the shell commands and backs the
 * list with rows entries and a selected index. SelectListRow also records whether events were
 * enabled while it ran. Show fakes the current screen and clears the log and host calls so each
 * step starts clean.
 */
#include "core/shell/screens.h"
#include "core/shell/version_info.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;

namespace {

// The shell's commands over a list of `rows` document files whose loading
// is recorded.
class Screens : public ShellFixture {
 protected:
  Screens() {
    RegisterShellCommands();
    ShellHooks& h = Hooks();
    h.LoadData = [this](const QString& kind) {
      log << "load " + kind;
      return !failLoad.contains(kind);
    };
    h.SaveData = [this](const QString& kind) {
      log << "save " + kind;
      return !failSave.contains(kind);
    };
    // Gives the jump commands a distance of 10 rows.
    h.ListRowCount = [this] { return rows; };
    h.ListSelectedRow = [this] { return selected; };
    h.SelectListRow = [this](int row) {
      selected = row;
      // Captures EventsEnabled at the moment of selection, so a test can check it was off during
      // the change.
      eventsWhileSelecting = App().EventsEnabled;
    };
    h.JumpStep = [] { return 10; };
  }
  void Show(const QString& code) {
    host_.shown = code;
    log.clear();
    host_.calls.clear();
  }

  QStringList log;
  QStringList failLoad, failSave;
  int rows = 30;
  int selected = 1;
  bool eventsWhileSelecting = true;
};

TEST_F(Screens, NavigationTargetsAreClampedToTheList) {
  // Targets are clamped into 1..rows. m12 from 25 would reach 35 but stops at 30, while from 5 it
  // reaches 15. m02 from 3 and m03 from 2 both stop at 1, and m11 stays at 30 on the last row.
  const struct { const char* code; int from; int to; } cases[] = {
      {"m02", 3, 1},  {"m12", 25, 30}, {"m12", 5, 15}, {"m03", 2, 1},
      {"m11", 29, 30}, {"m13", 4, 30}, {"m01", 17, 1}, {"m11", 30, 30}};
  for (const auto& c : cases) {
    selected = c.from;
    RunCommand(c.code);
    EXPECT_EQ(selected, c.to) << c.code << " from " << c.from;
  }
  // Events were off while the row changed and are back on afterwards.
  EXPECT_FALSE(eventsWhileSelecting);
  EXPECT_TRUE(App().EventsEnabled);
}

// With row 1 selected, m01 keeps the row, so there is no save question and no load even with a
// modified document.
TEST_F(Screens, MovingToTheRowAlreadySelectedAsksNothing) {
  App().DocModified = true;
  selected = 1;
  Show("aam");
  RunCommand("m01");
  EXPECT_TRUE(answers_.boxes.isEmpty());
  EXPECT_TRUE(log.isEmpty());
}

// Cancel keeps row 5. No moves to row 6, shows 6/30, loads the document as aax and switches screen
// updates off during the move.
TEST_F(Screens, MovingOnADocumentScreenAsksToSaveThenLoadsTheTarget) {
  App().DocModified = true;
  selected = 5;
  Show("aam");
  answers_.Answer(MsgAnswer::Cancel);
  RunCommand("m11");
  EXPECT_EQ(selected, 5);
  EXPECT_EQ(answers_.Last().title, "■ 保存 ■");

  answers_.Answer(MsgAnswer::No);
  RunCommand("m11");
  EXPECT_EQ(selected, 6);
  EXPECT_EQ(host_.positionLabel, "6/30");
  EXPECT_EQ(log, QStringList{"load aax"});
  EXPECT_TRUE(host_.calls.contains("Updates 0"));
}

// On the list screen, jumping to the last row changes the selection without loading a document.
TEST_F(Screens, MovingOnTheListScreenDoesNotLoadTheDocument) {
  Show("aas");
  RunCommand("m13");
  EXPECT_EQ(selected, 30);
  EXPECT_TRUE(log.isEmpty());
}

// The total gets thousands separators; a negative position leaves the label as it was.
TEST_F(Screens, PositionIsShownWithThousandsSeparators) {
  rows = 1034;
  ShowListPosition(12);
  EXPECT_EQ(host_.positionLabel, "12/1,034");
  ShowListPosition(-1);
  EXPECT_EQ(host_.positionLabel, "12/1,034");
}

// Entering a document screen from the list loads aax, lights its indicator and disables its own
// menu entry. Moving on to another document screen loads nothing.
TEST_F(Screens, DocumentScreenFromTheListLoadsTheSelectedFile) {
  Show("aas");
  RunCommand("aam");
  EXPECT_EQ(log, QStringList{"load aax"});
  EXPECT_EQ(host_.shown, "aam");
  EXPECT_TRUE(host_.indicators.value("aam"));
  EXPECT_FALSE(host_.enabled.value("mnu_aam"));

  log.clear();
  RunCommand("aar");  // between document screens nothing is reloaded
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(host_.shown, "aar");
}

// A failed load from the list keeps the list shown and, unlike the move case below, shows no box.
TEST_F(Screens, UnreadableFileFromTheListLeavesTheListShown) {
  failLoad << "aax";
  Show("aas");
  RunCommand("aaf");
  EXPECT_EQ(host_.shown, "aas");
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

// A failed load during a move shows the file error box and falls back to aas.
TEST_F(Screens, UnreadableFileWhileMovingOnADocumentScreenGoesBackToTheList) {
  failLoad << "aax";
  selected = 4;
  Show("aao");
  RunCommand("m03");
  EXPECT_EQ(answers_.Last().title, "■ ファイルエラー ■");
  EXPECT_EQ(answers_.Last().text,
            "ファイルエラーのため移動できません。\r安全のために「一覧選択」画面に移ります。\r\r"
            "その後「最新の情報に更新」機能を実行するか、必要ならば一度『ルクサン 5.0』を終了して"
            "再起動してください。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  EXPECT_EQ(host_.shown, "aas");
}

// Cancel keeps aar shown. Yes saves as doc and shows aas without loading anything.
TEST_F(Screens, ListScreenAsksToSaveButDoesNotReload) {
  App().DocModified = true;
  Show("aar");
  answers_.Answer(MsgAnswer::Cancel);
  RunCommand("aas");
  EXPECT_EQ(host_.shown, "aar");
  answers_.Answer(MsgAnswer::Yes);
  RunCommand("aas");
  EXPECT_EQ(host_.shown, "aas");
  EXPECT_EQ(log, QStringList{"save doc"});
}

// With no rows, the list loader shows a box and runs the registered fil command once with sub new,
// then hides the list sheet. The group name in the box has its trailing ordinary and full-width
// spaces trimmed, while the group label keeps them.
TEST_F(Screens, EmptyGroupGetsOneNewDocumentFile) {
  QStringList ran;
  RegisterCommand("fil", [&](const QString& sub) { ran << sub; });
  rows = 0;
  App().GroupNames = QStringList{"", "営業部\u3000 "};
  ASSERT_TRUE(LoadList());
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル新規作成 ■");
  EXPECT_EQ(answers_.Last().text,
            "現在のグループ（「営業部」）に書類ファイルが登録されていませんので、"
            "書類ファイルを一つ新規作成します。");
  EXPECT_EQ(ran, QStringList{"new"});
  EXPECT_FALSE(host_.listSheetVisible);
  EXPECT_EQ(host_.groupLabel, "営業部\u3000 ");
}

// A failed aas load shows the forced-end box, ends the program and hides the list sheet.
TEST_F(Screens, UnreadableListEndsTheProgram) {
  failLoad << "aas";
  EXPECT_FALSE(LoadList());
  EXPECT_EQ(answers_.Last().title, "■ 強制終了 ■");
  EXPECT_EQ(answers_.Last().text,
            "ファイルの安全のために、一度 『ルクサン 5.0』 を強制終了します。\r\r"
            "少し時間をおいてから 『ルクサン 5.0』 を再起動してください。");
  EXPECT_TRUE(host_.ended);
  EXPECT_FALSE(host_.listSheetVisible);
}

// No leaves the log empty. Yes reloads the list, then dt1, then db1, and the program keeps
// running.
TEST_F(Screens, RefreshAnsweredNoChangesNothing) {
  answers_.Answer(MsgAnswer::No);
  RunCommand("upd");
  EXPECT_EQ(answers_.Last().title, "■ 最新の情報に更新 ■");
  EXPECT_EQ(answers_.Last().text,
            "書類ファイルに加えて、設定関係も最新の情報に更新します。\r\rよろしいですか？");
  EXPECT_TRUE(log.isEmpty());

  answers_.Answer(MsgAnswer::Yes);
  RunCommand("upd");
  EXPECT_EQ(log, (QStringList{"load aas", "load dt1", "load db1"}));
  EXPECT_FALSE(host_.ended);
}

// Save clears the mark only when SaveData succeeds, and it shows a busy text while saving.
TEST_F(Screens, SaveClearsTheMarkOnlyWhenTheSaveWorked) {
  App().DocModified = true;
  failSave << "doc";
  RunCommand("sve");
  EXPECT_TRUE(App().DocModified);
  failSave.clear();
  RunCommand("sve");
  EXPECT_FALSE(App().DocModified);
  EXPECT_EQ(feedback_.busyTexts.first(), "しばらくお待ちください…");
}

// With empty hooks, save shows a not-ready box and keeps the mark, and the jump and mailer
// commands each show a box under their own title.
TEST_F(Screens, WithoutTheDocumentSubsystemSaveAndMovesSayTheyAreNotReady) {
  Hooks() = ShellHooks();
  App().DocModified = true;
  RunCommand("sve");
  EXPECT_EQ(answers_.Last().title, "■ 保存 ■");
  EXPECT_EQ(answers_.Last().text, "この機能は準備中です。");
  EXPECT_TRUE(App().DocModified);
  RunCommand("m12");
  EXPECT_EQ(answers_.Last().title, "■ 後の書類にジャンプ移動 ■");
  RunCommand("mal");
  EXPECT_EQ(answers_.Last().title, "■ メーラ起動 ■");
}

// Help looks up the page for the shown screen: the page for aao exists and is shown, while for aaf
// it is missing and a box names the expected file.
TEST_F(Screens, HelpOpensThePageOfTheShownScreen) {
  QDir().mkpath(ProgramFile("help"));
  Touch(ProgramFile("help/lks5aao.htm"));
  Show("aao");
  RunCommand("hlp");
  EXPECT_EQ(host_.calls, QStringList{"Help " + ProgramFile("help/lks5aao.htm")});
  Show("aaf");
  RunCommand("hlp");
  EXPECT_EQ(answers_.Last().title, "■ ヘルプ ■");
  EXPECT_EQ(answers_.Last().text, "ヘルプのページ「lks5aaf.htm」が見つかりません。");
}

// The details text lists the limits set by InitLimitsAndTables with thousands separators and the
// product ③ = 50 × 1,200 = 60,000. It then gives the OS text from the app state and the detailed
// version number. The stamp pads each date and time field to two digits.
TEST(VersionInfo, DetailsListTheLimitsAndTheDetailedVersion) {
  InitLimitsAndTables();
  App().SupportedOsText = "日本語 Linux";
  EXPECT_EQ(VersionDetailsText(),
            "　　　　　　　　　　　　　　①最大グループ数：50\r"
            "　　　　　　　　　　　②最大１グループ保存数：1,200\r"
            "　　　　　　　　　　　③最大保存数（①×②）：60,000\r"
            "　　　　　　　　　　　　　　　④最大明細行数：500\r"
            "　　　　　　　⑤最大カテゴリ数（商品マスタ）：10\r"
            "　　⑥最大マスタ登録数（各個別／カテゴリ別）：50,000\r"
            "　　　　　　　　　　　　　　⑦最大自社名等数：10\r"
            "　　　　　　　　　　　　　　⑧最大印刷書式数：8\r"
            "　　　　　　　　　　　　　　　　⑨最大ロゴ数：6\r"
            "　　　　　　　　　　　　　　　⑩明細１頁行数：10～25\r"
            "\r　稼動対象ＯＳ：日本語 Linux\r"
            "\r◆『ルクサン』詳細バージョン番号：[5.0.2.1]◆\r");
  EXPECT_EQ(VersionStampText(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))),
            "5.0.2.1（2024/03/05 09:07:02）");
}

// Default names use full-width digits, and GroupName falls back to the default name when
// GroupNames is empty.
TEST(AppStateNames, DefaultGroupNames) {
  EXPECT_EQ(DefaultGroupName(1), "＜グループ－１＞");
  EXPECT_EQ(DefaultGroupName(50), "＜グループ－５０＞");
  App().GroupNames.clear();
  EXPECT_EQ(GroupName(12), "＜グループ－１２＞");
}

}  // namespace
