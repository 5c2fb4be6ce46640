/*
 * Checks the text helpers, path splitting, the error-retry box and the fixed name tables of the
 * application state. Each is checked through its return values or through the boxes a scripted
 * answerer records.
 */
#include <gtest/gtest.h>

#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/shell/messages.h"
#include "core/shell/text_utils.h"
#include "support/scripted_answerer.h"

using namespace lks;

TEST(TextUtils, TrimTrailingCutsHalfAndFullWidthSpacesAndNul) {
  // Trailing half-width spaces, U+3000 and NUL are cut. Spaces before the end stay, and an
  // all-blank string comes back empty.
  EXPECT_EQ(TrimTrailing(QStringLiteral("abc\u3000 ")), QStringLiteral("abc"));
  EXPECT_EQ(TrimTrailing(QStringLiteral(" a b")), QStringLiteral(" a b"));
  EXPECT_EQ(TrimTrailing(QString(QStringLiteral("x")) + QChar(0) + QChar(0)), QStringLiteral("x"));
  EXPECT_EQ(TrimTrailing(QStringLiteral("\u3000 ")), QString());
}

TEST(TextUtils, ShiftJisLengthCountsCp932Bytes) {
  struct Case { QString text; int bytes; };
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"見積書", 6}, {"ｱｲｳ", 3}, {"A見ｱ", 4}, {"１２", 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShiftJisLength(c.text), c.bytes) << c.text.toStdString();
    EXPECT_EQ(ShiftJisLength(c.text), ToCp932(c.text).size()) << c.text.toStdString();
  }
}

TEST(TextUtils, ToFullWidthConvertsLettersAndDigitsOnly) {
  // Only letters and digits change width; the ASCII hyphen and the full-width signs are kept.
  EXPECT_EQ(ToFullWidth(QStringLiteral("＜グループ－12＞aZ-")), QStringLiteral("＜グループ－１２＞ａＺ-"));
}

TEST(TextUtils, Cp932RoundTripAndBrokenBytes) {
  const QString text = QStringLiteral("御見積書 ﾃｽﾄ 123");
  EXPECT_EQ(FromCp932(ToCp932(text)), text);
  bool ok = true;
  // A lead byte with no trail byte after it sets ok to false, yet the bytes before it are still
  // decoded.
  const QString broken = FromCp932(QByteArray("ab\x82", 3), &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(broken.startsWith(QStringLiteral("ab")));
}

TEST(Paths, SplitPath) {
  struct Case { QString path, drive, folder, base, ext; };
  // The drive keeps its colon, the folder loses its trailing separator and the extension loses its
  // dot. Surrounding spaces are trimmed before splitting.
  const Case cases[] = {
      {"C:\\data\\lks50x01.mdb", "C:", "\\data", "lks50x01", "mdb"},
      {"  lks50x.dt1 ", "", "", "lks50x", "dt1"},
      {"/home/u/data/lks50x00.mdb", "", "/home/u/data", "lks50x00", "mdb"},
      {"D:noext", "D:", "", "noext", ""},
  };
  for (const auto& c : cases) {
    const PathParts p = SplitPath(c.path);
    EXPECT_EQ(p.drive, c.drive);
    EXPECT_EQ(p.folder, c.folder);
    EXPECT_EQ(p.baseName, c.base);
    EXPECT_EQ(p.extension, c.ext);
  }
}

TEST(Paths, AddBackslash) {
  EXPECT_EQ(AddBackslash(QStringLiteral("/data")), QStringLiteral("/data/"));
  EXPECT_EQ(AddBackslash(QStringLiteral("/data/")), QStringLiteral("/data/"));
  EXPECT_EQ(AddBackslash(QStringLiteral("C:\\data\\")), QStringLiteral("C:\\data\\"));
  // A blank string gets no separator.
  EXPECT_EQ(AddBackslash(QStringLiteral("  ")), QStringLiteral("  "));
}

TEST(Messages, ErrorRetryShowsTheErrorBoxAndReturnsTheAnswer) {
  test::ScriptedAnswerer answers;
  // Error number 0 shows no box and returns false.
  EXPECT_FALSE(ErrorRetry(0, QStringLiteral("x")));
  EXPECT_TRUE(answers.boxes.isEmpty());

  answers.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(ErrorRetry(53, QStringLiteral("ファイルが見つかりません。")));
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ エラー ■"));
  // The message sits between a fixed header and the retry question, joined by double carriage
  // returns.
  EXPECT_EQ(answers.Last().text,
            QStringLiteral("＜エラーです。ご不便をおかけして申し訳ございません＞\r\r"
                           "ファイルが見つかりません。\r\r再試行しますか？"));
  EXPECT_EQ(answers.Last().icon, MsgIcon::Error);
  EXPECT_EQ(answers.Last().buttons, MsgButtons::YesNo);

  answers.Answer(MsgAnswer::No);
  EXPECT_FALSE(ErrorRetry(53, QStringLiteral("x")));
}

TEST(AppStateTables, IndexZeroRepeatsEntryOne) {
  InitLimitsAndTables();
  const AppState& a = App();
  ASSERT_EQ(a.TaxKindNames.size(), 8);
  EXPECT_EQ(a.TaxKindNames[0], QStringLiteral("内税四捨五入"));
  EXPECT_EQ(a.TaxKindNames[7], QStringLiteral("非課税"));
  ASSERT_EQ(a.RoundingUnitNames.size(), 29);
  EXPECT_EQ(a.RoundingUnitNames[2], QStringLiteral("一円単位四捨五入"));
  EXPECT_EQ(a.RoundingUnitNames[28], QStringLiteral("億円単位切り上げ"));
  EXPECT_EQ(a.DigitOptionNames[5], QStringLiteral("小数桁４"));
  EXPECT_EQ(a.ResultMarks[0], QStringLiteral("－"));
  EXPECT_EQ(a.RowTypeMarks[6], QStringLiteral("/"));
  EXPECT_EQ(a.RowTypeColors[2], QColor(0xFF, 0xC0, 0xC0));
}
