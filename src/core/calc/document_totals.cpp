#include "core/calc/document_totals.h"

#include <array>
#include <functional>
#include <map>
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

// Hands each item row that counts (its page with it, 0 without pages) to
// visit while c holds; a normal row whose products leave the number range
// ends the walk as a calculation error.
template <typename Visit>
void ForEachItemRow(const Sheet& detail, const LastDetailRow& last, int lines, Checked& c,
                    Visit visit) {
  for (int row = 1; row <= last.lastRow && c.ok; ++row) {
    const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, row));
    if (!type || !IsItemRow(*type)) continue;
    if (*type == RowType::Normal && ProductsLeftTheRange(detail, row)) {
      c.ok = false;
      return;
    }
    visit(row, last.pageCount > 0 ? (row - 1) / lines + 1 : 0);
  }
}

// The calculation error box, and the empty totals that go with it.
DocumentTotals CalcFailed(int pages) {
  ShowInfo(QStringLiteral("計算エラー"), CalcErrorText(), MsgIcon::Error);
  return {false, TotalsTable(pages), {}};
}

// The sums of one rate group and the rows it has on each page.
struct RateGroup {
  explicit RateGroup(int pages) : sums(pages), rows(std::size_t(pages + 1)) {}
  PageSums sums;
  std::vector<int> rows;
};

// The gross rate of the tax-inclusive amount and cost of a page.
void SetGrossRate(TotalsTable& t, int page, Checked& c) {
  const Fixed amount = t.At(TotalsTable::kTaxIncluded, TotalsTable::kAmount, page);
  if (c.ok && !amount.IsZero()) {
    const Fixed cost = t.At(TotalsTable::kTaxIncluded, TotalsTable::kCost, page);
    const Fixed gross = c.Sub(amount, cost);
    const double rate = gross.ToDouble() / amount.ToDouble() * 100;
    t.Set(TotalsTable::kTaxIncluded, TotalsTable::kGrossRate, page,
          c.Take(Fixed::FromDouble(rate)));
  }
}

// The totals of a qualified invoice: one tax per rate and page.
DocumentTotals CalcTotalsPerRate(const Sheet& detail, const DocumentSettings& settings) {
  const TaxKind kind = settings.taxKind;
  const bool taxFree = kind == TaxKind::TaxFree;
  const int decimals = settings.AmountDecimals();
  const int lines = settings.ValidLinesPerPage();
  const LastDetailRow last = FindLastDetailRow(detail, lines);
  const int pages = last.pageCount;

  std::map<Fixed, RateGroup, std::greater<>> taxed;
  RateGroup untaxed(pages);
  Checked c;

  ForEachItemRow(detail, last, lines, c, [&](int row, int page) {
    const Fixed own = CellNumber(detail, DetailCol::kRowTaxRate, row);
    const Fixed rate = own.IsZero() ? settings.taxRate : own;
    RateGroup& group = taxFree || rate.IsNegative() || rate.IsZero()
                           ? untaxed
                           : taxed.try_emplace(rate, pages).first->second;
    ++group.rows[std::size_t(page)];
    if (page != 0) ++group.rows[0];
    for (int m = 0; m < kMeasures && c.ok; ++m)
      c.ok = group.sums.Add(page, m, CellNumber(detail, kMeasureColumns[std::size_t(m)], row));
  });

  DocumentTotals out{true, TotalsTable(pages), std::vector<std::vector<RateTotal>>(std::size_t(pages + 1))};
  TotalsTable& t = out.totals;
  for (int page = 0; page <= pages && c.ok; ++page) {
    std::vector<RateTotal>& rates = out.byRate[std::size_t(page)];
    for (int m = 0; m < kMeasures && c.ok; ++m) {
      Fixed included = untaxed.sums.At(page, m);
      Fixed excluded = included;
      Fixed tax;
      for (auto& [rate, group] : taxed) {
        const Fixed s = group.sums.At(page, m);
        const Fixed x = c.Take(TaxOf(s, rate, kind, decimals));
        const Fixed inc = IsTaxAdded(kind) ? c.Add(s, x) : s;
        const Fixed non = IsTaxIncluded(kind) ? c.Sub(s, x) : s;
        included = c.Add(included, inc);
        excluded = c.Add(excluded, non);
        tax = c.Add(tax, x);
        if (m == 0 && group.rows[std::size_t(page)] > 0) rates.push_back({rate, true, inc, non, x});
      }
      if (m == 0 && untaxed.rows[std::size_t(page)] > 0) {
        const Fixed s = untaxed.sums.At(page, m);
        rates.push_back({Fixed(), false, s, s, Fixed()});
      }
      t.Set(TotalsTable::kTaxIncluded, m + 1, page, included);
      t.Set(TotalsTable::kTaxExcluded, m + 1, page, excluded);
      t.Set(TotalsTable::kTax, m + 1, page, tax);
    }
    SetGrossRate(t, page, c);
  }

  if (!c.ok) return CalcFailed(pages);
  return out;
}

}  // namespace

bool IsReducedRate(Fixed rate) { return rate == Fixed::FromRaw(8 * Fixed::kScale); }

const std::vector<RateTotal>& DocumentTotals::RatesOf(int page) const {
  static const std::vector<RateTotal> kNone;
  return page >= 0 && std::size_t(page) < byRate.size() ? byRate[std::size_t(page)] : kNone;
}

QString CalcErrorText() {
  return QStringLiteral("＜計算エラーです。ご不便をおかけして申し訳ございません＞") +
         QStringLiteral("\r\r") +
         QStringLiteral(
             "桁が異常に多い数値や複雑な計算式のために、金額計算で一部計算エラーが発生しました。") +
         QStringLiteral("\r\r") + QStringLiteral("金額数値に誤謬がないか確認してください。");
}

DocumentTotals CalcDocumentTotals(const Sheet& detail, const DocumentSettings& settings) {
  if (settings.qualifiedInvoice) return CalcTotalsPerRate(detail, settings);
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

  ForEachItemRow(detail, last, lines, c, [&](int row, int page) {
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
  });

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
    SetGrossRate(t, page, c);
  }

  if (!c.ok) return CalcFailed(pages);
  return {true, t, {}};
}

DocumentTotals CalcDocumentTotals(const Sheet& detail, const Sheet& format) {
  return CalcDocumentTotals(detail, ReadDocumentSettings(format));
}

}  // namespace lks
