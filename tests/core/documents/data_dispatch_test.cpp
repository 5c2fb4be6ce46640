/*
 * Tests how each data kind's loader or saver is looked up by name, run, and retried after failure
 * through a file-error box with Yes/No buttons, rerunning while the answer is Yes. DispatchTest
 * registers recording procedures that fail a set number of times, so it checks order and retries
 * without touching files. DataSubsystemTest installs the real procedures over temporary data and
 * program folders, a fixed clock, recorded status feedback and scripted answers. Both fixtures
 * clear the procedure registry and reset the shared hooks and links around each test, so
 * registrations and changed memory never carry over between tests.
 */
#include "core/documents/data_dispatch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/documents/document_links.h"
#include "core/files/groups_table.h"
#include "core/masters/categories_table.h"
#include "core/masters/default_masters.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"
#include "core/shell/app_state.h"
#include "core/shell/main_entry.h"
#include "core/shell/shell_hooks.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "core/store/store_fixtures.h"
#include "support/fake_environment.h"
#include "support/fault_vfs.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

using namespace lks;

namespace {

// Every retry box in these tests is expected to carry this title, whether the load or the save
// failed.
const QString kFileErrorTitle = QStringLiteral("■ ファイルエラー ■");

// Loaders and savers that record their runs and fail as told.
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearDataProcedures(); }
  // Links() is reset as well because InstallDataSubsystem fills its StyleNames and
  // PrintSettingNames.
  void TearDown() override {
    ClearDataProcedures();
    Links() = DocumentLinks();
  }

  // A procedure for kind that fails its first `failures` runs.
  DataProcedure Recorder(const QString& name, int failures = 0) {
    // The lambda is mutable, so each copy keeps its own countdown; post-decrement makes the first
    // `failures` runs fail. With failures = 2, the checks are 2 <= 0 and 1 <= 0 (both false), then
    // 0 <= 0 (true).
    return [this, name, failures]() mutable {
      log << name;
      return failures-- <= 0;
    };
  }
  // Stand-ins for every stored kind, then the real sequences over them.
  void RecordStoredKinds() {
    // The real registrations come first, and then each single kind is replaced by a recorder. db1
    // and ini are not in the list, so their real sequences still run, now over the recorders.
    RegisterStoredDataKinds();
    for (const char* kind : {"dt1", "dt2", "grp", "cop", "ctg", "prs", "mas"}) {
      RegisterLoader(kind, Recorder(QStringLiteral("load ") + kind));
      RegisterSaver(kind, Recorder(QStringLiteral("save ") + kind));
    }
  }
  QStringList BoxTexts() const {
    QStringList texts;
    // Joining title and text lets one list comparison check both fields of every box, and the
    // number of boxes as well.
    for (const auto& box : answers.boxes) texts << box.title + "|" + box.text;
    return texts;
  }

  QStringList log;
  test::ScriptedAnswerer answers;
};

// Two failures and two Yes answers give three runs and two boxes, and the third run succeeds.
TEST_F(DispatchTest, AFailedLoadAsksTheReadRetryBoxAndRunsAgainWhileTheAnswerIsYes) {
  RegisterLoader("aax", Recorder("aax", 2));
  answers.Answer(MsgAnswer::Yes);
  answers.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(LoadData("aax"));
  EXPECT_EQ(log, (QStringList{"aax", "aax", "aax"}));
  ASSERT_EQ(answers.boxes.size(), 2);
  const QString text = FileErrorText("読込");
  EXPECT_TRUE(text.contains("ファイルエラーのため、読み込めません。\r\r"));
  EXPECT_EQ(BoxTexts(), (QStringList{kFileErrorTitle + "|" + text, kFileErrorTitle + "|" + text}));
  EXPECT_EQ(answers.Last().buttons, MsgButtons::YesNo);
}

// The saver would fail five times, but the second answer, No, ends the loop after two runs with
// false.
TEST_F(DispatchTest, AFailedSaveAsksTheSaveRetryBoxAndNoGivesUp) {
  RegisterSaver("doc", Recorder("doc", 5));
  answers.Answer(MsgAnswer::Yes);
  answers.Answer(MsgAnswer::No);
  EXPECT_FALSE(SaveData("doc"));
  EXPECT_EQ(log, (QStringList{"doc", "doc"}));
  const QString text = FileErrorText("保存");
  EXPECT_TRUE(text.contains("ファイルエラーのため、保存できません。\r\r"));
  EXPECT_EQ(BoxTexts(), (QStringList{kFileErrorTitle + "|" + text, kFileErrorTitle + "|" + text}));
}

