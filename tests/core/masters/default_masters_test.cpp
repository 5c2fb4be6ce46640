/*
 * Checks the default lists that CreateDefaultMasters writes into a fresh CommonDb, and how
 * ReadMasterList and WriteMasterList move a list between the TblMas table and the global Master()
 * context. Each TblMas record is keyed by CommonIdu, kind and category, and the tests read records
 * back through the fixture's Stored and Records helpers. MasterListTest's Put fills Master() and
 * the screen category before each write, and its TearDown resets Master() so one test's context
 * does not reach the next.
 */
#include "core/masters/default_masters.h"

#include "core/masters/common_db_fixture.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"

using namespace lks;

namespace {

using DefaultMastersTest = test::CommonDbTest;

// Keys are {kind, category}. Kinds 218 and 281 are not among the nineteen defaults, so Stored
// gives an invalid QVariant for them.
TEST_F(DefaultMastersTest, ANewCommonDbGetsNineteenListsOfCategoryZero) {
  ASSERT_TRUE(CreateDefaultMasters());
  EXPECT_EQ(Records("TblMas"), 19);
  // lRowS matches the number of CRLF-separated lines in qClp: five for kind 213 and one for kind
  // 272.
  EXPECT_EQ(Stored("TblMas", {213, 0}, "lRowS").toInt(), 5);
  EXPECT_EQ(Stored("TblMas", {213, 0}, "qClp").toString(),
            "受渡期日：\r\n受渡期日：１ヶ月以内\r\n受渡期日：ご用命後１ヶ月以内\r\n"
            "受渡期日：即納\r\n受渡期日：別途協議");
  EXPECT_EQ(Stored("TblMas", {216, 0}, "qClp").toString(),
            "有効期限：\r\n有効期限：１ヶ月\r\n有効期限：１ヶ月以内\r\n有効期限：２００？年？月？日");
  EXPECT_EQ(Stored("TblMas", {211, 0}, "qClp").toString(), "御見積書\r\nお見積書");
  EXPECT_EQ(Stored("TblMas", {272, 0}, "qClp").toString(), "下記のとおり受領いたしました。");
  EXPECT_EQ(Stored("TblMas", {272, 0}, "lRowS").toInt(), 1);
  // qExtra is stored as an empty string, not left null.
  EXPECT_EQ(Stored("TblMas", {272, 0}, "qExtra").toString(), "");
  EXPECT_FALSE(Stored("TblMas", {218, 0}, "qClp").isValid());
  EXPECT_FALSE(Stored("TblMas", {281, 0}, "qClp").isValid());
}

// The order comes from DefaultMasterLists itself, not from TblMas, so this pins the declaration
// order of the defaults.
TEST_F(DefaultMastersTest, TheListsAreTheDocumentTitlesAndTextsInKindOrder) {
  QList<int> kinds;
  for (const DefaultMasterList& list : DefaultMasterLists()) kinds << list.kind;
  EXPECT_EQ(kinds, (QList<int>{211, 212, 213, 214, 215, 216, 217, 221, 222, 231, 232, 241, 242,
                               251, 252, 261, 262, 271, 272}));
}

class MasterListTest : public test::CommonDbTest {
 protected:
  void TearDown() override {
    Master() = MasterContext();
    test::CommonDbTest::TearDown();
  }
  // The category goes through Settings().Screen.MasterCategory because that is the only category
  // Put sets before WriteMasterList. A failing ASSERT here ends only Put, not the calling test.
  void Put(int kind, int category, const QString& clip, int count) {
    Master().Kind = kind;
    Master().Clip = clip;
    Master().Count = count;
    Settings().Screen.MasterCategory = category;
    ASSERT_TRUE(WriteMasterList());
  }
};

TEST_F(MasterListTest, AListIsReadByItsKindAndCategoryZeroForPhraseKinds) {
  ASSERT_TRUE(CreateDefaultMasters());
  Master().Kind = 214;
  Settings().Screen.MasterCategory = 3;  // not used by phrase kinds
  ASSERT_TRUE(ReadMasterList());
  EXPECT_EQ(Master().Count, 5);
  EXPECT_TRUE(Master().Clip.startsWith("受渡場所：\r\n受渡場所：従来どおり"));

  // A kind with no record still reads successfully, as an empty clip with count 0.
  Master().Kind = 101;  // no list yet
  ASSERT_TRUE(ReadMasterList());
  EXPECT_EQ(Master().Count, 0);
  EXPECT_EQ(Master().Clip, "");
}

// Kind 301 is written in categories 7 and 2, and kind 302 in category 2, so reading 301 must skip
// the 302 record.
TEST_F(MasterListTest, ItemRowsOfAllCategoriesAreJoinedInCategoryOrder) {
  Put(301, 7, "7\tボルト\t\t本", 1);
  Put(301, 2, "2\tケーブル\t\tｍ\r\n2\t端子\t\t個", 2);
  Put(302, 2, "2\t出精値引", 1);

  Master().Kind = 301;
  Settings().Screen.MasterCategory = 0;
  // Category 0 on kind 301 joins every category's lines with CRLF, lowest category first, and
  // Count is the sum: 2 + 1 = 3.
  ASSERT_TRUE(ReadMasterList());
  EXPECT_EQ(Master().Count, 3);
  EXPECT_EQ(Master().Clip, "2\tケーブル\t\tｍ\r\n2\t端子\t\t個\r\n7\tボルト\t\t本");

  // A nonzero category reads only the record of that category.
  Settings().Screen.MasterCategory = 7;
  ASSERT_TRUE(ReadMasterList());
  EXPECT_EQ(Master().Count, 1);
  EXPECT_EQ(Master().Clip, "7\tボルト\t\t本");
}

TEST_F(MasterListTest, WritingAgainReplacesTheListOfThatKindAndCategory) {
  Put(401, 0, "備考その１", 1);
  Put(401, 5, "備考その２\r\n備考その１", 2);  // a phrase kind always goes to category 0
  // The second Put names category 5 but replaces the {401, 0} record rather than adding one, so
  // TblMas still holds a single record.
  EXPECT_EQ(Records("TblMas"), 1);
  EXPECT_EQ(Stored("TblMas", {401, 0}, "lRowS").toInt(), 2);
  EXPECT_EQ(Stored("TblMas", {401, 0}, "qClp").toString(), "備考その２\r\n備考その１");
}

}  // namespace
