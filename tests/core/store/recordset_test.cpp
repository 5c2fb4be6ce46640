// The table-type recordset: index order, seek, add, edit, delete, moves,
// count, clone, Null, field checks.
#include <gtest/gtest.h>

#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/store_error.h"
#include "store_fixtures.h"

namespace lks::test {
namespace {

class RecordsetTest : public ::testing::Test {
 protected:
  // Keys 3, 1 and 2 are added one document at a time, in that order, so any key order the tests
  // see comes from the index. SetIndex makes every move and Seek follow qIduIDX.
  void SetUp() override {
    ASSERT_TRUE(CreateDataFile(1));
    // Added out of key order: the index orders them.
    for (int n : {3, 1, 2}) ASSERT_TRUE(AddDocs(folder.Group(1), n, 1, 2));
    ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc",
                          OpenMode::WriteExclusive, true, h));
    ASSERT_TRUE(h.recordset->SetIndex("qIduIDX"));
  }
  // Closing with Rollback means no test's adds, edits or deletes are committed.
  void TearDown() override { CloseTable(h, CloseMode::Rollback); }
  Recordset& rs() { return *h.recordset; }
  // Leaves the cursor at EOF, so callers must move or Seek before reading a record.
  QStringList WalkKeys() {
    QStringList keys;
    for (rs().MoveFirst(); !rs().IsEof(); rs().MoveNext()) keys << rs().Value("qIdu").toString();
    return keys;
  }

  DataFolderFixture folder;
  DbHandle h;
};

TEST_F(RecordsetTest, MovesFollowTheCurrentIndexWithBeginningAndEnd) {
  EXPECT_EQ(WalkKeys(), DocKeys(1, 3));
  // Value(0) is the key field, so the last record in index order is key 3.
  ASSERT_TRUE(rs().MoveLast());
  EXPECT_EQ(rs().Value(0).toString(), DocKey(3));
  // From key 3, three steps back pass keys 2 and 1 and land on BOF. A fourth step fails with
  // kNoCurrentRecord.
  ASSERT_TRUE(rs().MovePrevious());
  ASSERT_TRUE(rs().MovePrevious());
  ASSERT_TRUE(rs().MovePrevious());
  EXPECT_TRUE(rs().IsBof());
  EXPECT_FALSE(rs().IsEof());
  EXPECT_FALSE(rs().MovePrevious());
  EXPECT_EQ(LastStoreError().number, dberr::kNoCurrentRecord);
  EXPECT_EQ(rs().RecordCount(), 3);
}

TEST_F(RecordsetTest, SeekFindsByKeyAndReportsNoMatch) {
  ASSERT_TRUE(rs().Seek({DocKey(2)}));
  EXPECT_FALSE(rs().NoMatch());
  EXPECT_EQ(rs().Value("qAnken").toString(), QStringLiteral("案件2"));
  // MoveNext continues in index order from wherever Seek landed.
  ASSERT_TRUE(rs().MoveNext());
  EXPECT_EQ(rs().Value("qIdu").toString(), DocKey(3));
  // A Seek for an absent key still returns true; only NoMatch tells the miss. Afterwards there is
  // no current record, so Read fails.
  ASSERT_TRUE(rs().Seek({DocKey(9)}));
  EXPECT_TRUE(rs().NoMatch());
  QString text;
  EXPECT_EQ(rs().Read("qAnken", text), dberr::kNoCurrentRecord);
}

TEST_F(RecordsetTest, AddEditDeleteAndMoveNextAfterDelete) {
  ASSERT_TRUE(rs().Seek({DocKey(1)}));
  // AddNew is called while key 1 is current, which lets the test check that Update does not move
  // the cursor to the new record.
  ASSERT_TRUE(rs().AddNew());
  ASSERT_TRUE(rs().SetValue("qIdu", DocKey(5)));
  ASSERT_TRUE(rs().Update());
  // After adding, the current record is still the one before.
  EXPECT_EQ(rs().Value("qIdu").toString(), DocKey(1));

  ASSERT_TRUE(rs().Edit());
  ASSERT_TRUE(rs().SetValue("qAnken", QStringLiteral("変更後")));
  ASSERT_TRUE(rs().Update());
  ASSERT_TRUE(rs().Seek({DocKey(1)}));
  EXPECT_EQ(rs().Value("qAnken").toString(), QStringLiteral("変更後"));

  ASSERT_TRUE(rs().Seek({DocKey(2)}));
  // After Delete, MoveNext goes to the key that followed the deleted one. Here key 2 is deleted,
  // so the walk ends as 1, 3, 5.
  ASSERT_TRUE(rs().Delete());
  ASSERT_TRUE(rs().MoveNext());
  EXPECT_EQ(rs().Value("qIdu").toString(), DocKey(3));
  EXPECT_EQ(WalkKeys(), (QStringList{DocKey(1), DocKey(3), DocKey(5)}));
}