TEST_F(DispatchTest, ASuccessAsksNothing) {
  RegisterSaver("aas", Recorder("aas"));
  EXPECT_TRUE(SaveData("aas"));
  EXPECT_TRUE(answers.boxes.isEmpty());
}

// A kind with only a loader cannot be saved, and an unknown or empty name fails before any box is
// shown.
TEST_F(DispatchTest, AKindWithoutAProcedureFailsWithoutABox) {
  RegisterLoader("aas", Recorder("aas"));
  EXPECT_FALSE(LoadData("zzz"));
  EXPECT_FALSE(SaveData("aas"));  // a loader only
  EXPECT_FALSE(SaveData(""));
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_TRUE(log.isEmpty());

  // Registering an empty procedure leaves the kind without a loader, so a later load fails the
  // same way.
  RegisterLoader("aas", {});
  EXPECT_FALSE(HasLoader("aas"));
  EXPECT_FALSE(LoadData("aas"));
}

TEST_F(DispatchTest, TheStoredKindsAreRegistered) {
  RegisterStoredDataKinds();
  for (const char* kind : {"dt1", "dt2", "db1", "grp", "cop", "ctg", "mas", "prs"}) {
    EXPECT_TRUE(HasLoader(kind)) << kind;
    EXPECT_TRUE(HasSaver(kind)) << kind;
  }
  // ini is a save-only sequence; it has no loader.
  EXPECT_TRUE(HasSaver("ini"));
  EXPECT_FALSE(HasLoader("ini"));
  for (const char* kind : {"aas", "aax", "doc"}) {
    EXPECT_FALSE(HasLoader(kind)) << kind;
    EXPECT_FALSE(HasSaver(kind)) << kind;
  }
}

TEST_F(DispatchTest, SequencesRunTheirKindsInOrder) {
  RecordStoredKinds();
  ASSERT_TRUE(SaveData("db1"));
  ASSERT_TRUE(SaveData("ini"));
  // db1 saves grp, cop, ctg and prs; ini saves dt1, dt2, grp, cop and ctg, in that order.
  EXPECT_EQ(log, (QStringList{"save grp", "save cop", "save ctg", "save prs",  //
                              "save dt1", "save dt2", "save grp", "save cop", "save ctg"}));
}

TEST_F(DispatchTest, IniStopsAtTheFirstFailureAndARetryRunsItFromTheStart) {
  RecordStoredKinds();
  RegisterSaver("grp", Recorder("save grp", 1));
  answers.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(SaveData("ini"));
  // The Yes after grp's failure restarts ini from dt1, not from grp, so dt1 and dt2 run twice.
  EXPECT_EQ(log, (QStringList{"save dt1", "save dt2", "save grp",  //
                              "save dt1", "save dt2", "save grp", "save cop", "save ctg"}));
  EXPECT_EQ(BoxTexts(), (QStringList{kFileErrorTitle + "|" + FileErrorText("保存")}));

  log.clear();
  RegisterSaver("dt2", Recorder("save dt2", 1));
  EXPECT_FALSE(SaveData("ini"));  // No: nothing after dt2 runs
  EXPECT_EQ(log, (QStringList{"save dt1", "save dt2"}));
}

TEST_F(DispatchTest, Db1SaveStopsAtTheFirstFailure) {
  RecordStoredKinds();
  // No answer is scripted here, and the test expects the failure to end the sequence, so prs never
  // runs.
  RegisterSaver("ctg", Recorder("save ctg", 1));
  EXPECT_FALSE(SaveData("db1"));
  EXPECT_EQ(log, (QStringList{"save grp", "save cop", "save ctg"}));
  EXPECT_EQ(BoxTexts(), (QStringList{kFileErrorTitle + "|" + FileErrorText("保存")}));
}

TEST_F(DispatchTest, InstallPutsTheDispatchersAndTheDataProceduresIntoTheHooks) {
  Hooks() = ShellHooks();
  InstallDataSubsystem();
  const ShellHooks& h = Hooks();
  // All four hooks must be set; the SaveData and LoadData hooks are expected to reach the same
  // registry as the direct calls.
  EXPECT_TRUE(h.LoadData && h.SaveData && h.ApplyDefaults && h.WriteInitialMasters);
  EXPECT_TRUE(HasLoader("db1"));
  RegisterSaver("doc", Recorder("doc"));
  EXPECT_TRUE(h.SaveData("doc"));
  // "doc" has a saver only, so the load fails, and no box is expected.
  EXPECT_FALSE(h.LoadData("doc"));
  EXPECT_EQ(log, QStringList{"doc"});
  Hooks() = ShellHooks();
}

