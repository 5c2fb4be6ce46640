/*
 * The initial settings are read and written as lks50x.dt1 in the data folder, 5216 bytes, and the
 * screen settings as lks50x.dt2 in the program folder, 742 bytes. Both go through the global
 * Settings() record. LoadSettingsFile and SaveSettingsFile dispatch by kind and show the file
 * error box after a failure, retrying while the answer is Yes. Print-date formatting is checked
 * against the era table and the blank date text of the settings. SettingsStartTest runs the same
 * dispatchers through OpenDataFiles at start-up.
 */
#include "core/masters/settings_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/shell/app_state.h"
#include "core/shell/main_entry.h"
#include "core/shell/shell_hooks.h"
#include "core/store/data_files.h"
#include "support/disk_faults.h"
#include "support/fake_environment.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

using namespace lks;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file simply compares unequal.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on running.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Data folder and program folder of their own, fresh defaults, and a
// scripted answerer for every box.
class SettingsFilesTest : public ::testing::Test {
 protected:
  // The data folder must exist and App().DataFolder must end in '/' before the defaults are
  // applied, since the file paths are built by plain concatenation.
  void SetUp() override {
    InitLimitsAndTables();
    ASSERT_TRUE(QDir(data.Path()).mkpath(QStringLiteral("data")));
    App().DataFolder = data.Path() + QStringLiteral("data/");
    env.SetProgramFolder(program.Path());
    ApplySettingsDefaults();
  }
  // App() is process-wide, so the folder path is cleared to keep it from leaking into the next
  // test.
  void TearDown() override { App().DataFolder.clear(); }

  QString Dt1() const { return App().DataFolder + QStringLiteral("lks50x.dt1"); }
  QString Dt2() const { return program.Path() + QStringLiteral("lks50x.dt2"); }

  test::TempFolder data, program;
  test::FakeEnvironment env;
  test::ScriptedAnswerer answers;
};

}  // namespace

TEST_F(SettingsFilesTest, PathsAreTheDataFolderAndTheProgramFolder) {
  EXPECT_EQ(InitialSettingsPath(), Dt1());
  EXPECT_EQ(ScreenSettingsPath(), Dt2());
}

// The values are written, the memory is reset to defaults, and then both files are read back; each
// record must equal the copy taken before writing.
TEST_F(SettingsFilesTest, WrittenRecordsReadBackEqual) {
  Settings().Initial.BlankDateText = QStringLiteral("　　年　　月　　日");
  Settings().Initial.Eras[1] = {20190501, QStringLiteral("令和")};
  Settings().Screen.ColorPrinting = false;
  Settings().Screen.TextFileName = QStringLiteral("/srv/共有/");
  const SettingsRecords written = Settings();
  ASSERT_TRUE(WriteInitialSettings());
  ASSERT_TRUE(WriteScreenSettings());
  ApplySettingsDefaults();
  ASSERT_TRUE(ReadInitialSettings());
  ASSERT_TRUE(ReadScreenSettings());
  EXPECT_EQ(Settings().Initial, written.Initial);
  EXPECT_EQ(Settings().Screen, written.Screen);

  // A longer file left by something else is replaced by exactly one record.
  WriteAll(Dt1(), QByteArray(9000, 'x'));
  ASSERT_TRUE(WriteInitialSettings());
  EXPECT_EQ(ReadAll(Dt1()).size(), 5216);
}

TEST_F(SettingsFilesTest, AFileThatCannotBeReadFailsAndKeepsTheRecord) {
  Settings().Initial.JumpStep = 77;
  // A missing file and a folder standing at the file's path both fail the read, and the record in
  // memory keeps JumpStep 77.
  EXPECT_FALSE(ReadInitialSettings());  // missing
  ASSERT_TRUE(QDir().mkpath(Dt1()));    // a folder where the file should be
  EXPECT_FALSE(ReadInitialSettings());
  EXPECT_EQ(Settings().Initial.JumpStep, 77);
}

