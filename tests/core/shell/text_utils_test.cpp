/*
 * Checks the CP932 conversions of the text helpers: how characters map to bytes and what replaces
 * characters with no CP932 form. Also checks how fixed-width fields and byte-limited prefixes are
 * cut so that a two-byte character is never split.
 */
#include "core/shell/text_utils.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

using namespace lks;

TEST(Cp932, JisFormsOfInputMethodsAreWrittenAsTheirCp932Counterparts) {
  struct Case {
    const char* text;
    const char* hex;
  };
  const Case cases[] = {
      {"〜", "8160"},  // wave dash, as written by input methods outside Windows
      {"～", "8160"}, {"−", "817c"},           {"－", "817c"}, {"‖", "8161"},
      {"—", "815c"},  {"¢£¬", "8191819281ca"}, {"①", "8740"},
  };
  // Each JIS form from an input method must give the same bytes as its CP932 counterpart.
  for (const auto& c : cases)
    EXPECT_EQ(ToCp932(QString::fromUtf8(c.text)).toHex(), QByteArray(c.hex)) << c.text;
}

TEST(Cp932, CharactersOutsideCp932BecomeAFullWidthQuestionMark) {
  const QString text = QStringLiteral("aé€😀b");
  const QByteArray bytes = ToCp932(text);
  // Each character outside CP932, a surrogate pair included, becomes one full-width question mark
  // of two bytes, and ShiftJisLength counts it the same way.
  EXPECT_EQ(FromCp932(bytes), QStringLiteral("a？？？b"));
  EXPECT_EQ(bytes.size(), ShiftJisLength(text));
}

TEST(Cp932, FieldIsPaddedAndNeverCutsACharacterInHalf) {
  struct Case {
    const char* text;
    int bytes;
    const char* field;  // as CP932 read back
  };
  const Case cases[] = {
      {"", 4, "    "},      {"ab", 4, "ab  "},    {"平成", 4, "平成"}, {"平成", 3, "平 "},
      {"a平成", 4, "a平 "}, {"ｱｲｳｴｵ", 4, "ｱｲｳｴ"}, {"a😀b", 4, "a？b"},  {"a😀b", 2, "a "},
  };
  for (const auto& c : cases) {
    // A two-byte character that would cross the end of the field is dropped and a space fills its
    // byte, so "平成" in 3 bytes is 平 plus one space.
    const QByteArray field = ToCp932Field(QString::fromUtf8(c.text), c.bytes);
    EXPECT_EQ(field.size(), c.bytes) << c.text;
    EXPECT_EQ(FromCp932(field), QString::fromUtf8(c.field)) << c.text;
  }
}

TEST(ShiftJisLength, LeftPartAgreesWithTheCount) {
  const QString text = QStringLiteral("a😀見ｱ");
  EXPECT_EQ(ShiftJisLength(text), 6);
  // The emoji counts as 2 bytes. A limit of 2 keeps only a, 3 takes the emoji, and 4 stops before
  // 見, which would make 5.
  EXPECT_EQ(LeftShiftJisBytes(text, 2), QStringLiteral("a"));
  EXPECT_EQ(LeftShiftJisBytes(text, 3), QStringLiteral("a😀"));
  EXPECT_EQ(LeftShiftJisBytes(text, 4), QStringLiteral("a😀"));
  EXPECT_EQ(LeftShiftJisBytes(text, 6), text);
}

TEST(TrimTrailing, TableOfBlanks) {
  struct Case {
    QString text, trimmed;
  };
  const Case cases[] = {
      {QStringLiteral("abc\u3000 "), QStringLiteral("abc")},
      {QStringLiteral("\u3000abc"), QStringLiteral("\u3000abc")},
      {QStringLiteral("a\tb\t"), QStringLiteral("a\tb\t")},
      {QString(), QString()},
  };
  // Only trailing spaces count: a leading U+3000 and a trailing tab both stay.
  for (const auto& c : cases) EXPECT_EQ(TrimTrailing(c.text), c.trimmed);
}
