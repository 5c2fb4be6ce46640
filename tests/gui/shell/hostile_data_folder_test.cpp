// The data folder is shared: anyone who can write to it may leave a link, a
// marker or a file of their making there. The program started on such a
// folder never reaches beyond it, never writes through what it finds, and
// refuses a data file it did not make with a box that names it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/file_utils.h"
#include "core/shell/startup.h"
#include "core/store/data_files.h"
#include "support/fake_environment.h"
#include "support/program_run.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class HostileDataFolderTest : public ::testing::Test {
 protected:
  HostileDataFolderTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  ~HostileDataFolderTest() override { End(); }

  // A first start, answered as a person does, that leaves every data file.
  void FirstStart() {
    ASSERT_NE(StartAndEnter(run_), nullptr);
    run_->shell.Main()->close();
    ASSERT_TRUE(run_->shell.Ended());
    End();
  }
  void End() {
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }
  // A victim folder outside the data folder with a file and a folder in it.
  void FillVictim() {
    ASSERT_TRUE(WriteAll(victim_.File("keep.txt"), "keep"));
    ASSERT_TRUE(QDir(victim_.Path()).mkpath("sub"));
    ASSERT_TRUE(WriteAll(victim_.File("sub/lks50x01.mdb"), "not data"));
  }
  void ExpectVictimWhole() {
    EXPECT_EQ(ReadAll(victim_.File("keep.txt")), "keep");
    EXPECT_EQ(ReadAll(victim_.File("sub/lks50x01.mdb")), "not data");
  }

  TempFolder program_, victim_;  // the program's folder is the data folder
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

// A link in place of the restore's staging or replaced folder, with or
// without a journal that names a file: the link goes as a link, at the first
// start and at every later one, and the folder it points to stays whole.
TEST_F(HostileDataFolderTest, ALinkInPlaceOfARestoreFolderIsRemovedAsALink) {
  FillVictim();
  const QString victimFolder = victim_.Folder() + "/sub";
  for (bool journal : {false, true}) {
    SCOPED_TRACE(journal ? "with a journal" : "without a journal");
    for (const char* name : {"~restore.new", "~restore.old"})
      ASSERT_TRUE(QFile::link(victimFolder, program_.File(name)));
    if (journal) {
      ASSERT_TRUE(WriteAll(program_.File("~restore.journal"), "lks50x restore 1\nlks50x01.mdb\n"));
    }
    ASSERT_NE(StartRun(run_), nullptr);
    EXPECT_TRUE(run_->answers.boxes.isEmpty()) << run_->answers.Last().text.toStdString();
    End();
    ExpectVictimWhole();
    for (const char* name : {"~restore.new", "~restore.old"}) {
      EXPECT_FALSE(IsSymbolicLink(program_.File(name))) << name;
      EXPECT_FALSE(QFileInfo::exists(program_.File(name))) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(program_.File("lks50x01.mdb")));
  }
}

// The marker of a compaction cut off by an earlier release names the file
// its data belong to; a name that is not one of the data files (a path out
// of the folder) is never written to.
TEST_F(HostileDataFolderTest, ACompactionMarkerNamingAFileOutsideTheFolderTouchesNothingThere) {
  FirstStart();
  FillVictim();
  const QString outside = victim_.File("keep.txt");
  const QString relative = QDir(program_.Path()).relativeFilePath(outside);
  ASSERT_TRUE(relative.startsWith("../"));
  const QString names[] = {relative, outside, "lks50x01.mdb/../" + relative,
                           "lks50x01.mdb\n" + relative};
  const QByteArray group1 = ReadAll(program_.File(DataFileName(1)));
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(QFile::copy(program_.File(DataFileName(1)), program_.File("tmp.mdb")));
    ASSERT_TRUE(WriteAll(program_.File("tmp.mdb.name"), name.toUtf8()));
    ASSERT_NE(StartAndEnter(run_), nullptr);
    EXPECT_TRUE(run_->answers.boxes.isEmpty()) << run_->answers.Last().text.toStdString();
    End();
    ExpectVictimWhole();
    EXPECT_EQ(ReadAll(program_.File(DataFileName(1))), group1);
    EXPECT_FALSE(QFileInfo::exists(program_.File("tmp.mdb.name")));
    QFile::remove(program_.File("tmp.mdb"));
  }
}

// A trigger runs inside the program's own statements while it holds the
// file: one that never ends would hold the whole office's group. The file
// is refused at 稼動 with a box naming it, and left as it is.
TEST_F(HostileDataFolderTest, ATriggerInAGroupFileIsRefusedWithABoxNamingTheFile) {
  FirstStart();
  const QString group1 = program_.File(DataFileName(1));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(group1).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER t BEFORE UPDATE ON TblDoc BEGIN "
                           "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                           "SELECT count(*) FROM c; END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const QByteArray before = ReadAll(group1);
  StartAndEnter(run_);
  const QList<MessageBoxSpec> boxes = run_->answers.boxes;
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_EQ(boxes.first().title, "■ ファイルエラー ■");
  EXPECT_EQ(boxes.first().buttons, MsgButtons::Ok);
  EXPECT_TRUE(boxes.first().text.contains("「" + group1 + "」には")) << boxes.first().text.toStdString();
  EXPECT_TRUE(boxes.first().text.contains("トリガー"));
  for (const MessageBoxSpec& box : boxes)
    EXPECT_FALSE(box.text.contains("再試行しますか")) << box.text.toStdString();
  End();
  EXPECT_EQ(ReadAll(group1), before);
}

}  // namespace
}  // namespace lks::test
