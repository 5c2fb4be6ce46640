/*
 * Works on numbers as decimal digit strings, so rounding and display never pass through floating
 * point. TakeDigits pulls the sign, integer digits and fraction digits out of free text, and
 * SplitDecimal rebuilds a normalised text from them. FormatDecimal and FormatFixedDecimal both go
 * through FormatDigits, which rounds on the digit strings, groups, pads and applies the length
 * limits. RoundFixed makes the same one-digit rounding decision on a fixed-point value's raw
 * integer, so a value and its formatted text agree.
 */
#include "core/calc/decimal_text.h"

#include "core/shell/text_utils.h"

namespace lks {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// True when no digit of text is other than 0 (the empty text included).
bool StandsForZero(QStringView text) {
  for (QChar c : text) {
    if (IsDigit(c) && c != QLatin1Char('0')) return false;
  }
  return true;
}

QString ZeroText(int decimals) {
  if (decimals <= 0) return QStringLiteral("0");
  return QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

}  // namespace

std::optional<Fixed> RoundFixed(Fixed value, int decimals, RoundingMode mode) {
  // Decimals outside 0..4 give zero, matching the zero text FormatDecimal returns. At 4 places the
  // raw value, which counts ten-thousandths, is already exact.
  if (decimals < 0 || decimals > 4) return Fixed();
  if (decimals == 4) return value;
  std::uint64_t unit = 1;
  // unit is 10^(4 − decimals), so at 2 places it is 100 raw units, one hundredth.
  for (int k = decimals; k < 4; ++k) unit *= 10;
  const bool negative = value.IsNegative();
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - std::uint64_t(value.Raw()) : std::uint64_t(value.Raw());
  // Only the digit just after the kept places decides. For raw 12345 (1.2345) at 2 places, 12345 %
  // 100 / 10 = 4 and kept is 12300; HalfUp leaves 1.23, while RoundUp gives 1.24.
  const std::uint64_t deciding = magnitude % unit / (unit / 10);
  std::uint64_t kept = magnitude - magnitude % unit;
  const bool up = mode == RoundingMode::HalfUp    ? deciding >= 5
                  : mode == RoundingMode::RoundUp ? deciding >= 1
                                                  : false;
  if (up) kept += unit;
  // A negative magnitude may reach 2^63, the most negative int64; a positive one may reach only
  // 2^63 − 1.
  const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
  if (kept > limit) return std::nullopt;
  return Fixed::FromRaw(negative ? std::int64_t(std::uint64_t(0) - kept) : std::int64_t(kept));
}

QString GroupThousands(QStringView digits) {
  QString out;
  out.reserve(digits.size() + digits.size() / 3);
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits to its right. "1234567"
    // gets one before the 2 and one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
    out += digits[i];
  }
  return out;
}

namespace {

// The digits of a written number: the sign rule applied, leading zeros of
// the integer part removed.
struct Digits {
  bool negative = false;
  QString intDigits;   // at least "0"
  QString fracDigits;  // as written
  // The length of sign + integer digits + point and fraction, without separators.
  qsizetype PlainLength() const {
    return (negative ? 1 : 0) + intDigits.size() +
           (fracDigits.isEmpty() ? 0 : 1 + fracDigits.size());
  }
};

// False when the text holds no digit.
bool TakeDigits(QStringView text, Digits* d) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
  // Only a "-" right after leading half-width blanks makes the number negative; a minus further in
  // is ignored like any other character.
  const bool minus = start < text.size() && text[start] == QLatin1Char('-');

  bool pointSeen = false;
  bool anyDigit = false;
  // Digits are collected across the whole text, whatever stands between them, so "1 2" reads as
  // 12. Every point, even a second one, sends the later digits to the fraction, so "1.2.3" gives
  // 1.23.
  for (QChar c : text) {
    if (IsDigit(c)) {
      anyDigit = true;
      if (pointSeen)
        d->fracDigits += c;
      else if (!d->intDigits.isEmpty() || c != QLatin1Char('0'))
        d->intDigits += c;
    } else if (c == QLatin1Char('.')) {
      pointSeen = true;
    }
  }
  if (!anyDigit) return false;
  // A text with only fraction digits or only zeros still gets the integer part "0".
  if (d->intDigits.isEmpty()) d->intDigits = QStringLiteral("0");
  // The minus is dropped when all digits are zero, so "-0.00" reads as 0.
  d->negative = minus && !(d->intDigits == QLatin1String("0") && StandsForZero(d->fracDigits));
  return true;
}

}  // namespace

