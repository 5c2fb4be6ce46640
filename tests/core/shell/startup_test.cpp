/*
 * Drives the start sequence and the initial menu through the fixture. Settings keys are set first,
 * and scripted answers are given to the boxes and folder dialogs in the order the code asks for
 * them. Results are then read from the global state, the settings, the files in the temporary
 * folders and the recording host. Each test therefore lists its answers in the order its boxes
 * appear.
 */
#include <QFileInfo>
#include <QLockFile>

#include "core/shell/os_check.h"
#include "core/shell/settings_registry.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;
using lks::test::TempFolder;

namespace {

const QString kTitle = QStringLiteral("『ルクサン 5.0』");

class Startup : public ShellFixture {};

TEST_F(Startup, StoredGroupOutsideOneToFiftyOrNotANumberReadsAsOne) {
  const struct { const char* stored; int group; } cases[] = {
      {"", 1}, {"0", 1}, {"51", 1}, {"abc", 1}, {"-3", 1}, {"7", 7}, {"50", 50}, {" 12 ", 12}};
  for (const auto& c : cases) {
    RegistrySet("grp", c.stored);
    EXPECT_EQ(ReadCurrentGroup(), c.group) << c.stored;
  }
}

TEST_F(Startup, EmptyNetMakesTheProgramFolderTheDataFolderAndIsWrittenBack) {
  RegistrySet("net", "");
  ASSERT_TRUE(ResolveDataFolder());
  EXPECT_EQ(App().DataFolder, program_.Path());
  // The program folder is written back with its trailing separator, and no box is shown.
  EXPECT_EQ(RegistryGet("net"), program_.Path());
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(Startup, StoredNetGetsItsSeparator) {
  TempFolder data;
  // Stored without its trailing separator; the separator is added both in the state and in the
  // stored key.
  RegistrySet("net", StripSlash(data.Path()));
  ASSERT_TRUE(ResolveDataFolder());
  EXPECT_EQ(App().DataFolder, data.Path());
  EXPECT_EQ(RegistryGet("net"), data.Path());
}

// A data folder that cannot be listed (a share not connected yet): giving up
// the retry leaves "net" as it was and ends, so that no data are ever made
// in the program's folder instead; or the user chooses another folder.
TEST_F(Startup, UnlistableDataFolderKeepsNetAndEndsUnlessTheUserChoosesAnother) {
  RegistrySet("net", "/no/such/folder/");
  answers_.Answer(MsgAnswer::Yes);  // retry once
  answers_.Answer(MsgAnswer::No);   // then give up
  answers_.Answer(MsgAnswer::No);   // and keep the setting
  EXPECT_FALSE(StartApplication());
  // Three boxes appear: the error box twice (one retry, then giving up), then the network setting
  // box, whose No ends the start without touching "net".
  ASSERT_EQ(answers_.boxes.size(), 3);
  EXPECT_EQ(answers_.boxes[0].title, "■ エラー ■");
  EXPECT_TRUE(answers_.boxes[0].text.contains("パスが見つかりません。\r/no/such/folder"));
  EXPECT_EQ(answers_.boxes[1].title, "■ エラー ■");
  EXPECT_EQ(answers_.boxes[2].title, "■ ネットワーク設定 ■");
  EXPECT_EQ(answers_.boxes[2].text,
            "ネットワークパス「/no/such/folder/」のフォルダが見つからないか、使用できません。\r"
            "（ネットワークドライブやメディアが接続されていない可能性があります）\r\r"
            "ネットワークパスを変更しますか？\r"
            "（［いいえ］を選択すると、ネットワークパスを変更せずに 『ルクサン 5.0』 を終了します。"
            "接続を確認してから 『ルクサン 5.0』 を再起動させてください）");
  EXPECT_EQ(answers_.boxes[2].icon, MsgIcon::Warning);
  EXPECT_EQ(answers_.boxes[2].defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(RegistryGet("net"), "/no/such/folder/");
  // The initial menu is never shown when the start ends.
  EXPECT_TRUE(host_.calls.isEmpty());
  // Released so that the second start below is not refused as a second instance.
  ReleaseSingleInstance();

  // The next start: the user chooses the folder the data are in.
  TempFolder data;
  answers_.boxes.clear();
  // No to the retry, Yes to changing the path, then the folder dialog returns the folder without
  // its separator.
  answers_.Answer(MsgAnswer::No);
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder(StripSlash(data.Path()));
  EXPECT_TRUE(StartApplication());
  // Only two boxes this time, since no retry comes in between.
  EXPECT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(App().DataFolder, data.Path());
  EXPECT_EQ(RegistryGet("net"), data.Path());
  EXPECT_EQ(App().DataFilePaths[0], data.File("lks50x00.mdb"));
  EXPECT_EQ(host_.calls, QStringList{"ShowInitialMenu"});
}

TEST_F(Startup, PostalFileIsTheLastZipFileInAscendingOrder) {
  EXPECT_EQ(FindPostalDb(), QString());
  // Only names of the form zip plus two characters ending in .mde count. Of those, the last in
  // ascending order wins, so zip21 beats zip20.
  Touch(ProgramFile("zip20.mde"));
  Touch(ProgramFile("zip21.mde"));
  Touch(ProgramFile("zip9.mde"));     // not two characters
  Touch(ProgramFile("zip22.mdb"));    // not .mde
  EXPECT_EQ(FindPostalDb(), ProgramFile("zip21.mde"));
}

TEST_F(Startup, TempFilesOfTheProgramFolderAreRemoved) {
  Touch(ProgramFile("a.tmp"));
  Touch(ProgramFile("lks50x.dt2"));
  // Only .tmp files are removed; other files in the program folder stay.
  CleanTempFiles();
  EXPECT_FALSE(QFile::exists(ProgramFile("a.tmp")));
  EXPECT_TRUE(QFile::exists(ProgramFile("lks50x.dt2")));
}

TEST_F(Startup, StartPreparesTheStateAndShowsTheInitialMenu) {
  RegistrySet("grp", "7");
  Touch(ProgramFile("zip21.mde"));
  Touch(ProgramFile("old.tmp"));
  App().DocModified = true;
  // The faked system version decides IsOldOs by comparison with the old threshold of the supported
  // range.
  env_.SetOsVersion(5.1);

  ASSERT_TRUE(StartApplication());
  const AppState& a = App();
  EXPECT_EQ(host_.calls, QStringList{"ShowInitialMenu"});
  EXPECT_EQ(a.DataFolder, program_.Path());
  EXPECT_EQ(RegistryGet("app"), program_.Path());
  EXPECT_EQ(a.CurrentGroup, 7);
  // One path for each index from 0 to 50, each built from the data folder and a two-digit number.
  ASSERT_EQ(a.DataFilePaths.size(), 51);
  EXPECT_EQ(a.DataFilePaths[0], program_.Path() + "lks50x00.mdb");
  EXPECT_TRUE(a.DataFilePaths[7].endsWith("lks50x07.mdb"));
  EXPECT_TRUE(a.DataFilePaths[50].endsWith("lks50x50.mdb"));
  EXPECT_EQ(a.PostalDbPath, ProgramFile("zip21.mde"));
  // StartApplication clears DocModified even though it was set beforehand.
  EXPECT_FALSE(a.DocModified);
  EXPECT_FALSE(QFile::exists(ProgramFile("old.tmp")));
  EXPECT_EQ(a.IsOldOs, SupportedOsRange().oldBelow > 5.1);
}

TEST_F(Startup, SecondInstanceIsRefusedAndLeavesTheFirstOnesFilesAlone) {
  QLockFile first(ProgramFile("lks50.lck"));
  ASSERT_TRUE(first.tryLock(0));
  Touch(ProgramFile("working.tmp"));

  // The start is refused before any cleaning, so the running instance's temp file survives.
  EXPECT_FALSE(StartApplication());
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 『ルクサン 5.0』 複数稼動 ■");
  EXPECT_EQ(answers_.Last().text, "『ルクサン 5.0』 はすでに稼動しています。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  EXPECT_TRUE(host_.calls.isEmpty());
  EXPECT_TRUE(QFile::exists(ProgramFile("working.tmp")));
}

TEST_F(Startup, LockLeftByAProcessThatIsGoneDoesNotBlock) {
  // A lock file written by hand, with no process holding it, must not block the start and must
  // show no box.
  QFile stale(ProgramFile("lks50.lck"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("2147483000\nlks50\n\n");
  stale.close();
  EXPECT_TRUE(CheckSingleInstance(kTitle));
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(Startup, CommonDbDecidesTheMaintenanceButtons) {
  // CheckCommonDb looks for the file at DataFilePaths[0] and tells the host whether the
  // maintenance buttons are enabled.
  EXPECT_EQ(CheckCommonDb(), CommonDbState::Missing);
  EXPECT_FALSE(host_.commonDbEnabled);
  Touch(App().DataFilePaths[0]);
  EXPECT_EQ(CheckCommonDb(), CommonDbState::Present);
  EXPECT_TRUE(host_.commonDbEnabled);
}

TEST_F(Startup, ForcedResetOkLetsTheUserChooseTheNewDataFolder) {
  TempFolder data, chosen;
  App().DataFolder = data.Path();
  RegistrySet("net", data.Path());
  RebuildDataFilePaths();
  // OK, then a folder without its separator: the folder dialog opens once, the separator is added
  // and the file paths are rebuilt.
  answers_.Answer(MsgAnswer::Ok);
  answers_.AnswerFolder(StripSlash(chosen.Path()));
  EXPECT_TRUE(ForceDataFolderReset());
  EXPECT_EQ(answers_.Last().title, "■ ネットワークパス強制変更 ■");
  EXPECT_EQ(answers_.Last().text,
            "ファイルエラーのため、ネットワークパスを変更します。\r"
            "変更先のフォルダを指定してください。\r"
            "（キャンセルを選択すると、ネットワークパスを変更せずにそのまま 『ルクサン 5.0』 を終了します）");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::OkCancel);
  EXPECT_EQ(answers_.dialogTitles.size(), 1);
  EXPECT_EQ(App().DataFolder, chosen.Path());
  EXPECT_EQ(RegistryGet("net"), chosen.Path());
  EXPECT_EQ(App().DataFilePaths[0], chosen.File("lks50x00.mdb"));
  EXPECT_FALSE(host_.ended);

  // OK without choosing a folder changes nothing and ends, as Cancel does:
  // never the program's folder in place of the office's data.
  answers_.Answer(MsgAnswer::Ok);
  // An empty folder answer counts as giving up.
  answers_.AnswerFolder(QString());
  EXPECT_FALSE(ForceDataFolderReset());
  EXPECT_TRUE(host_.ended);
  EXPECT_EQ(App().DataFolder, chosen.Path());
  EXPECT_EQ(RegistryGet("net"), chosen.Path());
}

TEST_F(Startup, ForcedResetCancelEndsTheProgram) {
  TempFolder data;
  App().DataFolder = data.Path();
  RegistrySet("net", data.Path());
  answers_.Answer(MsgAnswer::Cancel);
  // Cancel ends the program and leaves both the state and the setting as they were.
  EXPECT_FALSE(ForceDataFolderReset());
  EXPECT_TRUE(host_.ended);
  EXPECT_EQ(App().DataFolder, data.Path());
  EXPECT_EQ(RegistryGet("net"), data.Path());
}

TEST_F(Startup, FirstActivationEndsTheProgramOnAnUnsupportedSystem) {
  // One below the lowest supported version brings a warning box, and the program ends.
  env_.SetOsVersion(SupportedOsRange().lowest - 1.0);
  EXPECT_FALSE(InitialMenuFirstActivation());
  EXPECT_TRUE(host_.ended);
  EXPECT_EQ(answers_.Last().title, "■ 『ルクサン 5.0』警告 ■");
}

TEST_F(Startup, FirstActivationOnThisBuildsSupportedSystemShowsNoBox) {
  // Exactly the lowest version passes, so the lower bound is inclusive.
  env_.SetOsVersion(SupportedOsRange().lowest);
  EXPECT_TRUE(InitialMenuFirstActivation());
  EXPECT_TRUE(answers_.boxes.isEmpty());
  EXPECT_FALSE(host_.ended);
}

TEST_F(Startup, InitialMenuButtonsOfSubsystemsNotYetBuiltSaySo) {
  const struct { const char* key; const char* title; } cases[] = {
      {"grp", "■ グループ選択 ■"}, {"cnv", "■ コンバージョン ■"}, {"dbc", "■ ＤＢ最適化 ■"},
      {"bak", "■ 一括バックアップ ■"}, {"res", "■ 一括リストア ■"}};
  for (const auto& c : cases) {
    // The fixture registers no handlers or hooks, so each of these five keys shows an information
    // box saying the function is in preparation.
    RunInitialMenuButton(c.key);
    EXPECT_EQ(answers_.Last().title, c.title) << c.key;
    EXPECT_EQ(answers_.Last().text, "この機能は準備中です。") << c.key;
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Information) << c.key;
  }
  EXPECT_EQ(answers_.boxes.size(), 5);
}

TEST_F(Startup, InitialMenuButtonsReachTheirProcedures) {
  QStringList ran;
  RegisterCommand("grs", [&](const QString& sub) { ran << "grs/" + sub; });
  RegisterCommand("ver", [&](const QString& sub) { ran << "ver/" + sub; });
  Hooks().CompactDataFiles = [&](const QString& note) { ran << note; };
  Hooks().ChooseOldData = [&] { ran << "choose"; return false; };
  // grp runs the grs command with sub-key fst, ver runs ver with an empty sub-key, dbc passes a
  // warning note to CompactDataFiles, and cnv calls ChooseOldData.
  RunInitialMenuButton("grp");
  RunInitialMenuButton("ver");
  RunInitialMenuButton("dbc");
  RunInitialMenuButton("cnv");
  EXPECT_EQ(ran, (QStringList{"grs/fst", "ver/",
                              "（注意：他のＰＣ（パソコン）で『ルクサン 5.0』が使用されていないことを"
                              "確認してから実行してください）",
                              "choose"}));
  EXPECT_FALSE(host_.ended);  // cancelled conversion stays in the menu
}

TEST_F(Startup, NetworkSettingChangesTheFolderAndTestsCommonDbAgain) {
  TempFolder data;
  Touch(data.File("lks50x00.mdb"));
  // Yes to changing the path, then the folder is chosen; the common data file is checked once
  // more, now in the new folder.
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder(StripSlash(data.Path()));
  RunInitialMenuButton("net");
  EXPECT_EQ(App().DataFolder, data.Path());
  EXPECT_EQ(RegistryGet("net"), data.Path());
  EXPECT_EQ(App().DataFilePaths[0], data.File("lks50x00.mdb"));
  EXPECT_EQ(host_.commonDbChecks, 1);
  EXPECT_TRUE(host_.commonDbEnabled);
}

TEST_F(Startup, EndButtonEndsWithoutOpeningAnything) {
  RunInitialMenuButton("end");
  EXPECT_TRUE(host_.ended);
  EXPECT_FALSE(host_.calls.contains("LoadMainWindow"));
}

}  // namespace

namespace {

// A test environment without a folder of its own still never sends the
// program's files to the working directory (the source tree when a test
// binary is started from there).
TEST(TestEnvironment, AProgramFolderIsNeverTheWorkingDirectory) {
  const QString before = QDir::currentPath();
  QString folder;
  {
    // Made without a folder of its own. The program folder it reports must still be an existing
    // absolute folder other than the working directory, and it is removed when env is destroyed at
    // the end of the block.
    test::FakeEnvironment env;
    folder = ProgramFolderPath();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir::isAbsolutePath(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_NE(QDir(folder).canonicalPath(), QDir(before).canonicalPath());
  }
  EXPECT_FALSE(QFileInfo::exists(folder));  // removed with the environment
}

}  // namespace
