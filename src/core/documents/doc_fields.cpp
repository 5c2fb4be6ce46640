/*
 * Holds the tables pairing format-sheet drop-down rows and customer rows with TblDoc field names,
 * and looks up numbered names through the Links() callbacks: the print-setting list for
 * kPrintSetting and the style list for every other row.
 */
#include "core/documents/doc_fields.h"

#include "core/calc/detail_layout.h"
#include "core/documents/document_links.h"

namespace lks {

const std::array<ComboField, 8> kFormatComboFields = {{
    {FormatRow::kTaxKind, "lTaxKnd"},
    {FormatRow::kDigitsQuantity, "lKtaSuu"},
    {FormatRow::kDigitsUnitPrice, "lKtaTnk"},
    {FormatRow::kDigitsAmount, "lKtaKin"},
    {FormatRow::kDigitsTaxRate, "lKtaTax"},
    {FormatRow::kDigitsRate, "lKtaRit"},
    {FormatRow::kResult, "lRsl"},
    {FormatRow::kPresentedRounding, "lFrcSum"},
}};

const std::array<const char*, 8> kCustomerFields = {"qNbr",  "qZip",  "qAdr1", "qAdr2",
                                                     "qNme1", "qNme2", "qNme3", "qMail"};

QString NumberedName(int formatRow, int n) {
  const auto& names =
      formatRow == FormatRow::kPrintSetting ? Links().PrintSettingNames : Links().StyleNames;
  if (!names || n < 1) return {};
  // n is one-based; value() gives an empty string past the end of the list.
  return names().value(n - 1);
}

}  // namespace lks
