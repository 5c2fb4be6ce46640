// Opening files in their modes, the clean failures, SeekKey and AllocateKey.
#include "core/store/access.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "core/store/data_files.h"
#include "core/store/store_error.h"
#include "store_fixtures.h"
#include "support/fake_environment.h"

namespace lks::test {
namespace {

// Hashes the whole file with SHA-256, or returns an empty array when it cannot be opened, so a
// missing file compares equal to itself before and after.
QByteArray FileDigest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Each failing case is tried in all three open modes. Every attempt must report its own error
// number and leave the file's bytes as they were. A good open and an open of an absent table
// follow.
TEST(OpenTableTest, BadFilesFailCleanlyAndStayUnchanged) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 2, 3));
  const QString notDb = folder.File("lks50x02.mdb");
  {
    QFile f(notDb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 8192 bytes of one letter carry no database header, and that is what makes the open fail with
    // kUnrecognizedFormat.
    f.write(QByteArray(8192, 'x'));
  }
  struct Case {
    QString path, password;
    int error;
  };
  const Case cases[] = {
      {folder.Group(1), "wrong", dberr::kBadPassword},
      {folder.Group(1), "", dberr::kBadPassword},
      {notDb, Passwords().dataFiles, dberr::kUnrecognizedFormat},
      {folder.File("lks50x03.mdb"), Passwords().dataFiles, dberr::kFileNotFound},
  };
  for (const Case& c : cases) {
    const QByteArray before = FileDigest(c.path);
    for (OpenMode mode :
         {OpenMode::ReadShared, OpenMode::ReadExclusive, OpenMode::WriteExclusive}) {
      DbHandle h;
      EXPECT_FALSE(OpenTable(c.path, c.password, "TblDoc", mode, true, h)) << c.path.toStdString();
      EXPECT_EQ(LastStoreError().number, c.error) << c.path.toStdString();
      // The handle is closed even after a failed open, so CloseTable has to accept a handle that
      // never opened; Commit has nothing to commit here.
      CloseTable(h, CloseMode::Commit);
    }
    EXPECT_EQ(FileDigest(c.path), before);
  }
  EXPECT_FALSE(QFile::exists(folder.File("lks50x03.mdb")));  // never created by an open
  DbHandle h;
  EXPECT_TRUE(
      OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared, false, h));
  CloseTable(h, CloseMode::Leave);
  // The same handle is reused after its Leave close. A file that opens but lacks the named table
  // fails with kNoSuchTable, not with a file error.
  EXPECT_FALSE(
      OpenTable(folder.Group(1), Passwords().dataFiles, "TblNone", OpenMode::ReadShared, false, h));
  EXPECT_EQ(LastStoreError().number, dberr::kNoSuchTable);
  CloseTable(h, CloseMode::Leave);
}

// A plain connection puts the file into WAL mode, and one shared read open must then be enough to
// switch it back.
TEST(OpenTableTest, AFileFoundInWalModeIsSwitchedBackToTheRollbackJournal) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  {
    auto db = Database::OpenExisting(folder.Group(1));
    ASSERT_TRUE(db && db->Exec("PRAGMA journal_mode=WAL"));
  }
  DbHandle h;
  ASSERT_TRUE(
      OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared, false, h));
  CloseTable(h, CloseMode::Leave);
  QFile f(folder.Group(1));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray header = f.read(20);
  EXPECT_EQ(int(header[18]), 1);  // file format versions: 1 rollback journal, 2 WAL
  EXPECT_EQ(int(header[19]), 1);
}

