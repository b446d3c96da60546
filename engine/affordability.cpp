#include "engine/affordability.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/engine_error.h"
#include "engine/entry_limits.h"
#include "engine/language.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"

namespace hallbrook {
namespace {

constexpr std::int64_t kUnitsPerCent = Money::kScale / 100;

// The counted condo fees of a year are a whole number of units, so the costs stay exact money.
static_assert(kMonthsPerYear * kLendingRules.CondoFeesCounted % kWholeInBasisPoints == 0);

std::int64_t Times(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw EngineError::Arithmetic();
  return product;
}

// For a numerator of 0 or more: the quotient rounded half up (half away from zero), or upwards.
std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  return numerator % denominator >= denominator - numerator % denominator ? quotient + 1 : quotient;
}
std::int64_t DivideUp(std::int64_t numerator, std::int64_t denominator) {
  return numerator / denominator + (numerator % denominator != 0 ? 1 : 0);
}

Money TimesWhole(Money amount, std::int64_t times) { return Money::FromUnits(Times(amount.Units(), times)); }

// `share` of `amount`, rounded half away from zero to the cent.
Money ShareToCent(Money amount, BasisPoints share) {
  const std::int64_t cents = DivideRounded(Times(amount.Units(), share), kWholeInBasisPoints * kUnitsPerCent);
  return Money::FromUnits(Times(cents, kUnitsPerCent));
}

// Whether part ÷ whole is at most `limit`, exactly.
bool AtMost(Money part, Money whole, BasisPoints limit) {
  return Times(part.Units(), kWholeInBasisPoints) <= Times(whole.Units(), limit);
}

// The least down payment in units × 10,000, exact.
std::int64_t MinimumDownScaled(Money price) {
  const LendingRules& rules = kLendingRules;
  if (price >= rules.InsuredPriceBelow) return Times(price.Units(), rules.UninsuredDownShare);
  const Money first = std::min(price, rules.FirstPortionUpTo);
  return Times(first.Units(), rules.FirstPortionShare) +
         Times((price - first).Units(), rules.SecondPortionShare);
}

bool DownPaymentMet(Money price, Money down) {
  return MinimumDownScaled(price) <= Times(down.Units(), kWholeInBasisPoints);
}

bool FirstTimeOrNewBuild(const AffordabilityEntries& entries) {
  return entries.firstTimeBuyer || entries.newBuild;
}

// The premium's rate for a base loan on a price: 0 when no insurance is needed, nothing when the
// loan is beyond the last band (which the minimum down payment never allows) or is insured over an
// amortization kept for first-time buyers and new homes.
std::optional<BasisPoints> PremiumRateFor(Money baseLoan, Money price, const AffordabilityEntries& entries) {
  const LendingRules& rules = kLendingRules;
  if (AtMost(baseLoan, price, kWholeInBasisPoints - rules.UninsuredDownShare)) return BasisPoints{0};
  if (entries.amortizationYears >= rules.FirstTimeOrNewBuildYears && !FirstTimeOrNewBuild(entries)) {
    return std::nullopt;
  }
  const BasisPoints surcharge =
      entries.amortizationYears > rules.StandardAmortizationYears ? rules.LongAmortizationSurcharge : 0;
  for (const PremiumBand& band : rules.PremiumBands) {
    if (AtMost(baseLoan, price, band.LoanToValueUpTo)) return band.Rate + surcharge;
  }
  return std::nullopt;
}

// Judges loans for one calculation: the rates are computed once, each loan's payment over them as
// Calculate computes a monthly payment (RatesOf, then PayOver).
class Qualifier {
 public:
  Qualifier(const AffordabilityEntries& entries, Money qualifyingRatePercent)
      : income_(entries.yearlyIncome),
        termYears_(Money::FromWhole(entries.amortizationYears)),
        qualifying_(
            RatesOf(qualifyingRatePercent, entries.compounding, PaymentFrequency::Monthly, DayCount{})),
        contract_(RatesOf(entries.contractRatePercent, entries.compounding, PaymentFrequency::Monthly,
                          DayCount{})) {
    const Money condoFees = TimesWhole(entries.monthlyCondoFees,
                                       kMonthsPerYear * kLendingRules.CondoFeesCounted / kWholeInBasisPoints);
    costsBeforeLoan_ =
        entries.yearlyPropertyTax + TimesWhole(entries.monthlyHeating, kMonthsPerYear) + condoFees;
    otherDebts_ = TimesWhole(entries.monthlyDebts, kMonthsPerYear);
  }

  DebtService Judge(Money loan) const {
    DebtService service;
    service.Loan = loan;
    service.QualifyingPayment = PaymentOf(qualifying_, loan);
    service.YearlyHousingCosts = TimesWhole(service.QualifyingPayment, kMonthsPerYear) + costsBeforeLoan_;
    service.YearlyDebtCosts = service.YearlyHousingCosts + otherDebts_;
    service.WithinGrossDebtService =
        AtMost(service.YearlyHousingCosts, income_, kLendingRules.GrossDebtServiceLimit);
    service.WithinTotalDebtService =
        AtMost(service.YearlyDebtCosts, income_, kLendingRules.TotalDebtServiceLimit);
    return service;
  }

