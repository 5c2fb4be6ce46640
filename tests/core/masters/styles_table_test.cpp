/*
 * CompanyStyles() holds ten company styles in memory, and WriteCompanyStyles and ReadCompanyStyles
 * move them to and from table TblCop of the common database. There is one record per style, keyed
 * by style number counting from 1. The CommonDbTest helpers Records, Stored and AddRecord inspect
 * or seed the table directly. The registration number of a style travels in the qExtra field.
 */
#include "core/masters/styles_table.h"

#include "core/masters/common_db_fixture.h"

using namespace lks;

namespace {

using StylesTableTest = test::CommonDbTest;

// Only style 1 holds sample lines, each at most 60 characters; styles 2 to 10 carry numbered names
// and empty lines.
TEST_F(StylesTableTest, StyleOneHoldsTenSampleLinesAndTheOthersAreNumberedAndEmpty) {
  const QList<CompanyStyle>& styles = CompanyStyles();
  ASSERT_EQ(styles.size(), 10);
  EXPECT_EQ(styles[0].Name, "＜自社名等スタイル－１（ルクサン株式会社）＞");
  const auto& lines = styles[0].Lines;
  EXPECT_EQ(lines[0], "株式会社サンプル商事");
  EXPECT_TRUE(lines[1].startsWith("〒"));
  EXPECT_TRUE(lines[4].startsWith("TEL "));
  EXPECT_TRUE(lines[5].startsWith("FAX "));
  EXPECT_TRUE(lines[6].startsWith("https://"));
  EXPECT_TRUE(lines[7].contains("@"));
  EXPECT_TRUE(lines[8].startsWith("担当："));
  EXPECT_TRUE(lines[9].startsWith("携帯 "));
  for (const QString& line : lines) EXPECT_LE(line.size(), 60) << line.toStdString();
  EXPECT_EQ(styles[1].Name, "＜自社名等スタイル－２＞");
  EXPECT_EQ(styles[9].Name, "＜自社名等スタイル－１０＞");
  for (int s = 1; s < 10; ++s)
    for (const QString& line : styles[s].Lines) EXPECT_TRUE(line.isEmpty());
}

TEST_F(StylesTableTest, ADefaultStyleSetWritesAndReadsBackUnchanged) {
  ASSERT_TRUE(WriteCompanyStyles());
  EXPECT_EQ(Records("TblCop"), 10);
  // Record 1 holds style 1, whose fifth line is column qCop05, and with no registration number
  // qExtra stays empty.
  EXPECT_EQ(Stored("TblCop", {1}, "qCop05").toString(), CompanyStyles()[0].Lines[4]);
  EXPECT_EQ(Stored("TblCop", {1}, "qExtra").toString(), "");
  CompanyStyles()[0].Name = QStringLiteral("変更");
  // The name was changed in memory after the write, so the read must put back every stored style
  // unchanged.
  ASSERT_TRUE(ReadCompanyStyles());
  EXPECT_EQ(CompanyStyles(), DefaultCompanyStyles(10));
}

TEST_F(StylesTableTest, NamesAndLinesAreStoredWithoutTrailingBlanks) {
  CompanyStyle& style = CompanyStyles()[2];
  // Trailing blanks, full-width ones included, are stripped on write and leading ones are kept, so
  // a line of one full-width blank is stored empty.
  style.Name = QStringLiteral("本社用　 ");
  style.Lines[0] = QStringLiteral("  有限会社テスト  ");
  style.Lines[9] = QStringLiteral("　");
  ASSERT_TRUE(WriteCompanyStyles());
  EXPECT_EQ(Stored("TblCop", {3}, "qSty").toString(), "本社用");
  EXPECT_EQ(Stored("TblCop", {3}, "qCop01").toString(), "  有限会社テスト");
  EXPECT_EQ(Stored("TblCop", {3}, "qCop10").toString(), "");
}

TEST_F(StylesTableTest, AMissingRecordKeepsTheStyleInMemory) {
  // Only record 2 exists; reading fills style 2 and leaves styles 1 and 3 at their defaults.
  ASSERT_TRUE(AddRecord("TblCop", {"lSs"}, {2},
                        {{"qSty", QStringLiteral("支店")}, {"qCop01", QStringLiteral("大阪支店")}}));
  ASSERT_TRUE(ReadCompanyStyles());
  EXPECT_EQ(CompanyStyles()[1].Name, "支店");
  EXPECT_EQ(CompanyStyles()[1].Lines[0], "大阪支店");
  EXPECT_EQ(CompanyStyles()[1].Lines[1], "");  // Null reads as empty
  EXPECT_EQ(CompanyStyles()[0], DefaultCompanyStyles(10)[0]);
  EXPECT_EQ(CompanyStyles()[2], DefaultCompanyStyles(10)[2]);
}

TEST_F(StylesTableTest, AStyleNumberOutsideTheStylesNamesStyleOne) {
  CompanyStyles()[3].Name = QStringLiteral("四番");
  EXPECT_EQ(CompanyStyleName(4), "四番");
  // Numbers 0, −1 and 11 all fall back to style 1's name, while 4 names the fourth style.
  for (int outside : {0, -1, 11})
    EXPECT_EQ(CompanyStyleName(outside), "＜自社名等スタイル－１（ルクサン株式会社）＞");
}

}  // namespace

TEST_F(StylesTableTest, TheRegistrationNumberLivesInTheReservedField) {
  CompanyStyles()[0].RegistrationNumber = QStringLiteral("T7000012050002");
  ASSERT_TRUE(WriteCompanyStyles());
  // The number is stored as "qTrn=" followed by the number, and reading parses it back into style
  // 1 only.
  EXPECT_EQ(Stored("TblCop", {1}, "qExtra").toString(), "qTrn=T7000012050002");
  EXPECT_EQ(Stored("TblCop", {2}, "qExtra").toString(), "") << "a style without one";
  CompanyStyles()[0].RegistrationNumber.clear();
  ASSERT_TRUE(ReadCompanyStyles());
  EXPECT_EQ(CompanyStyles()[0].RegistrationNumber, "T7000012050002");
  EXPECT_EQ(CompanyStyles()[1].RegistrationNumber, "");
}
