/*
 * CheckRegistrationNumber sorts typed text into Valid, BadCheckDigit, Empty or Malformed and
 * returns a normalised text. CorporateCheckDigitMatches tests a 13-digit string on its own.
 * AcceptRegistrationNumber wraps the check with message boxes. A ScriptedAnswerer records each box
 * and answers from a queue that is filled before the call.
 */
#include "core/masters/registration_number.h"

#include <gtest/gtest.h>

#include "core/store/store_fixtures.h"  // PrintTo for QString
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

using Check = RegistrationNumberCheck;

// Expectations: surrounding blanks are trimmed, and full-width letters and digits fold to half
// width even when mixed in one number. A check-digit mismatch still stores the normalised text,
// while Empty and Malformed store an empty one. A lower-case t, an inner hyphen or blank, a
// letter, a missing T and a wrong digit count are all Malformed.
TEST(RegistrationNumber, TAndThirteenHalfOrFullWidthDigitsOnly) {
  const struct {
    const char* typed;
    Check check;
    const char* stored;
  } cases[] = {
      {"T7000012050002", Check::Valid, "T7000012050002"},  // a corporation's number
      {"Ｔ７００００１２０５０００２", Check::Valid, "T7000012050002"},
      {"T700001205000２", Check::Valid, "T7000012050002"},
      {"  T7123456789012 ", Check::Valid, "T7123456789012"},
      {"T9234567890123", Check::Valid, "T9234567890123"},  // sum ≡ 0 (mod 9): check digit 9
      {"T1234567890123", Check::BadCheckDigit, "T1234567890123"},
      {"T８２３４５６７８９０１２３", Check::BadCheckDigit, "T8234567890123"},
      {"", Check::Empty, ""},
      {"   ", Check::Empty, ""},
      {"T700001205000", Check::Malformed, ""},    // 12 digits
      {"T70000120500021", Check::Malformed, ""},  // 14 digits
      {"7000012050002", Check::Malformed, ""},    // no T
      {"70000120500021", Check::Malformed, ""},
      {"t7000012050002", Check::Malformed, ""},
      {"TABCDEFGHIJKLM", Check::Malformed, ""},
      {"T7000-12050002", Check::Malformed, ""},
      {"T 7000012050002", Check::Malformed, ""},
      {"T700001205000a", Check::Malformed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const RegistrationNumber n = CheckRegistrationNumber(QString::fromUtf8(c.typed));
    EXPECT_EQ(n.check, c.check);
    EXPECT_EQ(n.text, QString::fromUtf8(c.stored));
  }
}

TEST(RegistrationNumber, CorporateCheckDigit) {
  EXPECT_TRUE(CorporateCheckDigitMatches(QStringLiteral("7000012050002")));
  // Only the leading digit changes while the other twelve stay fixed, and only 7 may match, so the
  // first digit is the check digit over the rest; the twelve-digit string below is refused.
  for (int d = 0; d <= 9; ++d)
    EXPECT_EQ(CorporateCheckDigitMatches(QString::number(d) + QStringLiteral("000012050002")), d == 7) << d;
  EXPECT_FALSE(CorporateCheckDigitMatches(QStringLiteral("700001205000")));
}

TEST(RegistrationNumber, AMalformedNumberIsRefusedWithABox) {
  ScriptedAnswerer answers;
  // Malformed input returns nullopt after exactly one warning with only an OK button, and the
  // warning quotes the typed text.
  EXPECT_EQ(AcceptRegistrationNumber(QStringLiteral("T12345")), std::nullopt);
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, "■ 登録番号 ■");
  EXPECT_EQ(answers.Last().text,
            "登録番号は「T」と１３桁の数字で入力してください。\r（例：T1234567890123）\r\r"
            "入力された「T12345」は登録番号として使えません。");
  EXPECT_EQ(answers.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(answers.Last().buttons, MsgButtons::Ok);
}

TEST(RegistrationNumber, ABadCheckDigitAsksAndKeepsTheNumberOnlyOnYes) {
  ScriptedAnswerer answers;
  const QString question =
      "登録番号「T1234567890123」の先頭の数字が、法人番号のチェックデジットと一致しません。\r"
      "個人事業者の登録番号は法人番号とは別に付番されるため、一致しないことがあります。\r\r"
      "この登録番号のままでよろしいですか？";
  // The queued Yes goes to the next box; the full-width input comes back normalised once it is
  // kept.
  answers.Answer(MsgAnswer::Yes);
  EXPECT_EQ(AcceptRegistrationNumber(QStringLiteral("Ｔ１２３４５６７８９０１２３")),
            QStringLiteral("T1234567890123"));
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().text, question);
  EXPECT_EQ(answers.Last().buttons, MsgButtons::YesNo);
  // No is the default answer, so dismissing the box by default drops the number.
  EXPECT_EQ(answers.Last().defaultAnswer, MsgAnswer::No);

  answers.Answer(MsgAnswer::No);
  // A No answer returns nullopt and adds one box, which makes two.
  EXPECT_EQ(AcceptRegistrationNumber(QStringLiteral("T1234567890123")), std::nullopt);
  EXPECT_EQ(answers.boxes.size(), 2);

  // A valid number and an empty entry ask nothing.
  EXPECT_EQ(AcceptRegistrationNumber(QStringLiteral("T7000012050002")), QStringLiteral("T7000012050002"));
  EXPECT_EQ(AcceptRegistrationNumber(QString()), QString());
  // The count stays at 2, which shows that valid and empty input ask nothing; empty input returns
  // an empty string, not nullopt.
  EXPECT_EQ(answers.boxes.size(), 2);
}

}  // namespace
}  // namespace lks::test
