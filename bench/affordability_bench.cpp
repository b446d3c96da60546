#include <benchmark/benchmark.h>

#include <variant>

#include "engine/affordability.h"
#include "engine/money.h"

namespace hallbrook {
namespace {

// Every rule in play: a first-time buyer in Ontario over 30 years (the surcharge and the tax), condo
// fees and debts, a down payment whose largest price lies in the top premium band, so the search
// passes the uninsured prices and every band, and a price to judge beside it.
AffordabilityEntries EveryRule() {
  AffordabilityEntries entries;
  entries.yearlyIncome = Money::FromWhole(185000);
  entries.yearlyPropertyTax = Money::FromWhole(5400);
  entries.monthlyCondoFees = Money::FromWhole(420);
  entries.monthlyDebts = Money::FromWhole(650);
  entries.contractRatePercent = Money::FromDouble(4.29);
  entries.amortizationYears = 30;
  entries.compounding = Compounding::Semiannual;
  entries.downPayment = Money::FromWhole(42000);
  entries.price = Money::FromWhole(610000);
  entries.province = Province::Ontario;
  entries.firstTimeBuyer = true;
  return entries;
}

void BM_AffordabilityEveryRule(benchmark::State& state) {
  const AffordabilityEntries entries = EveryRule();
  for (auto _ : state) {
    AffordabilityOutcome outcome = CalculateAffordability(entries);
    benchmark::DoNotOptimize(outcome);
    const AffordabilityResult* result = std::get_if<AffordabilityResult>(&outcome);
    if (!result || !result->MaximumPrice || result->MaximumPrice->PremiumRate != 420) {
      state.SkipWithError("the largest price is not in the top band");
      break;
    }
  }
}
BENCHMARK(BM_AffordabilityEveryRule)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
