/*
 * Copies each normal row's cost unit price into its unit price and recomputes that row. The
 * subtotal rows are rewritten only after the loop, so they sum the new amounts.
 */
#include "core/calc/cost_to_price.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/number_cells.h"
#include "core/calc/row_type.h"
#include "core/shell/sheet.h"

namespace lks {

void ReflectCostPrices(Sheet& detail, const Sheet& format) {
  // The settings are read once for all rows.
  const DocumentSettings settings = ReadDocumentSettings(format);
  const int last = LastDataRow(detail);
  for (int row = 1; row <= last; ++row) {
    if (RowTypeOfCode(detail.Text(DetailCol::kRowType, row)) != RowType::Normal) continue;
    SetCellTextIfChanged(detail, DetailCol::kUnitPrice, row,
                         detail.Text(DetailCol::kCostPrice, row));
    CalcDetailRow(detail, settings, row);
  }
  CalcSubtotals(detail);
}

}  // namespace lks
