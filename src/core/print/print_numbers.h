#pragma once
// The numbers as documents print them.
#include <QString>

#include "core/calc/fixed.h"

namespace lks {

// A cell's number with the print settings' marks: a leading "-" becomes
// minus (trailing blanks cut; "-" when that leaves nothing); withMark puts
// the currency mark (trailing blanks cut) between the sign and the digits.
// An empty text gives "".
QString FormatPrintedNumber(bool withMark, const QString& text, const QString& minus,
                            const QString& currencyMark);

// The presented total in display form 1..13 (any other counts as 1). Each
// amount is front + the amount with amountDecimals decimals (thousands
// separators when separators) + back.
QString PresentedAmountText(int form, const QString& front, const QString& back, Fixed inc, Fixed non,
                            Fixed tax, int amountDecimals, bool separators);

// The label before the presented total of a document type: " 御見積金額： "
// (1 見積書), " 御請求金額： " (4 請求書), " 領収金額： " (5 領収書); "" for
// the types that print none.
QString PresentedAmountLabel(int kind);

}  // namespace lks
