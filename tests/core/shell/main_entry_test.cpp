/*
 * Exercises the start-up path that reads or creates the settings files, the common database and
 * the group data files, and the main-window entry, save question and close built on it. The
 * DataFiles fixture swaps each data hook for a recorder that appends to log and, for saves and
 * creations, touches real files, so the existence checks in the code under test see them. The
 * queues failLoad, failSave, failCreate, retryAnswers and mastersResults script failures and user
 * answers. Tests then compare the log, the recorded host calls, the message boxes and the status
 * texts.
 */
#include "core/shell/main_entry.h"
#include "core/shell/screens.h"
#include "core/shell/settings_registry.h"
#include "core/shell/startup.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;

namespace {

// Every data procedure as a recorder over real files: creating a data file
// makes an empty file, saving a settings file writes one.
class DataFiles : public ShellFixture {
 protected:
  // Installs recorders for the data hooks. A test that skips this call leaves the hooks empty, and
  // the code under test then reports each step as not ready.
  void InstallDataHooks() {
    ShellHooks& h = Hooks();
    h.ApplyDefaults = [this] { log << "defaults"; };

    // Succeeds unless the kind is queued in failLoad, so one test can make just the dt2 read fail.
    h.LoadData = [this](const QString& kind) {
      log << "load " + kind;
      return !failLoad.contains(kind);
    };
    h.SaveData = [this](const QString& kind) {
      log << "save " + kind;
      // A settings save is what first puts the file on disk: dt1 goes to the data folder and dt2
      // to the program folder, the same places CreateAll uses. The file is touched before the
      // failure check, so a failed save still leaves it behind.
      if (kind == "dt1") Touch(App().DataFolder + "lks50x.dt1");
      if (kind == "dt2") Touch(ProgramFile("lks50x.dt2"));
      return !failSave.contains(kind);
    };
    // Each index queued in failCreate fails one attempt and is then consumed, so queuing 0 twice
    // fails the first two tries of file 0 and lets a third succeed.
    h.CreateDataFile = [this](int i, const std::function<bool()>& fill) {
      log << QStringLiteral("create %1").arg(i);
      if (failCreate.contains(i)) {
        failCreate.removeOne(i);
        return false;
      }
      // The file takes its name only when its first records are written.
      if (fill && !fill()) return false;
      // A failing fill returns before this point, so breaking the db1 save or the masters leaves
      // file 0 absent afterwards.
      Touch(App().DataFilePaths[i]);
      return true;
    };
    // Each question consumes one scripted answer, and an empty queue answers No, so tests script
    // only the Yes answers that come before the final give-up.
    h.FileErrorRetry = [this](const QString& word) {
      log << "retry? " + word;
      return retryAnswers.isEmpty() ? false : retryAnswers.takeFirst();
    };
    // Results are consumed front first, and an empty queue means success, so the first-run test
    // needs no script.
    h.WriteInitialMasters = [this] {
      log << "masters";
      return mastersResults.isEmpty() ? true : mastersResults.takeFirst();
    };
  }
  // Lays down every file an earlier run would leave, so OpenDataFiles takes its load path instead
  // of creating.
  void CreateAll() {
    Touch(App().DataFolder + "lks50x.dt1");
    Touch(ProgramFile("lks50x.dt2"));
    for (const QString& p : App().DataFilePaths) Touch(p);
  }
  // Creation attempts, retries included, in the order they were made.
  QStringList Creates() const { return log.filter("create "); }

