#pragma once
// The page and whole-document sums of the detail sheet with tax.
#include "core/calc/detail_settings.h"
#include "core/calc/totals_table.h"

namespace lks {

class Sheet;

struct DocumentTotals {
  bool ok = false;
  TotalsTable totals;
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
// When a sum or a tax leaves the fixed-point range, the box "■ 計算エラー ■"
// is shown and the result is failure with a table of zeros.
DocumentTotals CalcDocumentTotals(const Sheet& detail, const DocumentSettings& settings);
DocumentTotals CalcDocumentTotals(const Sheet& detail, const Sheet& format);

// The text of the calculation error box.
QString CalcErrorText();

}  // namespace lks