TEST_F(DispatchTest, TheFormatSheetsChoicesGetTheNamesOfPrintSettingsAndStyles) {
  InstallDataSubsystem();
  Hooks().ApplyDefaults();
  // StyleNames is read after this change, so it must reflect the current CompanyStyles rather than
  // a copy taken at install time.
  CompanyStyles()[2].Name = QStringLiteral("支店用");
  ASSERT_TRUE(Links().StyleNames && Links().PrintSettingNames);
  const QStringList styles = Links().StyleNames();
  ASSERT_EQ(styles.size(), 10);
  EXPECT_EQ(styles[0], "＜自社名等スタイル－１（ルクサン株式会社）＞");
  EXPECT_EQ(styles[2], "支店用");
  const QStringList layouts = Links().PrintSettingNames();
  ASSERT_EQ(layouts.size(), 16);
  EXPECT_EQ(layouts[0], "一体型Ａ４縦");
  EXPECT_EQ(layouts[7], "＜印刷書式８＞");
  // ApplyDefaults again puts the changed style name back before the hooks are cleared.
  Hooks().ApplyDefaults();
  Hooks() = ShellHooks();
}

// The real procedures on real files: a data folder and a program folder of
// their own, the hooks of the store and of the stored data installed as at
// start-up.
class DataSubsystemTest : public ::testing::Test {
 protected:
  // The fixed clock's day is what the saved print settings' lDteUpd is expected to hold later.
  DataSubsystemTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), ProgramFolder()) {}
  // The store's file-creation and retry hooks are set before InstallDataSubsystem, and
  // ApplyDefaults then puts the defaults in memory before any test starts.
  void SetUp() override {
    InitLimitsAndTables();
    Hooks() = ShellHooks();
    ClearDataProcedures();
    Hooks().CreateDataFile = CreateDataFile;
    Hooks().FileErrorRetry = FileErrorRetry;
    InstallDataSubsystem();
    Hooks().ApplyDefaults();
  }
  void TearDown() override {
    Hooks() = ShellHooks();
    ClearDataProcedures();
    // Reinstalling just to apply defaults restores the shared memory state a test may have
    // changed, and then clears the hooks again.
    ApplyDefaultsOnly();
    Links() = DocumentLinks();
  }
  static void ApplyDefaultsOnly() {
    InstallDataSubsystem();
    Hooks().ApplyDefaults();
    Hooks() = ShellHooks();
  }
  QString ProgramFolder() const {
    // The final character of the temporary folder's path is dropped before it is passed to
    // FakeEnvironment as the program folder.
    QString p = program_.Path();
    p.chop(1);
    return p;
  }
  // Counts the records in a table of the common data file (path index 0), or returns -1 when the
  // table cannot be opened.
  static qint64 Records(const QString& table) {
    DbHandle h;
    qint64 n = -1;
    if (OpenTable(App().DataFilePaths.value(0), Passwords().dataFiles, table, OpenMode::ReadShared,
                  false, h))
      n = h.recordset->RecordCount();
    CloseTable(h, CloseMode::Leave);
    return n;
  }

  // 稼動 as the user starts it: a data folder without its common file asks
  // before files are made there (the fixture's folder is not the program's),
  // and the user says yes; that question is taken off the boxes seen.
  bool Start(QStringList* notReady) {
    // Only a missing common file triggers the creation question, so a Yes is queued just in that
    // case.
    const bool asks = !QFile::exists(data_.File("lks50x00.mdb"));
    if (asks) answers_.Answer(MsgAnswer::Yes);
    // The box count taken beforehand locates the creation question, so it can be checked and
    // removed without disturbing boxes from other causes.
    const qsizetype before = answers_.boxes.size();
    const bool ok = OpenDataFiles("稼働中", notReady);
    if (asks) {
      EXPECT_GT(answers_.boxes.size(), before);
      if (answers_.boxes.size() > before) {
        EXPECT_EQ(answers_.boxes.at(before).title, "■ データファイル作成 ■");
        answers_.boxes.removeAt(before);
      }
    }
    return ok;
  }

  test::DataFolderFixture data_;
  test::TempFolder program_;
  test::FakeEnvironment env_;
  test::RecordingFeedback feedback_;
  test::ScriptedAnswerer answers_;
};

