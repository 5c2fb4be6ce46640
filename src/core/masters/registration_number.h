#pragma once
// The registration number (登録番号) of a qualified-invoice issuer, kept with
// an own-company style: "T" and 13 digits. For a corporation the 13 digits
// are its corporate number (法人番号), whose leading digit is a check digit;
// numbers of sole proprietors are assigned separately and need not follow it.
#include <QString>
#include <optional>

namespace lks {

enum class RegistrationNumberCheck {
  Empty,          // nothing typed: the style has no number
  Valid,          // "T" and 13 digits, the check digit matches
  BadCheckDigit,  // "T" and 13 digits, the check digit does not match
  Malformed,      // anything else
};

struct RegistrationNumber {
  RegistrationNumberCheck check = RegistrationNumberCheck::Empty;
  QString text;  // the normalised form "T" + 13 half-width digits (Valid, BadCheckDigit)
};

// Checks a typed number. "T" (or "Ｔ") and 13 half- or full-width digits,
// blanks around them ignored; the normalised form has half-width ones.
RegistrationNumber CheckRegistrationNumber(const QString& typed);

// Whether the leading digit of 13 digits is the corporate-number check digit:
// 9 − ((Σ P(n) × Q(n), n = 1..12) mod 9), P(n) the n-th of the other twelve
// digits counted from the lowest, Q(n) 1 for odd n and 2 for even n.
bool CorporateCheckDigitMatches(const QString& thirteenDigits);

// The number a user typed, as the settings screen takes it: a malformed one
// is refused with a box, a bad check digit asks whether to keep it (No by
// default). The number to store when accepted (empty for an empty entry);
// nullopt when refused.
std::optional<QString> AcceptRegistrationNumber(const QString& typed);

}  // namespace lks
