// The data files: paths, creation with tables, fields and indexes, the
// common-table reading and writing patterns, and the start-up creation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/store/common_records.h"
#include "core/store/ensure_files.h"
#include "core/store/schema.h"
#include "core/store/store_error.h"
#include "store_fixtures.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

// Paths run from 00 to the given count inclusive, with two digits each, so 50 gives 51 paths.
TEST(DataFilePathsTest, NamesFollowTheGroupNumber) {
  const QStringList paths = BuildDataFilePaths("/data", 50);
  ASSERT_EQ(paths.size(), 51);
  EXPECT_EQ(paths[0], QStringLiteral("/data/lks50x00.mdb"));
  EXPECT_TRUE(paths[7].endsWith("lks50x07.mdb"));
  EXPECT_TRUE(paths[50].endsWith("lks50x50.mdb"));
  EXPECT_EQ(CommonIdu(), QStringLiteral("000000000001"));
}

struct Column {
  QString name, type;
};

QList<Column> ColumnsOf(Database& db, const QString& table) {
  Statement st = db.Prepare("PRAGMA table_info(" + QuoteName(table) + ")");
  QList<Column> cols;
  while (st.Next()) cols.append({st.ColumnText(1), st.ColumnText(2)});
  return cols;
}

TEST(CreateDataFileTest, CommonDbHoldsFiveEmptyTablesWithTheirPrimaryIndexes) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(0));
  auto db = Database::OpenExisting(folder.Group(0));
  ASSERT_TRUE(db);
  // Each common table is paired with the name its primary key must carry.
  const std::pair<const char*, const char*> tables[] = {{"TblGrp", "qIdulGrpIDX"},
                                                        {"TblCop", "qIdulSsIDX"},
                                                        {"TblCtg", "qIdulCtgIDX"},
                                                        {"TblMas", "qIdulKndlCtgIDX"},
                                                        {"TblPrs", "qIduIDX"}};
  for (const auto& [table, index] : tables) {
    const TableDef* def = FindTableDef(table);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->index.name, QString::fromLatin1(index));
    const QList<Column> cols = ColumnsOf(*db, table);
    ASSERT_EQ(cols.size(), def->fields.size()) << table;
    EXPECT_EQ(cols.first().name, QStringLiteral("qIdu"));
    // The primary key is unique and carries the index's name.
    Statement idx = db->Prepare("PRAGMA index_list(" + QuoteName(table) + ")");
    ASSERT_TRUE(idx.Next());
    EXPECT_EQ(idx.ColumnText(3), QStringLiteral("pk"));
    EXPECT_EQ(idx.ColumnInt64(2), 1);
    // The index name appears in the CREATE TABLE text through a named PRIMARY KEY constraint.
    Statement sql = db->Prepare("SELECT sql FROM sqlite_master WHERE name=?");
    sql.Bind(1, QString::fromLatin1(table));
    ASSERT_TRUE(sql.Next());
    EXPECT_TRUE(
        sql.ColumnText(0).contains(QStringLiteral("CONSTRAINT \"%1\" PRIMARY KEY").arg(index)));
    Statement count = db->Prepare("SELECT count(*) FROM " + QuoteName(table));
    ASSERT_TRUE(count.Next());
    EXPECT_EQ(count.ColumnInt64(0), 0);
  }
  // Spot checks of field counts, and of one position, in the table definitions.
  EXPECT_EQ(FindTableDef("TblPrs")->fields.size(), 108);
  EXPECT_EQ(FindTableDef("TblPrs")->fields[104].name, QStringLiteral("qPx3Clp216"));
  EXPECT_EQ(FindTableDef("TblCop")->fields.size(), 14);
  Statement version = db->Prepare("PRAGMA user_version");
  ASSERT_TRUE(version.Next());
  EXPECT_EQ(version.ColumnInt64(0), kSchemaVersion);
  Statement journal = db->Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(journal.Next());
  // A new file uses the rollback journal (mode delete), not WAL.
  EXPECT_EQ(journal.ColumnText(0), QStringLiteral("delete"));
  // The checking connection is dropped before the file is opened with a password.
  db.reset();
  DbHandle h;
  // The file opens with its own password and refuses another.
  EXPECT_TRUE(OpenTable(folder.Group(0), "qrt73zvh", "TblPrs", OpenMode::ReadShared, false, h));
  EXPECT_FALSE(OpenTable(folder.Group(0), "other", "TblPrs", OpenMode::ReadShared, false, h));
  CloseTable(h, CloseMode::Leave);
}