TEST_F(DataSubsystemTest, AFirstStartCreatesEveryFileWithTheDefaultsAndALaterStartReadsThem) {
  QStringList notReady;
  ASSERT_TRUE(Start(&notReady));
  EXPECT_TRUE(notReady.isEmpty()) << notReady.join(",").toStdString();
  EXPECT_TRUE(answers_.boxes.isEmpty());
  // Fifty progress texts, one per group file created, plus the restored previous text.
  EXPECT_EQ(feedback_.statusTexts.size(), 51);  // 1/50 .. 50/50, then the text of before

  EXPECT_TRUE(QFile::exists(data_.File("lks50x.dt1")));
  EXPECT_TRUE(QFile::exists(program_.File("lks50x.dt2")));
  QStringList files = QDir(data_.Path()).entryList({"*.mdb"}, QDir::Files, QDir::Name);
  // Files 00 to 50: the common file and one file per group.
  EXPECT_EQ(files.size(), 51);
  EXPECT_EQ(files.first(), "lks50x00.mdb");
  EXPECT_EQ(files.last(), "lks50x50.mdb");

  EXPECT_EQ(Records("TblGrp"), 50);
  EXPECT_EQ(Records("TblCtg"), 10);
  EXPECT_EQ(Records("TblCop"), 10);
  EXPECT_EQ(Records("TblPrs"), 1);
  EXPECT_EQ(Records("TblMas"), 19);

  // What CommonDb holds reads back into memory as the defaults.
  App().GroupNames[50] = "x";
  App().CategoryNames[1] = "x";
  CompanyStyles()[0].Lines[0] = "x";
  CurrentPrintSettings().DocLayouts[6].Name = "x";
  ASSERT_TRUE(LoadData("db1"));
  EXPECT_EQ(App().GroupNames[50], "＜グループ－５０＞");
  EXPECT_EQ(App().CategoryNames[1], "＜カテゴリ－１＞");
  EXPECT_EQ(CompanyStyles(), DefaultCompanyStyles(10));
  PrintSettings expected = DefaultPrintSettings();
  expected.lDteUpd = 20240615;
  EXPECT_EQ(CurrentPrintSettings(), expected);
  // Master() is reset after the check so this kind setting does not leak into later steps.
  Master().Kind = 213;
  ASSERT_TRUE(LoadData("mas"));
  EXPECT_EQ(Master().Count, 5);
  Master() = MasterContext();

  // The initial settings are saved; the next start reads them and creates nothing.
  App().GroupNames[2] = QStringLiteral("東京営業所");
  App().CategoryNames[3] = QStringLiteral("資材");
  CompanyStyles()[1].Name = QStringLiteral("東京");
  Settings().Initial.JumpStep = 25;
  Settings().Screen.AdoptedStyle = 2;
  ASSERT_TRUE(SaveData("ini"));
  // Memory is reset to defaults before the restart, so the asserted values can only come from the
  // files; empty status texts show that nothing was created.
  Hooks().ApplyDefaults();
  feedback_.statusTexts.clear();
  ASSERT_TRUE(Start(&notReady));
  EXPECT_TRUE(feedback_.statusTexts.isEmpty());
  EXPECT_EQ(App().GroupNames[2], "東京営業所");
  EXPECT_EQ(App().CategoryNames[3], "資材");
  EXPECT_EQ(CompanyStyles()[1].Name, "東京");
  EXPECT_EQ(Settings().Initial.JumpStep, 25);
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 2);
}

TEST_F(DataSubsystemTest, ASaveWhileAnotherProcessHoldsCommonDbAsksAndChangesNothing) {
  // Saving grp once stores the default names, so the final load shows whether the failed save
  // wrote anything.
  ASSERT_TRUE(CreateDataFile(0));
  ASSERT_TRUE(SaveData("grp"));
  DbHandle other;
  // The other handle holds TblCtg exclusively, so the save fails as in use; both boxes use the
  // InUse text.
  ASSERT_TRUE(OpenTable(App().DataFilePaths[0], Passwords().dataFiles, "TblCtg",
                        OpenMode::WriteExclusive, true, other));
  App().GroupNames[1] = QStringLiteral("変更");
  answers_.Answer(MsgAnswer::Yes);
  answers_.Answer(MsgAnswer::No);
  EXPECT_FALSE(SaveData("grp"));
  ASSERT_EQ(answers_.boxes.size(), 2);
  for (const auto& box : answers_.boxes) {
    EXPECT_EQ(box.title, kFileErrorTitle);
    EXPECT_EQ(box.text, FileErrorText("保存", FileFault::InUse));
  }
  CloseTable(other, CloseMode::Rollback);

  App().GroupNames[1] = QStringLiteral("未保存");
  // Loading gives back the default name, not 変更, so the blocked save left the stored data
  // unchanged.
  ASSERT_TRUE(LoadData("grp"));
  EXPECT_EQ(App().GroupNames[1], "＜グループ－１＞");
}

