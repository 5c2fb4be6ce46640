/*
 * Keeps the totals in one flat vector of Fixed cells. At and Set both go through Index, which
 * turns any out-of-range coordinate into kNone, so a read returns Fixed() and a write is dropped.
 */
#include "core/calc/totals_table.h"

#include <algorithm>

namespace lks {

TotalsTable::TotalsTable(int pageCount)
    : pageCount_(std::max(pageCount, 0)), cells_(std::size_t(3 * 4 * (pageCount_ + 1))) {}

std::size_t TotalsTable::Index(int part, int measure, int page) const {
  if (part < 1 || part > 3 || measure < 1 || measure > 4 || page < 0 || page > pageCount_) {
    return kNone;
  }
  // Part-major, then measure, then page: with pageCount 2, part 2 measure 3 page 1 is
  // ((1*4+2)*3)+1 = 19.
  return std::size_t(((part - 1) * 4 + (measure - 1)) * (pageCount_ + 1) + page);
}

Fixed TotalsTable::At(int part, int measure, int page) const {
  const std::size_t i = Index(part, measure, page);
  return i == kNone ? Fixed() : cells_[i];
}

void TotalsTable::Set(int part, int measure, int page, Fixed value) {
  const std::size_t i = Index(part, measure, page);
  if (i != kNone) cells_[i] = value;
}

bool TotalsTable::IsAllZero() const {
  return std::all_of(cells_.begin(), cells_.end(), [](Fixed f) { return f.IsZero(); });
}

}  // namespace lks
