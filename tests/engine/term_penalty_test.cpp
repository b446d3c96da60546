/*
 * Checks the penalty for breaking a mortgage term early, first from bare figures and then from a
 * whole loan. PenaltyOf is driven directly with a balance, two rates and the payments left.
 * BreakTheTerm gets a loan and a payment number, must find the balance, contract rate and payments
 * left itself, and answers with either PenaltyFigures or a Refusal. TermLoan builds the loan that
 * the BreakTheTerm tests start from and alter, so a change to its figures upsets their expected
 * values.
 */
#include "engine/term_penalty.h"

#include <gtest/gtest.h>

#include <ostream>
#include <variant>

#include "amounts.h"
#include "engine/number_format.h"
#include "engine/tables.h"
#include "refusal_printer.h"

namespace hallbrook {
namespace {

using test::Amount;

// Inputs first, then what must come back. Rates are in percent (4.00 is 4 %), and paymentsLeft
// counts payments of the loan's own frequency, not months. Both amounts are expected in every row,
// even where only one of them applies.
struct PenaltyCase {
  const char* name;
  double balance;
  double contractRate;
  double comparisonRate;
  int paymentsLeft;
  std::int16_t paymentsPerYear;
  // The kind alone separates the first two rows: a variable rate is charged three months'
  // interest, 5,000.00, although the differential of 10,833.33 is larger.
  TermRateKind kind;
  double threeMonths;
  double differential;
  PenaltyMethod applies;
};

TEST(TermPenalty, BothMethodsAndTheOneThatApplies) {
  const PenaltyCase cases[] = {
      // Published example (paradigmquest.com, "How Are Prepayment Penalties Calculated?"): $500,000
      // at 4.00 % with 26 months left and 3.00 % for the remaining term: three months' interest
      // 500,000 × 0.04 ÷ 4 = $5,000; the differential 500,000 × 0.01 × 26 ÷ 12 = $10,833.33.
      {"published example, fixed", 500000, 4.00, 3.00, 26, 12, TermRateKind::Fixed, 5000.00, 10833.33,
       PenaltyMethod::InterestRateDifferential},
      {"published example, variable", 500000, 4.00, 3.00, 26, 12, TermRateKind::Variable, 5000.00, 10833.33,
       PenaltyMethod::ThreeMonthsInterest},
      // 359,000 × 0.0525 ÷ 4 = 4,711.875: half a cent rounds up.
      {"half a cent", 359000, 5.25, 5.25, 12, 12, TermRateKind::Fixed, 4711.88, 0,
       PenaltyMethod::ThreeMonthsInterest},
      // 200,000 × 0.045 ÷ 4 = 2,250; a comparison rate above the contract rate gives no differential.
      {"comparison rate higher", 200000, 4.50, 5.00, 30, 12, TermRateKind::Fixed, 2250.00, 0,
       PenaltyMethod::ThreeMonthsInterest},
      // 130 weekly payments left are 130 × 12 ÷ 52 = 30 months: 200,000 × 0.015 × 30 ÷ 12 = 7,500;
      // three months' interest 200,000 × 0.06 ÷ 4 = 3,000.
      {"weekly payments left", 200000, 6.00, 4.50, 130, 52, TermRateKind::Fixed, 3000.00, 7500.00,
       PenaltyMethod::InterestRateDifferential},
      // 100,000 × 0.06 ÷ 4 = 1,500 = 100,000 × 0.02 × 9 ÷ 12: a tie is three months' interest.
      {"a tie", 100000, 6.00, 4.00, 9, 12, TermRateKind::Fixed, 1500.00, 1500.00,
       PenaltyMethod::ThreeMonthsInterest},
  };
  for (const PenaltyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PenaltyFigures figures =
        PenaltyOf(Amount(c.balance), Amount(c.contractRate), Amount(c.comparisonRate), c.paymentsLeft,
                  c.paymentsPerYear, c.kind);
    // The comparisons are exact, so the expected amounts are written as rounded to the cent:
    // 10,833.33 and not 10,833.3333.
    EXPECT_EQ(figures.ThreeMonthsInterest, Amount(c.threeMonths));
    EXPECT_EQ(figures.InterestRateDifferential, Amount(c.differential));
    EXPECT_EQ(figures.Applies, c.applies);
    // The penalty has to repeat the figure of the method that applies, so a right choice with the
    // wrong amount still fails. For the weekly row that is 7,500.00.
    EXPECT_EQ(figures.Penalty,
              Amount(c.applies == PenaltyMethod::ThreeMonthsInterest ? c.threeMonths : c.differential));
  }
}

// 100,000 at 10.125 % over 25 years with a term of 5 years.
LoanEntries TermLoan(PaymentFrequency frequency) {
  LoanEntries loan;
  loan.principal = Amount(100000);
  loan.ratePercent = Amount(10.125);
  loan.termYears = Money::FromWhole(25);
  loan.frequency = frequency;
  // This is the term being broken, apart from the 25 years of repayment above. Five years are 60
  // monthly or 260 weekly payments, which leaves 36 after monthly payment 24 and 160 after weekly
  // payment 100.
  loan.renewals.TermYears = 5;
  return loan;
}

TEST(TermPenalty, BreakingTheTermOfALoanReadsTheBalanceOfThePayment) {
  struct LoanCase {
    const char* name;
    PaymentFrequency frequency;
    int payment;
    double balance;  // the table's row of the payment, to the cent
    int paymentsLeft;
    // A double, since weekly payments seldom make whole months: 160 × 12 ÷ 52 is about 36.92.
    double monthsLeft;
    double threeMonths;
    double differential;
  };
  const LoanCase cases[] = {
      // Row 24 owes 98,046.4117: 98,046.41 × 0.10125 ÷ 4 = 2,481.80; against 8 %,
      // 98,046.41 × 0.02125 × 36 ÷ 12 = 6,250.46.
      {"monthly, after payment 24", PaymentFrequency::Monthly, 24, 98046.41, 36, 36, 2481.80, 6250.46},
      // Row 100 owes 96,050.8338; 160 payments left are 160 × 12 ÷ 52 = 36.92 months:
      // 96,050.83 × 0.02125 × 160 ÷ 52 = 6,280.25, and 96,050.83 × 0.10125 ÷ 4 = 2,431.29.
      {"weekly accelerated, after payment 100", PaymentFrequency::WeeklyAccelerated, 100, 96050.83, 160,
       160.0 * 12 / 52, 2431.29, 6280.25},
  };
  for (const LoanCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The annual view's rows are years: the balance is still that of the payment.
    const auto outcome = BreakTheTerm(TermLoan(c.frequency), {}, {c.payment, Amount(8), TermRateKind::Fixed});
    // The message is evaluated only when the assertion fails, so std::get<Refusal> does not throw
    // for an outcome that holds figures. ASSERT rather than EXPECT leaves the test before the next
    // line would read figures that are not there.
    ASSERT_TRUE(std::holds_alternative<PenaltyFigures>(outcome)) << std::get<Refusal>(outcome).message;
    const PenaltyFigures& figures = std::get<PenaltyFigures>(outcome);
    EXPECT_EQ(figures.PaymentNumber, c.payment);
    EXPECT_EQ(figures.Balance, Amount(c.balance));
    EXPECT_EQ(figures.ContractRatePercent, Amount(10.125));
    EXPECT_EQ(figures.PaymentsLeft, c.paymentsLeft);
    EXPECT_DOUBLE_EQ(figures.MonthsLeft, c.monthsLeft);
    EXPECT_EQ(figures.ThreeMonthsInterest, Amount(c.threeMonths));
    EXPECT_EQ(figures.InterestRateDifferential, Amount(c.differential));
    EXPECT_EQ(figures.Applies, PenaltyMethod::InterestRateDifferential);
  }
}

TEST(TermPenalty, TheContractRateIsTheOneInForceAtThePayment) {
  LoanEntries loan = TermLoan(PaymentFrequency::Monthly);
  // The change takes hold with year 3. At twelve payments a year, payment 24 is the last of year 2
  // and still at 10.125 %, and payment 25 is the first at 7.5 %, so the two calls below stand on
  // either side of the change.
  loan.renewals.RateChanges.push_back({3, Amount(7.5)});
  const auto before = BreakTheTerm(loan, {}, {24, Amount(8), TermRateKind::Fixed});
  EXPECT_EQ(std::get<PenaltyFigures>(before).ContractRatePercent, Amount(10.125));
  const PenaltyFigures after =
      std::get<PenaltyFigures>(BreakTheTerm(loan, {}, {25, Amount(8), TermRateKind::Fixed}));
  EXPECT_EQ(after.ContractRatePercent, Amount(7.5));
  EXPECT_EQ(after.InterestRateDifferential, Money()) << "8 % is not lower than 7.5 %";
  EXPECT_EQ(after.Applies, PenaltyMethod::ThreeMonthsInterest);
}

TEST(TermPenalty, RefusalsNameTheField) {
  LoanEntries noTerm = TermLoan(PaymentFrequency::Monthly);
  noTerm.renewals.TermYears = 0;
  // 9,000 of 10,000 paid with the first payment of 91.75 leaves 992.62, which payments 2 to 13 repay.
  LoanEntries paidOff = TermLoan(PaymentFrequency::Monthly);
  paidOff.principal = Amount(10000);
  paidOff.extraPayments.at(1, kExtraAmountColumn) = Amount(9000);
  const LoanEntries loan = TermLoan(PaymentFrequency::Monthly);
  struct RefusalCase {
    const char* name;
    LoanEntries loan;
    BreakTermEntries entries;
    Refusal refusal;
  };
  // Payment 60 is refused because it ends the term of 5 × 12 payments and leaves nothing to break,
  // hence the upper limit of 59. Payment 30 is inside that range, so its row gets as far as the
  // paid-off refusal. The rate of 0 is tried with a variable term, which shows that the comparison
  // rate is checked even where the differential would not be charged.
  const RefusalCase cases[] = {
      {"no term",
       noTerm,
       {24, Amount(8), TermRateKind::Fixed},
       {Field::RenewalTerm, "Breaking the term needs a term."}},
      {"payment 0",
       loan,
       {0, Amount(8), TermRateKind::Fixed},
       {Field::PaymentNumber, "The payment number must be from 1 to 59."}},
      {"the term's last payment",
       loan,
       {60, Amount(8), TermRateKind::Fixed},
       {Field::PaymentNumber, "The payment number must be from 1 to 59."}},
      {"after the loan is paid off",
       paidOff,
       {30, Amount(8), TermRateKind::Fixed},
       {Field::PaymentNumber, "The loan is paid off by payment 13."}},
      {"a comparison rate of 0",
       loan,
       {24, Money(), TermRateKind::Variable},
       {Field::ComparisonRate, "The comparison rate must be above 0 and at most 100."}},
      {"a comparison rate above 100",
       loan,
       {24, Amount(100.001), TermRateKind::Fixed},
       {Field::ComparisonRate, "The comparison rate must be above 0 and at most 100."}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = BreakTheTerm(c.loan, {}, c.entries);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome), c.refusal);
  }
}

}  // namespace
}  // namespace hallbrook
