#pragma once
// What the document screens call in other parts of the program: the
// recalculation of the detail sheet after an edit, the names offered by the
// choices of the format sheet, and the calendar. The calculation, the print
// settings and the own-company styles fill these in when they are installed;
// an entry left empty does nothing (the recalculation) or tells the user
// that the function is not ready (the choices).
#include <QString>
#include <QStringList>
#include <functional>

namespace lks {

struct DocumentLinks {
  // Calculation of the detail sheet.
  std::function<void(int row)> DetailAmountChanged;  // CalcDetailRow(row), then CalcSubtotals()
  std::function<void()> DigitsChanged;     // SetTaxRateDigits, RefreshDetailSheet(digits),
                                           // CalcDetailRow of every used row, CalcSubtotals()
  std::function<void()> TaxKindChanged;    // RefreshDetailSheet(taxColumn)
  std::function<void()> PageLinesChanged;  // RefreshDetailSheet(rowHeaders)
  std::function<void()> DiscountReflectionChanged;  // discount rows' cost and gross cells

  // Names of print settings 1..MaxPrintSettings and own-company styles 1..MaxStyles.
  std::function<QStringList()> PrintSettingNames;
  std::function<QStringList()> StyleNames;
};

DocumentLinks& Links();

// The screens' calls, one per trigger.
// A quantity, unit price, tax rate, list price or cost unit price of the row
// changed or was deleted.
void OnDetailAmountChanged(int row);
// A digit setting of the format sheet (rows 9..13) changed.
void OnDigitsChanged();
// The tax kind of the format sheet (row 5) changed.
void OnTaxKindChanged();
// The lines per page of the format sheet (row 8) changed.
void OnPageLinesChanged();
// 値引額→原価金額 or 値引額→粗利金額 (format rows 14, 15) toggled.
void OnDiscountReflectionChanged();

// The calendar of the command "cal": the caller puts the date text of its
// cell here (empty for none) and runs "cal"; the calendar sets confirmed
// and the chosen date text ("" after クリア).
struct CalendarRequest {
  QString dateText;
  bool confirmed = false;
};
CalendarRequest& Calendar();

}  // namespace lks