TEST(CreateDataFileTest, GroupDbHoldsTblDocWithEveryFieldInOrderAndType) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(7));
  EXPECT_TRUE(folder.Group(7).endsWith("lks50x07.mdb"));
  auto db = Database::OpenExisting(folder.Group(7));
  ASSERT_TRUE(db);
  const QList<Column> cols = ColumnsOf(*db, "TblDoc");
  ASSERT_EQ(cols.size(), 59);
  // Position, name and type prefix for a sample of TblDoc's columns; startsWith allows for
  // whatever follows the type name.
  const std::tuple<int, const char*, const char*> spots[] = {
      {0, "qIdu", "TEXT(12)"},       {1, "qClpAas", "TEXT"},     {2, "qAnken", "TEXT(60)"},
      {5, "bEra", "INTEGER"},        {7, "cTaxRat", "INTEGER"},  {20, "qNbr", "TEXT(60)"},
      {28, "qClpAaoMit", "TEXT"},    {35, "qClpAaoSon", "TEXT"}, {36, "qClpAamPrp", "TEXT"},
      {50, "qClpAamAraRit", "TEXT"}, {51, "qClpAar", "TEXT"},    {52, "lDteMit", "INTEGER"},
      {57, "lDteUpd", "INTEGER"},    {58, "qExtra", "TEXT"}};
  for (const auto& [pos, name, type] : spots) {
    EXPECT_EQ(cols[pos].name, QString::fromLatin1(name)) << pos;
    EXPECT_TRUE(cols[pos].type.startsWith(QString::fromLatin1(type))) << name;
  }
  EXPECT_FALSE(CreateDataFile(7));  // an existing file is never replaced
  // 51 is past the last group, 50, so nothing is created.
  EXPECT_FALSE(CreateDataFile(51));
}

TEST(CreateDataFileTest, AFailedCreationLeavesNoFile) {
  DataFolderFixture folder;
  // A copy of TblDoc's definition whose index names a field the table lacks, so creation fails
  // partway.
  TableDef broken = TblDocDef();
  broken.index.fields = {"qNoSuchField"};
  EXPECT_FALSE(CreateDatabaseFile(folder.Group(3), "pw", {&TblGrpDef(), &broken}));
  // No file at all is left in the folder, neither the database nor any side file.
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList());
}

// TblGrp rows as the group-name loader and saver use them.
CommonTableMapping GroupNames(QStringList& names) {
  // The mapping reads and writes through names by reference, so names must outlive every use of
  // it. r is the record's position in names, 0 to 49.
  CommonTableMapping m{"TblGrp", "qIdulGrpIDX", {"lGrp"}, NumberedRecords(50), {}, {}};
  m.read = [&names](Recordset& rs, int r) {
    QString s;
    // A failed read returns false to the caller; otherwise slot r takes the stored name.
    if (!IsReadOk(rs.Read("qGrp", s))) return false;
    names[r] = s;
    return true;
  };
  m.write = [&names](Recordset& rs, int r) { return rs.SetValue("qGrp", names[r]); };
  return m;
}

// Fifty default names numbered 1 to 50; these are the values a read keeps when a record is
// missing.
QStringList DefaultNames() {
  QStringList names;
  for (int i = 1; i <= 50; ++i) names << QStringLiteral("グループ%1").arg(i);
  return names;
}

TEST(CommonRecordsTest, MissingRecordsKeepDefaultsAndAreAddedOnTheNextWrite) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(0));
  QStringList names = DefaultNames();
  // An empty table reads as the defaults.
  ASSERT_TRUE(ReadCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(names)));
  // With no rows in the table, every name keeps its default.
  EXPECT_EQ(names, DefaultNames());
  // A table holding only groups 1..10.
  QStringList first = DefaultNames();
  for (int i = 0; i < 10; ++i) first[i] = QStringLiteral("保存%1").arg(i + 1);
  CommonTableMapping ten = GroupNames(first);
  // Limiting the records to 10 writes only the first ten names.
  ten.records = NumberedRecords(10);
  ASSERT_TRUE(WriteCommonRecords(folder.Group(0), Passwords().dataFiles, ten));

  names = DefaultNames();
  ASSERT_TRUE(ReadCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(names)));
  EXPECT_EQ(names.mid(0, 10), first.mid(0, 10));
  // Slots 10 to 49 have no rows yet, so they keep their defaults.
  EXPECT_EQ(names.mid(10), DefaultNames().mid(10));

  names[30] = QStringLiteral("変更");
  // Writing all 50 adds the 40 missing rows, giving 50 records.
  ASSERT_TRUE(WriteCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(names)));
  DbHandle h;
  ASSERT_TRUE(
      OpenTable(folder.Group(0), Passwords().dataFiles, "TblGrp", OpenMode::ReadShared, false, h));
  EXPECT_EQ(h.recordset->RecordCount(), 50);
  CloseTable(h, CloseMode::Leave);
  // Reading into fresh defaults must reproduce names, including the change at index 30.
  QStringList again = DefaultNames();
  ASSERT_TRUE(ReadCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(again)));
  EXPECT_EQ(again, names);
}