TEST_F(DataSubsystemTest, TheNewCommonDbTakesItsNameOnlyWithItsDefaultsAndMastersIn) {
  const QString common = data_.File("lks50x00.mdb");
  QStringList seen;
  // The masters are written while the new common file does not yet have its final name; "unnamed"
  // records that.
  Hooks().WriteInitialMasters = [&] {
    seen << (QFile::exists(common) ? "named" : "unnamed");
    return CreateDefaultMasters();
  };
  QStringList notReady;
  ASSERT_TRUE(Start(&notReady));
  EXPECT_EQ(seen, QStringList{"unnamed"});
  EXPECT_EQ(Records("TblGrp"), 50);
  EXPECT_EQ(Records("TblMas"), 19);
  EXPECT_EQ(QDir(data_.Path()).entryList({"lks50x00*"}), QStringList{"lks50x00.mdb"});

  // Masters that cannot be written: no common file, and nothing half made.
  ASSERT_TRUE(QFile::remove(common));
  // When the masters fail, the start fails, no lks50x00 file remains, and one box with the 処理 text
  // is shown.
  Hooks().WriteInitialMasters = [] { return false; };
  EXPECT_FALSE(Start(&notReady));
  EXPECT_EQ(QDir(data_.Path()).entryList({"lks50x00*"}), QStringList{});
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().text, FileErrorText("処理"));
}

TEST_F(DataSubsystemTest, AStartAfterACompactionCutOffGivesTheFileItsDataBack) {
  QStringList notReady;
  ASSERT_TRUE(Start(&notReady));
  const QString group4 = App().DataFilePaths[4];
  ASSERT_TRUE(test::AddDocs(group4, 1, 6, 2));
  // An earlier compaction cut off with the data in tmp.mdb, its name beside it.
  ASSERT_TRUE(QFile::rename(group4, data_.File("tmp.mdb")));
  // The marker file holds the name the data in tmp.mdb belongs to; Start is expected to restore it
  // and remove both files.
  QFile marker(data_.File("tmp.mdb.name"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.write("lks50x04.mdb");
  marker.close();
  ASSERT_TRUE(Start(&notReady));
  EXPECT_EQ(test::KeysIn(group4), test::DocKeys(1, 6));
  EXPECT_FALSE(QFile::exists(data_.File("tmp.mdb")));
  EXPECT_FALSE(QFile::exists(data_.File("tmp.mdb.name")));
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(DataSubsystemTest, AStartAndARefreshOpenTheCommonFileOnceEachForItsRecords) {
  QStringList notReady;
  ASSERT_TRUE(Start(&notReady));
  App().GroupNames[2] = QStringLiteral("東京営業所");
  CompanyStyles()[1].Name = QStringLiteral("東京");
  App().CategoryNames[3] = QStringLiteral("資材");
  CurrentPrintSettings().qEndRow = QStringLiteral("《以上》");
  ASSERT_TRUE(SaveData("db1"));
  Hooks().ApplyDefaults();

  // FaultVfs counts the opens of each file, so a start or a refresh must read every common record
  // in one open.
  test::FaultVfs vfs;
  ASSERT_TRUE(Start(&notReady));
  EXPECT_EQ(vfs.Opens("lks50x00.mdb"), 1);
  EXPECT_EQ(App().GroupNames[2], "東京営業所");
  EXPECT_EQ(CompanyStyles()[1].Name, "東京");
  EXPECT_EQ(App().CategoryNames[3], "資材");
  EXPECT_EQ(CurrentPrintSettings().qEndRow, "《以上》");

  ASSERT_TRUE(LoadData("db1"));  // what 最新の情報に更新 reads of CommonDb
  EXPECT_EQ(vfs.Opens("lks50x00.mdb"), 2);
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(DataSubsystemTest, AMissingCommonDbAsksTheReadRetryBox) {
  // No start has run, so the common file does not exist; with no answer scripted, one box is shown
  // and the load fails.
  EXPECT_FALSE(LoadData("cop"));
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, kFileErrorTitle);
  EXPECT_EQ(answers_.Last().text, FileErrorText("読込"));
}

}  // namespace
