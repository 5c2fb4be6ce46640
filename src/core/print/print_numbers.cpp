/*
 * Builds the texts of printed numbers: a cell's number with the minus and currency marks, the
 * presented total in one of thirteen display forms, and the label that precedes that total for
 * each document type.
 */
#include "core/print/print_numbers.h"

#include "core/calc/decimal_text.h"
#include "core/shell/text_utils.h"

namespace lks {

QString FormatPrintedNumber(bool withMark, const QString& text, const QString& minus,
                            const QString& currencyMark) {
  if (text.isEmpty()) return QString();
  QString digits = text;
  QString sign;
  if (digits.startsWith(QLatin1Char('-'))) {
    digits.remove(0, 1);
    // For example, "-1200" with minus "▲ " and mark "\\" gives "▲\\1200", or "▲1200" without the
    // mark.
    sign = TrimTrailing(minus);
    if (sign.isEmpty()) sign = QStringLiteral("-");
  }
  return withMark ? QString(sign + TrimTrailing(currencyMark) + digits) : QString(sign + digits);
}

QString PresentedAmountText(int form, const QString& front, const QString& back, Fixed inc, Fixed non,
                            Fixed tax, int amountDecimals, bool separators) {
  // Each amount is formatted by FormatDecimal with amountDecimals decimals and half-up rounding,
  // then wrapped in front and back.
  auto a = [&](Fixed v) -> QString {
    return front +
           FormatDecimal(false, separators, 14, amountDecimals, 0, 0, false, RoundingMode::HalfUp,
                         v.ToText()) +
           back;
  };
  const QString i = a(inc), n = a(non), t = a(tax);
  // Forms 11..13 lead with the tax-exclusive amount and the others lead with the inclusive one.
  // Form 4 with back "円", inclusive 1100 and exclusive 1000 gives "1,100円 （本体価格1,000円）".
  switch (form) {
    case 2: return i + QStringLiteral(" （消費税等込）");
    case 3: return i + QStringLiteral(" （税込）");
    case 4: return i + QStringLiteral(" （本体価格") + n + QStringLiteral("）");
    case 5: return i + QStringLiteral(" （うち消費税等") + t + QStringLiteral("）");
    case 6: return i + QStringLiteral(" （うち税") + t + QStringLiteral("）");
    case 7: return i + QStringLiteral(" （本体価格") + n + QStringLiteral("、消費税等") + t + QStringLiteral("）");
    case 8: return i + QStringLiteral(" （本体価格") + n + QStringLiteral("、税") + t + QStringLiteral("）");
    case 9: return i + QStringLiteral(" （税抜") + n + QStringLiteral("、消費税等") + t + QStringLiteral("）");
    case 10: return i + QStringLiteral(" （税抜") + n + QStringLiteral("、税") + t + QStringLiteral("）");
    case 11: return n + QStringLiteral(" （税込") + i + QStringLiteral("）");
    case 12: return n + QStringLiteral(" （税込") + i + QStringLiteral("、消費税等") + t + QStringLiteral("）");
    case 13: return n + QStringLiteral(" （税込") + i + QStringLiteral("、税") + t + QStringLiteral("）");
    default: return i;
  }
}

QString PresentedAmountLabel(int kind) {
  // Only kinds 1, 4 and 5 have a label.
  switch (kind) {
    case 1: return QStringLiteral(" 御見積金額： ");
    case 4: return QStringLiteral(" 御請求金額： ");
    case 5: return QStringLiteral(" 領収金額： ");
    default: return QString();
  }
}

}  // namespace lks