TEST_F(SettingsFilesTest, PrintedDatesUseTheEraTableAndBlankTextOfTheSettings) {
  // With false the date prints in the era form; with true it prints the Western year. An empty
  // date, or one of only a blank, prints the blank date text of the settings, so changing that
  // text changes the output.
  EXPECT_EQ(FormatPrintDate(QStringLiteral("2010/04/01"), false),
            QStringLiteral("平成22年 4月 1日"));
  EXPECT_EQ(FormatPrintDate(QString(), false), QStringLiteral("        年    月    日"));
  Settings().Initial.Eras[1] = {20190501, QStringLiteral("令和")};
  Settings().Initial.BlankDateText = QStringLiteral("令和　年　月　日");
  EXPECT_EQ(FormatPrintDate(QStringLiteral("2024/06/15"), false),
            QStringLiteral("令和6年 6月 15日"));
  EXPECT_EQ(FormatPrintDate(QStringLiteral("2024/06/15"), true), QStringLiteral("2024年 6月 15日"));
  EXPECT_EQ(FormatPrintDate(QStringLiteral(" "), true), QStringLiteral("令和　年　月　日"));
}

TEST_F(SettingsFilesTest, TodayPrintsInTheReiwaFormWithTheDefaultEraTable) {
  // With now fixed at 2026-12-13, "now" prints year 8 of the era that began in 2019 (2026 − 2019 +
  // 1). A first year prints as 元年, and a date before every era prints the Western year.
  env.SetNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
  struct Case {
    const char* date;
    const char* printed;
  } const cases[] = {
      {"now", "令和8年 12月 13日"},         // today
      {"2019/04/30", "平成31年 4月 30日"},  // the last day of 平成
      {"2019/05/01", "令和元年 5月 1日"},
      {"2020/01/01", "令和2年 1月 1日"},
      {"1989/01/08", "平成元年 1月 8日"},
      {"1989/01/07", "1989年 1月 7日"},  // before every era of the table
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPrintDate(QString::fromUtf8(c.date), false), QString::fromUtf8(c.printed))
        << c.date;
  // A fresh installation writes the table into lks50x.dt1 and reads it back.
  ASSERT_TRUE(WriteInitialSettings());
  ApplySettingsDefaults();
  // Clearing Eras[1] after the defaults means only the file can restore it, so the last
  // expectation proves the table was written.
  Settings().Initial.Eras[1] = {};
  ASSERT_TRUE(ReadInitialSettings());
  EXPECT_EQ(FormatPrintDate(QStringLiteral("now"), false), QStringLiteral("令和8年 12月 13日"));
}

// Yes is queued, then No. The first failure shows a box and retries, the second shows another, and
// No gives up, so the result is false after exactly two boxes.
TEST_F(SettingsFilesTest, AFailedReadAsksWithTheFileErrorBoxUntilGivenUp) {
  ASSERT_TRUE(QDir().mkpath(Dt1()));  // a folder where the file should be
  answers.Answer(MsgAnswer::Yes);
  answers.Answer(MsgAnswer::No);
  EXPECT_FALSE(LoadSettingsFile(QStringLiteral("dt1")));
  ASSERT_EQ(answers.boxes.size(), 2);
  for (const MessageBoxSpec& box : answers.boxes) {
    EXPECT_EQ(box.title, QStringLiteral("■ ファイルエラー ■"));
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("＜ファイルエラーです。ご不便をおかけして申し訳ございません＞\r\r"
                       "ファイルエラーのため、読み込めません。\r\r")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("\r\r再試行しますか？")));
  }
}

