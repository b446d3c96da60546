/*
 * Checks Solve, which works a loan backwards: given a payment it finds the principal or rate,
 * given a year it finds the yearly lump sum or raise that pays the loan off by then. The checks
 * put the loan returned in the answer back through CalculateTable, then move the answer by one
 * step and expect the goal to be missed, so an answer must both work and lie right at the edge.
 * LoanOf and SettingsOf build the inputs, Answered unwraps the outcome, and ShownPaymentOf and
 * PaysOffBy judge it from the forward calculation. The last test covers questions that end in a
 * Refusal instead.
 */
#include "engine/solve.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

#include "amounts.h"
#include "engine/number_format.h"
#include "engine/result_texts.h"
#include "engine/tables.h"
#include "refusal_printer.h"

namespace hallbrook {
namespace {

using namespace column;

using test::Amount;

// The loans every question is asked of: one a payment frequency the schedule treats differently.
struct LoanCase {
  const char* name;
  Compounding compounding;
  PaymentFrequency frequency;
};
constexpr LoanCase kLoans[] = {
    {"monthly, compounded monthly", Compounding::Monthly, PaymentFrequency::Monthly},
    {"biweekly accelerated, compounded semi-annually", Compounding::Semiannual,
     PaymentFrequency::BiweeklyAccelerated},
    {"weekly, compounded semi-annually", Compounding::Semiannual, PaymentFrequency::OneWeek},
};

// 180,000 at 6.5 % over 25 years.
LoanEntries LoanOf(const LoanCase& c) {
  LoanEntries loan;
  loan.principal = Amount(180000);
  loan.ratePercent = Amount(6.5);
  loan.termYears = Money::FromWhole(25);
  loan.compounding = c.compounding;
  loan.frequency = c.frequency;
  return loan;
}

// The first payment falls on the 31st, a day that February and four other months do not have. The
// date is set even when showDates is false, so the two settings cases differ only in view and in
// whether dates are shown.
TableSettings SettingsOf(TableView view, bool showDates) {
  TableSettings settings;
  settings.view = view;
  settings.showDates = showDates;
  settings.firstPaymentDate = std::chrono::sys_days{std::chrono::year{2026} / 1 / 31};
  return settings;
}

// The annual table without dates, and every payment with its date.
struct SettingsCase {
  const char* name;
  TableSettings settings;
};
const SettingsCase kSettings[] = {
    {"annual, no dates", SettingsOf(TableView::Annual, false)},
    {"all payments with dates", SettingsOf(TableView::AllPayments, true)},
};

// The schedule read as a person reads the table of every payment: the year of the last payment, and
// whether nothing is owing after it.
struct PayOff {
  int lastYear = 0;
  bool cleared = false;
};
PayOff PayOffOf(const LoanEntries& loan, const TableSettings& settings) {
  TableSettings perPayment = settings;
  // The balance is looked up below by payment number, so the table needs a row for each payment
  // whatever view the caller is testing. The change is made on a copy and the caller's settings
  // stay as they were.
  perPayment.view = TableView::AllPayments;
  const auto result = CalculateTable(TableEntriesOf(loan, perPayment));
  const int last = result->Schedule.LastPayment;
  const int perYear = result->Terms.PaymentsPerYear;
  // The division rounds up, so a year that is only partly used still counts. With 12 payments a
  // year, payment 240 gives 251 / 12 = 20 and payment 241 gives 252 / 12 = 21.
  return {(last + perYear - 1) / perYear, result->Rows.at(last, kBalance) == Money()};
}
// Both conditions are needed: a schedule can end within the year with a balance still owing, and
// that is not a payoff. Finishing earlier than the year counts as success.
bool PaysOffBy(const LoanEntries& loan, const TableSettings& settings, int year) {
  const PayOff payOff = PayOffOf(loan, settings);
  return payOff.cleared && payOff.lastYear <= year;
}

// Gives the payment as it reads after formatting to two decimals, not the unrounded one. Solve's
// payment target is met or missed on this shown figure, so comparisons with the target must use it
// too.
Money ShownPaymentOf(const LoanEntries& loan, const TableSettings& settings) {
  return ShownAmount(CalculateTable(TableEntriesOf(loan, settings))->Terms.Payment, "###,,###.00");
}

// A refusal is reported with its message first, because std::get then throws
// std::bad_variant_access and ends the test without saying why. ADD_FAILURE is used since the
// fatal assertions of GoogleTest work only in functions returning void.
SolveAnswer Answered(const SolveOutcome& outcome) {
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) ADD_FAILURE() << "refused: " << refusal->message;
  return std::get<SolveAnswer>(outcome);
}

// An answer is the last step within the target when its own shown payment is at most 1,100 and the
// next step's is above it. Both halves matter: the first alone would accept any answer that is too
// small.
TEST(Solve, PrincipalAndRateForAPaymentAreTheLastStepsWithin) {
  const Money target = Amount(1100);
  for (const LoanCase& loanCase : kLoans) {
    for (const SettingsCase& settingsCase : kSettings) {
      SCOPED_TRACE(std::string(loanCase.name) + ", " + settingsCase.name);
      const LoanEntries loan = LoanOf(loanCase);
      const TableSettings& settings = settingsCase.settings;

      const SolveAnswer principal = Answered(Solve(loan, settings, {SolveFor::Principal, target, 0}));
      EXPECT_EQ(principal.loan.principal, principal.value);
      // One whole is 10,000 units, so a cent is 100 units and the 0.001 percent step of the rate
      // below is 10 units.
      EXPECT_EQ(principal.value.Units() % 100, 0) << "to the cent";
      EXPECT_LE(ShownPaymentOf(principal.loan, settings), target);
      LoanEntries oneCentMore = principal.loan;
      oneCentMore.principal += Money::FromUnits(100);
      EXPECT_GT(ShownPaymentOf(oneCentMore, settings), target);
      // The answer carries its own calculated result, which must agree with a fresh calculation of
      // the answered loan. A result left over from another trial step would show here.
      EXPECT_EQ(ShownAmount(principal.result->Terms.Payment, "###,,###.00"),
                ShownPaymentOf(principal.loan, settings));

      const SolveAnswer rate = Answered(Solve(loan, settings, {SolveFor::Rate, target, 0}));
      EXPECT_EQ(rate.loan.ratePercent, rate.value);
      EXPECT_EQ(rate.value.Units() % 10, 0) << "to 0.001 percent";
      EXPECT_LE(ShownPaymentOf(rate.loan, settings), target);
      LoanEntries slightlyHigher = rate.loan;
      slightlyHigher.ratePercent += Money::FromUnits(10);
      EXPECT_GT(ShownPaymentOf(slightlyHigher, settings), target);
    }
  }
}

// The mirror image of the previous test: the answer must pay off by the year, and the same amount
// less one step (a cent, or 0.01 percent) must not.
TEST(Solve, LumpSumAndRaiseAreTheFirstStepsThatPayOffByTheYear) {
  for (const LoanCase& loanCase : kLoans) {
    for (const SettingsCase& settingsCase : kSettings) {
      for (const int year : {2, 10, 20}) {
        SCOPED_TRACE(std::string(loanCase.name) + ", " + settingsCase.name + ", year " +
                     std::to_string(year));
        const LoanEntries loan = LoanOf(loanCase);
        const TableSettings& settings = settingsCase.settings;

        const SolveAnswer lump = Answered(Solve(loan, settings, {SolveFor::LumpSum, {}, year}));
        EXPECT_EQ(lump.value.Units() % 100, 0) << "to the cent";
        // The lump sum belongs in the years up to the target year only. For year 10, rows 1 to 10
        // hold the answer and rows 11 to 25 must stay at zero.
        for (int y = 1; y <= 25; ++y) {
          EXPECT_EQ(lump.loan.extraPayments.at(y, kExtraAmountColumn), y <= year ? lump.value : Money()) << y;
        }
        EXPECT_TRUE(PaysOffBy(lump.loan, settings, year));
        LoanEntries oneCentLess = lump.loan;
        // The cent comes off in each year that holds the answer, because the answer is one amount
        // shared by all of them.
        for (int y = 1; y <= year; ++y)
          oneCentLess.extraPayments.at(y, kExtraAmountColumn) -= Money::FromUnits(100);
        EXPECT_FALSE(PaysOffBy(oneCentLess, settings, year));
        EXPECT_TRUE(PaymentsListed(*lump.result));

        // Year 2 would take a raise of far more than 100 percent (a refusal below).
        if (year == 2) continue;
        const SolveAnswer raised = Answered(Solve(loan, settings, {SolveFor::Raise, {}, year}));
        // Unlike the lump sum, the raise is entered for the whole amortization whatever the target
        // year: 25 years less the first gives 24 entries. The assertion is fatal because an empty
        // list would let the loop below pass without checking anything.
        ASSERT_EQ(raised.loan.renewals.Increases.size(), 24u) << "years 2 to 25";
        for (const PaymentIncrease& increase : raised.loan.renewals.Increases)
          EXPECT_EQ(increase.Percent, raised.value);
        EXPECT_TRUE(PaysOffBy(raised.loan, settings, year));
        LoanEntries lessRaised = raised.loan;
        for (PaymentIncrease& increase : lessRaised.renewals.Increases)
          increase.Percent -= Money::FromUnits(100);
        EXPECT_FALSE(PaysOffBy(lessRaised, settings, year));
      }
    }
  }
}

// Worked example: 100,000 at 10.125 % over 25 years, compounded monthly, pays 917.528533 a month
// (shown 917.53). A payment shown as 917.53 is below 917.535, so the principal is at most
// 917.535 ÷ 0.00917528533 = 100,000.704: 100,000.70 pays 917.534956 (shown 917.53), 100,000.71 pays
// 917.535048 (shown 917.54).
TEST(Solve, PrincipalOfTheWorkedExample) {
  LoanEntries loan;
  loan.principal = Amount(50000);
  loan.ratePercent = Amount(10.125);
  loan.termYears = Money::FromWhole(25);
  // The 50,000 entered above is only a starting entry: the answer of 100,000.70 has to follow from
  // the rate, the term and the payment.
  const SolveAnswer answer = Answered(Solve(loan, {}, {SolveFor::Principal, Amount(917.53), 0}));
  EXPECT_EQ(answer.value, Amount(100000.70));
}

// The additional payments are skipped when not smaller than the balance less the previous principal
// part, so a larger amount may pay off later: every amount below the answer is tried here.
// 1,000 at 12 % over 3 years, monthly, by year 2.
TEST(Solve, NoSmallerLumpSumPaysOff) {
  LoanEntries loan;
  loan.principal = Amount(1000);
  loan.ratePercent = Amount(12);
  loan.termYears = Money::FromWhole(3);
  const TableSettings settings = SettingsOf(TableView::None, false);
  const SolveAnswer answer = Answered(Solve(loan, settings, {SolveFor::LumpSum, {}, 2}));
  EXPECT_EQ(answer.value, Amount(157.55));
  // Testing one step below is not enough here, so the loop tries 0.00 to 157.54, which is 15,755
  // schedules. Each trial starts from a fresh copy of the loan with the amount in years 1 and 2.
  for (std::int64_t cents = 0; cents < answer.value.Units() / 100; ++cents) {
    LoanEntries smaller = loan;
    for (int y = 1; y <= 2; ++y)
      smaller.extraPayments.at(y, kExtraAmountColumn) = Money::FromUnits(cents * 100);
    // Fatal, so the first amount that pays off ends the test instead of adding a failure for each
    // later one.
    ASSERT_FALSE(PaidOffBy(*CalculateTable(TableEntriesOf(smaller, settings)), 2)) << cents << " cents";
  }
}

// The 25-year monthly loan ends by year 25 without help, so the answer is zero. This must come
// back as a SolveAnswer, not as a Refusal, and its loan must still pay off.
TEST(Solve, NothingIsNeededWhenTheLoanAlreadyPaysOffByTheYear) {
  const LoanEntries loan = LoanOf(kLoans[0]);
  for (const SolveFor kind : {SolveFor::LumpSum, SolveFor::Raise}) {
    const SolveAnswer answer = Answered(Solve(loan, {}, {kind, {}, 25}));
    EXPECT_EQ(answer.value, Money());
    EXPECT_TRUE(PaysOffBy(answer.loan, {}, 25));
  }
}

TEST(Solve, NoAnswerIsOneSentenceNamingTheField) {
  LoanEntries tooLong = LoanOf(kLoans[0]);
  tooLong.termYears = Money::FromWhole(41);
  LoanEntries large = LoanOf(kLoans[0]);
  large.principal = Amount(500000);
  // One question that has no answer, with the exact refusal expected. A problem with the question
  // itself is reported on Field::Target, while a loan entry that is out of range is reported on
  // its own field, as the 41-year term is.
  struct NoAnswer {
    const char* name;
    LoanEntries loan;
    SolveQuestion question;
    Refusal refusal;
  };
  const LoanEntries loan = LoanOf(kLoans[0]);
  const NoAnswer cases[] = {
      {"a payment of 0",
       loan,
       {SolveFor::Principal, Money(), 0},
       {Field::Target, "The payment must be above 0."}},
      {"a payment beyond the largest principal's",
       loan,
       {SolveFor::Principal, Amount(1e12), 0},
       {Field::Target, "The payment carries more than the largest principal."}},
      // 180,000 over 300 months needs 600 a month at a rate of nothing.
      {"a payment that repays nothing at the lowest rate",
       loan,
       {SolveFor::Rate, Amount(590), 0},
       {Field::Target,
        "The payment does not repay the principal over the amortization even at 0.001 percent."}},
      // At 100 % compounded monthly the interest alone is about 180,000 × (1/12) = 15,000 a month.
      {"a payment above the payment at 100 percent",
       loan,
       {SolveFor::Rate, Amount(20000), 0},
       {Field::Target, "The payment is above the loan's payment at 100 percent."}},
      {"year 0",
       loan,
       {SolveFor::LumpSum, {}, 0},
       {Field::Target, "The year must be a whole number from 1 to 25."}},
      {"a year beyond the amortization",
       loan,
       {SolveFor::Raise, {}, 26},
       {Field::Target, "The year must be a whole number from 1 to 25."}},
      // 500,000 in one year needs some 470,000 in year 1 alone.
      {"an amount the Additional Payments do not take",
       large,
       {SolveFor::LumpSum, {}, 1},
       {Field::Target, "No additional payment a year of at most 99,999.99 pays the loan off by year 1."}},
      {"an increase that cannot start before the year",
       loan,
       {SolveFor::Raise, {}, 1},
       {Field::Target, "No payment increase a year of at most 100 percent pays the loan off by year 1."}},
      // Year 1 at the payment of 180,000 over 25 years, then one year to repay almost all of it.
      {"an increase beyond 100 percent",
       loan,
       {SolveFor::Raise, {}, 2},
       {Field::Target, "No payment increase a year of at most 100 percent pays the loan off by year 2."}},
      {"a term above 40 years",
       tooLong,
       {SolveFor::Principal, Amount(1000), 0},
       {Field::Term, "Wrong entry, 40 Years limit."}},
  };
  for (const NoAnswer& c : cases) {
    SCOPED_TRACE(c.name);
    const SolveOutcome outcome = Solve(c.loan, {}, c.question);
    // Must be fatal, since std::get on the next line throws when Solve returned an answer.
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome), c.refusal);
  }
}

}  // namespace
}  // namespace hallbrook
