#pragma once
// The per-page and whole-document sums of a document with tax, as
// CalcDocumentTotals computes them: [part][measure][page].
#include <vector>

#include "core/calc/fixed.h"

namespace lks {

class TotalsTable {
 public:
  // part
  static constexpr int kTaxIncluded = 1;  // 税込
  static constexpr int kTaxExcluded = 2;  // 税抜
  static constexpr int kTax = 3;          // 消費税
  // measure
  static constexpr int kAmount = 1;     // 金額
  static constexpr int kCost = 2;       // 原価金額
  static constexpr int kGross = 3;      // 粗利金額
  static constexpr int kGrossRate = 4;  // 粗利率(%), part 1 only

  // A table of zeros for page 0 (the whole document) and pages 1..pageCount.
  explicit TotalsTable(int pageCount = 0);

  int PageCount() const { return pageCount_; }
  // part 1..3, measure 1..4, page 0..PageCount(). A cell outside the table
  // reads as 0 and is not written.
  Fixed At(int part, int measure, int page) const;
  void Set(int part, int measure, int page, Fixed value);

  // The stored totals of a document: cMnyInc, cMnyNon, cMnyTax.
  Fixed TotalIncluded() const { return At(kTaxIncluded, kAmount, 0); }
  Fixed TotalExcluded() const { return At(kTaxExcluded, kAmount, 0); }
  Fixed TotalTax() const { return At(kTax, kAmount, 0); }

  bool IsAllZero() const;

 private:
  static constexpr std::size_t kNone = std::size_t(-1);
  std::size_t Index(int part, int measure, int page) const;

  int pageCount_ = 0;
  std::vector<Fixed> cells_;
};

}  // namespace lks
