#pragma once
// Tax kinds, the tax of an amount, and the rounding of the presented total of
// a document to a money unit (提示額の整数端数処理).
#include <optional>

#include "core/calc/decimal_text.h"
#include "core/calc/fixed.h"

namespace lks {

// The document's tax kind (lTaxKnd). 1..3: amounts include the tax;
// 4..6: the tax is added to the amounts; 7: no tax.
enum class TaxKind : int {
  IncludedHalfUp = 1,    // 内税四捨五入
  IncludedTruncate = 2,  // 内税切り捨て
  IncludedRoundUp = 3,   // 内税切り上げ
  AddedHalfUp = 4,       // 外税四捨五入
  AddedTruncate = 5,     // 外税切り捨て
  AddedRoundUp = 6,      // 外税切り上げ
  TaxFree = 7,           // 非課税
};

// A stored tax kind; anything outside 1..7 counts as 1.
TaxKind TaxKindFromInt(int stored);
bool IsTaxIncluded(TaxKind kind);  // 1..3
bool IsTaxAdded(TaxKind kind);     // 4..6
// How the kind rounds its tax; TaxFree rounds nothing and reports HalfUp.
RoundingMode RoundingModeOf(TaxKind kind);

// The tax of amount v at rate percent, rounded to decimals places with the
// kind's rounding mode. For kinds 1..3 the tax is taken out of v
// (v - v / (1 + rate/100)); for kinds 4..6 it is v × rate / 100; kind 7 has
// none. The sign of v carries over to the tax. nullopt when a step leaves the
// fixed-point range or the tax has more integer digits than an amount can be
// shown with (14).
std::optional<Fixed> TaxOf(Fixed v, Fixed rate, TaxKind kind, int decimals);

// A presented-total option (lFrcSum 1..28); anything else counts as 1 (none).
struct PresentedRounding {
  int option = 1;
  bool IsNone() const { return option <= 1 || option > 28; }
  int Unit() const { return (option - 2) / 3; }  // 0 = 一円単位 .. 8 = 億円単位
  int Mode() const { return (option - 2) % 3; }  // 0 四捨五入, 1 切り捨て, 2 切り上げ
  // The step the total becomes a multiple of: 10 for 一円単位 .. 10^9 for 億円単位.
  std::int64_t Step() const;
};

struct PresentedAmounts {
  Fixed inc;  // tax-inclusive
  Fixed non;  // tax-exclusive
  Fixed tax;
  friend bool operator==(const PresentedAmounts&, const PresentedAmounts&) = default;
};

// Rounds the presented total of a document: the tax-exclusive amount for
// kinds 4..6, the tax-inclusive one for the others, to the option's step;
// the other two amounts follow from it with the document rate (unrounded).
// Only when the option is not "none" and inc > 0; otherwise, and when a value
// would leave the fixed-point range, the amounts come back unchanged.
// A round-up adds a step only when something below the step is cut off.
// Taking one rate for the whole amount, it is not for documents whose tax is
// computed per rate (qualified invoices).
PresentedAmounts RoundPresentedAmount(TaxKind kind, Fixed rate, int lFrcSum,
                                      const PresentedAmounts& amounts);

}  // namespace lks
