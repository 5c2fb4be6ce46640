/*
 * Computes the derived cells of the detail sheet in exact fixed-point arithmetic; OrZero turns any
 * result that leaves the range into 0. CalcDetailRow dispatches on the row-type code to the normal
 * or the discount calculation. CalcSubtotals walks the rows top to bottom, adds item amounts into
 * running sums for each level, and writes those sums into each total row it meets. LastDataRow
 * bounds these walks, and FindLastDetailRow uses it to find the last used row and the page count.
 */
#include "core/calc/detail_calc.h"

#include <array>

#include "core/calc/detail_layout.h"
#include "core/calc/number_cells.h"
#include "core/calc/parse_number.h"
#include "core/calc/row_type.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

// A checked result that counts as 0 when it left the fixed-point range.
Fixed OrZero(std::optional<Fixed> value) { return value.value_or(Fixed()); }

// (amount − cost) ÷ amount × 100 in floating point; 0 when amount is 0 or
// the rate leaves the range.
Fixed GrossRate(Fixed amount, Fixed cost) {
  if (amount.IsZero()) return Fixed();
  // Only the rate goes through double. For amount 1000 and cost 750, (1000 − 750) ÷ 1000 × 100 =
  // 25.
  const double rate = (amount.ToDouble() - cost.ToDouble()) / amount.ToDouble() * 100;
  return OrZero(Fixed::FromDouble(rate));
}

void CalcNormalRow(Sheet& detail, int row) {
  const Fixed q = CellNumber(detail, DetailCol::kQuantity, row);
  const Fixed p = CellNumber(detail, DetailCol::kUnitPrice, row);
  const Fixed c = CellNumber(detail, DetailCol::kCostPrice, row);
  const Fixed amount = OrZero(q.Mul(p));
  const Fixed cost = OrZero(q.Mul(c));
  SetCellNumber(detail, DetailCol::kAmount, row, amount);
  SetCellNumber(detail, DetailCol::kCostAmount, row, cost);
  SetCellNumber(detail, DetailCol::kGrossPrice, row, OrZero(p.Sub(c)));
  SetCellNumber(detail, DetailCol::kGrossAmount, row, OrZero(amount.Sub(cost)));
  SetCellNumber(detail, DetailCol::kGrossRate, row, GrossRate(amount, cost));
}

void CalcDiscountRow(Sheet& detail, const DocumentSettings& settings, int row) {
  // Abs and Negate are checked, so a unit price whose magnitude or negation leaves the range
  // becomes 0. The sign as typed is ignored: 500 and −500 both give −500.
  const auto magnitude = CellNumber(detail, DetailCol::kUnitPrice, row).Abs();
  const Fixed d = magnitude ? OrZero(magnitude->Negate()) : Fixed();
  SetCellNumber(detail, DetailCol::kUnitPrice, row, d);
  SetCellNumber(detail, DetailCol::kAmount, row, d);
  // The cost and gross amounts are overwritten only when the settings say so; otherwise they keep
  // their previous text.
  if (settings.discountToCost) SetCellNumber(detail, DetailCol::kCostAmount, row, d);
  if (settings.discountToGross) SetCellNumber(detail, DetailCol::kGrossAmount, row, d);
}

}  // namespace

int LastDataRow(const Sheet& detail) {
  // Scans from the bottom row up and stops at the first cell with text in any column.
  for (int row = detail.MaxRows(); row >= 1; --row) {
    for (int col = 1; col <= detail.MaxCols(); ++col) {
      if (!detail.Text(col, row).isEmpty()) return row;
    }
  }
  return 0;
}

void CalcDetailRow(Sheet& detail, const DocumentSettings& settings, int row) {
  const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, row));
  if (type == RowType::Normal)
    CalcNormalRow(detail, row);
  else if (type == RowType::Discount)
    CalcDiscountRow(detail, settings, row);
}

void CalcDetailRow(Sheet& detail, const Sheet& format, int row) {
  CalcDetailRow(detail, ReadDocumentSettings(format), row);
}

void CalcSubtotals(Sheet& detail) {
  // acc[measure][level]; a sum that left the range is kept as "no value".
  constexpr std::array<int, 3> kColumns{DetailCol::kAmount, DetailCol::kCostAmount,
                                        DetailCol::kGrossAmount};
  std::array<std::array<std::optional<Fixed>, 3>, 3> acc;
  for (auto& measure : acc) measure.fill(Fixed());

  const int last = LastDataRow(detail);
  for (int row = 1; row <= last; ++row) {
    const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, row));
    // Rows with an unknown code and memo rows neither add to a sum nor end a block.
    if (!type || *type == RowType::Memo) continue;
    // An item row adds its value into all three levels at once; an empty cell adds nothing.
    if (IsItemRow(*type)) {
      for (int m = 0; m < 3; ++m) {
        const QString text = detail.Text(kColumns[m], row);
        if (text.isEmpty()) continue;
        const Fixed v = ParseFixed(text);
        for (auto& sum : acc[m]) {
          // Once a sum has become nullopt it stays so until its total row resets it. One overflow
          // therefore makes that total 0 instead of wrapping.
          if (sum) sum = sum->Add(v);
        }
      }
      continue;
    }
    // Any remaining type is a total row, and its level picks the sum to write.
    const int level = *type == RowType::Subtotal ? 0 : *type == RowType::MidTotal ? 1 : 2;
    for (int m = 0; m < 3; ++m) {
      SetCellNumber(detail, kColumns[m], row, OrZero(acc[m][level]));
    }
    const Fixed amount = OrZero(acc[0][level]);
    const Fixed cost = OrZero(acc[1][level]);
    // The rate is written only when the cost sum stayed in range; otherwise it is 0.
    SetCellNumber(detail, DetailCol::kGrossRate, row,
                  acc[1][level] ? GrossRate(amount, cost) : Fixed());
    // A total resets its own level and every lower one. A mid-total clears the subtotal and
    // mid-total sums, while the grand-total sum keeps growing across it.
    for (auto& measure : acc) {
      for (int l = 0; l <= level; ++l) measure[l] = Fixed();
    }
  }
}

LastDetailRow FindLastDetailRow(const Sheet& detail, int linesPerPage) {
  const QString normal = RowTypeCode(RowType::Normal);
  LastDetailRow result;
  for (int row = LastDataRow(detail); row >= 1; --row) {
    // A row counts as used when its type code differs from the normal code, or when any column
    // from 品名１ to 原価単価 holds text. The computed columns are not looked at.
    bool used = detail.Text(DetailCol::kRowType, row) != normal;
    for (int col = DetailCol::kName1; !used && col <= DetailCol::kCostPrice; ++col) {
      used = !detail.Text(col, row).isEmpty();
    }
    if (used) {
      result.lastRow = row;
      break;
    }
  }
  if (linesPerPage >= App().MinPageLines && linesPerPage <= App().MaxPageLines) {
    // Rounds up: lastRow 45 at 20 lines gives (45 + 19) / 20 = 3 pages. Outside the app's
    // page-line range the count stays 0.
    result.pageCount = (result.lastRow + linesPerPage - 1) / linesPerPage;
  }
  return result;
}

}  // namespace lks
