#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "allocation_count.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"
#include "engine/schedule.h"
#include "engine/tables.h"

namespace hallbrook {
namespace {

ScheduleInput LoanOf(double termYears, PaymentFrequency frequency, float days, TableView view) {
  const DayCount dayCount{days, Round8(days / 14.0), Round8(days / 7.0)};
  ScheduleInput input;
  input.principal = Money::FromWhole(100000);
  input.terms = ComputeRateTerms(input.principal, Money::FromDouble(10.125), Money::FromDouble(termYears),
                                 Compounding::Monthly, frequency, dayCount);
  input.view = view;
  return input;
}

// expectedRows below 0: any length (a plan whose payment is recalculated ends where it ends).
void Run(benchmark::State& state, ScheduleInput input, int expectedRows) {
  auto rows = std::make_unique<PaymentRows>();
  YearRows years;
  const long before = AllocationCount();
  for (auto _ : state) {
    ScheduleResult result = BuildSchedule(input, *rows, years);
    benchmark::DoNotOptimize(result);
    if (expectedRows >= 0 && result.PaymentCount != expectedRows) {
      state.SkipWithError("unexpected schedule length");
      break;
    }
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// The longest plan: 40 years of weekly payments at 360 days a year, which the payment never retires,
// so all 2,080 payments run; payment dates shown and an additional payment every year.
ScheduleInput LongestPlan() {
  ScheduleInput input = LoanOf(40, PaymentFrequency::OneWeek, 360, TableView::AllPayments);
  input.showDates = true;
  input.firstPaymentDate = std::chrono::sys_days{std::chrono::year{2024} / 1 / 31};
  static ExtraPayments extras;
  for (int year = 1; year <= 40; ++year) {
    extras.at(year, 1) = Money::FromWhole(year);
    extras.at(year, 2) = Money::FromWhole(25);
  }
  input.extraPayments = &extras;
  return input;
}

void BM_LongestPlanAllPaymentsWithDates(benchmark::State& state) { Run(state, LongestPlan(), 2080); }
BENCHMARK(BM_LongestPlanAllPaymentsWithDates)->Repetitions(15)->ReportAggregatesOnly(true);

// The same plan renewed every year at a rate half a point up or down, and its payment raised 1 %
// every year: 39 recalculations of the rate terms. Compare its median with the plan above.
void BM_LongestPlanRenewedAndRaisedEveryYear(benchmark::State& state) {
  ScheduleInput input = LongestPlan();
  static Renewals renewals;
  renewals.TermYears = 5;
  for (int year = 2; year <= 40; ++year) {
    renewals.RateChanges.push_back({year, Money::FromDouble(year % 2 ? 10.125 : 10.625)});
    renewals.Increases.push_back({year, Money::FromWhole(1)});
  }
  input.renewals = &renewals;
  input.compounding = Compounding::Monthly;
  input.dayCount = {360, Round8(360 / 14.0), Round8(360 / 7.0)};
  input.termYears = Money::FromWhole(40);
  Run(state, input, -1);
}
BENCHMARK(BM_LongestPlanRenewedAndRaisedEveryYear)->Repetitions(15)->ReportAggregatesOnly(true);

// Month-stepped dates, which need the calendar: 40 years of monthly payments from a month's last day.
void BM_MonthlyAllPaymentsWithDates40Years(benchmark::State& state) {
  ScheduleInput input = LoanOf(40, PaymentFrequency::Monthly, 365, TableView::AllPayments);
  input.showDates = true;
  input.firstPaymentDate = std::chrono::sys_days{std::chrono::year{2024} / 1 / 31};
  Run(state, input, 480);
}
BENCHMARK(BM_MonthlyAllPaymentsWithDates40Years);

// The worked example as the annual table: 100,000 at 10.125 %, 25 years monthly.
void BM_MonthlyAnnualTable25Years(benchmark::State& state) {
  Run(state, LoanOf(25, PaymentFrequency::Monthly, 365, TableView::Annual), 25);
}
BENCHMARK(BM_MonthlyAnnualTable25Years);

}  // namespace
}  // namespace hallbrook

BENCHMARK_MAIN();
