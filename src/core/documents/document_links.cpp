#include "core/documents/document_links.h"

namespace lks {

DocumentLinks& Links() {
  static DocumentLinks links;
  return links;
}

void OnDetailAmountChanged(int row) {
  if (Links().DetailAmountChanged) Links().DetailAmountChanged(row);
}

void OnDigitsChanged() {
  if (Links().DigitsChanged) Links().DigitsChanged();
}

void OnTaxKindChanged() {
  if (Links().TaxKindChanged) Links().TaxKindChanged();
}

void OnPageLinesChanged() {
  if (Links().PageLinesChanged) Links().PageLinesChanged();
}

void OnDiscountReflectionChanged() {
  if (Links().DiscountReflectionChanged) Links().DiscountReflectionChanged();
}

CalendarRequest& Calendar() {
  static CalendarRequest request;
  return request;
}

}  // namespace lks
