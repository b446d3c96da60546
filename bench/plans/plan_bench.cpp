// Opening a comparison plan as the command line does: the twelve-row plan of the longest loans read
// from its text, then its rows calculated in order as twelve Calculates would add them.
#include <benchmark/benchmark.h>

#include <variant>

#include "engine/comparison.h"
#include "plans/plan.h"

namespace hallbrook {
namespace {

// Twelve rows of the longest loan: 40 years of weekly payments at 360 days a year, an additional
// payment every year (the loan of the schedule benchmark's longest plan).
QByteArray LongestComparisonText() {
  ComparisonPlan plan;
  plan.daysInYear = 360.0f;
  for (int row = 0; row < kComparisonRowLimit; ++row) {
    PlanLoan loan;
    loan.principal = Money::FromWhole(100000);
    loan.ratePercent = Money::FromUnits(10'1250);
    loan.term = Money::FromWhole(40);
    loan.frequency = PaymentFrequency::OneWeek;
    for (int year = 1; year <= 40; ++year) loan.additionalPayments.emplace_back(year, Money::FromWhole(25));
    plan.rows.push_back(loan);
  }
  return WritePlan(plan);
}

void BM_ReadAndCalculateTwelveRowPlan(benchmark::State& state) {
  const QByteArray text = LongestComparisonText();
  for (auto _ : state) {
    const auto read = ReadPlan(text);
    const auto* plan = std::get_if<Plan>(&read);
    if (!plan) {
      state.SkipWithError("the plan was refused");
      break;
    }
    const ComparisonPlan& comparison = std::get<ComparisonPlan>(*plan);
    const DayCount days = DayCountOf(comparison.daysInYear);
    ComparisonState rows;
    for (const PlanLoan& row : comparison.rows) {
      benchmark::DoNotOptimize(CalculateComparison(rows, ComparisonEntriesOf(LoanEntriesOf(row), days, "$")));
    }
    if (rows.Rows.size() != static_cast<std::size_t>(kComparisonRowLimit)) {
      state.SkipWithError("a row was refused");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadAndCalculateTwelveRowPlan)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The reading alone: the part of opening a plan that is the file's.
void BM_ReadTwelveRowPlan(benchmark::State& state) {
  const QByteArray text = LongestComparisonText();
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlan(text));
}
BENCHMARK(BM_ReadTwelveRowPlan)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook

BENCHMARK_MAIN();