DecimalParts SplitDecimal(bool separators, int maxLength, QStringView text) {
  Digits d;
  if (!TakeDigits(text, &d)) return {};
  DecimalParts parts;
  if (d.negative) parts.sign = QStringLiteral("-");
  parts.normalised = parts.sign + (separators ? GroupThousands(d.intDigits) : d.intDigits);
  if (!d.fracDigits.isEmpty()) parts.normalised += QLatin1Char('.') + d.fracDigits;
  // The limit counts the normalised text with its separators. A longer text yields empty parts,
  // the same as no number.
  if (maxLength > 0 && parts.normalised.size() > maxLength) return {};
  parts.intDigits = std::move(d.intDigits);
  parts.fracDigits = std::move(d.fracDigits);
  return parts;
}

namespace {

// FormatDecimal with maxIntDigits already checked against its own limit.
QString FormatDigits(bool dropSign, bool separators, int maxIntDigits, int decimals, int width,
                     int maxLength, bool blankIfZero, RoundingMode mode, QStringView text) {
  auto zero = [&] { return blankIfZero ? QString() : ZeroText(decimals); };

  Digits d;
  // The plain length, without separators, is checked before rounding; the finished text is checked
  // again below.
  if (!TakeDigits(text, &d) || (maxLength > 0 && d.PlainLength() > maxLength)) return zero();
  if (maxIntDigits < 1 || decimals < 0 || decimals > 4 || d.intDigits.size() > maxIntDigits) {
    return zero();
  }

  QString& intDigits = d.intDigits;
  // The kept fraction digits, padded with zeros.
  QString kept = d.fracDigits.left(decimals).leftJustified(decimals, QLatin1Char('0'));
  if (mode != RoundingMode::Truncate) {
    // Only the first digit behind the kept places decides.
    const int deciding =
        decimals < d.fracDigits.size() ? d.fracDigits[decimals].unicode() - '0' : 0;
    const bool up = mode == RoundingMode::HalfUp ? deciding >= 5 : deciding >= 1;
    if (up && decimals == 0) {
      intDigits = IncrementDigits(intDigits);
    } else if (up) {
      kept = IncrementDigits(kept);
      // A carry out of the kept places shows as one extra digit. For "9.996" at 2 places with
      // HalfUp, kept "99" becomes "100", so the integer 9 becomes 10 and the result is "10.00".
      if (kept.size() > decimals) {
        intDigits = IncrementDigits(intDigits);
        kept.remove(0, 1);
      }
    }
  }

  const bool sign = d.negative && !dropSign;
  const QString intText = separators ? GroupThousands(intDigits) : intDigits;
  const qsizetype used = (sign ? 1 : 0) + intText.size();
  qsizetype blanks = 0;
  if (width > 0) {
    // Only the sign and integer part count against width, and the fraction follows the padding. A
    // wider number gives the zero text instead of being cut.
    if (used > width) return zero();
    blanks = width - used;
  }
  QString result;
  result.reserve(blanks + used + 1 + decimals);
  result.fill(QLatin1Char(' '), blanks);
  if (sign) result += QLatin1Char('-');
  result += intText;
  if (decimals > 0) result += QLatin1Char('.') + kept;
  if (maxLength > 0 && result.size() > maxLength) return zero();
  // "0.00" and "-0.00" both stand for 0.
  return blankIfZero && StandsForZero(result) ? QString() : result;
}

}  // namespace

QString FormatDecimal(bool dropSign, bool separators, int maxIntDigits, int decimals, int width,
                      int maxLength, bool blankIfZero, RoundingMode mode, QStringView text) {
  // A value above 14 becomes 0, which FormatDigits rejects as below 1, so such a call gives the
  // zero text. FormatFixedDecimal bypasses this to allow 15 digits.
  if (maxIntDigits > 14) maxIntDigits = 0;
  return FormatDigits(dropSign, separators, maxIntDigits, decimals, width, maxLength, blankIfZero,
                      mode, text);
}

QString FormatFixedDecimal(bool separators, int decimals, QStringView text) {
  return FormatDigits(false, separators, kFixedIntDigits, decimals, 0, 0, false,
                      RoundingMode::HalfUp, text);
}

}  // namespace lks
