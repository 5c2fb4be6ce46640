#pragma once
// The settings the detail calculation works with: those of the initial
// settings that hold for all documents (DetailSheetDefaults, filled by the
// settings-file code; the defaults here are those of a fresh installation),
// and those of the shown document, read from its format sheet.
#include <QStringList>

#include "core/calc/fixed.h"
#include "core/calc/tax.h"

namespace lks {

class Sheet;

struct DetailSheetDefaults {
  // DetailColumnNames: the headings of detail columns 1..15 (index 0 = column 1).
  QStringList columnHeadings{"行属性",   "品名１",   "品名２",   "数量",        "単位",
                             "単価",     "金額",     "摘要",     "個別税率(%)", "標準価格（定価）",
                             "原価単価", "原価金額", "粗利単価", "粗利金額",    "粗利率(%)"};
  // Kanji input on for 品名１, 品名２, 単位, 摘要.
  bool kanjiName1 = true;
  bool kanjiName2 = true;
  bool kanjiUnit = true;
  bool kanjiRemark = true;
  // Thousands separators for quantities, unit prices, amounts and the gross rate.
  bool separatorsQuantity = true;
  bool separatorsUnitPrice = true;
  bool separatorsAmount = true;
  bool separatorsRate = false;
  // Lines per page of new documents; replaces a value out of range on the format sheet.
  int linesPerPage = 20;
};

struct InitialSettings;
// The part of the initial settings the detail sheet uses.
DetailSheetDefaults DetailDefaultsFrom(const InitialSettings& initial);

// The document's own settings, from column 1 of its format sheet.
struct DocumentSettings {
  TaxKind taxKind = TaxKind::IncludedHalfUp;  // row 5; invalid counts as 1
  Fixed taxRate;                              // row 6, percent
  int linesPerPage = 0;                       // row 8, as typed (may be out of range)
  // Rows 9..13, each 1..5 (a value outside counts as 1).
  int digitsQuantity = 1;
  int digitsUnitPrice = 1;
  int digitsAmount = 1;
  int digitsTaxRate = 1;
  int digitsRate = 1;
  bool discountToCost = false;   // row 14 (bNebGen)
  bool discountToGross = false;  // row 15 (bNebAra)
  // Row 19: the document is a qualified invoice (適格請求書): its tax is
  // computed once per rate and its printout carries the per-rate summary.
  bool qualifiedInvoice = false;

  // Decimal places of amounts and every tax.
  int AmountDecimals() const { return digitsAmount - 1; }
  // The setting of digit row formatRow (9..13); 1 for any other row.
  int DigitSetting(int formatRow) const;
  // lines per page when within MinPageLines..MaxPageLines, else 0.
  int ValidLinesPerPage() const;
};

DocumentSettings ReadDocumentSettings(const Sheet& format);

// A digit setting 1..5 as stored; anything else counts as 1.
int NormalDigitSetting(int stored);

}  // namespace lks