  // Ordered trace of hook calls, which tests compare whole, by prefix or by filter.
  QStringList log;
  QStringList failLoad, failSave;
  QList<int> failCreate;
  QList<bool> retryAnswers, mastersResults;
  // Receives the names of the steps skipped because their hooks are empty.
  QStringList notReady;
};

// With no files present, the two settings saves come first. File 0 is then created, with its fill
// saving db1 and writing the masters, followed by files 1 to 50. The 51 status texts are 50
// progress lines counting 1/50 to 50/50 and a last one that puts back the text passed in.
TEST_F(DataFiles, FirstRunCreatesSettingsCommonDbAndFiftyGroupFilesCountingThem) {
  InstallDataHooks();
  ASSERT_TRUE(OpenDataFiles("稼働中", &notReady));
  EXPECT_TRUE(notReady.isEmpty());
  ASSERT_GE(log.size(), 6);
  EXPECT_EQ(log.mid(0, 6),
            (QStringList{"save dt1", "save dt2", "create 0", "save db1", "masters", "create 1"}));
  EXPECT_EQ(Creates().size(), 51);
  EXPECT_EQ(log.last(), "create 50");
  ASSERT_EQ(feedback_.statusTexts.size(), 51);
  EXPECT_EQ(feedback_.statusTexts.first(), "必要なファイルを作成中です・・・（1/50）");
  EXPECT_EQ(feedback_.statusTexts[49], "必要なファイルを作成中です・・・（50/50）");
  EXPECT_EQ(feedback_.statusTexts.last(), "稼働中");
  for (const QString& p : App().DataFilePaths) EXPECT_TRUE(QFile::exists(p));
}

// Everything exists, so only the three loads run and the status line is left alone.
TEST_F(DataFiles, LaterRunReadsWhatExistsAndCreatesNothing) {
  CreateAll();
  InstallDataHooks();
  ASSERT_TRUE(OpenDataFiles("稼働中", &notReady));
  EXPECT_EQ(log, (QStringList{"load dt1", "load dt2", "load db1"}));
  EXPECT_TRUE(feedback_.statusTexts.isEmpty());
}

// The dt2 load fails and db1 is never read: each step runs only after the one before it succeeded.
TEST_F(DataFiles, FailedReadOfASettingsFileEndsTheSequence) {
  CreateAll();
  InstallDataHooks();
  failLoad << "dt2";
  EXPECT_FALSE(OpenDataFiles("", &notReady));
  EXPECT_EQ(log, (QStringList{"load dt1", "load dt2"}));
}

// The db1 save inside file 0's fill fails, so the open fails, file 0 is absent and a single
// creation attempt is recorded.
TEST_F(DataFiles, NewCommonDbIsRemovedAgainWhenItsContentCannotBeWritten) {
  InstallDataHooks();
  failSave << "db1";
  EXPECT_FALSE(OpenDataFiles("", &notReady));
  EXPECT_FALSE(QFile::exists(App().DataFilePaths[0]));
  EXPECT_TRUE(Creates() == QStringList{"create 0"});
}

// The masters fail twice and the two scripted Yes answers retry them, so the third write succeeds
// and two retry questions are logged with the same word.
TEST_F(DataFiles, InitialMastersAreRetriedWhileTheUserAsks) {
  InstallDataHooks();
  mastersResults << false << false << true;
  retryAnswers << true << true;
  ASSERT_TRUE(OpenDataFiles("", &notReady));
  EXPECT_EQ(log.filter("retry?"), (QStringList{"retry? 処理", "retry? 処理"}));
  EXPECT_TRUE(QFile::exists(App().DataFilePaths[0]));

  // Removing file 0 makes the next open create it again; one masters failure with an empty answer
  // queue means No, so the open fails and no file 0 remains.
  QFile::remove(App().DataFilePaths[0]);
  log.clear();
  mastersResults << false;  // and the user gives up
  EXPECT_FALSE(OpenDataFiles("", &notReady));
  EXPECT_FALSE(QFile::exists(App().DataFilePaths[0]));
}

// Creating file 0 fails twice: the one Yes retries it, then the empty queue answers No. log.mid(2)
// skips the two settings saves.
TEST_F(DataFiles, FailedCreationOfCommonDbIsRetriedUntilTheUserGivesUp) {
  InstallDataHooks();
  failCreate << 0 << 0;
  retryAnswers << true;  // then No
  EXPECT_FALSE(OpenDataFiles("", &notReady));
  EXPECT_EQ(log.mid(2), (QStringList{"create 0", "retry? 稼動", "create 0", "retry? 稼動"}));
}

// File 3 fails once and the Yes answer retries it, so its create appears twice and the run still
// succeeds.
TEST_F(DataFiles, FailedGroupFileIsTestedAgainOnRetryAndGivingUpFails) {
  InstallDataHooks();
  failCreate << 3;
  retryAnswers << true;
  ASSERT_TRUE(OpenDataFiles("", &notReady));
  EXPECT_EQ(Creates().count("create 3"), 2);

  // Removing files 4 to 50 makes the next open create them while 0 to 3 exist. File 4 fails, the
  // empty queue answers No, and the run stops with the retry question last, before file 5 is made.
  for (int i = 4; i <= 50; ++i) QFile::remove(App().DataFilePaths[i]);
  log.clear();
  failCreate << 4;
  EXPECT_FALSE(OpenDataFiles("", &notReady));
  EXPECT_EQ(log.last(), "retry? 稼動");
  EXPECT_FALSE(QFile::exists(App().DataFilePaths[5]));
}

// With no hooks installed, OpenDataFiles still succeeds but names each step in notReady and
// creates nothing.
TEST_F(DataFiles, WithoutTheDataSubsystemsEveryStepIsReportedNotDone) {
  ASSERT_TRUE(OpenDataFiles("", &notReady));
  EXPECT_EQ(notReady, (QStringList{"初期設定ファイル（lks50x.dt1）の読込と作成",
                                   "画面設定ファイル（lks50x.dt2）の読込と作成",
                                   "共通データベースファイル（lks50x00.mdb）の読込と作成",
                                   "グループ別データベースファイル（lks50x01.mdb～lks50x50.mdb）の作成"}));
  EXPECT_FALSE(QFile::exists(App().DataFilePaths[0]));
}

// Mode 1 with no hooks shows a single notice that lists the skipped steps, the defaults step
// included. Start-up still disables the initial menu, loads the main window, shows aas and shows
// the window, with group 1's label and the wait cursor ending off.
TEST_F(DataFiles, StartingTellsWhatIsNotReadyAndOpensTheListScreen) {
  RegisterShellCommands();
  ASSERT_TRUE(EnterMainWindow(1));
  EXPECT_EQ(feedback_.statusTexts.first(), "『ルクサン 5.0』を稼働中です。しばらくお待ちください…");
  EXPECT_TRUE(feedback_.lastBusy);
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 準備中 ■");
  EXPECT_EQ(answers_.Last().text,
            "次の処理は、現在準備中のため行われませんでした。\r"
            "\r・設定の初期値の設定"
            "\r・初期設定ファイル（lks50x.dt1）の読込と作成"
            "\r・画面設定ファイル（lks50x.dt2）の読込と作成"
            "\r・共通データベースファイル（lks50x00.mdb）の読込と作成"
            "\r・グループ別データベースファイル（lks50x01.mdb～lks50x50.mdb）の作成"
            "\r\r該当するデータは読み書きされないまま稼動します。");
  EXPECT_EQ(host_.calls, (QStringList{"MenuEnabled 0", "LoadMainWindow", "ShowScreen aas",
                                      "ShowMainWindow"}));
  EXPECT_EQ(host_.groupLabel, "＜グループ－１＞");
  EXPECT_FALSE(host_.waitCursor);
  EXPECT_FALSE(host_.ended);
}

// With every hook in place, the defaults are applied first, the list is loaded as kind aas, and no
// notice appears.
TEST_F(DataFiles, StartingWithEverySubsystemShowsNoNotice) {
  InstallDataHooks();
  RegisterShellCommands();
  ASSERT_TRUE(EnterMainWindow(1));
  EXPECT_TRUE(answers_.boxes.isEmpty());
  EXPECT_EQ(log.first(), "defaults");
  EXPECT_TRUE(log.contains("load aas"));
}

// A failed db1 read makes EnterMainWindow fail and end the program before the main window is
// loaded.
TEST_F(DataFiles, FailureOpeningTheFilesEndsTheProgram) {
  CreateAll();
  InstallDataHooks();
  failLoad << "db1";
  EXPECT_FALSE(EnterMainWindow(1));
  EXPECT_TRUE(host_.ended);
  EXPECT_FALSE(host_.calls.contains("LoadMainWindow"));
}

// Mode 2 shows its own status text and runs the conversion directly after db1 is loaded, as the
// adjacent log indexes check.
TEST_F(DataFiles, ConversionModeShowsItsTextAndConverts) {
  CreateAll();
  InstallDataHooks();
  RegisterShellCommands();
  Hooks().ConvertEarlierData = [this] { log << "convert"; return true; };
  ASSERT_TRUE(EnterMainWindow(2));
  EXPECT_EQ(feedback_.statusTexts.first(), "コンバージョン処理中です。しばらくお待ちください…");
  EXPECT_EQ(log.indexOf("convert"), log.indexOf("load db1") + 1);
}

// The office's data folder on a share whose mount point is there but empty
// (not connected yet): 稼動 asks before it makes a single file there, and No
// makes none, there or anywhere else. The program's own folder, where the
// first start keeps its data, is not asked about (see the first run above).
TEST_F(DataFiles, DataFilesAreMadeInAnEmptyDataFolderOnlyWhenTheUserSaysSo) {
  test::TempFolder share;
  // Storing net points the data folder at the empty temporary folder, which is why CheckCommonDb
  // reports Missing.
  RegistrySet("net", share.Path());
  InstallDataHooks();
  RegisterShellCommands();
  ASSERT_TRUE(StartApplication());
  EXPECT_EQ(CheckCommonDb(), CommonDbState::Missing);

  // No is answered to a warning whose default is also No. The program ends, only the defaults ran,
  // and neither folder gains a file, hidden ones included.
  answers_.Answer(MsgAnswer::No);
  RunInitialMenuButton("stt");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ データファイル作成 ■");
  EXPECT_EQ(answers_.Last().text,
            "ネットワークパス「" + share.Path() +
                "」には、『ルクサン 5.0』 のデータファイルがありません。\r"
                "（ネットワークドライブやメディアが接続されていない場合は、［いいえ］を選択し、"
                "接続を確認してから再起動してください）\r\r"
                "このフォルダに新しいデータファイルを作成して稼動します。\r"
                "よろしいですか？\r"
                "（［いいえ］を選択すると、データファイルを作成せずに 『ルクサン 5.0』 を終了します）");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(answers_.Last().defaultAnswer, MsgAnswer::No);
  EXPECT_TRUE(host_.ended);
  EXPECT_FALSE(host_.calls.contains("LoadMainWindow"));
  EXPECT_EQ(log, QStringList{"defaults"});
  EXPECT_TRUE(QDir(share.Path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(QDir(program_.Path()).entryList({"lks50x*"}, QDir::Files).isEmpty());

  // Yes: the new data files are made in that folder.
  host_.ended = false;
  log.clear();
  // Yes raises the box count to two and puts every data file path under the share, each one
  // existing.
  answers_.Answer(MsgAnswer::Yes);
  RunInitialMenuButton("stt");
  EXPECT_EQ(answers_.boxes.size(), 2);
  EXPECT_FALSE(host_.ended);
  EXPECT_TRUE(QFile::exists(share.File("lks50x.dt1")));
  for (const QString& p : App().DataFilePaths) EXPECT_TRUE(p.startsWith(share.Path()) && QFile::exists(p)) << p.toStdString();

  // Once the folder holds its data nothing more is asked.
  log.clear();
  // A third start finds the files, so no further box appears and no file is created.
  RunInitialMenuButton("stt");
  EXPECT_EQ(answers_.boxes.size(), 2);
  EXPECT_TRUE(Creates().isEmpty());
}

// Mode 0 ends the program before any status text or window load.
TEST_F(DataFiles, ModeZeroEndsAtOnce) {
  EXPECT_FALSE(EnterMainWindow(0));
  EXPECT_TRUE(host_.ended);
  EXPECT_TRUE(feedback_.statusTexts.isEmpty());
  EXPECT_FALSE(host_.calls.contains("LoadMainWindow"));
}

// Each test here starts with the data hooks installed and the document marked modified, so the
// save question appears unless a test clears the mark.
class SaveQuestion : public DataFiles {
 protected:
  SaveQuestion() {
    InstallDataHooks();
    App().DocModified = true;
  }
};

// With nothing modified, only the pending edit is committed and no question appears.
TEST_F(SaveQuestion, UnchangedDocumentProceedsWithoutAsking) {
  App().DocModified = false;
  EXPECT_TRUE(ConfirmSaveIfModified(true));
  EXPECT_TRUE(answers_.boxes.isEmpty());
  EXPECT_EQ(host_.calls, QStringList{"CommitEdit"});
}

// Yes saves with kind doc, sets a busy text and clears it afterwards, and clears the modified
// mark.
TEST_F(SaveQuestion, YesSavesAndProceeds) {
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(ConfirmSaveIfModified(false));
  EXPECT_EQ(answers_.Last().title, "■ 保存 ■");
  EXPECT_EQ(answers_.Last().text, "保存されていません。\r保存しますか？");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Question);
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(log, QStringList{"save doc"});
  EXPECT_EQ(feedback_.busyTexts, (QStringList{"しばらくお待ちください…", ""}));
  EXPECT_FALSE(App().DocModified);
}

// A failed save returns false, so the caller stays put, and the mark survives.
TEST_F(SaveQuestion, FailedSaveKeepsTheChangesAndTheDocument) {
  failSave << "doc";
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_FALSE(ConfirmSaveIfModified(true));
  EXPECT_TRUE(App().DocModified);
}

// No lets the caller proceed either way. The argument decides whether the mark is cleared: false
// keeps it and true clears it, and nothing is saved in either case.
TEST_F(SaveQuestion, NoClearsTheMarkOnlyWhenAsked) {
  answers_.Answer(MsgAnswer::No);
  EXPECT_TRUE(ConfirmSaveIfModified(false));
  EXPECT_TRUE(App().DocModified);
  answers_.Answer(MsgAnswer::No);
  EXPECT_TRUE(ConfirmSaveIfModified(true));
  EXPECT_FALSE(App().DocModified);
  EXPECT_TRUE(log.isEmpty());
}

// Cancel refuses the close after committing the edit and restores the focus. The stored group
// stays 4 even though the current group is 9.
TEST_F(SaveQuestion, CancelKeepsTheWindowOpenWithTheFocusWhereItWas) {
  RegistrySet("grp", "4");
  App().CurrentGroup = 9;
  answers_.Answer(MsgAnswer::Cancel);
  EXPECT_FALSE(RequestCloseMainWindow());
  EXPECT_TRUE(App().DocModified);
  EXPECT_EQ(host_.calls, (QStringList{"CommitEdit", "RestoreFocus"}));
  EXPECT_EQ(RegistryGet("grp"), "4");
}

// A close that goes ahead stores group 9, then the column widths, then dt2, and then saves the
// placement and ends the program, in that order.
TEST_F(SaveQuestion, ClosingStoresTheGroupScreenSettingsAndPlacement) {
  App().DocModified = false;
  App().CurrentGroup = 9;
  Hooks().StoreColumnWidths = [this] { log << "widths"; };
  EXPECT_TRUE(RequestCloseMainWindow());
  EXPECT_EQ(RegistryGet("grp"), "9");
  EXPECT_EQ(log, (QStringList{"widths", "save dt2"}));
  EXPECT_EQ(host_.calls, (QStringList{"CommitEdit", "SavePlacement", "EndProgram"}));
  EXPECT_EQ(feedback_.busyTexts, (QStringList{"しばらくお待ちください…", ""}));
}

}  // namespace
