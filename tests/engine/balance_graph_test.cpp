#include "engine/balance_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "schedule_fixture.h"

namespace hallbrook {
namespace {

using namespace column;
using namespace test;

std::string ValueText(const GraphCell& cell) {
  if (const Money* money = std::get_if<Money>(&cell)) return Exact(*money);
  return "not money";
}

int Label(const GraphCell& cell) {
  if (const std::int16_t* label = std::get_if<std::int16_t>(&cell)) return *label;
  return -1;
}

TEST(PrepareBalanceGraph, PointsAreTheBalanceAtTheStartOfEachYear) {
  struct Case {
    const char* name;
    Loan loan;
    int count;
  };
  const Case cases[] = {
      {"worked example: 25-year mortgage, 100,000 at 10.125 %", {}, 25},
      {"personal loan of 30 months", {.principal = 5000, .ratePercent = 12, .termYears = 2.5}, 3},
      {"personal loan of 12 months", {.principal = 5000, .ratePercent = 12, .termYears = 1}, 1},
      {"2 weeks at 360 days over 24.5 years, still owing at the end",
       {.termYears = 24.5, .frequency = PaymentFrequency::TwoWeeks, .daysInYear = 360},
       25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Schedule reference = Build(c.loan, TableView::AllPayments);
    const int last = reference.result.LastPayment;
    const int perYear = TermsOf(c.loan).PaymentsPerYear;
    const Money principal = Money::FromDouble(c.loan.principal);

    for (TableView view : {TableView::AllPayments, TableView::Annual}) {
      SCOPED_TRACE(view == TableView::Annual ? "from the annual table" : "from the all-payments table");
      // An earlier, longer calculation left its rows behind the new schedule.
      Schedule s;
      Calculate(s, InputOf({.termYears = 40, .frequency = PaymentFrequency::OneWeek, .daysInYear = 360},
                           TableView::AllPayments));
      Calculate(s, InputOf(c.loan, view));
      GraphData graph;
      const int count = PrepareBalanceGraph(view, s.result.YearsToFinal, static_cast<std::int16_t>(perYear),
                                            *s.rows, principal, graph);
      ASSERT_EQ(count, c.count);
      EXPECT_EQ(ValueText(graph.at(1, 5)), Exact(principal));
      for (int point = 1; point <= count + 1; ++point) {
        EXPECT_EQ(Label(graph.at(point, 1)), point);
        if (point == 1) continue;
        const int afterPayment = std::min((point - 1) * perYear, last);
        EXPECT_EQ(ValueText(graph.at(point, 5)), Exact(reference.At(afterPayment, kBalance)))
            << "point " << point << ", balance after payment " << afterPayment;
      }
    }
  }
}

TEST(PrepareBalanceGraph, LoanPaidOffEarlyGraphsOnlyItsYears) {
  // Worked example: 100,000 at 10.125 %, 25 years monthly, with 90,000 more in year 3.
  ExtraPayments extras;
  extras.at(3, 2) = Money::FromWhole(90000);
  ScheduleInput input = InputOf({}, TableView::AllPayments);
  input.extraPayments = &extras;
  Schedule s;
  Calculate(s, input);
  GraphData graph;
  const int count =
      PrepareBalanceGraph(TableView::AllPayments, s.result.YearsToFinal, 12, *s.rows, input.principal, graph);
  ASSERT_GT(s.result.LastPayment, 24);  // paid off during year 3
  ASSERT_LE(s.result.LastPayment, 36);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(ValueText(graph.at(count + 1, 5)), "0.0000");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(graph.at(count + 2, 5)));
}

}  // namespace
}  // namespace hallbrook
