// Copy, move and delete of document records, the group limit, and counting.
#include "core/store/transfer.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/store/store_error.h"
#include "store_fixtures.h"
#include "support/fake_environment.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

class TransferTest : public ::testing::Test {
 protected:
  // Both group files exist before each test, so every transfer finds a destination file with an
  // empty TblDoc unless the test replaces that file.
  void SetUp() override {
    ASSERT_TRUE(CreateDataFile(1));
    ASSERT_TRUE(CreateDataFile(2));
  }
  // Runs one operation from group 1 to group 2 through the key index qIduIDX. The default limit of
  // 1200 is only reached by tests that pass a smaller one.
  bool Transfer(int op, const QStringList& keys, QStringList& newKeys, int limit = 1200) {
    return TransferRecords(op, limit, folder.Group(1), folder.Group(2), Passwords().dataFiles,
                           "TblDoc", "qIduIDX", keys, newKeys);
  }
  // The -1 start shows a count that CountDocs never wrote. A failed count is logged, and the test
  // goes on.
  qint64 Count(int group) {
    qint64 n = -1;
    EXPECT_TRUE(CountDocs(folder.Group(group), n));
    return n;
  }

  DataFolderFixture folder;
  FakeEnvironment clock;  // 2024-06-15 12:34:56: keys 4545645296nn
  ScriptedAnswerer answers;
};

TEST_F(TransferTest, CopyWithinFileStopsAtTheLimitAndSucceeds) {
  struct Case {
    int present;
    int copied;
  };
  // Each case asks for ten keys. With 1195 present there is room for 5 (1195 + 5 = 1200), with
  // 1200 present there is room for none, and with 10 present all 10 are copied. The call succeeds
  // in every case.
  for (const Case c : {Case{1195, 5}, Case{1200, 0}, Case{10, 10}}) {
    // A nested folder for each case, so each case starts from an empty group 1. Its destructor
    // brings back the outer folder. The empty destination below marks the copy within one file.
    DataFolderFixture group;
    ASSERT_TRUE(CreateDataFile(1));
    ASSERT_TRUE(AddDocs(group.Group(1), 1, c.present, 1));
    QStringList newKeys;
    EXPECT_TRUE(TransferRecords(11, 1200, group.Group(1), "", Passwords().dataFiles, "TblDoc",
                                "qIduIDX", DocKeys(1, 10), newKeys));
    qint64 n = 0;
    ASSERT_TRUE(CountDocs(group.Group(1), n));
    EXPECT_EQ(n, c.present + c.copied) << c.present;
    // newKeys has one entry for each asked key even when the limit stopped the copy, so only the
    // copied ones are compared.
    EXPECT_EQ(newKeys.size(), 10);
    for (int i = 0; i < c.copied; ++i)
      EXPECT_EQ(newKeys[i], QStringLiteral("4545645296%1").arg(i, 2, 10, QLatin1Char('0')));
  }
  // Reaching the limit shows no message box.
  EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(TransferTest, MoveWithinFileReturnsNewKeysInOrderAndSkipsMissingKeys) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 2));
  QStringList newKeys;
  ASSERT_TRUE(Transfer(21, {DocKey(3), DocKey(9), DocKey(1)}, newKeys));
  // The missing key keeps the key allocated for it; as no record was made
  // under it, the next entry gets the same free key.
  EXPECT_EQ(newKeys, (QStringList{"454564529600", "454564529601", "454564529601"}));
  // The moved records give up their old keys. DocKey(1) and DocKey(3) are gone, and only DocKey(2)
  // keeps its key.
  EXPECT_EQ(KeysIn(folder.Group(1)), (QStringList{DocKey(2), "454564529600", "454564529601"}));
}

TEST_F(TransferTest, CopyAndMoveAcrossFilesKeepFieldsAndRespectTheLimit) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 4, 3));
  ASSERT_TRUE(AddDocs(folder.Group(2), 100, 8, 1));
  QStringList unused;
  // Group 2 holds 8, so with limit 10 only DocKey(1) and DocKey(2) are copied. Being a copy, it
  // leaves group 1 at 4.
  ASSERT_TRUE(Transfer(12, DocKeys(1, 4), unused, 10));  // 8 + 2 reach the limit
  EXPECT_EQ(Count(1), 4);
  EXPECT_EQ(Count(2), 10);
  // DocKey(7) is missing, so only DocKey(1) moves. Group 1 keeps DocKeys 2..4, and group 2 goes
  // from 10 to 11.
  ASSERT_TRUE(Transfer(22, {DocKey(1), DocKey(7)}, unused));
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(2, 3));
  EXPECT_EQ(Count(2), 11);
}

TEST_F(TransferTest, DeleteSkipsMissingKeysAndDeletesTheOthers) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 4, 1));
  QStringList unused;
  ASSERT_TRUE(Transfer(31, {DocKey(2), DocKey(50), DocKey(4)}, unused));
  EXPECT_EQ(KeysIn(folder.Group(1)), (QStringList{DocKey(1), DocKey(3)}));
  // An operation number other than those used above fails.
  EXPECT_FALSE(Transfer(99, {DocKey(1)}, unused));
}

