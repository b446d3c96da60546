/*
 * Times the engine's searches for an unknown loan figure, and the breaking of a term, on one
 * shared worst-case loan. Four benchmarks differ only in the question they hand to a common
 * runner, while the fifth has its own loop over the same loan and settings. Inputs are built
 * before the timed loop, so the figures cover the engine calls alone.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <variant>

#include "engine/loan_entries.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/solve.h"
#include "engine/term_penalty.h"

namespace hallbrook {
namespace {

// The longest plan: 100,000 at 10.125 % over 40 years of weekly payments at 360 days a year, which
// the payment never retires, so every trial runs all 2,080 payments, each with its date; a term of
// 5 years for breaking it.
LoanEntries LongestLoan() {
  LoanEntries loan;
  loan.principal = Money::FromWhole(100000);
  loan.ratePercent = Money::FromDouble(10.125);
  loan.termYears = Money::FromWhole(40);
  loan.frequency = PaymentFrequency::OneWeek;
  loan.renewals.TermYears = 5;
  return loan;
}

TableSettings WithDates() {
  TableSettings settings;
  // The two quotients must come from the same 360 as the first field: about 25.714 and 51.429
  // before Round8.
  settings.dayCount = {360, Round8(360 / 14.0), Round8(360 / 7.0)};
  settings.view = TableView::AllPayments;
  settings.showDates = true;
  settings.firstPaymentDate = std::chrono::sys_days{std::chrono::year{2024} / 1 / 31};
  return settings;
}

void RunSolve(benchmark::State& state, const SolveQuestion& question) {
  const LoanEntries loan = LongestLoan();
  const TableSettings settings = WithDates();
  for (auto _ : state) {
    SolveOutcome outcome = Solve(loan, settings, question);
    benchmark::DoNotOptimize(outcome);
    // A refusal may return without running the trials, so its time would pass for a solve.
    // SkipWithError doesn't leave the loop by itself, hence the break.
    if (!std::holds_alternative<SolveAnswer>(outcome)) {
      state.SkipWithError("the question was refused");
      break;
    }
  }
}

void BM_SolvePrincipal(benchmark::State& state) {
  RunSolve(state, {SolveFor::Principal, Money::FromWhole(250), 0});
}
void BM_SolveRate(benchmark::State& state) { RunSolve(state, {SolveFor::Rate, Money::FromWhole(250), 0}); }
// Here the amount stays a default Money and the last field carries 20; the principal and rate
// questions instead give 250 and leave that field 0.
void BM_SolveLumpSum(benchmark::State& state) { RunSolve(state, {SolveFor::LumpSum, {}, 20}); }
void BM_SolveRaise(benchmark::State& state) { RunSolve(state, {SolveFor::Raise, {}, 20}); }

void BM_BreakTheTerm(benchmark::State& state) {
  const LoanEntries loan = LongestLoan();
  const TableSettings settings = WithDates();
  const BreakTermEntries entries{100, Money::FromWhole(8), TermRateKind::Fixed};
  for (auto _ : state) {
    auto outcome = BreakTheTerm(loan, settings, entries);
    // Keeps the compiler from dropping a call whose result is otherwise unused.
    benchmark::DoNotOptimize(outcome);
  }
}

BENCHMARK(BM_SolvePrincipal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SolveRate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SolveLumpSum)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SolveRaise)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BreakTheTerm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
