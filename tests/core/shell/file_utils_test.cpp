#include "core/shell/file_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

using namespace lks;

namespace {

void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
}

const QString kErrorTitle = QStringLiteral("■ エラー ■");

}  // namespace

TEST(CheckFileExists, NamesAndPatterns) {
  test::TempFolder dir;
  Touch(dir.File("lks50x.dt1"));
  Touch(dir.File("zip21.mde"));
  test::ScriptedAnswerer answers;

  EXPECT_EQ(CheckFileExists(QString()), FileCheck::Missing);
  EXPECT_EQ(CheckFileExists(QStringLiteral("   ")), FileCheck::Missing);
  EXPECT_EQ(CheckFileExists(dir.File("lks50x.dt1")), FileCheck::Exists);
  EXPECT_EQ(CheckFileExists(dir.File("lks50x.dt2")), FileCheck::Missing);
  EXPECT_EQ(CheckFileExists(dir.File("no-folder/lks50x.dt2")), FileCheck::Missing);
  EXPECT_EQ(CheckFileExists(dir.File("zip??.mde")), FileCheck::Exists);
  EXPECT_EQ(CheckFileExists(dir.File("*.*")), FileCheck::Exists);
  EXPECT_EQ(CheckFileExists(dir.File("*.mdb")), FileCheck::Missing);
  EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST(CheckFileExists, ASearchThatFailsAsksAndRetriesUntilGivenUp) {
  test::TempFolder dir;
  test::ScriptedAnswerer answers;

  // A folder that cannot be listed: retry, then give up.
  answers.Answer(MsgAnswer::Yes);
  answers.Answer(MsgAnswer::No);
  EXPECT_EQ(CheckFileExists(dir.File("gone/*.*")), FileCheck::GaveUp);
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_EQ(answers.Last().title, kErrorTitle);
  EXPECT_TRUE(answers.Last().text.startsWith(
      QStringLiteral("＜エラーです。ご不便をおかけして申し訳ございません＞\r\r")));
  EXPECT_TRUE(answers.Last().text.endsWith(QStringLiteral("\r\r再試行しますか？")));

  // A name the system cannot search for (longer than a file name may be).
  answers.boxes.clear();
  EXPECT_EQ(CheckFileExists(dir.File(QString(300, QLatin1Char('a')))), FileCheck::GaveUp);
  EXPECT_EQ(answers.boxes.size(), 1);

  // A loop of links.
  answers.boxes.clear();
  ASSERT_TRUE(QFile::link(dir.File("loop"), dir.File("loop")));
  EXPECT_EQ(CheckFileExists(dir.File("loop")), FileCheck::GaveUp);
  EXPECT_EQ(answers.boxes.size(), 1);
}

TEST(DeleteFileRetry, MissingExistingAndUndeletable) {
  test::TempFolder dir;
  test::ScriptedAnswerer answers;
  EXPECT_TRUE(DeleteFileRetry(dir.File("missing.tmp")));
  EXPECT_TRUE(DeleteFileRetry(QString()));

  Touch(dir.File("a.tmp"));
  EXPECT_TRUE(DeleteFileRetry(dir.File("a.tmp")));
  EXPECT_FALSE(QFile::exists(dir.File("a.tmp")));
  EXPECT_TRUE(answers.boxes.isEmpty());

  // A folder with content is found but cannot be deleted as a file: the
  // retry box comes up again for every Yes.
  ASSERT_TRUE(QDir(dir.Path()).mkpath(QStringLiteral("busy/inner")));
  answers.Answer(MsgAnswer::Yes);
  answers.Answer(MsgAnswer::No);
  EXPECT_FALSE(DeleteFileRetry(dir.File("busy")));
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_EQ(answers.Last().title, kErrorTitle);
  EXPECT_TRUE(answers.Last().text.contains(dir.File("busy")));

  // Giving up the existence test is a failure without a delete.
  answers.boxes.clear();
  EXPECT_FALSE(DeleteFileRetry(dir.File("gone/*.tmp")));
  EXPECT_EQ(answers.boxes.size(), 1);
}

TEST(SplitPath, EdgeCases) {
  struct Case {
    const char *path, *drive, *folder, *base, *ext;
  };
  const Case cases[] = {
      {"C:\\data\\lks50x01.mdb", "C:", "\\data", "lks50x01", "mdb"},
      {"C:lks50x01.mdb", "C:", "", "lks50x01", "mdb"},
      {"\\\\server\\share\\base.fm1", "", "\\\\server\\share", "base", "fm1"},
      {"C:\\data\\", "C:", "\\data", "", ""},
      {"C:\\a.b\\c.d.e", "C:", "\\a.b", "c.d", "e"},
      // A dot in a folder name is not an extension.
      {"/home/u/.config/lks/format", "", "/home/u/.config/lks", "format", ""},
      {"", "", "", "", ""},
      {"x.", "", "", "x", ""},
  };
  for (const auto& c : cases) {
    const PathParts p = SplitPath(QString::fromUtf8(c.path));
    EXPECT_EQ(p.drive, QString::fromUtf8(c.drive)) << c.path;
    EXPECT_EQ(p.folder, QString::fromUtf8(c.folder)) << c.path;
    EXPECT_EQ(p.baseName, QString::fromUtf8(c.base)) << c.path;
    EXPECT_EQ(p.extension, QString::fromUtf8(c.ext)) << c.path;
  }
}

TEST(SortStrings, SortsByCharacterCodesAtEverySize) {
  // Sizes around the gaps 1, 4, 13, 40, 121.
  for (int n : {0, 1, 2, 4, 5, 13, 14, 40, 41, 121, 122, 300}) {
    QStringList items;
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < n; ++i) items << QString::number(rng->bounded(1000)) + QChar(u'a' + i % 3);
    QStringList expected = items;
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    EXPECT_TRUE(SortStrings(items));
    EXPECT_EQ(items, expected) << "n=" << n;
  }
}

TEST(SortStrings, CodeOrderNotDictionaryOrder) {
  QStringList items = {"b", "ｱ", "B", "あ", "１", "a", "10", "9", "ア", "A"};
  EXPECT_TRUE(SortStrings(items));
  // ASCII digits, capitals, small letters, hiragana, katakana, full-width digits,
  // half-width katakana: the order of the UTF-16 code units.
  EXPECT_EQ(items, QStringList({"10", "9", "A", "B", "a", "b", "あ", "ア", "１", "ｱ"}));
}
