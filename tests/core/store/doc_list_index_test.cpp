// TblDoc's list index: made with every group file, gained (or made again in
// its present shape) by an older file
// with its first write, kept by SQLite with every change of the records, and
// needing nothing of a writer that the table itself does not.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "core/store/schema.h"
#include "core/store/transfer.h"
#include "store_fixtures.h"
#include "support/fake_environment.h"

namespace lks::test {
namespace {

bool HasListIndex(const QString& path) {
  auto db = Database::OpenExisting(path);
  if (!db) return false;
  Statement st = db->Prepare(QStringLiteral(
      "SELECT count(*) FROM sqlite_master WHERE type='index' AND name='qClpAasIDX'"));
  return st.IsValid() && st.Next() && st.ColumnInt64(0) == 1;
}

bool DropListIndex(const QString& path) {
  auto db = Database::OpenExisting(path);
  return db && db->Exec(QStringLiteral("DROP INDEX qClpAasIDX"));
}

// Rows of the list index that differ from the table: 0 when the index holds
// exactly the records' values.
qint64 IndexMismatches(const QString& path) {
  auto db = Database::OpenExisting(path);
  if (!db) return -1;
  Statement st = db->Prepare(QStringLiteral(
      "SELECT count(*) FROM (SELECT qIdu, qAnken, lDteMit, cMnyInc FROM TblDoc NOT INDEXED "
      "EXCEPT SELECT qIdu, qAnken, lDteMit, cMnyInc FROM TblDoc INDEXED BY qClpAasIDX)"));
  return st.IsValid() && st.Next() ? st.ColumnInt64(0) : -1;
}

// The fields the list index holds, in order.
QStringList ListIndexFields(const QString& path) {
  auto db = Database::OpenExisting(path);
  QStringList fields;
  if (!db) return fields;
  Statement st = db->Prepare(
      QStringLiteral("SELECT name FROM pragma_index_info('qClpAasIDX') ORDER BY seqno"));
  while (st.IsValid() && st.Next()) fields << st.ColumnText(0);
  return fields;
}

// Gives the file the list index of the earlier shape, which also held the
// list line.
bool MakeEarlierListIndex(const QString& path) {
  auto db = Database::OpenExisting(path);
  return db && db->Exec(QStringLiteral("DROP INDEX qClpAasIDX")) &&
         db->Exec(QStringLiteral(
             "CREATE INDEX qClpAasIDX ON TblDoc (qIdu COLLATE BINARY, qClpAas COLLATE BINARY, "
             "qAnken COLLATE BINARY, qOboe1 COLLATE BINARY, qOboe2 COLLATE BINARY, lRsl, "
             "qNbr COLLATE BINARY, qNme1 COLLATE BINARY, qNme2 COLLATE BINARY, "
             "qNme3 COLLATE BINARY, lDteMit, lAamPgeS, cMnyInc, cMnyNon, cMnyTax, lDteUpd)"));
}

class DocListIndexTest : public ::testing::Test {
 protected:
  DataFolderFixture folder;
  FakeEnvironment clock;
};

TEST_F(DocListIndexTest, ANewGroupFileHasItBesideItsPrimaryKey) {
  ASSERT_TRUE(CreateDataFile(1));
  EXPECT_TRUE(HasListIndex(folder.Group(1)));
  ASSERT_TRUE(CreateDataFile(0));
  EXPECT_FALSE(HasListIndex(folder.Group(0)));  // CommonDb has no TblDoc
  DbHandle h;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared,
                        false, h));
  EXPECT_TRUE(h.recordset->SetIndex("qIduIDX"));  // the named index still seeks
  CloseTable(h, CloseMode::Leave);
}

TEST_F(DocListIndexTest, AnOlderFileGainsItWithItsFirstWriteNotWithARead) {
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 30, 3));
  ASSERT_TRUE(DropListIndex(folder.Group(1)));
  DbHandle h;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared,
                        false, h));
  CloseTable(h, CloseMode::Leave);
  EXPECT_FALSE(HasListIndex(folder.Group(1)));
  // A write that is rolled back leaves the file as it was, index included.
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                        OpenMode::WriteExclusive, true, h));
  CloseTable(h, CloseMode::Rollback);
  EXPECT_FALSE(HasListIndex(folder.Group(1)));
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                        OpenMode::WriteExclusive, true, h));
  ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
  EXPECT_TRUE(HasListIndex(folder.Group(1)));
  EXPECT_EQ(IndexMismatches(folder.Group(1)), 0);
  EXPECT_EQ(IntegrityCheck(folder.Group(1)), "ok");
}

