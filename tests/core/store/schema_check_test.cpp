// A data file comes from a folder anyone may write to: it opens only when
// it holds nothing but what this system makes (every form of it the system
// still reads), and no statement of the program runs without end.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <functional>

#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/database.h"
#include "core/store/file_error.h"
#include "core/store/schema.h"
#include "core/store/store_error.h"
#include "store_fixtures.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

// Runs sql on the file without this layer's checks, as another program
// would (one that also knows the Japanese collation).
bool RunRaw(const QString& path, const QString& sql) {
  auto db = Database::OpenExisting(path);
  return db && db->Exec(sql);
}

QByteArray Digest(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                     : QByteArray();
}

bool OpensInEveryMode(const QString& path) {
  for (OpenMode mode : {OpenMode::ReadShared, OpenMode::ReadExclusive, OpenMode::WriteExclusive})
    if (!OpenDataFile(path, Passwords().dataFiles, mode)) return false;
  return true;
}

TEST(SchemaCheckTest, EveryFormOfTheSystemsOwnFilesOpens) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(0));
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 2));
  const struct {
    const char* what;
    int file;
    QString sql;  // how an older release or the engine left the file
  } cases[] = {
      {"the common file as made", 0, ""},
      {"a group file as made", 1, ""},
      {"a group file without the list index", 1, "DROP INDEX qClpAasIDX"},
      {"a list index of an earlier shape", 1,
       "DROP INDEX IF EXISTS qClpAasIDX; CREATE INDEX qClpAasIDX ON TblDoc (qIdu, qClpAas)"},
      {"the engine's statistics", 1, "ANALYZE"},
      {"a file without a password verifier", 1, "DELETE FROM SysPwd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = folder.Group(c.file);
    if (!c.sql.isEmpty()) {
      ASSERT_TRUE(RunRaw(path, c.sql)) << LastStoreError().description.toStdString();
    }
    ClearStoreError();
    EXPECT_TRUE(OpensInEveryMode(path)) << LastStoreError().description.toStdString();
    EXPECT_EQ(IntegrityCheck(path), "ok");
  }
  bool ok = false;
  EXPECT_EQ(KeysIn(folder.Group(1), &ok), DocKeys(1, 3));
  EXPECT_TRUE(ok);
}

// A trigger would run inside the program's own save, under its exclusive
// lock; a view or another table or index may stand where the program reads.
TEST(SchemaCheckTest, ATriggerViewOrForeignObjectIsRefusedWithItsOwnBox) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 2, 2));
  const QString good = folder.File("good.mdb");
  ASSERT_TRUE(QFile::copy(folder.Group(1), good));
  const QString endless =
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";
  const QString cases[] = {
      "CREATE TRIGGER t BEFORE UPDATE ON TblDoc BEGIN " + endless + "; END",
      "CREATE TRIGGER t AFTER INSERT ON TblDoc BEGIN DELETE FROM TblDoc; END",
      "CREATE VIEW v AS " + endless,
      "CREATE TABLE Other (x)",
      "CREATE INDEX qNbrIDX ON TblDoc (qNbr)",
      "CREATE INDEX qClpAasIDX2 ON TblDoc (qIdu)",
      "DROP TABLE TblDoc; CREATE VIRTUAL TABLE TblDoc USING fts5(qIdu)",
  };
  for (const QString& sql : cases) {
    SCOPED_TRACE(sql.toStdString());
    QFile::remove(folder.Group(1));
    ASSERT_TRUE(QFile::copy(good, folder.Group(1)));
    ASSERT_TRUE(RunRaw(folder.Group(1), sql));
    const QByteArray before = Digest(folder.Group(1));
    for (OpenMode mode : {OpenMode::ReadShared, OpenMode::WriteExclusive}) {
      ClearStoreError();
      DbHandle h;
      EXPECT_FALSE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", mode, true, h));
      EXPECT_EQ(LastStoreError().number, dberr::kForeignObject);
      CloseTable(h, CloseMode::Rollback);
    }
    EXPECT_EQ(Digest(folder.Group(1)), before);

    // Trying again cannot help: an error box naming the file, no question.
    ScriptedAnswerer answers;
    EXPECT_FALSE(FileErrorRetry("保存"));
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_EQ(answers.Last().title, "■ ファイルエラー ■");
    EXPECT_EQ(answers.Last().buttons, MsgButtons::Ok);
    EXPECT_TRUE(answers.Last().text.contains("「" + folder.Group(1) + "」には"))
        << answers.Last().text.toStdString();
    EXPECT_TRUE(answers.Last().text.contains("トリガー"));
  }
}

// What a file's schema may hold is not trusted: the engine refuses to let
// statements change the schema or its pages behind its back.
TEST(SchemaCheckTest, AnOpenedFileIsGuardedAgainstWritesToItsSchema) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  auto db = Database::OpenExisting(folder.Group(1));
  ASSERT_TRUE(db);
  db->Exec("PRAGMA writable_schema=ON");
  EXPECT_FALSE(db->Exec("UPDATE sqlite_master SET sql = 'CREATE TABLE x(y)' WHERE name = 'TblDoc'"));
  EXPECT_EQ(IntegrityCheck(folder.Group(1)), "ok");
}

TEST(SchemaCheckTest, AStepPastTheTimeLimitIsInterrupted) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  SetStatementTimeLimit(200);
  auto db = Database::OpenExisting(folder.Group(1));
  ASSERT_TRUE(db);
  // Some tens of millions of rows: seconds without the limit.
  Statement st = db->Prepare(
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 60000000) "
      "SELECT count(*) FROM c");
  ASSERT_TRUE(st.IsValid());
  EXPECT_FALSE(st.Next());
  EXPECT_TRUE(st.HasFailed());
  // A short statement after it runs as ever.
  Statement quick = db->Prepare("SELECT count(*) FROM TblDoc");
  EXPECT_TRUE(quick.IsValid() && quick.Next());
  SetStatementTimeLimit(0);
}

}  // namespace
}  // namespace lks::test
