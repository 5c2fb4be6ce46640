#include "core/calc/tax.h"

namespace lks {

namespace {

// a / (rate / 100 + 1), in floating point, back to fixed-point.
std::optional<Fixed> WithoutTax(Fixed a, Fixed rate) {
  return Fixed::FromDouble(a.ToDouble() / (rate.ToDouble() / 100 + 1));
}

// (a × rate) / 100: a fixed-point product, divided in floating point.
std::optional<Fixed> TaxAdded(Fixed a, Fixed rate) {
  const auto product = a.Mul(rate);
  if (!product) return std::nullopt;
  return Fixed::FromDouble(product->ToDouble() / 100);
}

// The tax that kinds 1..3 take out of a tax-inclusive amount, unrounded.
std::optional<Fixed> TaxIncluded(Fixed a, Fixed rate) {
  const auto net = WithoutTax(a, rate);
  if (!net) return std::nullopt;
  return a.Sub(*net);
}

}  // namespace

TaxKind TaxKindFromInt(int stored) {
  return stored >= 1 && stored <= 7 ? static_cast<TaxKind>(stored) : TaxKind::IncludedHalfUp;
}

bool IsTaxIncluded(TaxKind kind) { return int(kind) >= 1 && int(kind) <= 3; }

bool IsTaxAdded(TaxKind kind) { return int(kind) >= 4 && int(kind) <= 6; }

RoundingMode RoundingModeOf(TaxKind kind) {
  switch (kind) {
    case TaxKind::IncludedTruncate:
    case TaxKind::AddedTruncate:
      return RoundingMode::Truncate;
    case TaxKind::IncludedRoundUp:
    case TaxKind::AddedRoundUp:
      return RoundingMode::RoundUp;
    default:
      return RoundingMode::HalfUp;
  }
}

std::optional<Fixed> TaxOf(Fixed v, Fixed rate, TaxKind kind, int decimals) {
  if (!IsTaxIncluded(kind) && !IsTaxAdded(kind)) return Fixed();
  const auto a = v.Abs();
  if (!a) return std::nullopt;
  const auto x = IsTaxIncluded(kind) ? TaxIncluded(*a, rate) : TaxAdded(*a, rate);
  if (!x) return std::nullopt;
  const Fixed magnitude = *x;
  // More integer digits than an amount is ever shown with: the text rounding
  // below would silently give 0, so the caller is told instead.
  constexpr std::int64_t kShownLimit = 100000000000000;  // 10^14
  const std::int64_t whole = magnitude.Raw() / Fixed::kScale;
  if (whole >= kShownLimit || whole <= -kShownLimit) return std::nullopt;
  // Rounded as FormatDecimal rounds the text of the tax (RoundFixed does the
  // same on the digits of the value).
  const auto rounded = RoundFixed(magnitude, decimals, RoundingModeOf(kind));
  if (!rounded) return std::nullopt;
  return v.IsNegative() ? rounded->Negate() : rounded;
}

std::int64_t PresentedRounding::Step() const {
  std::int64_t step = 10;
  for (int u = 0; u < Unit(); ++u) step *= 10;
  return step;
}

PresentedAmounts RoundPresentedAmount(TaxKind kind, Fixed rate, int lFrcSum,
                                      const PresentedAmounts& amounts) {
  const PresentedRounding option{lFrcSum};
  if (option.IsNone() || amounts.inc <= Fixed()) return amounts;

  const std::int64_t b = (IsTaxAdded(kind) ? amounts.non : amounts.inc).RoundToInteger();
  const std::int64_t step = option.Step();
  const std::int64_t below = b % step;
  const std::int64_t digit = below / (step / 10);
  std::int64_t n = (b / step) * step;
  switch (option.Mode()) {
    case 0:
      if (digit >= 5) n += step;
      break;
    case 2:
      if (below != 0) n += step;
      break;
    default:
      break;
  }

  const auto rounded = Fixed::FromInteger(n);
  if (!rounded) return amounts;
  const Fixed total = *rounded;
  PresentedAmounts out;
  if (IsTaxIncluded(kind)) {
    const auto tax = TaxIncluded(total, rate);
    if (!tax) return amounts;
    const auto non = total.Sub(*tax);
    if (!non) return amounts;
    out = {total, *non, *tax};
  } else if (IsTaxAdded(kind)) {
    const auto tax = TaxAdded(total, rate);
    if (!tax) return amounts;
    const auto inc = total.Add(*tax);
    if (!inc) return amounts;
    out = {*inc, total, *tax};
  } else {
    out = {total, total, Fixed()};
  }
  return out;
}

}  // namespace lks