TEST_F(DocListIndexTest, ItHoldsTheKeyAndTheListFieldsButNotTheListLine) {
  ASSERT_TRUE(CreateDataFile(1));
  EXPECT_EQ(ListIndexFields(folder.Group(1)),
            QStringList({"qIdu", "qAnken", "qOboe1", "qOboe2", "lRsl", "qNbr", "qNme1", "qNme2",
                         "qNme3", "lDteMit", "lAamPgeS", "cMnyInc", "cMnyNon", "cMnyTax",
                         "lDteUpd"}));
}

TEST_F(DocListIndexTest, AnIndexOfTheEarlierShapeIsMadeAgainWithTheFirstWrite) {
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 30, 3));
  ASSERT_TRUE(MakeEarlierListIndex(folder.Group(1)));
  const QStringList earlier = ListIndexFields(folder.Group(1));
  ASSERT_EQ(earlier.size(), 16);
  DbHandle h;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared,
                        false, h));
  CloseTable(h, CloseMode::Leave);
  EXPECT_EQ(ListIndexFields(folder.Group(1)), earlier);
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                        OpenMode::WriteExclusive, true, h));
  CloseTable(h, CloseMode::Rollback);
  EXPECT_EQ(ListIndexFields(folder.Group(1)), earlier);  // rolled back with the write
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                        OpenMode::WriteExclusive, true, h));
  ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
  EXPECT_EQ(ListIndexFields(folder.Group(1)), DocListIndexDef().fields);
  EXPECT_FALSE(ListIndexFields(folder.Group(1)).contains(QStringLiteral("qClpAas")));
  EXPECT_EQ(IndexMismatches(folder.Group(1)), 0);
  EXPECT_EQ(IntegrityCheck(folder.Group(1)), "ok");
  // A later write leaves the present shape as it is.
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                        OpenMode::WriteExclusive, true, h));
  ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
  EXPECT_EQ(ListIndexFields(folder.Group(1)), DocListIndexDef().fields);
}

TEST_F(DocListIndexTest, TransfersKeepItExactInBothFiles) {
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(CreateDataFile(2));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 20, 2));
  // The destination is an older file without the index: it stays without
  // one (it is attached, not opened) and the transfer works as before.
  ASSERT_TRUE(DropListIndex(folder.Group(2)));
  QStringList newKeys;
  ASSERT_TRUE(TransferRecords(22, 1200, folder.Group(1), folder.Group(2), Passwords().dataFiles,
                              "TblDoc", "qIduIDX", DocKeys(1, 5), newKeys));
  ASSERT_TRUE(TransferRecords(11, 1200, folder.Group(1), QString(), Passwords().dataFiles,
                              "TblDoc", "qIduIDX", DocKeys(6, 3), newKeys));
  ASSERT_TRUE(TransferRecords(31, 1200, folder.Group(1), QString(), Passwords().dataFiles,
                              "TblDoc", "qIduIDX", DocKeys(10, 2), newKeys));
  EXPECT_EQ(KeysIn(folder.Group(1)).size(), 20 - 5 + 3 - 2);
  EXPECT_EQ(KeysIn(folder.Group(2)).size(), 5);
  EXPECT_EQ(IndexMismatches(folder.Group(1)), 0);
  EXPECT_EQ(IntegrityCheck(folder.Group(1)), "ok");
  EXPECT_EQ(IntegrityCheck(folder.Group(2)), "ok");
  // Moving back into the indexed file keeps its index exact.
  ASSERT_TRUE(TransferRecords(22, 1200, folder.Group(2), folder.Group(1), Passwords().dataFiles,
                              "TblDoc", "qIduIDX", KeysIn(folder.Group(2)), newKeys));
  EXPECT_EQ(KeysIn(folder.Group(1)).size(), 21);
  EXPECT_EQ(IndexMismatches(folder.Group(1)), 0);
  EXPECT_EQ(IntegrityCheck(folder.Group(1)), "ok");
}

TEST_F(DocListIndexTest, AConnectionWithoutTheJapaneseCollationCanStillWriteTheTable) {
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 1));
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(folder.Group(1).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE,
                            nullptr),
            SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(raw, "UPDATE TblDoc SET qAnken='改' WHERE qIdu='100000000002'",
                              nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(raw);
  EXPECT_EQ(IndexMismatches(folder.Group(1)), 0);
}

}  // namespace
}  // namespace lks::test
