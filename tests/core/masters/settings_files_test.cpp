#include "core/masters/settings_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQueue>

#include "core/shell/app_state.h"
#include "support/fake_environment.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

using namespace lks;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Data folder and program folder of their own, fresh defaults, and a
// recording retry box answered from a queue.
class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ASSERT_TRUE(QDir(data.Path()).mkpath(QStringLiteral("data")));
    App().DataFolder = data.Path() + QStringLiteral("data/");
    env.SetProgramFolder(program.Path());
    ApplySettingsDefaults();
  }
  void TearDown() override { App().DataFolder.clear(); }

  FileErrorAsk Ask() {
    return [this](const QString& word) {
      words << word;
      return !retries.isEmpty() && retries.dequeue();
    };
  }
  QString Dt1() const { return App().DataFolder + QStringLiteral("lks50x.dt1"); }
  QString Dt2() const { return program.Path() + QStringLiteral("lks50x.dt2"); }

  test::TempFolder data, program;
  test::FakeEnvironment env;
  test::ScriptedAnswerer answers;
  QStringList words;
  QQueue<bool> retries;
};

}  // namespace

TEST_F(SettingsFilesTest, PathsAreTheDataFolderAndTheProgramFolder) {
  EXPECT_EQ(InitialSettingsPath(), Dt1());
  EXPECT_EQ(ScreenSettingsPath(), Dt2());
}

TEST_F(SettingsFilesTest, FreshInstallationWritesBothFilesWithTheDefaults) {
  ASSERT_TRUE(OpenSettingsFiles(Ask()));
  EXPECT_EQ(ReadAll(Dt1()), EncodeInitialSettings(InitialSettings{}));
  EXPECT_EQ(ReadAll(Dt2()), EncodeScreenSettings(ScreenSettings{}));
  EXPECT_EQ(ReadAll(Dt1()).size(), 5214);
  EXPECT_EQ(ReadAll(Dt2()).size(), 742);
  EXPECT_TRUE(words.isEmpty());
  EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(SettingsFilesTest, ExistingFilesAreReadWithTheirChecks) {
  InitialSettings stored;
  stored.lTaxKnd = 9;  // out of range: read as 1
  stored.JumpStep = 30;
  stored.DocTexts[4][0] = QStringLiteral("領収証");
  WriteAll(Dt1(), EncodeInitialSettings(stored));
  ScreenSettings screen;
  screen.DetailColumnWidths[3] = 0;
  screen.SortKey = {3, 4, 5};
  WriteAll(Dt2(), EncodeScreenSettings(screen).left(740));

  ASSERT_TRUE(OpenSettingsFiles(Ask()));
  EXPECT_EQ(Settings().Initial.lTaxKnd, 1);
  EXPECT_EQ(Settings().Initial.JumpStep, 30);
  EXPECT_EQ(Settings().Initial.DocTexts[4][0], QStringLiteral("領収証"));
  EXPECT_EQ(Settings().Screen.DetailColumnWidths[3], 2.61f);
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{3, 4, 5}));
  EXPECT_TRUE(Settings().Screen.ColorPrinting);
  EXPECT_EQ(ReadAll(Dt2()).size(), 740);  // reading writes nothing
}

TEST_F(SettingsFilesTest, WrittenRecordsReadBackEqual) {
  Settings().Initial.BlankDateText = QStringLiteral("　　年　　月　　日");
  Settings().Initial.Eras[1] = {20190501, QStringLiteral("令和")};
  Settings().Screen.ColorPrinting = false;
  Settings().Screen.TextFileFolder = QStringLiteral("/srv/共有/");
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
  EXPECT_EQ(ReadAll(Dt1()).size(), 5214);
}

TEST_F(SettingsFilesTest, AFileThatCannotBeReadFailsAndKeepsTheRecord) {
  Settings().Initial.JumpStep = 77;
  EXPECT_FALSE(ReadInitialSettings());  // missing
  ASSERT_TRUE(QDir().mkpath(Dt1()));    // a folder where the file should be
  EXPECT_FALSE(ReadInitialSettings());
  EXPECT_EQ(Settings().Initial.JumpStep, 77);
}

TEST_F(SettingsFilesTest, AFailedReadAsksToRetryWithTheReadWord) {
  ASSERT_TRUE(QDir().mkpath(Dt1()));
  retries << true << false;
  EXPECT_FALSE(OpenSettingsFiles(Ask()));
  EXPECT_EQ(words, QStringList({"読込", "読込"}));
  EXPECT_FALSE(QFile::exists(Dt2()));  // the sequence stopped at the first file
}

TEST_F(SettingsFilesTest, ARetriedReadSucceedsOnceTheFileCanBeRead) {
  ASSERT_TRUE(QDir().mkpath(Dt1()));
  const QString dt1 = Dt1();
  // The user clears the way before answering Yes.
  FileErrorAsk ask = [&](const QString& word) {
    words << word;
    QDir(dt1).removeRecursively();
    InitialSettings stored;
    stored.JumpStep = 42;
    WriteAll(dt1, EncodeInitialSettings(stored));
    return true;
  };
  EXPECT_TRUE(OpenSettingsFiles(ask));
  EXPECT_EQ(words, QStringList{"読込"});
  EXPECT_EQ(Settings().Initial.JumpStep, 42);
}

TEST_F(SettingsFilesTest, AFailedWriteAsksToRetryWithTheSaveWord) {
  env.SetProgramFolder(program.Path() + QStringLiteral("missing/"));
  retries << true << false;
  EXPECT_FALSE(OpenSettingsFiles(Ask()));
  EXPECT_EQ(words, QStringList({"保存", "保存"}));
  EXPECT_TRUE(QFile::exists(Dt1()));  // the first file was made
}

TEST_F(SettingsFilesTest, AGivenUpExistenceTestKeepsTheDefaultsAndGoesOn) {
  // A data folder name the system cannot search: the error box, then give up.
  App().DataFolder = data.Path() + QString(300, QLatin1Char('d')) + u'/';
  Settings().Initial.JumpStep = 12;
  EXPECT_TRUE(OpenSettingsFiles(Ask()));
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ エラー ■"));
  EXPECT_TRUE(words.isEmpty());
  EXPECT_EQ(Settings().Initial.JumpStep, 12);
  EXPECT_TRUE(QFile::exists(Dt2()));
}

TEST_F(SettingsFilesTest, DamagedFilesNeverStopTheStart) {
  WriteAll(Dt1(), QByteArray(5214, '\xff'));
  WriteAll(Dt2(), QByteArray(3, '\x81'));
  ASSERT_TRUE(OpenSettingsFiles(Ask()));
  EXPECT_TRUE(words.isEmpty());
  EXPECT_EQ(Settings().Initial.JumpStep, 10);
  EXPECT_EQ(Settings().Initial.DocTexts[0][0], QString());
  EXPECT_EQ(Settings().Screen, ScreenSettings{});
}

TEST_F(SettingsFilesTest, PrintedDatesUseTheEraTableAndBlankTextOfTheSettings) {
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
