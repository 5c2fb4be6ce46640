#include "core/calc/decimal_text.h"

namespace lks {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Adds 1 to a non-empty string of decimal digits.
QString IncrementDigits(QString digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != QLatin1Char('9')) {
      digits[i] = QChar(digits[i].unicode() + 1);
      return digits;
    }
    digits[i] = QLatin1Char('0');
  }
  return QLatin1Char('1') + digits;
}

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
  if (decimals < 0 || decimals > 4) return Fixed();
  if (decimals == 4) return value;
  std::uint64_t unit = 1;
  for (int k = decimals; k < 4; ++k) unit *= 10;
  const bool negative = value.IsNegative();
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - std::uint64_t(value.Raw()) : std::uint64_t(value.Raw());
  const std::uint64_t deciding = magnitude % unit / (unit / 10);
  std::uint64_t kept = magnitude - magnitude % unit;
  const bool up = mode == RoundingMode::HalfUp    ? deciding >= 5
                  : mode == RoundingMode::RoundUp ? deciding >= 1
                                                  : false;
  if (up) kept += unit;
  const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
  if (kept > limit) return std::nullopt;
  return Fixed::FromRaw(negative ? std::int64_t(std::uint64_t(0) - kept) : std::int64_t(kept));
}

QString GroupThousands(QStringView digits) {
  QString out;
  out.reserve(digits.size() + digits.size() / 3);
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
    out += digits[i];
  }
  return out;
}

DecimalParts SplitDecimal(bool separators, int maxLength, QStringView text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
  const bool negative = start < text.size() && text[start] == QLatin1Char('-');

  QString intDigits;
  QString fracDigits;
  intDigits.reserve(text.size());
  fracDigits.reserve(text.size());
  bool pointSeen = false;
  for (QChar c : text) {
    if (IsDigit(c)) {
      (pointSeen ? fracDigits : intDigits) += c;
    } else if (c == QLatin1Char('.')) {
      pointSeen = true;
    }
  }
  if (intDigits.isEmpty() && fracDigits.isEmpty()) return {};

  qsizetype zeros = 0;
  while (zeros + 1 < intDigits.size() && intDigits[zeros] == QLatin1Char('0')) ++zeros;
  intDigits.remove(0, zeros);
  if (intDigits.isEmpty()) intDigits = QStringLiteral("0");

  DecimalParts parts;
  if (negative && !(intDigits == QLatin1String("0") && StandsForZero(fracDigits))) {
    parts.sign = QStringLiteral("-");
  }
  parts.intDigits = intDigits;
  parts.fracDigits = fracDigits;
  parts.normalised = parts.sign + (separators ? GroupThousands(intDigits) : intDigits);
  if (!fracDigits.isEmpty()) parts.normalised += QLatin1Char('.') + fracDigits;
  if (maxLength > 0 && parts.normalised.size() > maxLength) return {};
  return parts;
}

QString FormatDecimal(bool dropSign, bool separators, int maxIntDigits, int decimals, int width,
                      int maxLength, bool blankIfZero, RoundingMode mode, QStringView text) {
  const QString zero = ZeroText(decimals);
  auto finish = [blankIfZero](const QString& result) {
    return blankIfZero && StandsForZero(result) ? QString() : result;
  };

  DecimalParts parts = SplitDecimal(false, maxLength, text);
  if (parts.normalised.isEmpty()) return finish(zero);
  if (maxIntDigits < 1 || maxIntDigits > 14 || decimals < 0 || decimals > 4 ||
      parts.intDigits.size() > maxIntDigits) {
    return finish(zero);
  }

  QString intDigits = parts.intDigits;
  QString fracDigits = parts.fracDigits;
  if (mode != RoundingMode::Truncate) {
    // Only the first digit behind the kept places decides.
    const int deciding = decimals < fracDigits.size() ? fracDigits[decimals].unicode() - '0' : 0;
    const bool up = mode == RoundingMode::HalfUp ? deciding >= 5 : deciding >= 1;
    if (up && decimals == 0) {
      intDigits = IncrementDigits(intDigits);
    } else if (up) {
      QString kept = IncrementDigits(fracDigits.left(decimals));
      if (kept.size() > decimals) {
        intDigits = IncrementDigits(intDigits);
        kept.remove(0, 1);
      }
      fracDigits = kept;
    }
  }

  const QString sign = dropSign ? QString() : parts.sign;
  const QString intText = separators ? GroupThousands(intDigits) : intDigits;
  QString fraction;
  if (decimals > 0) {
    fraction =
        QLatin1Char('.') + fracDigits.left(decimals).leftJustified(decimals, QLatin1Char('0'));
  }

  QString blanks;
  if (width > 0) {
    const qsizetype used = sign.size() + intText.size();
    if (used > width) return finish(zero);
    blanks = QString(width - used, QLatin1Char(' '));
  }
  QString result = blanks + sign + intText + fraction;
  if (maxLength > 0 && result.size() > maxLength) result = zero;
  return finish(result);
}

}  // namespace lks
