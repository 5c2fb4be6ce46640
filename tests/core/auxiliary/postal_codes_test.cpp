// The look-ups in the postal-code file: normalising the typed code, the
// addresses of a code, the codes of an address, and the search text.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "core/auxiliary/postal_codes.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/database.h"
#include "postal_fixture.h"

namespace lks::test {
namespace {

// Each typed code becomes seven half-width digits: full-width digits count as digits, everything
// else (hyphens, the 〒 mark, blanks, letters) is dropped, a short code is padded with zeros on the
// right and a long one cut after seven. For example "12" gives "1200000", "123456789" gives
// "1234567", and "abc" or "" gives "0000000".
TEST(PostalCodesTest, TypedCodesAreSearchedAsSevenDigits) {
  const struct {
    const char* typed;
    const char* digits;
  } cases[] = {
      {"１００－０００１", "1000001"}, {"100-0001", "1000001"}, {"12", "1200000"},
      {"abc", "0000000"},              {"", "0000000"},         {"123456789", "1234567"},
      {"〒１２３ 4567", "1234567"},
  };
  // The typed text is streamed after a failure so the failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(NormalizeZip(QString::fromUtf8(c.typed)), c.digits) << c.typed;
}

// The hyphen goes after the third digit; true gives the full-width digits and hyphen as well.
TEST(PostalCodesTest, HyphenatedCodeInBothWidths) {
  EXPECT_EQ(HyphenatedZip("1000001", false), "100-0001");
  EXPECT_EQ(HyphenatedZip("1000001", true), "１００－０００１");
}

// The search text drops blanks of either width and ends before the first digit of either width,
// full-width Latin letter or half-width katakana, so a cell that starts with "１丁目" gives an empty
// search text.
TEST(PostalCodesTest, SearchTextCutsOffBlockNumbersAndBlanks) {
  const struct {
    const char* cell;
    const char* search;
  } cases[] = {
      {"東京都千代田区千代田１－１", "東京都千代田区千代田"},
      {"大阪府 大阪市北区梅田3-1", "大阪府大阪市北区梅田"},
      {"  東京都　千代田区  ", "東京都千代田区"},
      {"札幌市中央区北一条西ＡＢＣビル", "札幌市中央区北一条西"},
      {"横浜市ﾅｶ区", "横浜市"},  // half-width katakana is one byte
      {"１丁目", ""},
      {"3丁目", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AddressSearchText(QString::fromUtf8(c.cell)), QString::fromUtf8(c.search)) << c.cell;
  // A NUL inside the cell is dropped, not taken as the end of the text.
  EXPECT_EQ(AddressSearchText(QStringLiteral("東京都") + QChar(0) + QStringLiteral("港区")),
            "東京都港区");
}

class PostalFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Members are set up in declaration order, so folder_ exists before WritePostalFixture writes
  // zip21.mde into it.
  QString path_ = WritePostalFixture(folder_);
};

TEST_F(PostalFileTest, AddressesOfACodeWithOrWithoutThePrefecture) {
  // The full-width typed code is normalised before the look-up, and count matches the number of
  // entries.
  PostalResult r = QueryAddresses(true, path_, QStringLiteral("１００－０００１"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.entries, QStringList{"東京都千代田区千代田"});

  r = QueryAddresses(false, path_, QStringLiteral("100-0001"));
  EXPECT_EQ(r.entries, QStringList{"千代田区千代田"});

  // 神奈川県 fills all four characters of the right-aligned prefecture, so no leading blank has to be
  // removed, with or without the prefecture.
  r = QueryAddresses(true, path_, QStringLiteral("231-0000"));
  EXPECT_EQ(r.entries, QStringList{"神奈川県横浜市中区"});
  r = QueryAddresses(false, path_, QStringLiteral("231-0000"));
  EXPECT_EQ(r.entries, QStringList{"横浜市中区"});

  // Several addresses of one code come in address order.
  r = QueryAddresses(true, path_, QStringLiteral("0600000"));
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.entries, (QStringList{"北海道札幌市", "北海道札幌市中央区"}));

  // "abc" normalises to 0000000; a code with no address is a successful look-up with zero results,
  // unlike a file that cannot be read.
  r = QueryAddresses(true, path_, QStringLiteral("abc"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.count, 0);
}

TEST_F(PostalFileTest, CodesOfAnAddressAnywhereInItInCodeOrder) {
  // The search text is trimmed and may match anywhere in the address, the prefecture included;
  // each entry is the hyphenated code, the separator, then the full address, in code order.
  PostalResult r = QueryZipCodes(false, path_, QStringLiteral(" 千代田区 "), QStringLiteral("："));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.entries, (QStringList{"100-0001：東京都千代田区千代田", "100-0005：東京都千代田区丸の内",
                                    "100-6890：東京都千代田区丸の内１丁目"}));
  EXPECT_EQ(r.count, 3);

  // true gives the full-width code, and an empty separator leaves the code with no address after
  // it.
  r = QueryZipCodes(true, path_, QStringLiteral("大阪府大阪市北区梅田"), QString());
  EXPECT_EQ(r.entries, QStringList{"５３０－０００１"});
  r = QueryZipCodes(false, path_, QStringLiteral("神奈川県横浜"), QStringLiteral("："));
  // 神奈川県横浜 spans the prefecture and the city, so the match runs against the joined address.
  EXPECT_EQ(r.entries, QStringList{"231-0000：神奈川県横浜市中区"});

  r = QueryZipCodes(false, path_, QStringLiteral("存在しない町"), QStringLiteral("："));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.count, 0);
}

// Only literal text matches: half-width % finds nothing because the fixture has only the
// full-width ％, and "100" does not match "1_0" because _ is no wildcard.
TEST_F(PostalFileTest, QuotesAndPatternCharactersAreMatchedLiterally) {
  const struct {
    const char* text;
    QStringList codes;
  } cases[] = {
      {"%", {}},  // no address holds a half-width %
      {"％", {"999-9991"}},
      {"_", {"999-9992"}},
      {"1_0", {"999-9992"}},
      {"100", {}},  // "1_0" must not match as a pattern
      {"O'Brien", {"999-9993"}},
      {"'", {"999-9993"}},
      {"\\", {}},
  };
  for (const auto& c : cases) {
    const PostalResult r = QueryZipCodes(false, path_, QString::fromUtf8(c.text), QString());
    EXPECT_TRUE(r.ok) << c.text;
    EXPECT_EQ(r.entries, c.codes) << c.text;
  }
}

// The indexes only narrow the search: every text gives the codes a look
// through every address gives.
TEST_F(PostalFileTest, AFileWithoutTheIndexesGivesTheSameCodes) {
  // The fragments have one, two and more characters, including a quote and a double quote, so both
  // the indexed path and the full scan meet short texts and quoting.
  const QStringList texts{"千代田区", "千代", "代田", "区",   "中区",      "市中",
                          "札幌",     "O'",   "br",   "町", "O'Brien", "試験市\"町"};
  QList<PostalResult> indexed;
  for (const QString& text : texts)
    indexed << QueryZipCodes(false, path_, text, QStringLiteral("："));
  {
    // Dropping the two index tables leaves the later look-ups only TblZip to scan; the block
    // closes the handle before they run.
    auto db = Database::OpenExisting(path_);
    ASSERT_TRUE(db && db->Exec(QStringLiteral("DROP TABLE TblZipText")) &&
                db->Exec(QStringLiteral("DROP TABLE TblZipPair")));
  }
  for (qsizetype i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].toStdString());
    const PostalResult scanned = QueryZipCodes(false, path_, texts[i], QStringLiteral("："));
    ASSERT_TRUE(scanned.ok && indexed[i].ok);
    EXPECT_EQ(indexed[i].entries, scanned.entries);
  }
  // "千代" is in all three 千代田区 addresses; "O'" and "O'Brien" find only the 試験市O'Brien町 entry, and
  // the double-quoted text finds nothing.
  EXPECT_EQ(indexed[0].count, 3);
  EXPECT_EQ(indexed[1].count, 3);
  EXPECT_EQ(indexed[4].entries, QStringList{"231-0000：神奈川県横浜市中区"});
  EXPECT_EQ(indexed[7].entries, QStringList{"999-9993：京都府試験市O'Brien町"});
  EXPECT_EQ(indexed[10].entries, QStringList{"999-9993：京都府試験市O'Brien町"});
  EXPECT_EQ(indexed[11].count, 0);
}