TEST(CommonRecordsTest, AFailedWriteChangesNothing) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(0));
  QStringList names = DefaultNames();
  ASSERT_TRUE(WriteCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(names)));
  QStringList changed = names;
  changed[0] = QStringLiteral("新しい名前");
  // 61 characters overflow qGrp, which makes the whole write fail.
  changed[40] = QString(61, QChar(u'長'));  // too long for qGrp
  EXPECT_FALSE(WriteCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(changed)));
  QStringList read = DefaultNames();
  // Slot 0 is cleared so that only the read can give it its value back.
  read[0] = QString();
  ASSERT_TRUE(ReadCommonRecords(folder.Group(0), Passwords().dataFiles, GroupNames(read)));
  // The valid change to slot 0 was not kept either, so the write is all or nothing.
  EXPECT_EQ(read, names);
}

TEST(EnsureDataFilesTest, CreatesCommonDbAndEveryGroupWithStatusTexts) {
  DataFolderFixture folder;
  RecordingFeedback feedback;
  ScriptedAnswerer answers;
  int filled = 0, loaded = 0;
  // The first step runs when CommonDb exists and the second when it is new. Both count their calls
  // and succeed.
  CommonDbSteps steps{[&] { return ++loaded > 0; }, [&] { return ++filled > 0; }};
  // Group 5 exists already: no status text for it.
  ASSERT_TRUE(CreateDataFile(5));
  // Group 5 is skipped, so the 49 creations plus the final status make 50 texts, and index 4 is
  // group 6.
  ASSERT_TRUE(EnsureDataFiles(steps, "稼働中", true));
  EXPECT_EQ(filled, 1);
  // A new CommonDb is filled, not loaded.
  EXPECT_EQ(loaded, 0);
  for (int i = 0; i <= 50; ++i) EXPECT_TRUE(QFile::exists(folder.Group(i))) << i;
  ASSERT_EQ(feedback.statusTexts.size(), 50);
  EXPECT_EQ(feedback.statusTexts[0], QStringLiteral("必要なファイルを作成中です・・・（1/50）"));
  EXPECT_EQ(feedback.statusTexts[4], QStringLiteral("必要なファイルを作成中です・・・（6/50）"));
  EXPECT_EQ(feedback.statusTexts.last(), QStringLiteral("稼働中"));
  EXPECT_TRUE(answers.boxes.isEmpty());

  // The next start loads CommonDb and creates nothing.
  feedback.statusTexts.clear();
  ASSERT_TRUE(EnsureDataFiles(steps, "稼働中", true));
  // On the next start the existing CommonDb is loaded once and no file is created.
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(feedback.statusTexts.isEmpty());
}

TEST(EnsureDataFilesTest, AFailedFillRemovesTheNewCommonDb) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  // The fill step fails. The load step is null because it is not called while CommonDb is being
  // created.
  CommonDbSteps steps{nullptr, [] { return false; }};
  EXPECT_FALSE(EnsureCommonDb(steps));
  EXPECT_FALSE(QFile::exists(folder.Group(0)));
}

TEST(EnsureDataFilesTest, AFailedCreationAsksAndGivingUpFails) {
  DataFolderFixture folder;
  RecordingFeedback feedback;
  ScriptedAnswerer answers;
  // A folder in the way of group 2 makes its creation fail.
  ASSERT_TRUE(QDir().mkpath(folder.Group(2) + ".new/x"));
  answers.Answer(MsgAnswer::Yes);  // try again once, then the default No
  EXPECT_FALSE(EnsureGroupDbs("前の表示", false));
  ASSERT_EQ(answers.boxes.size(), 2);
  // The first box, answered Yes, retries; the second gets the default No and gives up.
  EXPECT_TRUE(answers.boxes[0].text.contains("稼動できません。"));
  EXPECT_TRUE(QFile::exists(folder.Group(1)));
  EXPECT_FALSE(QFile::exists(folder.Group(2)));
  EXPECT_FALSE(QFile::exists(folder.Group(3)));
  // Group 2's text appears twice, once per attempt, and group 3 is never attempted.
  EXPECT_EQ(feedback.statusTexts.mid(0, 3),
            (QStringList{"必要なファイルを作成中です・・・（1/50）",
                         "必要なファイルを作成中です・・・（2/50）",
                         "必要なファイルを作成中です・・・（2/50）"}));
  EXPECT_EQ(feedback.statusTexts.last(), QStringLiteral("前の表示"));
  // The busy state is off again after giving up.
  EXPECT_FALSE(feedback.lastBusy);
}

}  // namespace
}  // namespace lks::test
