/*
 * Tests the category names in table TblCtg of the common file. They are held in
 * App().CategoryNames, with an empty entry 0 and ten numbered defaults. A read changes only the
 * names whose records exist.
 */
#include "core/masters/categories_table.h"

#include "core/masters/common_db_fixture.h"

using namespace lks;

namespace {

using CategoriesTableTest = test::CommonDbTest;

TEST_F(CategoriesTableTest, DefaultsAreTenNumberedNames) {
  EXPECT_EQ(App().CategoryNames,
            (QStringList{"", "＜カテゴリ－１＞", "＜カテゴリ－２＞", "＜カテゴリ－３＞",
                         "＜カテゴリ－４＞", "＜カテゴリ－５＞", "＜カテゴリ－６＞",
                         "＜カテゴリ－７＞", "＜カテゴリ－８＞", "＜カテゴリ－９＞",
                         "＜カテゴリ－１０＞"}));
}

TEST_F(CategoriesTableTest, WrittenNamesReadBackAndMissingRecordsKeepTheNameInMemory) {
  App().CategoryNames[1] = QStringLiteral("電気設備");
  App().CategoryNames[10] = QStringLiteral("その他工事");
  ASSERT_TRUE(WriteCategoryNames());
  // The write makes one record per category, ten in all, whether or not the name was changed.
  EXPECT_EQ(Records("TblCtg"), 10);
  ApplyCategoryNameDefaults();
  ASSERT_TRUE(ReadCategoryNames());
  EXPECT_EQ(App().CategoryNames[1], "電気設備");
  EXPECT_EQ(App().CategoryNames[2], "＜カテゴリ－２＞");
  EXPECT_EQ(App().CategoryNames[10], "その他工事");

  // A table holding only category 4 changes only that name.
  ASSERT_TRUE(QFile::remove(CommonDbPath()));
  ASSERT_TRUE(CreateDataFile(0));
  // The recreated file holds only category 4, so category 1 keeps the name the earlier read left
  // in memory.
  ASSERT_TRUE(AddRecord("TblCtg", {"lCtg"}, {4}, {{"qCtg", QStringLiteral("配管")}}));
  ASSERT_TRUE(ReadCategoryNames());
  EXPECT_EQ(App().CategoryNames[1], "電気設備");
  EXPECT_EQ(App().CategoryNames[4], "配管");
}

TEST_F(CategoriesTableTest, ANullNameReadsAsEmpty) {
  // The record is added with no qCtg value, and it reads back as an empty name rather than the
  // default.
  ASSERT_TRUE(AddRecord("TblCtg", {"lCtg"}, {2}, {}));
  ASSERT_TRUE(ReadCategoryNames());
  EXPECT_EQ(App().CategoryNames[2], "");
  EXPECT_EQ(App().CategoryNames[3], "＜カテゴリ－３＞");
}

}  // namespace