TEST_F(PostalFileTest, AMissingOrForeignFileFailsWithoutAResult) {
  const QString missing = folder_.File(QStringLiteral("zip99.mde"));
  PostalResult r = QueryAddresses(true, missing, QStringLiteral("1000001"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.count, 0);
  // A look-up on a missing path must not leave an empty database behind.
  EXPECT_FALSE(QFile::exists(missing));  // never created by a look-up

  QFile junk(folder_.File(QStringLiteral("zip98.mde")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // 4096 bytes of 'x' are no SQLite file, so the query fails and returns no entries.
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  r = QueryZipCodes(false, junk.fileName(), QStringLiteral("東京都"), QStringLiteral("："));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.entries.isEmpty());
}

TEST_F(PostalFileTest, TheFileKeepsThePostalPassword) {
  DbHandle handle;
  // The file opens only with the postal password; the data-file password is refused.
  EXPECT_FALSE(OpenTable(path_, Passwords().dataFiles, QStringLiteral("TblZip"), OpenMode::ReadShared,
                         false, handle));
  // The handle is closed after the failed open too, before it is reused.
  CloseTable(handle, CloseMode::Leave);
  EXPECT_TRUE(OpenTable(path_, Passwords().postalFile, QStringLiteral("TblZip"), OpenMode::ReadShared,
                        false, handle));
  EXPECT_EQ(handle.recordset->RecordCount(), PostalFixtureEntries().size());
  CloseTable(handle, CloseMode::Leave);
}

// A look-up only reads: the file keeps every byte, its journal mode (WAL
// here, as another tool may have left it) included, and gains no side file.
TEST_F(PostalFileTest, ALookUpLeavesTheFileAsItIs) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path_).constData(), &db), SQLITE_OK);
    // A raw connection switches the file to WAL so the look-up must read a WAL file without
    // changing it.
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  auto bytes = [this] {
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  // Byte 18 of the SQLite header is the write version, 2 in WAL mode.
  ASSERT_EQ(before.at(18), 2) << "the file is in WAL mode";
  // Hidden files are listed too, so any -wal or -shm file a look-up leaves would show up.
  const QStringList files = QDir(folder_.Path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(QueryAddresses(true, path_, QStringLiteral("1000001")).entries,
            QStringList{"東京都千代田区千代田"});
  EXPECT_EQ(QueryZipCodes(false, path_, QStringLiteral("千代田区"), QStringLiteral("：")).count, 3);
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(QDir(folder_.Path()).entryList(QDir::Files | QDir::Hidden), files);
}

TEST(PostalRealFileTest, TheRealDataGiveAddressesAndCodes) {
  const QString path = RealPostalFile();
  // Skipped when the data package was not fetched.
  LKS_SKIP_WITHOUT_POSTAL_DATA(path);
  PostalResult r = QueryAddresses(true, path, QStringLiteral("１００－０００１"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.entries, QStringList{"東京都千代田区千代田"});
  r = QueryAddresses(false, path, QStringLiteral("530-0001"));
  EXPECT_EQ(r.entries, QStringList{"大阪市北区梅田"});
  r = QueryAddresses(true, path, QStringLiteral("2310023"));
  EXPECT_EQ(r.entries, QStringList{"神奈川県横浜市中区山下町"});

  r = QueryZipCodes(false, path, QStringLiteral("東京都千代田区千代田"), QStringLiteral("："));
  ASSERT_TRUE(r.ok);
  ASSERT_GE(r.count, 1);
  EXPECT_EQ(r.entries.first(), "100-0001：東京都千代田区千代田");
  // Codes of one address come in ascending order from the real file too.
  EXPECT_TRUE(std::is_sorted(r.entries.begin(), r.entries.end()));
}

}  // namespace
}  // namespace lks::test
