/*
 * Checks the balances behind the balance graph against schedules that the same engine calculates.
 * The first tests call BalancesAtYearStarts directly on the rows of a Schedule; the later ones run
 * CalculateTable on entries and inspect the ResultGraph that BalanceGraphContent makes of the
 * result. Both rest on one relation: year n ends at row n times the payments a year in the
 * all-payments view, and at row n in the annual view. A schedule must therefore be read with the
 * view it was calculated for.
 */
#include "engine/balance_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/table_result.h"
#include "schedule_fixture.h"

namespace hallbrook {
namespace {

using namespace column;
using namespace test;

// The reference is an all-payments schedule in both views, because its rows are addressed by
// payment number and give the balance after a chosen payment. Checking the annual rows against it
// too shows that the two views yield the same balances.
TEST(BalancesAtYearStarts, AreThePrincipalThenTheBalanceAfterEachYear) {
  struct Case {
    const char* name;
    Loan loan;
    // The number of balances after the principal. A year that is only started counts, so 2.5 years
    // give 3 and 24.5 years give 25.
    int years;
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
      // The weekly 40-year run fills more rows than the cases need. Reusing its Schedule shows
      // that the balances stop at YearsToFinal and do not run on into stale rows.
      Calculate(s, InputOf({.termYears = 40, .frequency = PaymentFrequency::OneWeek, .daysInYear = 360},
                           TableView::AllPayments));
      Calculate(s, InputOf(c.loan, view));
      const std::vector<Money> balances = BalancesAtYearStarts(
          view, s.result.YearsToFinal, static_cast<std::int16_t>(perYear), *s.rows, principal);
      // A hard stop, since the loop below indexes balances up to c.years.
      ASSERT_EQ(static_cast<int>(balances.size()), c.years + 1);
      EXPECT_EQ(Exact(balances[0]), Exact(principal));
      for (int year = 1; year <= c.years; ++year) {
        // The last year can be short. For the 30-month loan with 12 payments a year, years 1 and 2
        // end at payments 12 and 24; year 3 would end at 36 and is cut to the last payment, 30.
        const int afterPayment = std::min(year * perYear, last);
        EXPECT_EQ(Exact(balances[year]), Exact(reference.At(afterPayment, kBalance)))
            << "year " << year << ", balance after payment " << afterPayment;
      }
    }
  }
}

TEST(BalancesAtYearStarts, LoanPaidOffEarlyHasOnlyItsYears) {
  // Worked example: 100,000 at 10.125 %, 25 years monthly, with 90,000 more in year 3.
  ExtraPayments extras;
  // Row 3, column 2 is the amount paid in year 3. The input below takes only the address of
  // extras, so extras must outlive the Calculate call.
  extras.at(3, 2) = Money::FromWhole(90000);
  ScheduleInput input = InputOf({}, TableView::AllPayments);
  input.extraPayments = &extras;
  Schedule s;
  Calculate(s, input);
  const std::vector<Money> balances =
      BalancesAtYearStarts(TableView::AllPayments, s.result.YearsToFinal, 12, *s.rows, input.principal);
  ASSERT_GT(s.result.LastPayment, 24);  // paid off during year 3
  ASSERT_LE(s.result.LastPayment, 36);
  // The principal plus three year ends: the count follows the payoff in year 3, not the 25-year
  // term.
  ASSERT_EQ(balances.size(), 4u);
  EXPECT_EQ(Exact(balances[3]), "0.0000");
}

// Zero payments a year is refused with EngineError even in the annual view, where one row already
// stands for one year.
TEST(BalancesAtYearStarts, NoPaymentsAYearCannotBePrepared) {
  Schedule s = Build({}, TableView::Annual);
  EXPECT_THROW(
      BalancesAtYearStarts(TableView::Annual, s.result.YearsToFinal, 0, *s.rows, Money::FromWhole(1)),
      EngineError);
}

// The graph's bars: numbered from 1, one a year with the principal first, and never a single bar.
TEST(BalanceGraphContent, BarsAreTheYearStartsNumberedFromOne) {
  struct Case {
    const char* name;
    LoanKind kind;
    double termYears;
    TableView view;
    std::vector<std::string> labels;
    const char* title;
  };
  // Three years give three bars, since the balance after year 3 no longer starts a year of the
  // loan. One year would leave the principal alone, so the balance after its last payment joins it
  // as bar 2.
  const Case cases[] = {
      {"mortgage of 3 years, annual",
       LoanKind::Mortgage,
       3,
       TableView::Annual,
       {"1", "2", "3"},
       "Mortgage balance at start of each Year"},
      {"personal loan of 12 months: two bars",
       LoanKind::PersonalLoan,
       1,
       TableView::AllPayments,
       {"1", "2"},
       "Personal Loan balance at start of each Year"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableEntries entries;
    entries.settings.kind = c.kind;
    entries.loan.principal = Money::FromWhole(5000);
    entries.loan.ratePercent = Money::FromWhole(12);
    entries.loan.termYears = Money::FromDouble(c.termYears);
    entries.settings.dayCount = DerivedDayCount(365);
    entries.settings.view = c.view;
    const auto result = CalculateTable(entries);
    const ResultGraph graph = BalanceGraphContent(*result, "£");

    EXPECT_EQ(graph.title, c.title);
    EXPECT_EQ(graph.valueTitle, "");
    EXPECT_EQ(graph.currencySymbol, "£");
    EXPECT_FALSE(graph.labelsInLegend);
    std::vector<std::string> labels;
    for (const ResultGraphPoint& point : graph.points) labels.push_back(point.label);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(graph.points.front().value, 5000.0);
    // Rows from one bar to the next. With 12 payments a year the all-payments view has bar 2 at
    // row 12 and bar 3 at row 24, the annual view at rows 1 and 2. Point 0 is the principal and is
    // checked apart, so the loop starts at 1.
    const int perYear = c.view == TableView::AllPayments ? result->Terms.PaymentsPerYear : 1;
    for (std::size_t n = 1; n < graph.points.size(); ++n) {
      EXPECT_EQ(graph.points[n].value, result->Rows.at(static_cast<int>(n) * perYear, kBalance).ToDouble())
          << "bar " << n + 1;
    }
  }
}

// The bars follow the schedule as renewed; the years whose rate changed are marked and named in the
// note, in both views. A change the loan never reached, or a raise alone, marks nothing.
TEST(BalanceGraphContent, MarksTheYearsWhoseRateChanged) {
  struct Case {
    const char* name;
    TableView view;
    std::vector<RateChange> changes;
    std::vector<PaymentIncrease> increases;
    std::vector<int> marked;
    const char* note;
  };
  const Money seven = Money::FromWhole(7);
  const Case cases[] = {
      {"no renewals", TableView::Annual, {}, {}, {}, ""},
      {"two renewals, annual", TableView::Annual, {{6, seven}, {11, Money::FromWhole(9)}}, {}, {6, 11},
       "Rate changed in years 6, 11"},
      {"one renewal, every payment", TableView::AllPayments, {{6, seven}}, {}, {6}, "Rate changed in year 6"},
      {"a raise alone", TableView::Annual, {}, {{3, Money::FromWhole(10)}}, {}, ""},
      {"a change after the loan is paid off", TableView::Annual, {{21, seven}}, {{2, Money::FromWhole(100)}},
       {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    entries.settings.view = c.view;
    // The plain graph must be made before the renewals go into the same entries, or there would be
    // no unrenewed loan to compare with.
    const ResultGraph plain = BalanceGraphContent(*CalculateTable(entries), "$");
    entries.loan.renewals.RateChanges = c.changes;
    entries.loan.renewals.Increases = c.increases;
    const auto result = CalculateTable(entries);
    const ResultGraph graph = BalanceGraphContent(*result, "$");

    std::vector<int> marked;
    for (std::size_t n = 0; n < graph.points.size(); ++n) {
      // The label is the year number as text, so this collects years and not positions: year 6 is
      // points[5].
      if (graph.points[n].marked) marked.push_back(std::stoi(graph.points[n].label));
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(graph.note, c.note);
    // Bar n + 1 is the balance after year n of the schedule as renewed.
    const int perYear = c.view == TableView::AllPayments ? result->Terms.PaymentsPerYear : 1;
    // With a single point the loop would check nothing, and back() would be the principal, which
    // is equal in both graphs.
    ASSERT_GE(graph.points.size(), 2u);
    for (std::size_t n = 1; n < graph.points.size(); ++n) {
      EXPECT_EQ(graph.points[n].value, result->Rows.at(static_cast<int>(n) * perYear, kBalance).ToDouble())
          << "bar " << n + 1;
    }
    // A raise can pay the loan off sooner and leave fewer bars, so the lengths are compared only
    // without renewals, and otherwise just the last bars.
    if (c.changes.empty() && c.increases.empty()) {
      EXPECT_EQ(graph.points.size(), plain.points.size());
    } else {
      // From the first changed year on, the balances are not those of the loan left alone.
      EXPECT_NE(graph.points.back().value, plain.points.back().value);
    }
  }
}

}  // namespace
}  // namespace hallbrook
