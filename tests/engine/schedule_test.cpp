/*
 * Runs BuildSchedule on sample loans and checks the payment rows, the yearly rows and the summary
 * figures it produces. The fixture turns a Loan into a ScheduleInput, and Calculate then fills the
 * tables that a Schedule owns, so calling it twice on one Schedule reuses the same rows. Many
 * tests build two schedules and compare them: all payments against the annual view, or a plain
 * loan against one with additional payments. Amounts are mostly compared through Exact, which
 * prints all four decimals, so a difference of one ten-thousandth fails and can be read in the
 * message.
 */
#include "engine/schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/result_texts.h"
#include "engine/table_result.h"
#include "schedule_fixture.h"

namespace hallbrook {
namespace {

using namespace column;
using namespace test;

// Row 0 is left alone and rows are indexed by year. Column 1 gets the year itself for the whole
// table, and column 2 the amount for the years given; if a year is listed twice, the later amount
// wins.
ExtraPayments ExtrasOf(std::initializer_list<std::pair<int, double>> amounts) {
  ExtraPayments extras;
  for (int year = 1; year < static_cast<int>(ExtraPayments::kRows); ++year) {
    extras.at(year, 1) = Money::FromWhole(year);
  }
  for (const auto& [year, amount] : amounts) extras.at(year, 2) = Money::FromDouble(amount);
  return extras;
}

// The note a table report prints for this schedule, the Additional Payments dialog having counted
// `extraPaymentCount` payments.
std::string NoteOf(const ScheduleResult& schedule, std::int16_t extraPaymentCount) {
  // Just the count and the schedule are filled in; the other entries keep their defaults, which
  // give the mortgage wording " Year" in the note.
  TableResult table;
  table.Entries.loan.extraPaymentCount = extraPaymentCount;
  table.Schedule = schedule;
  return AppliedPaymentsNote(table);
}

// Keeps the order of the list, so comparing the result also checks the order in which the payments
// were applied.
std::vector<int> YearsOf(const std::vector<AppliedPayment>& payments) {
  std::vector<int> years;
  for (const auto& payment : payments) years.push_back(payment.year);
  return years;
}

TEST(BuildSchedule, WorkedExampleFirstPaymentAndYearLabels) {
  // Worked example: 100,000 at 10.125 %, 25 years, monthly compounding and payments.
  const Schedule s = Build({}, TableView::AllPayments);
  // The interest is 100,000 x 0.00843751 = 843.7510. The principal part is what remains of the
  // unrounded payment, 917.5285 - 843.7510 = 73.7775, and taking it off the principal leaves
  // 99,926.2225.
  EXPECT_EQ(Exact(s.At(1, kInterest)), "843.7510");
  EXPECT_EQ(Exact(s.At(1, kPrincipal)), "73.7775");
  EXPECT_EQ(Exact(s.At(1, kBalance)), "99926.2225");
  EXPECT_EQ(Shown(s.At(1, kInterest)), "843.75");
  EXPECT_EQ(Shown(s.At(1, kPrincipal)), "73.78");
  EXPECT_EQ(Shown(s.At(1, kBalance)), "99,926.22");
  EXPECT_EQ(Exact(s.At(1, kCumulativeInterest)), "843.7510");
  // The year label is taken at a year's first payment and kept through the year.
  const std::pair<int, const char*> labels[] = {
      {1, "1.0833"}, {12, "1.0833"}, {13, "2.0833"}, {300, "25.0833"}};
  // The labels equal 1 + n / 12 for the first payment n of the year: 1 + 1/12 = 1.0833, 1 + 13/12
  // = 2.0833, and 1 + 289/12 = 25.0833, which payment 300 still carries.
  for (const auto& [payment, label] : labels) {
    EXPECT_EQ(Exact(s.At(payment, kYearLabel)), label) << "payment " << payment;
    EXPECT_EQ(Exact(s.At(payment, kNumber)), std::to_string(payment) + ".0000");
  }
}

TEST(BuildSchedule, HowEachPlanEnds) {
  // A plan either clears its balance exactly or runs out of payments while a balance is still
  // owed. The two endings need different checks, so each case names its own.
  enum class End { Settled, OwesABalance };
  struct Case {
    const char* name;
    PaymentFrequency frequency;
    float days;
    int lastPayment;
    const char* yearsToFinal;  // through "###.00"
    End end;
    double savingsAtLeast;  // 0: the saving shows as 0
  };
  // Worked examples on 100,000 at 10.125 %, 25 years, monthly compounding.
  const Case cases[] = {
      {"monthly runs to payment 300, saving 0", PaymentFrequency::Monthly, 365, 300, "25.00", End::Settled, 0},
      {"accelerated biweekly ends in its 19th year with a large saving", PaymentFrequency::BiweeklyAccelerated, 365, 482, "18.54",
       End::Settled, 40000},
      {"two weeks at 360 days runs all 650 payments and still owes", PaymentFrequency::TwoWeeks, 360, 650, "25.00",
       End::OwesABalance, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loan loan{.frequency = c.frequency, .daysInYear = c.days};
    const Schedule s = Build(loan, TableView::AllPayments);
    const ScheduleResult& r = s.result;
    EXPECT_EQ(r.LastPayment, c.lastPayment);
    EXPECT_EQ(r.PaymentCount, c.lastPayment);
    // With all payments listed, the result row count is one more than the number of payments.
    EXPECT_EQ(r.ResultRowCount, c.lastPayment + 1);
    // The time to the final payment is payments over payments per year: 482 / 26 = 18.538, shown
    // as 18.54, and 650 / 26 = 25.00.
    EXPECT_EQ(FormatNumber(r.YearsToFinal, "###.00"), c.yearsToFinal);
    const Money finalBalance = s.At(c.lastPayment, kBalance);
    // Settling must leave exactly zero and a repaid principal of exactly 100,000, with no rounding
    // remainder in the last row.
    if (c.end == End::Settled) {
      EXPECT_EQ(Exact(finalBalance), "0.0000");
      EXPECT_EQ(Exact(s.At(c.lastPayment, kCumulativePrincipal)), "100000.0000");
    } else {
      EXPECT_GT(finalBalance, Money::FromWhole(1000));
    }
    // The total paid has to match the running totals in the last row, which also holds for the
    // plan that still owes money.
    EXPECT_EQ(Exact(r.TotalPaid),
              Exact(s.At(c.lastPayment, kCumulativeInterest) + s.At(c.lastPayment, kCumulativePrincipal)));
    // The unrounded sum of the written interest parts, which the comparison graphs.
    EXPECT_NEAR(r.CumulativeInterest, s.At(c.lastPayment, kCumulativeInterest).ToDouble(), 0.01);
    if (c.savingsAtLeast == 0) {
      // Tested for exact zero: a saving of a fraction of a cent left by rounding would fail here.
      EXPECT_EQ(r.InterestSavings, 0.0);
    } else {
      EXPECT_GE(r.InterestSavings, c.savingsAtLeast);
    }
  }
}

// The None view runs the same payment loop but leaves the year label and date columns alone and
// reports no result rows. The amounts must still match the full table's.
TEST(BuildSchedule, LoopAloneWritesThePaymentsOnly) {
  // Worked example of the comparison: 100,000 at 10.125 %, 25 years, accelerated biweekly, 482 payments.
  const Loan loan{.frequency = PaymentFrequency::BiweeklyAccelerated};
  const Schedule all = Build(loan, TableView::AllPayments);
  Schedule s;
  // A negative marker is put in both columns beforehand. No label or date of this loan could equal
  // it, so finding it afterwards shows that the cells were not written.
  const Money earlier = Money::FromWhole(-7);
  for (int row = 1; row <= 482; ++row) s.rows->at(row, kYearLabel) = s.rows->at(row, kDate) = earlier;
  ScheduleInput input = InputOf(loan, TableView::None);
  // Dates are requested here, yet this view still must not write them.
  input.showDates = true;
  Calculate(s, input);
  EXPECT_EQ(s.result.LastPayment, 482);
  EXPECT_EQ(s.result.PaymentCount, 482);
  EXPECT_EQ(s.result.ResultRowCount, 0);
  EXPECT_EQ(s.result.CumulativeInterest, all.result.CumulativeInterest);
  // Row 1 is the first payment, row 27 the first of the second year at 26 payments a year, and row
  // 482 the last.
  for (int row : {1, 27, 482}) {
    for (std::size_t col = kNumber; col <= kCumulativePrincipal; ++col) {
      EXPECT_EQ(Exact(s.At(row, col)), Exact(all.At(row, col))) << row << "/" << col;
    }
    EXPECT_EQ(s.At(row, kYearLabel), earlier);
    EXPECT_EQ(s.At(row, kDate), earlier);
  }
}

TEST(BuildSchedule, LargePrincipalKeepsAResidualOfTwoOrMore) {
  // Worked example: 10,000,000 at 10.125 %, 25 years, bimonthly compounding, monthly payments: the
  // eight-decimal rate leaves a residual of tens.
  const Schedule s = Build({.principal = 10000000, .compounding = Compounding::Bimonthly}, TableView::AllPayments);
  ASSERT_EQ(s.result.LastPayment, 300);
  const Money residual = s.At(300, kBalance);
  // A remainder of 2 or more counts as a balance still owed and is left standing, where a settled
  // loan ends at zero.
  EXPECT_GE(residual, Money::FromWhole(2));
  // Unsettled: the last row is as the loop wrote it.
  EXPECT_EQ(Exact(s.At(299, kBalance) - s.At(300, kPrincipal)), Exact(residual));
  // Repaid principal plus what is still owed must give back the amount borrowed to the last
  // ten-thousandth.
  EXPECT_EQ(Exact(s.At(300, kCumulativePrincipal) + residual), "10000000.0000");
}

// An additional payment goes in with the first payment of its year, here 2 x 12 + 1 = 25.
// Comparing with the same loan without it shows which rows may change.
TEST(BuildSchedule, AdditionalPaymentInYearThreeGoesToPayment25) {
  // Worked example: 100,000 at 10.125 %, 25 years monthly, 5,000 more in year 3.
  const Schedule plain = Build({}, TableView::AllPayments);
  const ExtraPayments extras = ExtrasOf({{3, 5000}});
  ScheduleInput input = InputOf({}, TableView::AllPayments);
  input.extraPayments = &extras;
  Schedule s;
  Calculate(s, input);

  for (int k = 1; k <= 24; ++k) EXPECT_EQ(Exact(s.At(k, kBalance)), Exact(plain.At(k, kBalance))) << k;
  // The whole 5,000 goes to principal. The interest of payment 25 stays the same, because it is
  // worked out on the balance after payment 24, which the extra amount has not touched yet.
  EXPECT_EQ(Exact(s.At(25, kPrincipal)), Exact(plain.At(25, kPrincipal) + Money::FromWhole(5000)));
  EXPECT_EQ(Exact(s.At(25, kInterest)), Exact(plain.At(25, kInterest)));
  EXPECT_LT(s.result.LastPayment, 300);
  EXPECT_EQ(Exact(s.At(s.result.LastPayment, kBalance)), "0.0000");
  EXPECT_EQ(YearsOf(s.result.Applied), std::vector<int>{3});
  EXPECT_EQ(NoteOf(s.result, 1),
            "Additional  Payments     Applied\r\n\r\n"
            " Year     3              5,000.00\r\n");
}

TEST(BuildSchedule, AdditionalPaymentMustBeSmallerThanBalanceLessPreviousPrincipal) {
  // Worked example: 100,000 at 10.125 %, 25 years monthly; the year-3 amount tried at the limit.
  const Schedule plain = Build({}, TableView::AllPayments);
  // The limit is the balance after payment 24 less the principal part of payment 24. It is read
  // from the plain schedule, which is identical up to that point. An amount has to be strictly
  // below it.
  const Money limit = plain.At(24, kBalance) - plain.At(24, kPrincipal);
  struct Case {
    const char* name;
    Money amount;
    bool applied;
  };
  const Case cases[] = {
      {"equal to the balance less the previous principal part: skipped", limit, false},
      {"larger: skipped", limit + Money::FromWhole(1), false},
      {"one ten-thousandth smaller: applied whole", limit - Money::FromUnits(1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExtraPayments extras = ExtrasOf({});
    // The amount is stored as Money directly, without passing through a double, so that the step
    // of one ten-thousandth around the limit stays exact.
    extras.at(3, 2) = c.amount;
    ScheduleInput input = InputOf({}, TableView::AllPayments);
    input.extraPayments = &extras;
    Schedule s;
    Calculate(s, input);
    EXPECT_EQ(s.result.Applied.size(), c.applied ? 1u : 0u);
    const Money expectedPrincipal = plain.At(25, kPrincipal) + (c.applied ? c.amount : Money{});
    if (c.applied) {
      // The loan is paid off by it: payment 25 is the last and is settled.
      EXPECT_EQ(s.result.LastPayment, 25);
      // The principal part grows from payment to payment, so payment 25's own part plus this
      // amount exceeds what is owed. Settling cuts it back to the balance after payment 24, and
      // the running principal ends at exactly 100,000.
      EXPECT_EQ(Exact(s.At(25, kPrincipal)), Exact(plain.At(24, kBalance)));
      EXPECT_EQ(Exact(s.At(25, kCumulativePrincipal)), "100000.0000");
    } else {
      // A skipped amount leaves the payment as in the plain loan; it is not cut down to the part
      // that would fit.
      EXPECT_EQ(Exact(s.At(25, kPrincipal)), Exact(expectedPrincipal));
      EXPECT_EQ(s.result.LastPayment, 300);
    }
  }
}

TEST(BuildSchedule, AppliedPaymentsNoteListsWhatWasApplied) {
  struct Case {
    const char* name;
    Loan loan;
    std::initializer_list<std::pair<int, double>> amounts;
    std::int16_t extraPaymentCount;
    std::vector<int> appliedYears;
    const char* note;
  };
  // Worked examples on 100,000 at 10.125 %, 25 years, monthly compounding.
  const Case cases[] = {
      {"a skipped year is not listed and the applied one after it is",
       {},
       {{2, 500000}, {5, 1000}},
       2,
       {5},
       "Additional  Payments     Applied\r\n\r\n"
       " Year     5              1,000.00\r\n"},
      {"several years, in the order applied",
       {},
       {{1, 250}, {4, 12345.67}, {10, 20000}},
       3,
       {1, 4, 10},
       "Additional  Payments     Applied\r\n\r\n"
       " Year     1                250.00\r\n"
       " Year     4             12,345.67\r\n"
       " Year    10             20,000.00\r\n"},
      {"years after the final payment are never applied",
       {.frequency = PaymentFrequency::BiweeklyAccelerated},
       {{20, 1000}, {25, 1000}},
       2,
       {},
       "Additional  Payments     Applied\r\n\r\n"},
      {"amounts applied but none counted by the dialog: no note", {}, {{3, 1000}}, 0, {3}, ""},
  };
  // The 500,000 in year 2 is over the limit and is skipped without stopping the later 1,000. The
  // accelerated biweekly loan ends in its 19th year, so years 20 and 25 are never reached. There
  // the note still prints its heading, because the count is 2; a count of 0 gives an empty note
  // even though an amount was applied.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExtraPayments extras = ExtrasOf(c.amounts);
    // Both views run through the same payments, so the applied list and the note may not depend on
    // which table is shown.
    for (TableView view : {TableView::AllPayments, TableView::Annual}) {
      ScheduleInput input = InputOf(c.loan, view);
      input.extraPayments = &extras;
      Schedule s;
      Calculate(s, input);
      EXPECT_EQ(YearsOf(s.result.Applied), c.appliedYears);
      EXPECT_EQ(NoteOf(s.result, c.extraPaymentCount), c.note);
    }
  }
}

TEST(BuildSchedule, AnnualTableOfThirtyMonthlyPayments) {
  // Worked example: 100,000 at 10.125 %, a 2.5-year term paid monthly (30 payments).
  const Loan loan{.termYears = 2.5};
  const Schedule all = Build(loan, TableView::AllPayments);
  const Schedule annual = Build(loan, TableView::Annual);
  ASSERT_EQ(all.result.LastPayment, 30);
  EXPECT_EQ(annual.result.YearsToFinal, 2.5f);
  // The half year at the end gets a row of its own, so 30 payments make 3 yearly rows: 12, 12 and
  // 6.
  EXPECT_EQ(annual.result.PaymentCount, 3);
  EXPECT_EQ(annual.result.ResultRowCount, 2);  // 2.5 rounds half to even
  Money interestOfYear3;
  // Year 3 starts at payment 2 x 12 + 1 = 25 and ends with the loan at payment 30. Money adds
  // whole units, so the sum can be compared exactly.
  for (int k = 25; k <= 30; ++k) interestOfYear3 += all.At(k, kInterest);
  EXPECT_EQ(Exact(annual.years.at(3, kInterest)), Exact(interestOfYear3));
  EXPECT_EQ(Exact(annual.years.at(3, kBalance)), "0.0000");
  for (int year = 1; year <= 3; ++year) {
    EXPECT_EQ(Exact(annual.years.at(year, kNumber)), Exact(Money::FromWhole(year)));
    for (std::size_t c = kNumber; c <= kCumulativePrincipal; ++c) {
      // The annual view puts its yearly rows into the payment table as well, where the table
      // display reads them. Both copies must agree.
      EXPECT_EQ(Exact(annual.At(year, c)), Exact(annual.years.at(year, c))) << year << "/" << c;
    }
  }
  // Choosing the annual view changes what is listed, not what is paid or saved.
  EXPECT_EQ(Exact(annual.result.TotalPaid), Exact(all.result.TotalPaid));
  EXPECT_EQ(annual.result.InterestSavings, all.result.InterestSavings);
}

TEST(BuildSchedule, AnnualSummaryStopsAtTheLastPayment) {
  // Worked example: 100,000 at 10.125 %, 24.5 years, "2 Weeks" at 360 days: all 637 payments run,
  // the balance is not settled and the last year is partial.
  const Loan loan{.termYears = 24.5, .frequency = PaymentFrequency::TwoWeeks, .daysInYear = 360};
  const Schedule all = Build(loan, TableView::AllPayments);
  // 24.5 years x 26 payments = 637. This and the next check confirm the premise, a partial last
  // year on a loan still owing, before the annual table is tested.
  ASSERT_EQ(all.result.LastPayment, 637);
  ASSERT_GE(all.At(637, kBalance), Money::FromWhole(2));

  struct Case {
    const char* name;
    bool afterLongerSchedule;
  };
  const Case cases[] = {{"on a fresh table", false}, {"after a 25-year schedule left rows 638 to 650", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule annual;
    // Calculating twice on one Schedule leaves rows 638 to 650 of the longer loan in the table.
    // Year 25 would take them in if it were summed over a full 26 payments, so this case must give
    // the same figures as a fresh table.
    if (c.afterLongerSchedule) {
      Calculate(annual, InputOf({.frequency = PaymentFrequency::TwoWeeks, .daysInYear = 360}, TableView::AllPayments));
      ASSERT_EQ(annual.result.LastPayment, 650);
    }
    Calculate(annual, InputOf(loan, TableView::Annual));
    ASSERT_EQ(annual.result.PaymentCount, 25);
    Money interestOfYear25;
    // Year 25 starts at payment 24 x 26 + 1 = 625 and has 13 payments.
    for (int k = 625; k <= 637; ++k) interestOfYear25 += all.At(k, kInterest);
    EXPECT_EQ(Exact(annual.years.at(25, kInterest)), Exact(interestOfYear25));
    // Balances and running totals are taken from the year's last payment actually made, 637 here,
    // and are not summed.
    for (std::size_t col : {kBalance, kCumulativeInterest, kCumulativePrincipal}) {
      EXPECT_EQ(Exact(annual.At(25, col)), Exact(all.At(637, col))) << "column " << col;
    }
    EXPECT_EQ(Exact(annual.result.TotalPaid), Exact(all.result.TotalPaid));
    EXPECT_EQ(annual.result.InterestSavings, all.result.InterestSavings);
  }
}

TEST(BuildSchedule, OnePaymentScheduleSettlesAgainstThePrincipal) {
  // Worked example: 10,000 at 10.125 %, 25 years monthly, 9,999 more in year 1: paid off at payment 1.
  const ExtraPayments extras = ExtrasOf({{1, 9999}});
  for (TableView view : {TableView::AllPayments, TableView::Annual}) {
    ScheduleInput input = InputOf({.principal = 10000}, view);
    input.extraPayments = &extras;
    Schedule s;
    Calculate(s, input);
    ASSERT_EQ(s.result.LastPayment, 1);
    EXPECT_EQ(s.result.PaymentCount, 1);
    // The regular principal part of about 7 plus 9,999 is more than the 10,000 owed, so the part
    // is cut back to exactly the principal. With no earlier row to settle against, the amount
    // borrowed serves as the previous balance.
    EXPECT_EQ(Exact(s.At(1, kPrincipal)), "10000.0000");
    EXPECT_EQ(Exact(s.At(1, kBalance)), "0.0000");
    EXPECT_EQ(Exact(s.At(1, kCumulativePrincipal)), "10000.0000");
    EXPECT_EQ(Exact(s.At(1, kCumulativeInterest)), Exact(s.At(1, kInterest)));
    EXPECT_EQ(Exact(s.result.TotalPaid), Exact(Money::FromWhole(10000) + s.At(1, kInterest)));
    // Half a year or less as the annual table: nothing to graph or print.
    EXPECT_EQ(s.result.ResultRowCount, view == TableView::Annual ? 0 : 2);
  }
}

// Rather than fixed figures, this checks relations that must hold for any plan. It runs each loan
// through the full lists of compoundings and frequencies and both day counts, so an entry added to
// either list is covered without further work.
TEST(BuildSchedule, InvariantsOverEveryCompoundingAndFrequency) {
  struct LoanCase {
    const char* name;
    Loan loan;
    std::initializer_list<std::pair<int, double>> amounts;
  };
  const LoanCase loans[] = {
      {"worked example: 100,000 at 10.125 %, 25 years", {}, {}},
      {"250,000 at 6.5 %, 30 years, with additional payments", {250000, 6.5, 30}, {{2, 3000}, {5, 20000}}},
      {"personal loan: 5,000 at 18 %, 30 months", {5000, 18, 2.5}, {}},
      {"10,000,000 at 10.125 %, 25 years", {10000000, 10.125, 25}, {}},
      {"tiny principal: 1 at 7 %, 5 years", {1, 7, 5}, {}},
  };
  for (const auto& loanCase : loans) {
    const ExtraPayments extras = ExtrasOf(loanCase.amounts);
    for (const CompoundingChoice& compounding : kCompoundingChoices) {
      for (const FrequencyChoice& frequency : kFrequencyChoices) {
        for (float days : {365.0f, 360.0f}) {
          Loan loan = loanCase.loan;
          loan.compounding = compounding.value;
          loan.frequency = frequency.value;
          loan.daysInYear = days;
          SCOPED_TRACE(std::string(loanCase.name) + " /" + std::string(compounding.item) + " /" +
                       std::string(frequency.item) + " / " + std::to_string(static_cast<int>(days)));
          ScheduleInput input = InputOf(loan, TableView::AllPayments);
          input.extraPayments = &extras;
          Schedule all;
          Calculate(all, input);
          // Only the view changes between the two runs, so any difference between the tables comes
          // from the yearly summary.
          input.view = TableView::Annual;
          Schedule annual;
          Calculate(annual, input);

          const int last = all.result.LastPayment;
          const int perYear = input.terms.PaymentsPerYear;
          const Money principal = input.principal;
          // These bounds are asserted because the loops below index the rows from 1 to the last
          // payment.
          ASSERT_GE(last, 1);
          ASSERT_LE(last, input.terms.PaymentLimit);
          // Each balance is the previous one less the principal part, to the rounding of one cell.
          Money before = principal;
          for (int k = 1; k <= last; ++k) {
            const Money drift = before - all.At(k, kPrincipal) - all.At(k, kBalance);
            // Balance and principal part are each rounded to four decimals on their own, so they
            // may disagree by one unit, 0.0001. The comparison restarts from the written balance
            // at each row, so the differences cannot pile up.
            ASSERT_LE(std::llabs(drift.Units()), 1) << "payment " << k;
            before = all.At(k, kBalance);
          }
          const Money finalBalance = all.At(last, kBalance);
          // There are two permitted endings: a balance of exactly zero with the whole principal
          // repaid, or at least 2 still owed after the full number of payments. Anything between
          // them fails.
          if (finalBalance == Money{}) {
            EXPECT_EQ(Exact(all.At(last, kCumulativePrincipal)), Exact(principal));
            EXPECT_EQ(Exact(all.At(last, kCumulativeInterest)),
                      Exact(all.At(last - 1, kCumulativeInterest) + all.At(last, kInterest)));
          } else {
            EXPECT_GE(finalBalance, Money::FromWhole(2));
            EXPECT_EQ(last, input.terms.PaymentLimit);
          }

          // The annual table agrees with the payments it summarises.
          EXPECT_EQ(annual.result.YearsToFinal, all.result.YearsToFinal);
          EXPECT_EQ(Exact(annual.result.TotalPaid), Exact(all.result.TotalPaid));
          Money interest, principalPaid;
          for (int k = 1; k <= last; ++k) {
            interest += all.At(k, kInterest);
            principalPaid += all.At(k, kPrincipal);
          }
          Money yearlyInterest, yearlyPrincipal;
          for (int year = 1; year <= annual.result.PaymentCount; ++year) {
            // The cap matters for a partial last year: at 30 monthly payments, year 3 would end at
            // payment 36 but is compared with payment 30.
            const int lastOfYear = std::min(year * perYear, last);
            for (std::size_t col : {kBalance, kCumulativeInterest, kCumulativePrincipal}) {
              ASSERT_EQ(Exact(annual.At(year, col)), Exact(all.At(lastOfYear, col)))
                  << "year " << year << " column " << col;
            }
            yearlyInterest += annual.At(year, kInterest);
            yearlyPrincipal += annual.At(year, kPrincipal);
          }
          // Summing the yearly rows must give the sum of all payments exactly, which fails if a
          // payment is left out or counted in two years.
          EXPECT_EQ(Exact(yearlyInterest), Exact(interest));
          EXPECT_EQ(Exact(yearlyPrincipal), Exact(principalPaid));
        }
      }
    }
  }
}

TEST(BuildSchedule, PublishedMonthlyPayments) {
  struct Case {
    const char* source;
    Loan loan;
    const char* payment;
  };
  const Case cases[] = {
      {"Canadian mortgage payment tables: 100,000 at 5 % compounded semi-annually, 25 years",
       {100000, 5, 25, Compounding::Semiannual},
       "581.60"},
      {"Canadian mortgage payment tables: 200,000 at 7.5 % compounded semi-annually, 15 years",
       {200000, 7.5, 15, Compounding::Semiannual},
       "1,841.03"},
      {"standard US amortization tables: 100,000 at 4 %, 30 years", {100000, 4, 30}, "477.42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Schedule s = Build(c.loan, TableView::AllPayments);
    // The payment is compared as text, rounded to cents like the expected figures, though the
    // schedule itself runs on the unrounded one.
    EXPECT_EQ(FormatNumber(TermsOf(c.loan).Payment, "###,,###.00"), c.payment);
    // A level payment retires the loan at the end of its term.
    EXPECT_EQ(s.result.LastPayment, static_cast<int>(c.loan.termYears * 12));
    EXPECT_EQ(Exact(s.At(s.result.LastPayment, kBalance)), "0.0000");
  }
}

TEST(BuildSchedule, NeverWritesPastTheTable) {
  // An interest-only payment never retires the loan; a limit beyond the table must fail, not overrun.
  ScheduleInput input = InputOf({}, TableView::AllPayments);
  // The payment is set to exactly one period's interest on the 100,000, so the principal part is
  // zero and the balance never falls.
  input.terms.Payment = input.terms.AppliedRate * 100000;
  // Rows count from 0 and payments from 1, so the last payment that fits is kRows - 1 = 2100. A
  // limit of kRows asks for one more.
  input.terms.PaymentLimit = static_cast<std::int16_t>(PaymentRows::kRows);
  Schedule s;
  try {
    Calculate(s, input);
    // Reached only if no exception was thrown, so a run that ends normally counts as a failure.
    ADD_FAILURE() << "no error";
  } catch (const EngineError& e) {
    EXPECT_EQ(e.kind(), EngineErrorKind::Arithmetic);
    EXPECT_STREQ(e.what(), "Wrong entry, try again");
  }
  // The last row that fits has been written, which shows that the error comes at the table's edge
  // and not earlier.
  EXPECT_EQ(Exact(s.At(PaymentRows::kRows - 1, kNumber)), "2100.0000");
}

}  // namespace
}  // namespace hallbrook
