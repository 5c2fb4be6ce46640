/*
 * Turns the initial settings into the detail sheet's defaults, and reads one document's settings
 * from the value column of its format sheet. Digit settings are forced into 1..5 as they are read.
 * The lines per page stay as typed, so that ValidLinesPerPage can pick out an out-of-range value
 * and return 0 for it.
 */
#include "core/calc/detail_settings.h"

#include "core/calc/detail_layout.h"
#include "core/calc/parse_number.h"
#include "core/masters/initial_settings.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

// The item number (1..n) chosen in a drop-down row of the format sheet; 0
// when its text is none of the items.
int ItemNumber(const Sheet& format, int row) {
  return format.ItemIndex(FormatRow::kValueCol, row) + 1;
}

}  // namespace

DetailSheetDefaults DetailDefaultsFrom(const InitialSettings& initial) {
  DetailSheetDefaults d;
  // Clearing first makes the initial settings' list replace the fresh-installation headings
  // instead of being appended to them.
  d.columnHeadings.clear();
  for (const QString& heading : initial.DetailColumnNames) d.columnHeadings << heading;
  // KanjiInput: header №, header 郵便番号, then 品名１, 品名２, 単位, 摘要.
  d.kanjiName1 = initial.KanjiInput[2];
  d.kanjiName2 = initial.KanjiInput[3];
  d.kanjiUnit = initial.KanjiInput[4];
  d.kanjiRemark = initial.KanjiInput[5];
  // Indices 0..3 are quantity, unit price, amount and rate; the tax rate takes no separator
  // setting.
  d.separatorsQuantity = initial.ThousandsSeparators[0];
  d.separatorsUnitPrice = initial.ThousandsSeparators[1];
  d.separatorsAmount = initial.ThousandsSeparators[2];
  d.separatorsRate = initial.ThousandsSeparators[3];
  d.linesPerPage = initial.lAamLinS;
  return d;
}

int DocumentSettings::DigitSetting(int formatRow) const {
  switch (formatRow) {
    case FormatRow::kDigitsQuantity: return digitsQuantity;
    case FormatRow::kDigitsUnitPrice: return digitsUnitPrice;
    case FormatRow::kDigitsAmount: return digitsAmount;
    case FormatRow::kDigitsTaxRate: return digitsTaxRate;
    case FormatRow::kDigitsRate: return digitsRate;
    // A setting of 1 means zero decimal places, so any row other than the five digit rows reads as
    // whole numbers.
    default: return 1;
  }
}

// Example: 3 stays 3, while 0 (no item chosen) or 6 becomes 1.
int NormalDigitSetting(int stored) { return stored >= 1 && stored <= 5 ? stored : 1; }

int DocumentSettings::ValidLinesPerPage() const {
  // Both bounds are inclusive. A result of 0 tells callers to fall back, as ApplyRowHeaders does
  // with 20 lines.
  return linesPerPage >= App().MinPageLines && linesPerPage <= App().MaxPageLines ? linesPerPage
                                                                                  : 0;
}

DocumentSettings ReadDocumentSettings(const Sheet& format) {
  const int col = FormatRow::kValueCol;
  DocumentSettings s;
  s.taxKind = TaxKindFromInt(ItemNumber(format, FormatRow::kTaxKind));
  s.taxRate = ParseFixed(format.Text(col, FormatRow::kTaxRate));
  s.linesPerPage = ParseInt32(format.Text(col, FormatRow::kLinesPerPage));
  s.digitsQuantity = NormalDigitSetting(ItemNumber(format, FormatRow::kDigitsQuantity));
  s.digitsUnitPrice = NormalDigitSetting(ItemNumber(format, FormatRow::kDigitsUnitPrice));
  s.digitsAmount = NormalDigitSetting(ItemNumber(format, FormatRow::kDigitsAmount));
  s.digitsTaxRate = NormalDigitSetting(ItemNumber(format, FormatRow::kDigitsTaxRate));
  s.digitsRate = NormalDigitSetting(ItemNumber(format, FormatRow::kDigitsRate));
  s.discountToCost = format.Checked(col, FormatRow::kDiscountToCost);
  s.discountToGross = format.Checked(col, FormatRow::kDiscountToGross);
  s.qualifiedInvoice = format.Checked(col, FormatRow::kQualifiedInvoice);
  return s;
}

}  // namespace lks
