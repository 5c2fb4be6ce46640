/*
 * Tests how the group names in table TblGrp of the common data file are read into and written from
 * App().GroupNames. The list has an unused entry 0, so fifty groups give 51 entries. A read
 * replaces only the names whose records exist, and a write stores fifty records, filling any gaps
 * with the numbered defaults. A write that fails leaves the table as it was. A missing file makes
 * both reads and writes fail, without touching memory or creating the file again.
 */
#include "core/files/groups_table.h"

#include "core/masters/common_db_fixture.h"
#include "core/shell/app_state.h"

using namespace lks;

namespace {

using GroupsTableTest = test::CommonDbTest;

// Builds a list shaped like App().GroupNames: an empty entry 0, then count names. NamedGroups(5)
// has six entries, "第1営業部" to "第5営業部".
QStringList NamedGroups(int count) {
  QStringList names{QString()};
  for (int i = 1; i <= count; ++i) names << QStringLiteral("第%1営業部").arg(i);
  return names;
}

TEST_F(GroupsTableTest, DefaultsAreFiftyNumberedNamesInFullWidthDigits) {
  const QStringList& names = App().GroupNames;
  // 51 is entry 0 plus fifty groups. The default names use full-width digits, so group 10 shows as
  // "１０".
  ASSERT_EQ(names.size(), 51);
  EXPECT_EQ(names[1], "＜グループ－１＞");
  EXPECT_EQ(names[10], "＜グループ－１０＞");
  EXPECT_EQ(names[50], "＜グループ－５０＞");
}

TEST_F(GroupsTableTest, AnEmptyTableReadsAsTheDefaults) {
  ASSERT_TRUE(ReadGroupNames());
  EXPECT_EQ(App().GroupNames[7], "＜グループ－７＞");
  EXPECT_EQ(App().GroupNames.size(), 51);
}

TEST_F(GroupsTableTest, WrittenNamesReadBack) {
  App().GroupNames = NamedGroups(50);
  App().GroupNames[3].clear();  // an empty name stays empty
  const QStringList written = App().GroupNames;
  ASSERT_TRUE(WriteGroupNames());
  // The write makes one record per group, and group 3 gets one too even though its name is empty.
  EXPECT_EQ(Records("TblGrp"), 50);
  // Resetting to the defaults before the read shows that the names come back from the table, not
  // from memory the write left behind.
  ApplyGroupNameDefaults();
  ASSERT_TRUE(ReadGroupNames());
  EXPECT_EQ(App().GroupNames, written);
}

TEST_F(GroupsTableTest, ATableWithOnlyTheFirstTenReadsTheRestAsDefaultsAndTheNextSaveAddsThem) {
  for (int i = 1; i <= 10; ++i)
    ASSERT_TRUE(AddRecord("TblGrp", {"lGrp"}, {i}, {{"qGrp", QStringLiteral("支店%1").arg(i)}}));
  // Only groups 1 to 10 have records, so groups 11 to 50 keep the default names already in memory.
  ASSERT_TRUE(ReadGroupNames());
  EXPECT_EQ(App().GroupNames[1], "支店1");
  EXPECT_EQ(App().GroupNames[10], "支店10");
  EXPECT_EQ(App().GroupNames[11], "＜グループ－１１＞");
  EXPECT_EQ(App().GroupNames[50], "＜グループ－５０＞");

  // The write then stores all fifty groups, which gives groups 11 to 50 records holding their
  // default names.
  ASSERT_TRUE(WriteGroupNames());
  EXPECT_EQ(Records("TblGrp"), 50);
  EXPECT_EQ(Stored("TblGrp", {10}, "qGrp").toString(), "支店10");
  EXPECT_EQ(Stored("TblGrp", {11}, "qGrp").toString(), "＜グループ－１１＞");
  EXPECT_EQ(Stored("TblGrp", {50}, "qGrp").toString(), "＜グループ－５０＞");
}

TEST_F(GroupsTableTest, ANameListShorterThanTheGroupsIsCompletedWithDefaultsBeforeWriting) {
  App().GroupNames = NamedGroups(5);
  // NamedGroups(5) covers groups 1 to 5 only, so the write fills groups 6 to 50 with defaults.
  ASSERT_TRUE(WriteGroupNames());
  EXPECT_EQ(Records("TblGrp"), 50);
  EXPECT_EQ(Stored("TblGrp", {5}, "qGrp").toString(), "第5営業部");
  EXPECT_EQ(Stored("TblGrp", {6}, "qGrp").toString(), "＜グループ－６＞");
}

TEST_F(GroupsTableTest, AFailedWriteChangesNothingInTheTable) {
  App().GroupNames = NamedGroups(50);
  ASSERT_TRUE(WriteGroupNames());
  QStringList names = NamedGroups(50);
  for (QString& n : names) n.prepend(QStringLiteral("新"));
  names[30] = QString(61, QChar(u'長'));  // longer than qGrp holds
  App().GroupNames = names;
  // The over-long name is at group 30, yet groups 1 and 29 before it keep their earlier names, so
  // a failing write stores none of its names.
  EXPECT_FALSE(WriteGroupNames());
  EXPECT_EQ(Stored("TblGrp", {1}, "qGrp").toString(), "第1営業部");
  EXPECT_EQ(Stored("TblGrp", {29}, "qGrp").toString(), "第29営業部");
}

TEST_F(GroupsTableTest, AMissingCommonDbFailsAndKeepsTheNamesInMemory) {
  App().GroupNames = NamedGroups(50);
  ASSERT_TRUE(QFile::remove(CommonDbPath()));
  // The read fails and the fifty names set above stay in memory unchanged.
  EXPECT_FALSE(ReadGroupNames());
  EXPECT_EQ(App().GroupNames, NamedGroups(50));
  // The write also fails and does not create the common file again.
  EXPECT_FALSE(WriteGroupNames());
  EXPECT_FALSE(QFile::exists(CommonDbPath()));
}

}  // namespace
