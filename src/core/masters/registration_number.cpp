/*
 * Validates and normalises a typed qualified-invoice registration number, which is "T" followed by
 * 13 digits, accepting half- or full-width forms. CheckRegistrationNumber classifies the input and
 * builds the half-width form. CorporateCheckDigitMatches tests the leading digit.
 * AcceptRegistrationNumber turns that result into the value to store, asking about a bad check
 * digit or refusing a malformed number with a message box.
 */
#include "core/masters/registration_number.h"

#include "core/shell/answerer.h"

namespace lks {

namespace {

constexpr int kDigits = 13;

// A half- or full-width decimal digit as 0..9; -1 for anything else.
int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  // The full-width digits are contiguous like ASCII, so the same subtraction yields 0..9.
  if (u >= u'０' && u <= u'９') return u - u'０';
  return -1;
}

const QString kSubject = QStringLiteral("登録番号");

}  // namespace

// A string that is not 13 long, or has a non-digit among the twelve, fails.
bool CorporateCheckDigitMatches(const QString& digits) {
  if (digits.size() != kDigits) return false;
  int sum = 0;
  for (int n = 1; n < kDigits; ++n) {
    // n counts from the lowest digit: n = 1 is the last character, weight 1; n = 2 the next,
    // weight 2.
    const int p = DigitValue(digits.at(kDigits - n));
    if (p < 0) return false;
    sum += p * (n % 2 == 1 ? 1 : 2);
  }
  // For "?000000000001" the sum is 1, so the check digit is 9 - 1 = 8. The result lies in 1..9, so
  // a leading 0 never matches.
  return DigitValue(digits.at(0)) == 9 - sum % 9;
}

RegistrationNumber CheckRegistrationNumber(const QString& typed) {
  const QString t = typed.trimmed();
  if (t.isEmpty()) return {};
  RegistrationNumber out{RegistrationNumberCheck::Malformed, {}};
  // After trimming, exactly 14 characters with a half- or full-width T first; anything else is
  // Malformed.
  if (t.size() != kDigits + 1 || (t.at(0) != u'T' && t.at(0) != u'Ｔ')) return out;
  QString digits;
  for (int k = 1; k <= kDigits; ++k) {
    const int d = DigitValue(t.at(k));
    if (d < 0) return out;
    digits += QChar(u'0' + d);
  }
  // The prefix and the digits are stored half-width, whatever width was typed.
  out.text = QLatin1Char('T') + digits;
  out.check = CorporateCheckDigitMatches(digits) ? RegistrationNumberCheck::Valid
                                                 : RegistrationNumberCheck::BadCheckDigit;
  return out;
}

std::optional<QString> AcceptRegistrationNumber(const QString& typed) {
  const RegistrationNumber number = CheckRegistrationNumber(typed);
  switch (number.check) {
    case RegistrationNumberCheck::Empty:
      // An empty entry is accepted as an empty string, unlike a refusal, which returns nullopt.
      return QString();
    case RegistrationNumberCheck::Valid:
      return number.text;
    case RegistrationNumberCheck::BadCheckDigit:
      // The default answer is No, so only an explicit Yes keeps a number whose check digit does
      // not match.
      if (AskYesNo(kSubject,
                   QStringLiteral("登録番号「") + number.text +
                       QStringLiteral("」の先頭の数字が、法人番号のチェックデジットと一致しません。\r"
                                      "個人事業者の登録番号は法人番号とは別に付番されるため、"
                                      "一致しないことがあります。\r\r"
                                      "この登録番号のままでよろしいですか？"),
                   MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes)
        return number.text;
      return std::nullopt;
    case RegistrationNumberCheck::Malformed:
      // Malformed leaves the switch and gets the format message below, quoting the trimmed input.
      break;
  }
  ShowInfo(kSubject,
           QStringLiteral("登録番号は「T」と１３桁の数字で入力してください。\r"
                          "（例：T1234567890123）\r\r"
                          "入力された「") +
               typed.trimmed() + QStringLiteral("」は登録番号として使えません。"),
           MsgIcon::Warning);
  return std::nullopt;
}

}  // namespace lks