// With a transaction, the added record survives only Commit; Rollback and Leave both discard it.
// Without one, the write is already in the file, so Leave keeps it too. n gives each case its own
// key, DocKey(1) to DocKey(4).
TEST(OpenTableTest, CloseModesCommitRollBackOrKeepAWriteWithoutTransaction) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  struct Case {
    bool transaction;
    CloseMode mode;
    bool kept;
  };
  const Case cases[] = {{true, CloseMode::Commit, true},
                        {true, CloseMode::Rollback, false},
                        {true, CloseMode::Leave, false},
                        {false, CloseMode::Leave, true}};
  int n = 0;
  for (const Case& c : cases) {
    DbHandle h;
    ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                          OpenMode::WriteExclusive, c.transaction, h));
    ASSERT_TRUE(h.recordset->AddNew());
    ASSERT_TRUE(h.recordset->SetValue("qIdu", DocKey(++n)));
    ASSERT_TRUE(h.recordset->Update());
    CloseTable(h, c.mode);
    EXPECT_EQ(KeysIn(folder.Group(1)).contains(DocKey(n)), c.kept) << n;
  }
}

// On the empty table a seek misses. With keys 1 to 3 added, a seek finds key 2 and leaves the
// recordset on it.
TEST(SeekKeyTest, FoundNotFoundAndEmptyTable) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  DbHandle h;
  ASSERT_TRUE(
      OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared, false, h));
  EXPECT_EQ(SeekKey(*h.recordset, "qIduIDX", DocKey(1)), SeekResult::NotFound);
  CloseTable(h, CloseMode::Leave);

  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 1));
  ASSERT_TRUE(
      OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared, false, h));
  EXPECT_EQ(SeekKey(*h.recordset, "qIduIDX", DocKey(2)), SeekResult::Found);
  EXPECT_EQ(h.recordset->Value("qIdu").toString(), DocKey(2));
  // An empty index name keeps the index the previous seek set, and a miss leaves the recordset on
  // the first record.
  EXPECT_EQ(SeekKey(*h.recordset, "", DocKey(8)), SeekResult::NotFound);
  EXPECT_EQ(h.recordset->Value("qIdu").toString(), DocKey(1));  // back on the first record
  // An index the table lacks is reported as a failed seek, which is distinct from a miss.
  EXPECT_EQ(SeekKey(*h.recordset, "qNoIDX", DocKey(2)), SeekResult::SeekFailed);
  CloseTable(h, CloseMode::Leave);
}

// A clock that moves on by one second after every `perSecond` readings.
class SteppingClock final : public Environment {
 public:
  // Installs itself as the environment for its whole lifetime and removes itself in the
  // destructor, so the clock must outlive every call that reads the time.
  SteppingClock(QDateTime start, int perSecond) : start_(std::move(start)), per_(perSecond) {
    InstallEnvironment(this);
  }
  ~SteppingClock() override { InstallEnvironment(nullptr); }
  // With perSecond 3, readings 0, 1 and 2 give start, and reading 3 gives start plus one second.
  QDateTime Now() const override { return start_.addSecs(calls_++ / per_); }
  // Mutable so that the const Now can count readings, and public so that the test can check how
  // many were taken.
  mutable int calls_ = 0;

 private:
  QDateTime start_;
  int per_;
};