// Edit writes back only the fields given a value: the others keep what is
// stored (Null stays Null), and read as stored while the edit is open.
TEST_F(RecordsetTest, EditWritesOnlyTheFieldsSetAndFailsOnADeletedRecord) {
  ASSERT_TRUE(rs().Seek({DocKey(2)}));
  // These three fields are not set during the edit, so Update must leave them exactly as read
  // here, qOboe1's Null included.
  const QVariantList before = {rs().Value("qAnken"), rs().Value("qOboe1"), rs().Value("lTaxKnd")};
  ASSERT_TRUE(rs().Edit());
  EXPECT_EQ(rs().Value("qAnken").toString(), QStringLiteral("案件2"));
  // The text holds a character outside the basic plane, brackets, a tab and 3000 more characters,
  // so both encoding and length must survive the round trip.
  const QString text = QStringLiteral("𠮷野家の「見積」\t") + QString(3000, QChar(0x3042));
  ASSERT_TRUE(rs().SetValue("qExtra", text));
  EXPECT_EQ(rs().Value("qExtra").toString(), text);
  ASSERT_TRUE(rs().Update());
  ASSERT_TRUE(rs().Seek({DocKey(2)}));
  EXPECT_EQ(rs().Value("qExtra").toString(), text);
  EXPECT_EQ((QVariantList{rs().Value("qAnken"), rs().Value("qOboe1"), rs().Value("lTaxKnd")}),
            before);
  EXPECT_TRUE(rs().Value("qOboe1").isNull());

  // An empty text is stored as an empty text, not as Null.
  ASSERT_TRUE(rs().Edit());
  // QString() is a null QString, yet the stored value reads back as an empty text, not Null.
  ASSERT_TRUE(rs().SetValue("qExtra", QString()));
  ASSERT_TRUE(rs().Update());
  ASSERT_TRUE(rs().Seek({DocKey(2)}));
  EXPECT_FALSE(rs().Value("qExtra").isNull());

  // The record deleted through a second cursor: neither Edit nor an Update
  // begun before the delete reports success.
  std::unique_ptr<Recordset> other = rs().Clone();
  ASSERT_TRUE(other && other->Seek({DocKey(2)}));
  // The edit is opened before the clone deletes key 2, so Update finds its record gone.
  ASSERT_TRUE(rs().Edit());
  ASSERT_TRUE(rs().SetValue("qAnken", QStringLiteral("消えた")));
  ASSERT_TRUE(other->Delete());
  EXPECT_FALSE(rs().Update());
  EXPECT_EQ(LastStoreError().number, dberr::kNoCurrentRecord);
  EXPECT_FALSE(rs().Edit());
  EXPECT_EQ(LastStoreError().number, dberr::kNoCurrentRecord);
}

TEST_F(RecordsetTest, NullStaysNullAndReadsAsEmptyThroughIsReadOk) {
  ASSERT_TRUE(rs().Seek({DocKey(1)}));
  EXPECT_TRUE(rs().Value("qOboe1").isNull());
  QString text = QStringLiteral("x");
  // A Null read into text returns kNullToText and empties the output. IsReadOk counts that as
  // success and clears the store error, unlike kNoCurrentRecord.
  const int n = rs().Read("qOboe1", text);
  EXPECT_EQ(n, dberr::kNullToText);
  EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(IsReadOk(n));
  EXPECT_EQ(LastStoreError().number, 0);  // cleared
  EXPECT_FALSE(IsReadOk(dberr::kNoCurrentRecord));
  EXPECT_EQ(rs().Read("qNoSuchField", text), dberr::kItemNotFound);
  int tax = 0;
  EXPECT_EQ(rs().Read("lTaxKnd", tax), 0);
  EXPECT_EQ(tax, 4);
  bool era = false;
  EXPECT_EQ(rs().Read("bEra", era), 0);
  EXPECT_TRUE(era);
}