  Money ContractPayment(Money loan) const { return PaymentOf(contract_, loan); }

  // The ratio with less room for the payment binds.
  BindingRatio Binding() const {
    const std::int64_t grossRoom = Times(income_.Units(), kLendingRules.GrossDebtServiceLimit) -
                                   Times(costsBeforeLoan_.Units(), kWholeInBasisPoints);
    const std::int64_t totalRoom = Times(income_.Units(), kLendingRules.TotalDebtServiceLimit) -
                                   Times((costsBeforeLoan_ + otherDebts_).Units(), kWholeInBasisPoints);
    if (grossRoom == totalRoom) return BindingRatio::Both;
    return grossRoom < totalRoom ? BindingRatio::GrossDebtService : BindingRatio::TotalDebtService;
  }

 private:
  Money PaymentOf(const RateTerms& rates, Money loan) const {
    RateTerms terms = rates;
    PayOver(terms, loan, termYears_);
    return RoundToCents(terms.Payment);
  }

  Money income_;
  Money termYears_;
  RateTerms qualifying_;
  RateTerms contract_;
  Money costsBeforeLoan_;  // a year's property tax, heating and counted condo fees
  Money otherDebts_;       // a year's
};

// The figures of a price whose premium rate is known.
PriceFigures FiguresAt(const Qualifier& qualifier, const AffordabilityEntries& entries, Money price,
                       BasisPoints premiumRate) {
  PriceFigures figures;
  figures.Price = price;
  figures.MinimumDownPayment = MinimumDownPayment(price);
  figures.BaseLoan = price - entries.downPayment;
  figures.PremiumRate = premiumRate;
  figures.Premium = ShareToCent(figures.BaseLoan, premiumRate);
  if (entries.province)
    figures.PremiumTax = ShareToCent(figures.Premium, PremiumTaxOf(*entries.province).Rate);
  figures.TotalLoan = figures.BaseLoan + figures.Premium;
  figures.Service = qualifier.Judge(figures.TotalLoan);
  figures.ContractPayment = qualifier.ContractPayment(figures.TotalLoan);
  return figures;
}

// Whether a whole-dollar price can be bought with the down payment: its minimum met, its premium
// known and its total loan qualifying.
bool Buys(const Qualifier& qualifier, const AffordabilityEntries& entries, std::int64_t dollars) {
  const Money price = Money::FromWhole(dollars);
  if (!DownPaymentMet(price, entries.downPayment)) return false;
  const Money baseLoan = price - entries.downPayment;
  const std::optional<BasisPoints> rate = PremiumRateFor(baseLoan, price, entries);
  return rate && qualifier.Judge(baseLoan + ShareToCent(baseLoan, *rate)).Qualifies();
}

// The largest whole dollars in [low, high] for which `holds` is true, given that it holds for a
// prefix of the range; `low - 1` when it holds for none.
template <typename Predicate>
std::int64_t LastHolding(std::int64_t low, std::int64_t high, const Predicate& holds) {
  if (low > high || !holds(low)) return low - 1;
  while (low < high) {
    const std::int64_t middle = low + (high - low + 1) / 2;
    if (holds(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

std::optional<DebtService> MaximumMortgage(const Qualifier& qualifier) {
  const auto qualifies = [&](std::int64_t dollars) {
    return qualifier.Judge(Money::FromWhole(dollars)).Qualifies();
  };
  if (!qualifies(0)) return std::nullopt;
  // The payment grows with the loan, so doubling finds a loan that fails.
  std::int64_t holds = 0;
  std::int64_t fails = 1024;
  while (qualifies(fails)) {
    holds = fails;
    fails = Times(fails, 2);
  }
  return qualifier.Judge(Money::FromWhole(LastHolding(holds, fails - 1, qualifies)));
}

// The price's dollars where the loan to value reaches `loanToValue`: the last whole-dollar price with
// (price − down) ÷ price at most that, i.e. price ≤ down ÷ (1 − loanToValue).
std::int64_t LastPriceAtLoanToValue(Money down, BasisPoints loanToValue) {
  return Times(down.Units(), kWholeInBasisPoints) / Times(kWholeInBasisPoints - loanToValue, Money::kScale);
}

// The total loan jumps where the premium's band changes, so whether a price can be bought is not
// monotone across the bands; within one band (and below the down payment's limit) it is. Each band's
// prices are searched alone and the largest answer is kept.
std::optional<PriceFigures> MaximumPrice(const Qualifier& qualifier, const AffordabilityEntries& entries) {
  const Money down = entries.downPayment;
  const LendingRules& rules = kLendingRules;
  const std::int64_t lowest = std::max<std::int64_t>(1, DivideUp(down.Units(), Money::kScale));
  // No minimum is below the first portion's share of the whole price.
  const std::int64_t beyondMinimum =
      DivideUp(Times(down.Units(), kWholeInBasisPoints), Times(rules.FirstPortionShare, Money::kScale)) + 1;
  const std::int64_t highest = LastHolding(0, beyondMinimum, [&](std::int64_t dollars) {
    return DownPaymentMet(Money::FromWhole(dollars), down);
  });

  const auto buys = [&](std::int64_t dollars) { return Buys(qualifier, entries, dollars); };
  std::int64_t best = 0;
  std::int64_t bandStart = lowest;
  const auto searchBand = [&](std::int64_t bandEnd) {
    const std::int64_t end = std::min(bandEnd, highest);
    const std::int64_t last = LastHolding(bandStart, end, buys);
    if (last >= bandStart) best = std::max(best, last);
    bandStart = std::max(bandStart, end + 1);
  };
  searchBand(LastPriceAtLoanToValue(down, kWholeInBasisPoints - rules.UninsuredDownShare));
  for (const PremiumBand& band : rules.PremiumBands)
    searchBand(LastPriceAtLoanToValue(down, band.LoanToValueUpTo));

  if (best < lowest) return std::nullopt;
  const Money price = Money::FromWhole(best);
  return FiguresAt(qualifier, entries, price, *PremiumRateFor(price - down, price, entries));
}

}  // namespace

std::optional<Refusal> AffordabilityRefusal(const AffordabilityEntries& entries) {
  const LendingRules& rules = kLendingRules;
  const Money zero;
  if (entries.yearlyIncome <= zero)
    return Refusal{Field::Income, Tr("Refusals", "Wrong entry, yearly income needed.")};
  if (entries.yearlyPropertyTax < zero)
    return Refusal{Field::PropertyTax, Tr("Refusals", "Wrong entry, property tax below 0.")};
  if (entries.monthlyHeating < zero)
    return Refusal{Field::Heating, Tr("Refusals", "Wrong entry, heating below 0.")};
  if (entries.monthlyCondoFees < zero)
    return Refusal{Field::CondoFees, Tr("Refusals", "Wrong entry, condo fees below 0.")};
  if (entries.monthlyDebts < zero)
    return Refusal{Field::Debts, Tr("Refusals", "Wrong entry, debt payments below 0.")};
  if (entries.contractRatePercent <= zero) return Refusal{Field::Rate, WrongEntryText()};
  if (entries.amortizationYears < 1) return Refusal{Field::Term, WrongEntryText()};
  if (entries.amortizationYears > rules.LongestAmortizationYears) {
    return Refusal{Field::Term, FilledIn(Tr("Refusals", "Wrong entry, %1 Years limit."),
                                         {std::to_string(rules.LongestAmortizationYears)})};
  }
  if (entries.downPayment < zero)
    return Refusal{Field::DownPayment, Tr("Refusals", "Wrong entry, down payment below 0.")};
  if (!entries.price) return std::nullopt;
  const Money price = *entries.price;
  if (price <= zero) return Refusal{Field::Price, Tr("Refusals", "Wrong entry, price needed.")};
  if (entries.downPayment > price)
    return Refusal{Field::DownPayment, Tr("Refusals", "Wrong entry, down payment above the price.")};
  if (!DownPaymentMet(price, entries.downPayment)) {
    return Refusal{Field::Price, Tr("Refusals", "Wrong entry, price too high for the down payment.")};
  }
  if (!PremiumRateFor(price - entries.downPayment, price, entries)) {
    return Refusal{
        Field::Term,
        FilledIn(Tr("Refusals", "Wrong entry, %1 Years insured only for a first-time buyer or a new home."),
                 {std::to_string(rules.FirstTimeOrNewBuildYears)})};
  }
  return std::nullopt;
}

Money MinimumDownPayment(Money price) {
  return Money::FromUnits(
      Times(DivideUp(MinimumDownScaled(price), kWholeInBasisPoints * kUnitsPerCent), kUnitsPerCent));
}

AffordabilityOutcome CalculateAffordability(const AffordabilityEntries& entries) {
  if (std::optional<Refusal> refusal = AffordabilityRefusal(entries)) return *std::move(refusal);
  try {
    AffordabilityResult result;
    result.Entries = entries;
    result.QualifyingRatePercent =
        std::max(kLendingRules.QualifyingRateFloorPercent,
                 entries.contractRatePercent + kLendingRules.QualifyingRateMarginPercent);
    const Qualifier qualifier(entries, result.QualifyingRatePercent);
    result.Binding = qualifier.Binding();
    result.MaximumMortgage = MaximumMortgage(qualifier);
    result.MaximumPrice = MaximumPrice(qualifier, entries);
    if (entries.price) {
      const Money price = *entries.price;
      result.AtPrice =
          FiguresAt(qualifier, entries, price, *PremiumRateFor(price - entries.downPayment, price, entries));
    }
    return result;
  } catch (const EngineError& error) {
    return error.refusal();
  }
}

}  // namespace hallbrook