// A key is five digits of days, five digits of the second of the day, then a two-digit serial. At
// 12:34:56 the second is 12*3600+34*60+56 = 45296, so 454564529600 splits as 45456, 45296 and 00.
TEST(AllocateKeyTest, DayAndSecondDigitsThenTheFirstFreeNumber) {
  DataFolderFixture folder;
  FakeEnvironment clock;  // 2024-06-15 12:34:56
  ASSERT_TRUE(CreateDataFile(1));
  DbHandle h;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::WriteExclusive,
                        true, h));
  EXPECT_EQ(AllocateKey(*h.recordset, "qIduIDX"), QStringLiteral("454564529600"));
  for (const char* taken : {"454564529600", "454564529601", "454564529603"}) {
    ASSERT_TRUE(h.recordset->AddNew());
    ASSERT_TRUE(h.recordset->SetValue("qIdu", QString::fromLatin1(taken)));
    ASSERT_TRUE(h.recordset->Update());
  }
  // With 00, 01 and 03 taken, the lowest free serial, 02, is chosen rather than the one after the
  // highest.
  EXPECT_EQ(AllocateKey(*h.recordset, ""), QStringLiteral("454564529602"));
  // An index the table lacks gives an empty key instead of a number.
  EXPECT_EQ(AllocateKey(*h.recordset, "qNoIDX"), QString());
  CloseTable(h, CloseMode::Rollback);

  // The day count starts at 1900-01-01 and wraps after 99999. 2173-10-15 is day 99999 with second
  // 86399, and the next day starts again at 00000.
  EXPECT_EQ(KeyStem(QDateTime(QDate(1900, 1, 1), QTime(0, 0, 0))), QStringLiteral("0000000000"));
  EXPECT_EQ(KeyStem(QDateTime(QDate(2173, 10, 15), QTime(23, 59, 59))),
            QStringLiteral("9999986399"));
  EXPECT_EQ(KeyStem(QDateTime(QDate(2173, 10, 16), QTime(0, 0, 1))), QStringLiteral("0000000001"));
}

// Serials 00 to 99 of second 45296 are all taken, so AllocateKey must keep reading the clock until
// it reaches 45297 and then hand out serial 00. With three readings per second that takes at least
// four readings.
TEST(AllocateKeyTest, WaitsForTheNextSecondWhenAllHundredAreTaken) {
  DataFolderFixture folder;
  const QDateTime start(QDate(2024, 6, 15), QTime(12, 34, 56));
  SteppingClock clock(start, 3);
  ASSERT_TRUE(CreateDataFile(1));
  DbHandle h;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::WriteExclusive,
                        true, h));
  for (int n = 0; n < 100; ++n) {
    ASSERT_TRUE(h.recordset->AddNew());
    ASSERT_TRUE(h.recordset->SetValue(
        "qIdu", QStringLiteral("4545645296%1").arg(n, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(h.recordset->Update());
  }
  ASSERT_TRUE(h.recordset->SetIndex("qIduIDX"));
  EXPECT_EQ(AllocateKey(*h.recordset, ""), QStringLiteral("454564529700"));
  EXPECT_GE(clock.calls_, 4);  // read the clock again until it moved on
  CloseTable(h, CloseMode::Rollback);
}

// Field 0, the key, is left out of the comparison because the copy gets DocKey(99). Each other of
// the 59 fields must match by position, Null included.
TEST(CopyRecordToTest, CopiesEveryFieldByPositionIntoAnotherGroupFile) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(CreateDataFile(2));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 1, 5));
  DbHandle src, dst;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared,
                        false, src));
  ASSERT_TRUE(OpenTable(folder.Group(2), Passwords().dataFiles, "TblDoc", OpenMode::WriteExclusive,
                        true, dst));
  // Copies the record src is currently on, giving it the key DocKey(99).
  ASSERT_TRUE(CopyRecordTo(*src.recordset, *dst.recordset, DocKey(99)));
  ASSERT_TRUE(dst.recordset->SetIndex("qIduIDX"));
  ASSERT_TRUE(dst.recordset->Seek({DocKey(99)}));
  ASSERT_FALSE(dst.recordset->NoMatch());
  EXPECT_EQ(src.recordset->FieldCount(), 59);
  int nulls = 0;
  for (int i = 1; i < src.recordset->FieldCount(); ++i) {
    EXPECT_EQ(dst.recordset->Value(i), src.recordset->Value(i));
    nulls += src.recordset->Value(i).isNull();
  }
  EXPECT_GT(nulls, 0);  // Null fields were copied as Null
  CloseTable(dst, CloseMode::Commit);
  CloseTable(src, CloseMode::Leave);
  // Only the copied record reaches group 2, and it is there because dst was closed with Commit.
  EXPECT_EQ(KeysIn(folder.Group(2)), QStringList{DocKey(99)});
}

}  // namespace
}  // namespace lks::test