TEST_F(RecordsetTest, WrittenValuesAreCheckedAgainstTheFieldType) {
  // All cases write into one pending new record; each SetValue is judged on its own.
  ASSERT_TRUE(rs().AddNew());
  struct Case {
    const char* field;
    QVariant value;
    int error;
  };
  // qAnken takes 60 characters but not 61, and a 13-digit qIdu is too long. For lTaxKnd, 2^31
  // overflows, while cMnyInc keeps 2^40. bEra accepts 5 and reads back 1.
  const Case cases[] = {
      {"qAnken", QString(60, QChar(u'あ')), 0},
      {"qAnken", QString(61, QChar(u'あ')), dberr::kFieldTooSmall},
      {"qIdu", QStringLiteral("1234567890123"), dberr::kFieldTooSmall},
      {"qClpAas", QString(100000, QChar(u'x')), 0},  // Memo: no limit
      {"lTaxKnd", qint64(1) << 31, dberr::kNumericOverflow},
      {"lTaxKnd", QStringLiteral("abc"), dberr::kTypeMismatch},
      {"cMnyInc", qint64(1) << 40, 0},  // Currency: 64 bits
      {"bEra", 5, 0},
  };
  for (const Case& c : cases) {
    // Clearing first makes the error read below belong to this SetValue alone, 0 when it is
    // accepted.
    ClearStoreError();
    EXPECT_EQ(rs().SetValue(c.field, c.value), c.error == 0) << c.field;
    EXPECT_EQ(LastStoreError().number, c.error) << c.field;
  }
  EXPECT_EQ(rs().Value("bEra").toLongLong(), 1);
  // The pending record needs an unused key before Update; key 9 is not among 1 to 3.
  ASSERT_TRUE(rs().SetValue("qIdu", DocKey(9)));
  ASSERT_TRUE(rs().Update());
  ASSERT_TRUE(rs().Seek({DocKey(9)}));
  EXPECT_EQ(rs().Value("cMnyInc").toLongLong(), qint64(1) << 40);
}

TEST_F(RecordsetTest, DuplicateKeyFailsTheUpdate) {
  ASSERT_TRUE(rs().AddNew());
  ASSERT_TRUE(rs().SetValue("qIdu", DocKey(1)));
  EXPECT_FALSE(rs().Update());
  EXPECT_EQ(LastStoreError().number, dberr::kDuplicateKey);
}

TEST_F(RecordsetTest, CloneIsASecondCursorAndDuplicateKeepsThePosition) {
  ASSERT_TRUE(rs().Seek({DocKey(2)}));
  // Copies the current record under key 7 without moving the cursor off key 2; the table then
  // holds 4 records.
  ASSERT_TRUE(DuplicateRecord(rs(), DocKey(7)));
  EXPECT_EQ(rs().Value("qIdu").toString(), DocKey(2));
  auto clone = rs().Clone();
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->CurrentIndex(), QStringLiteral("qIduIDX"));
  ASSERT_TRUE(clone->Seek({DocKey(7)}));
  ASSERT_FALSE(clone->NoMatch());
  // Every field but the key is the same, Null included.
  for (int i = 1; i < rs().FieldCount(); ++i)
    EXPECT_EQ(clone->Value(i), rs().Value(i)) << rs().FieldName(i).toStdString();
  EXPECT_EQ(rs().RecordCount(), 4);
}

TEST_F(RecordsetTest, ReadSharedRecordsetRefusesWrites) {
  // Reopens read-shared. The rejected SetIndex shows a bad index name fails with its own error,
  // not kReadOnly.
  CloseTable(h, CloseMode::Rollback);
  ASSERT_TRUE(
      OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::ReadShared, false, h));
  EXPECT_FALSE(rs().AddNew());
  EXPECT_EQ(LastStoreError().number, dberr::kReadOnly);
  EXPECT_FALSE(rs().SetIndex("NoSuchIDX"));
  EXPECT_EQ(LastStoreError().number, dberr::kNoSuchIndex);
}

TEST(QueryRecordsetTest, BoundValuesAndJapaneseOrder) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  DbHandle h;
  ASSERT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::WriteExclusive,
                        true, h));
  // The names are added unsorted, under keys 0 to 4, so the query's ORDER BY does all the sorting.
  const QStringList names = {"かき", "アイ", "あお", "さと", "カク"};
  for (int i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(h.recordset->AddNew());
    ASSERT_TRUE(h.recordset->SetValue("qIdu", DocKey(i)));
    ASSERT_TRUE(h.recordset->SetValue("qAnken", names[i]));
    ASSERT_TRUE(h.recordset->Update());
  }
  CloseTable(h, CloseMode::Commit);
  // A value that would break a query written into the SQL text is harmless here.
  ASSERT_TRUE(
      OpenQuery(folder.Group(1), Passwords().dataFiles,
                "SELECT [qAnken],[qIdu] FROM TblDoc WHERE [qAnken]<>? ORDER BY [qAnken]ASC;",
                OpenMode::ReadShared, false, h, {QStringLiteral("x' OR '1'='1")}));
  QStringList sorted;
  for (; !h.recordset->IsEof(); h.recordset->MoveNext()) sorted << h.recordset->Value(0).toString();
  // The Japanese collating order: kana by their reading, hiragana and katakana together.
  EXPECT_EQ(sorted, (QStringList{"アイ", "あお", "かき", "カク", "さと"}));
  EXPECT_EQ(h.recordset->RecordCount(), 5);
  // A query opened read-shared refuses AddNew too.
  EXPECT_FALSE(h.recordset->AddNew());
  CloseTable(h, CloseMode::Leave);
}

}  // namespace
}  // namespace lks::test
