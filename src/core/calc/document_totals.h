#pragma once
// The page and whole-document sums of the detail sheet with tax.
#include <vector>

#include "core/calc/detail_settings.h"
#include "core/calc/totals_table.h"

namespace lks {

class Sheet;

// The amount sums of one tax rate of a qualified invoice (適格請求書).
struct RateTotal {
  Fixed rate;          // percent; 0 for the rows without tax
  bool taxed = true;   // false: 非課税 rows, negative rates, a tax-free document
  Fixed included;      // 税込
  Fixed excluded;      // 税抜 (the 対象 amount of a tax-added document)
  Fixed tax;           // 消費税, computed once on the rate's sum
  friend bool operator==(const RateTotal&, const RateTotal&) = default;
};

// The reduced rate (軽減税率): rows taxed at it carry the mark "※" on a
// qualified invoice.
bool IsReducedRate(Fixed rate);

struct DocumentTotals {
  bool ok = false;
  TotalsTable totals;
  // Qualified invoices only: [page 0..PageCount()] the rates that occur on
  // the page, taxed rates from the highest down, then the rows without tax.
  std::vector<std::vector<RateTotal>> byRate;
  const std::vector<RateTotal>& RatesOf(int page) const;
};

// Sums the item rows (normal and discount rows) per printed page and for the
// whole document, and computes the tax:
// - rows without their own rate are taxed once per page and once for the
//   whole document, on their sum, with the document's rate;
// - rows with their own rate are taxed and rounded one by one; a negative
//   rate, or a tax-free document, marks a row without tax.
// Taxes are rounded to the amount decimals with the tax kind's mode. Page 0
// is computed from the document's sums, not by adding the pages. When the
// lines per page are out of range only page 0 is computed.
// With the document's 適格請求書 switch on, the rows are grouped by rate
// instead (the document's rate for rows without their own, each own rate;
// rows without tax in a group of their own) and every rate's tax is computed
// once on that rate's sum, for each page and for the whole document; the
// totals are the sums over the rates and byRate holds each rate's amounts.
// When a sum or a tax leaves the fixed-point range, the box "■ 計算エラー ■"
// is shown and the result is failure with a table of zeros.
DocumentTotals CalcDocumentTotals(const Sheet& detail, const DocumentSettings& settings);
DocumentTotals CalcDocumentTotals(const Sheet& detail, const Sheet& format);

// The text of the calculation error box.
QString CalcErrorText();

}  // namespace lks