// Answers Yes to every box after running `fix`, as a user who frees the file
// before asking to try again.
class FixingAnswerer final : public Answerer {
 public:
  // The answerer installs itself for its lifetime and the destructor removes it, so no later test
  // reaches a destroyed object.
  explicit FixingAnswerer(std::function<void()> fix) : fix_(std::move(fix)) {
    InstallAnswerer(this);
  }
  ~FixingAnswerer() override { InstallAnswerer(nullptr); }
  MsgAnswer Message(const MessageBoxSpec&) override {
    ++boxes;
    // The fix runs before Yes is returned, so the retry that follows finds the repaired file.
    fix_();
    return MsgAnswer::Yes;
  }
  // The other dialogs answer as if cancelled, with −1 or an empty string.
  int Select(const SelectionSpec&) override { return -1; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  QString ChooseOpenFile(const FileDialogSpec&) override { return {}; }
  QString ChooseSaveFile(const FileDialogSpec&) override { return {}; }
  int boxes = 0;

 private:
  std::function<void()> fix_;
};

TEST_F(SettingsFilesTest, ARetriedReadSucceedsOnceTheFileCanBeRead) {
  ASSERT_TRUE(QDir().mkpath(Dt1()));
  // The path is copied first so the lambda captures a plain string, not the fixture call.
  const QString dt1 = Dt1();
  // The fix removes the folder and writes a record with JumpStep 42, so one box and one retry must
  // load that value.
  FixingAnswerer user([&] {
    QDir(dt1).removeRecursively();
    InitialSettings stored;
    stored.JumpStep = 42;
    WriteAll(dt1, EncodeInitialSettings(stored));
  });
  EXPECT_TRUE(LoadSettingsFile(QStringLiteral("dt1")));
  EXPECT_EQ(user.boxes, 1);
  EXPECT_EQ(Settings().Initial.JumpStep, 42);
}

TEST_F(SettingsFilesTest, AFailedWriteAsksWithTheSaveWord) {
  // A program folder that does not exist makes the dt2 save fail twice. A dt1 save still succeeds,
  // and the unknown kind "db1" returns false without adding a box.
  env.SetProgramFolder(program.Path() + QStringLiteral("missing/"));
  answers.Answer(MsgAnswer::Yes);
  answers.Answer(MsgAnswer::No);
  EXPECT_FALSE(SaveSettingsFile(QStringLiteral("dt2")));
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_TRUE(
      answers.Last().text.contains(QStringLiteral("ファイルエラーのため、保存できません。")));
  EXPECT_TRUE(SaveSettingsFile(QStringLiteral("dt1")));
  EXPECT_FALSE(LoadSettingsFile(QStringLiteral("db1")));  // not a settings kind
  EXPECT_EQ(answers.boxes.size(), 2);
}

// A full disk (or a read-only one) while a settings file is saved: the file
// keeps its earlier record byte for byte, and the box says why the save
// failed instead of guessing at another process.
TEST_F(SettingsFilesTest, AFailedSaveKeepsTheEarlierFileAndTheBoxTellsTheCause) {
  const struct {
    const char* kind;
    test::DiskFault::At at;
    int error;
    const char* cause;
  } cases[] = {
      {"dt1", test::DiskFault::AtWrite, ENOSPC, "（原因：ディスクの空き容量が不足しています。"},
      {"dt1", test::DiskFault::AtSync, ENOSPC, "（原因：ディスクの空き容量が不足しています。"},
      {"dt2", test::DiskFault::AtSync, ENOSPC, "（原因：ディスクの空き容量が不足しています。"},
      {"dt2", test::DiskFault::AtWrite, EROFS, "（原因：書き込みが許可されていません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.at << " errno " << c.error);
    const bool dt1 = QLatin1String(c.kind) == QLatin1String("dt1");
    InitialSettings initial;
    initial.JumpStep = 42;
    ScreenSettings screen;
    screen.SortKey = {3, 4, 5};
    const QString path = dt1 ? Dt1() : Dt2();
    const QByteArray earlier = dt1 ? EncodeInitialSettings(initial) : EncodeScreenSettings(screen);
    WriteAll(path, earlier);
    Settings().Initial.JumpStep = 99;
    Settings().Screen.SortKey = {7, 8, 9};

    // The answerer is shared by every case, so its boxes are cleared and two answers are queued
    // again each time.
    answers.boxes.clear();
    answers.Answer(MsgAnswer::Yes);
    answers.Answer(MsgAnswer::No);
    {
      test::DiskFault disk(c.at, c.error);
      EXPECT_FALSE(SaveSettingsFile(QString::fromLatin1(c.kind)));
      // Met() counting 2 shows that the retry after Yes really met the fault a second time.
      EXPECT_EQ(test::DiskFault::Met(), 2);
    }
    EXPECT_EQ(ReadAll(path), earlier);
    ASSERT_EQ(answers.boxes.size(), 2);
    for (const MessageBoxSpec& box : answers.boxes)
      EXPECT_TRUE(box.text.contains(QStringLiteral("ファイルエラーのため、保存できません。\r\r") +
                                    QString::fromUtf8(c.cause)))
          << box.text.toStdString();
    // The folder listing, hidden files included, may hold only the settings file, so a failed save
    // leaves no temporary file behind.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
  }
}

// The start-up opens the settings files through the dispatchers.
class SettingsStartTest : public SettingsFilesTest {
 protected:
  // The hooks are reset to a blank ShellHooks before the settings dispatchers are set, and reset
  // again in TearDown, since Hooks() is shared by every test.
  void SetUp() override {
    SettingsFilesTest::SetUp();
    // A data folder that holds the office's data (its common file), so that
    // the start creates no data files and asks nothing about them.
    RebuildDataFilePaths();
    WriteAll(App().DataFilePaths.value(0), QByteArray());
    Hooks() = ShellHooks();
    Hooks().LoadData = LoadSettingsFile;
    Hooks().SaveData = SaveSettingsFile;
  }
  void TearDown() override {
    Hooks() = ShellHooks();
    SettingsFilesTest::TearDown();
  }
  // OpenDataFiles is given an empty string, and its list of files that are not ready is dropped.
  bool Open() {
    QStringList notReady;
    return OpenDataFiles(QString(), &notReady);
  }
};

// With neither file present, the start writes both from the defaults at their full sizes and asks
// nothing.
TEST_F(SettingsStartTest, FreshInstallationWritesBothFilesWithTheDefaults) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(ReadAll(Dt1()), EncodeInitialSettings(InitialSettings{}));
  EXPECT_EQ(ReadAll(Dt2()), EncodeScreenSettings(ScreenSettings{}));
  EXPECT_EQ(ReadAll(Dt1()).size(), 5216);
  EXPECT_EQ(ReadAll(Dt2()).size(), 742);
  EXPECT_TRUE(answers.boxes.isEmpty());
}

// The stored lTaxKnd of 9 is out of range and must read as 1, and a detail width of 0 must read as
// 2.61. dt2 is cut to 740 bytes, so ColorPrinting must read as true even though false was encoded.
TEST_F(SettingsStartTest, ExistingFilesAreReadWithTheirChecks) {
  InitialSettings stored;
  stored.lTaxKnd = 9;  // out of range: read as 1
  stored.JumpStep = 30;
  stored.DocTexts[4][0] = QStringLiteral("領収証");
  WriteAll(Dt1(), EncodeInitialSettings(stored));
  ScreenSettings screen;
  screen.DetailColumnWidths[3] = 0;
  screen.SortKey = {3, 4, 5};
  screen.ColorPrinting = false;
  WriteAll(Dt2(), EncodeScreenSettings(screen).left(740));

  ASSERT_TRUE(Open());
  EXPECT_EQ(Settings().Initial.lTaxKnd, 1);
  EXPECT_EQ(Settings().Initial.JumpStep, 30);
  EXPECT_EQ(Settings().Initial.DocTexts[4][0], QStringLiteral("領収証"));
  EXPECT_EQ(Settings().Screen.DetailColumnWidths[3], 2.61f);
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{3, 4, 5}));
  EXPECT_TRUE(Settings().Screen.ColorPrinting);
  EXPECT_EQ(ReadAll(Dt2()).size(), 740);  // reading writes nothing
}

TEST_F(SettingsStartTest, AGivenUpExistenceTestKeepsTheValuesAndGoesOn) {
  // A data folder name the system cannot search: the error box, then give up.
  App().DataFolder = data.Path() + QString(300, QLatin1Char('d')) + u'/';
  Settings().Initial.JumpStep = 12;
  EXPECT_TRUE(Open());
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ エラー ■"));
  EXPECT_EQ(Settings().Initial.JumpStep, 12);
  EXPECT_TRUE(QFile::exists(Dt2()));
}

TEST_F(SettingsStartTest, DamagedFilesNeverStopTheStart) {
  // dt1 is two bytes short of a record and dt2 is 3 bytes. Start-up goes on with no box, and both
  // records come back as defaults: JumpStep 10, an empty DocTexts entry and the default screen
  // settings.
  WriteAll(Dt1(), QByteArray(5214, '\xff'));
  WriteAll(Dt2(), QByteArray(3, '\x81'));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_EQ(Settings().Initial.JumpStep, 10);
  EXPECT_EQ(Settings().Initial.DocTexts[0][0], QString());
  EXPECT_EQ(Settings().Screen, ScreenSettings{});
}
