#include "core/calc/document_totals.h"

#include <array>
#include <vector>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/number_cells.h"
#include "core/calc/row_type.h"
#include "core/shell/answerer.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

constexpr int kMeasures = 3;
constexpr std::array<int, kMeasures> kMeasureColumns{DetailCol::kAmount, DetailCol::kCostAmount,
                                                     DetailCol::kGrossAmount};

// Sums per page (0 = the whole document) that remember leaving the range.
class PageSums {
 public:
  explicit PageSums(int pages) : sums_(std::size_t(pages + 1)) {}
  Fixed& At(int page, int measure) { return sums_[std::size_t(page)][std::size_t(measure)]; }
  // Adds v on page and on page 0; false when a sum leaves the range.
  bool Add(int page, int measure, Fixed v) {
    for (int p : {page, 0}) {
      const auto sum = At(p, measure).Add(v);
      if (!sum) return false;
      At(p, measure) = *sum;
      if (page == 0) break;
    }
    return true;
  }

 private:
  std::vector<std::array<Fixed, kMeasures>> sums_;
};

// The checked arithmetic of one computation: the first failure sticks.
struct Checked {
  bool ok = true;
  Fixed Take(std::optional<Fixed> v) {
    if (!v) ok = false;
    return v.value_or(Fixed());
  }
  Fixed Add(Fixed a, Fixed b) { return Take(a.Add(b)); }
  Fixed Sub(Fixed a, Fixed b) { return Take(a.Sub(b)); }
};

// A normal row whose amount or cost amount left the fixed-point range shows
// them empty; summing the empty cells would leave the row out of the totals.
bool ProductsLeftTheRange(const Sheet& detail, int row) {
  const Fixed q = CellNumber(detail, DetailCol::kQuantity, row);
  return !q.Mul(CellNumber(detail, DetailCol::kUnitPrice, row)) ||
         !q.Mul(CellNumber(detail, DetailCol::kCostPrice, row));
}

}  // namespace

QString CalcErrorText() {
  return QStringLiteral("＜計算エラーです。ご不便をおかけして申し訳ございません＞") +
         QStringLiteral("\r\r") +
         QStringLiteral(
             "桁が異常に多い数値や複雑な計算式のために、金額計算で一部計算エラーが発生しました。") +
         QStringLiteral("\r\r") + QStringLiteral("金額数値に誤謬がないか確認してください。");
}

DocumentTotals CalcDocumentTotals(const Sheet& detail, const DocumentSettings& settings) {
  const TaxKind kind = settings.taxKind;
  const bool taxFree = kind == TaxKind::TaxFree;
  const int decimals = settings.AmountDecimals();
  const int lines = settings.ValidLinesPerPage();
  const LastDetailRow last = FindLastDetailRow(detail, lines);
  const int pages = last.pageCount;

  // Plain sums of rows without their own rate, and per-part sums of rows with one.
  PageSums plain(pages);
  std::array<PageSums, 3> own{PageSums(pages), PageSums(pages), PageSums(pages)};
  Checked c;

  for (int row = 1; row <= last.lastRow && c.ok; ++row) {
    const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, row));
    if (!type || !IsItemRow(*type)) continue;
    if (*type == RowType::Normal && ProductsLeftTheRange(detail, row)) {
      c.ok = false;
      break;
    }
    const int page = pages > 0 ? (row - 1) / lines + 1 : 0;
    const Fixed rate = CellNumber(detail, DetailCol::kRowTaxRate, row);
    for (int m = 0; m < kMeasures && c.ok; ++m) {
      const Fixed v = CellNumber(detail, kMeasureColumns[std::size_t(m)], row);
      if (rate.IsZero()) {
        c.ok = plain.Add(page, m, v);
      } else if (taxFree || rate.IsNegative()) {
        c.ok = own[0].Add(page, m, v) && own[1].Add(page, m, v);
      } else {
        const Fixed x = c.Take(TaxOf(v, rate, kind, decimals));
        const Fixed included = IsTaxAdded(kind) ? c.Add(v, x) : v;
        const Fixed excluded = IsTaxAdded(kind) ? v : c.Sub(v, x);
        c.ok = c.ok && own[0].Add(page, m, included) && own[1].Add(page, m, excluded) &&
               own[2].Add(page, m, x);
      }
    }
  }

  TotalsTable t(pages);
  for (int page = 0; page <= pages && c.ok; ++page) {
    for (int m = 0; m < kMeasures && c.ok; ++m) {
      const Fixed s = plain.At(page, m);
      const Fixed x = taxFree || settings.taxRate.IsZero()
                          ? Fixed()
                          : c.Take(TaxOf(s, settings.taxRate, kind, decimals));
      const Fixed included = IsTaxAdded(kind) ? c.Add(s, x) : s;
      const Fixed excluded = IsTaxIncluded(kind) ? c.Sub(s, x) : s;
      t.Set(TotalsTable::kTaxIncluded, m + 1, page, c.Add(included, own[0].At(page, m)));
      t.Set(TotalsTable::kTaxExcluded, m + 1, page, c.Add(excluded, own[1].At(page, m)));
      t.Set(TotalsTable::kTax, m + 1, page, c.Add(x, own[2].At(page, m)));
    }
    const Fixed amount = t.At(TotalsTable::kTaxIncluded, TotalsTable::kAmount, page);
    if (c.ok && !amount.IsZero()) {
      const Fixed cost = t.At(TotalsTable::kTaxIncluded, TotalsTable::kCost, page);
      const Fixed gross = c.Sub(amount, cost);
      const double rate = gross.ToDouble() / amount.ToDouble() * 100;
      t.Set(TotalsTable::kTaxIncluded, TotalsTable::kGrossRate, page,
            c.Take(Fixed::FromDouble(rate)));
    }
  }

  if (!c.ok) {
    ShowInfo(QStringLiteral("計算エラー"), CalcErrorText(), MsgIcon::Error);
    return {false, TotalsTable(pages)};
  }
  return {true, t};
}

DocumentTotals CalcDocumentTotals(const Sheet& detail, const Sheet& format) {
  return CalcDocumentTotals(detail, ReadDocumentSettings(format));
}

}  // namespace lks
