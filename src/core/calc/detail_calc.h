#pragma once
// The calculation of the detail sheet: the derived cells of an item row, the
// subtotal rows, and where the used rows end.
#include "core/calc/detail_settings.h"

namespace lks {

class Sheet;

// The last row with any text in any column (0 when the sheet is empty).
int LastDataRow(const Sheet& detail);

// Recomputes the derived cells of one row from what the user typed:
// - normal row: 金額 = 数量 × 単価, 原価金額 = 数量 × 原価単価,
//   粗利単価 = 単価 − 原価単価, 粗利金額 = 金額 − 原価金額, and
//   粗利率 = 粗利金額 ÷ 金額 × 100 when 金額 is not 0;
// - discount row: 単価 and 金額 become −|単価|, and so do 原価金額 and
//   粗利金額 when the document reflects discounts there;
// - other rows: nothing.
// Results are exact; a cell shows its value in its own format, a zero as an
// empty cell. A result beyond the fixed-point range counts as 0 (the document
// totals then refuse to leave that row out without a word).
void CalcDetailRow(Sheet& detail, const DocumentSettings& settings, int row);
void CalcDetailRow(Sheet& detail, const Sheet& format, int row);

// Rewrites every subtotal (小計), mid-total (中計) and grand-total (大計) row:
// a subtotal sums the item rows since the previous total row of any level, a
// mid-total those since the previous mid- or grand-total, a grand total those
// since the previous grand total or the top. Columns 金額, 原価金額, 粗利金額
// and the rate 粗利率. A sum beyond the range leaves its cell empty.
void CalcSubtotals(Sheet& detail);

struct LastDetailRow {
  int pageCount = 0;  // ⌈lastRow ÷ linesPerPage⌉; 0 when linesPerPage is out of range
  int lastRow = 0;    // the last row that is not a blank normal row; 0 if none
};
// linesPerPage 0 when only lastRow is needed.
LastDetailRow FindLastDetailRow(const Sheet& detail, int linesPerPage);

}  // namespace lks
