#pragma once
// Every cost unit price becomes the unit price of its row.
namespace lks {

class Sheet;

// For every normal row from 1 to the last row holding data, the text of
// 原価単価 is copied into 単価 (an empty 原価単価 empties 単価) and the row is
// recomputed; then the subtotal rows.
void ReflectCostPrices(Sheet& detail, const Sheet& format);

}  // namespace lks
