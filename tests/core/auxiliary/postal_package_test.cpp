// Reading Japan Post's data as the npm package publishes it, and writing the
// postal-code file from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/auxiliary/postal_codes.h"
#include "core/auxiliary/postal_package.h"
#include "postal_fixture.h"

namespace lks::test {
namespace {

// The package's form: a callback around rows of code, prefecture, city,
// town, street and number, office name and three kana fields.
const char kPackageFile[] = R"(jQuery_jpostal_callback(
[["_000info","","ver2.13 2025-09-25 2025-09-30","","","","","ver2.13 2025-09-25 2025-09-30",""],
["_100","\u6771\u4eac\u90fd","\u5343\u4ee3\u7530\u533a","","","","","",""],
["_1000001","\u6771\u4eac\u90fd","\u5343\u4ee3\u7530\u533a","\u5343\u4ee3\u7530","","","","",""],
["_2310000","\u795e\u5948\u5ddd\u770c","\u6a2a\u6d5c\u5e02\u4e2d\u533a","","","","","",""],
["_1008111","\u6771\u4eac\u90fd","\u5343\u4ee3\u7530\u533a","\u5343\u4ee3\u7530","\uff11\u2212\uff11","\u5bae\u5185\u5e81","","",""]]
);)";

TEST(PostalPackageTest, RowsBecomeCodesAndRightAlignedAddresses) {
  PostalPackage package;
  QString error;
  ASSERT_TRUE(ReadPostalPackageFile(QByteArray(kPackageFile), package, &error)) << error.toStdString();
  EXPECT_EQ(package.dataDate, "2025-09-25");
  ASSERT_EQ(package.entries.size(), 3);  // the three-digit prefix row is no address
  EXPECT_EQ(package.entries[0].zip, "1000001");
  EXPECT_EQ(package.entries[0].address, " 東京都千代田区千代田");
  EXPECT_EQ(package.entries[1].address, "神奈川県横浜市中区");
  // An office's own code: its street and number, not its name.
  EXPECT_EQ(package.entries[2].zip, "1008111");
  EXPECT_EQ(package.entries[2].address, " 東京都千代田区千代田１−１");
}

TEST(PostalPackageTest, MalformedFilesAreRefused) {
  const char* bad[] = {"", "jQuery_jpostal_callback(", "jQuery_jpostal_callback({\"a\":1});",
                       "jQuery_jpostal_callback([[\"_1000001\",\"x\"]]);", "\x89PNG\r\n\x1a\n(()"};
  for (const char* text : bad) {
    PostalPackage package;
    QString error;
    EXPECT_FALSE(ReadPostalPackageFile(QByteArray(text), package, &error)) << text;
    EXPECT_FALSE(error.isEmpty()) << text;
  }
}

TEST(PostalPackageTest, AFolderBecomesAFileTheLookUpsRead) {
  TempFolder folder;
  QDir(folder.Path()).mkdir(QStringLiteral("json"));
  QFile file(folder.File(QStringLiteral("json/100.json")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kPackageFile);
  file.close();
  PostalPackage package;
  QString error;
  ASSERT_TRUE(ReadPostalPackage(folder.File(QStringLiteral("json")), package, &error));
  const QString path = folder.File(QStringLiteral("zip25.mde"));
  ASSERT_TRUE(WritePostalFile(path, package.entries + package.entries));  // duplicates once
  const PostalResult r = QueryZipCodes(false, path, QStringLiteral("千代田"), QStringLiteral("："));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.entries, (QStringList{"100-0001：東京都千代田区千代田", "100-8111：東京都千代田区千代田１−１"}));
  // A file is never written over.
  EXPECT_FALSE(WritePostalFile(path, package.entries));

  PostalPackage none;
  EXPECT_FALSE(ReadPostalPackage(folder.File(QStringLiteral("missing")), none, &error));
}

}  // namespace
}  // namespace lks::test
