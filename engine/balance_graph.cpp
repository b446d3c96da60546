#include "engine/balance_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/number_format.h"

namespace hallbrook {

namespace {

// The graph takes the principal and at most 44 years; a longer schedule is refused like any table overflow.
constexpr int kMostYears = 44;

}  // namespace

std::vector<Money> BalancesAtYearStarts(TableView view, float yearsToFinal, std::int16_t paymentsPerYear,
                                        const PaymentRows& rows, Money principal) {
  if (paymentsPerYear <= 0) throw EngineError::Arithmetic();
  const std::int16_t count = ToInt16(static_cast<double>(yearsToFinal) + 0.49);
  if (count > kMostYears) throw EngineError::Arithmetic();
  std::vector<Money> balances(static_cast<std::size_t>(std::max<int>(count, 0)) + 1);
  balances[0] = principal;

  if (view == TableView::AllPayments) {
    // yearsToFinal is the last payment over the payments a year, exact enough to recover it.
    const int lastPayment =
        static_cast<int>(std::lround(static_cast<double>(yearsToFinal) * paymentsPerYear));
    const Money paidOff = Money::FromWhole(1);
    int from = 1;
    int to = paymentsPerYear;
    for (int year = 1; year <= count; ++year) {
      // Each year's scan starts at the previous year's last payment and stops early at a balance of
      // 1 or less, or at the last payment of the schedule.
      for (int k = from; k <= std::min(to, lastPayment); ++k) {
        balances[static_cast<std::size_t>(year)] = rows.at(k, column::kBalance);
        if (rows.at(k, column::kBalance) <= paidOff) break;
      }
      to += paymentsPerYear;
      from = to - paymentsPerYear;
    }
  } else {
    for (int year = 1; year <= count; ++year) {
      balances[static_cast<std::size_t>(year)] = rows.at(year, column::kBalance);
    }
  }
  return balances;
}

ResultGraph BalanceGraphContent(const TableResult& result, const std::string& currencySymbol) {
  const std::vector<Money> balances =
      BalancesAtYearStarts(result.Entries.settings.view, result.Schedule.YearsToFinal,
                           result.Terms.PaymentsPerYear, result.Rows, result.Entries.loan.principal);
  const std::size_t years = balances.size() - 1;
  // Never a single bar: a one-year loan shows the balance after its year too.
  const std::size_t bars = years == 1 ? 2 : years;
  ResultGraph graph;
  graph.title = result.Entries.settings.kind == LoanKind::PersonalLoan
                    ? Tr("Graphs", "Personal Loan balance at start of each Year")
                    : Tr("Graphs", "Mortgage balance at start of each Year");
  graph.currencySymbol = currencySymbol;
  graph.points.reserve(bars);
  for (std::size_t n = 0; n < bars; ++n)
    graph.points.push_back({std::to_string(n + 1), balances[n].ToDouble()});
  // Bar n is the balance at the start of year n, the first the new rate is paid in.
  std::vector<int> changed;
  for (const ScheduleChange& change : result.Schedule.Changes) {
    if (!change.RateChanged || change.Year < 1 || static_cast<std::size_t>(change.Year) > bars) continue;
    graph.points[static_cast<std::size_t>(change.Year - 1)].marked = true;
    changed.push_back(change.Year);
  }
  if (!changed.empty()) {
    std::string years;
    for (std::size_t i = 0; i < changed.size(); ++i) years += (i ? ", " : "") + std::to_string(changed[i]);
    graph.note = FilledIn(changed.size() == 1 ? Tr("Graphs", "Rate changed in year %1")
                                              : Tr("Graphs", "Rate changed in years %1"),
                          {years});
  }
  return graph;
}

}  // namespace hallbrook
