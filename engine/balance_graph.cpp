#include "engine/balance_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_error.h"
#include "engine/number_format.h"

namespace hallbrook {

std::int16_t PrepareBalanceGraph(TableView view, float yearsToFinal, std::int16_t paymentsPerYear,
                                 const PaymentRows& rows, Money principal, GraphData& graph) {
  if (paymentsPerYear <= 0) throw EngineError::Arithmetic();
  const std::int16_t count = ToInt16(static_cast<double>(yearsToFinal) + 0.49);
  const auto point = [&graph](int row, Money value) {
    graph.at(row, 1) = static_cast<std::int16_t>(row);
    graph.at(row, 5) = value;
  };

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
        point(year + 1, rows.at(k, column::kBalance));
        if (rows.at(k, column::kBalance) <= paidOff) break;
      }
      to += paymentsPerYear;
      from = to - paymentsPerYear;
    }
  } else {
    for (int year = 1; year <= count; ++year) point(year + 1, rows.at(year, column::kBalance));
  }
  point(1, principal);
  return count;
}

}  // namespace hallbrook