TEST_F(TransferTest, EveryOperationTellsWhichKeysItProcessed) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 4, 1));
  ASSERT_TRUE(AddDocs(folder.Group(2), 100, 8, 1));
  const QStringList keys = {DocKey(1), DocKey(50), DocKey(2), DocKey(3)};
  const struct {
    int op;
    int limit;
    QList<bool> done;
  } cases[] = {
      {12, 11, {true, false, true, false}},  // a missing key, then the limit
      {11, 6, {true, false, false, false}},  // 4 + 2 reach the limit before the third
      {21, 1200, {true, false, true, true}},
  };
  // The expectations require a missing key to count toward the limit. With op 11, group 1 holds 4,
  // DocKey(1) makes 5 and the missing DocKey(50) makes 6, so DocKey(2) is refused. The 1195 + 5 =
  // 1200 case shows that the limit itself can be reached.
  for (const auto& c : cases) {
    QStringList newKeys;
    QList<bool> done;
    ASSERT_TRUE(TransferRecords(c.op, c.limit, folder.Group(1), folder.Group(2),
                                Passwords().dataFiles, "TblDoc", "qIduIDX", keys, newKeys, &done))
        << c.op;
    EXPECT_EQ(done, c.done) << c.op;
  }
  QList<bool> done;
  QStringList unused;
  // Keys sort as text, so left[0] is DocKey(4), the only record op 21 left under its old key.
  // left[1] is the first new key.
  const QStringList left = KeysIn(folder.Group(1));
  ASSERT_TRUE(TransferRecords(31, 1200, folder.Group(1), "", Passwords().dataFiles, "TblDoc",
                              "qIduIDX", {left[0], DocKey(50)}, unused, &done));
  EXPECT_EQ(done, (QList<bool>{true, false}));
  // A failed operation processed nothing.
  QFile::remove(folder.Group(2));
  EXPECT_FALSE(TransferRecords(22, 1200, folder.Group(1), folder.Group(2), Passwords().dataFiles,
                               "TblDoc", "qIduIDX", {left[1]}, unused, &done));
  EXPECT_EQ(done, QList<bool>{false});
}

TEST_F(TransferTest, AMoveToADamagedFileChangesNeitherFile) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 2));
  // Group 2 has lost its table: the move fails in the middle of opening.
  ASSERT_TRUE(QFile::remove(folder.Group(2)));
  // The file comes back with only TblGrpDef's table, so the move finds no TblDoc to open.
  ASSERT_TRUE(CreateDatabaseFile(folder.Group(2), Passwords().dataFiles, {&TblGrpDef()}));
  QStringList unused;
  EXPECT_FALSE(Transfer(22, DocKeys(1, 3), unused));
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(1, 3));
}

TEST_F(TransferTest, AFailureAfterSomeRecordsRollsBackBothFiles) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 2));
  // The third record does not fit the destination's field: the move fails
  // after two records were already moved.
  {
    DbHandle h;
    ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                          OpenMode::WriteExclusive, true, h));
    // Seeks through the key index so that only DocKey(3), the last record the move reaches, is
    // changed.
    ASSERT_TRUE(h.recordset->SetIndex("qIduIDX"));
    ASSERT_TRUE(h.recordset->Seek({DocKey(3)}));
    ASSERT_TRUE(h.recordset->Edit());
    // 60 characters, more than the 10 of the narrowed field, while the names of the first two
    // records ("案件1", "案件2") fit.
    ASSERT_TRUE(h.recordset->SetValue("qAnken", QString(60, QChar(u'長'))));
    ASSERT_TRUE(h.recordset->Update());
    CloseTable(h, CloseMode::Commit);
  }
  // Group 2's TblDoc takes only 10 characters in qAnken.
  ASSERT_TRUE(QFile::remove(folder.Group(2)));
  TableDef narrow = TblDocDef();
  // fields[2] is taken here as qAnken, as the comment above says. The rest of TblDocDef stays as
  // it is.
  narrow.fields[2].size = 10;
  ASSERT_TRUE(CreateDatabaseFile(folder.Group(2), Passwords().dataFiles, {&narrow}));
  QStringList unused;
  EXPECT_FALSE(Transfer(22, DocKeys(1, 3), unused));
  EXPECT_EQ(LastStoreError().number, dberr::kFieldTooSmall);
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(1, 3));
  // Group 2 is empty, so the two records already moved were rolled back as well.
  EXPECT_TRUE(KeysIn(folder.Group(2)).isEmpty());
}

TEST_F(TransferTest, CountDocsFailsOnAMissingFile) {
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 7, 1));
  EXPECT_EQ(Count(1), 7);
  EXPECT_EQ(Count(2), 0);
  qint64 n = 5;
  // Group 2 exists and is empty, so it counts 0. A file that does not exist fails and sets n to 0
  // over the 5.
  EXPECT_FALSE(CountDocs(folder.File("lks50x09.mdb"), n));
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace lks::test
