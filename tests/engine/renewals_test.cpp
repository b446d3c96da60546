/*
 * Checks what happens to a loan when its rate changes, its payment is raised or its term ends
 * before the amortization does. Most tests describe a loan as a Plan, pass it through Calc to
 * CalculateTable and compare the resulting rows, term figures and list of changes with closed
 * formulas or with a second calculation of a similar plan. Money amounts are mostly compared in
 * whole cents, while two runs of the calculator must agree exactly. The last two tests need no
 * calculation: they cover reading and refusing typed entries, and the texts that present a term
 * and its changes.
 */
#include "engine/renewals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/result_texts.h"
#include "engine/table_result.h"
#include "refusal_printer.h"
#include "schedule_fixture.h"

namespace hallbrook {

namespace {

using namespace column;
using namespace test;

// Level-payment loans from the textbook formulas, in long double: an independent check of the
// figures. The calculator holds the annual rate fraction and the growth factor per compounding
// period as 32-bit values: that moves the balance of 250,000 at 5 % after 60 payments by 0.20, so the
// formulas take the rate as it holds it, and `exact` turns that off.
long double RatePerPayment(double ratePercent, int compoundPerYear, long double paymentsPerYear,
                           bool exact = false) {
  // The casts fall where the calculator rounds: first the rate fraction, then the finished growth
  // factor. Rounding only once, or in another place, would shift the balances by more than the
  // cent the tests allow.
  const long double growth =
      exact ? 1.0L + ratePercent / 100.0L / compoundPerYear
            : static_cast<float>(1.0 + static_cast<float>(ratePercent / 100) / compoundPerYear);
  // Converts growth per compounding period to growth per payment. Semi-annual compounding at 13 %
  // with monthly payments gives 1.065^(2/12) - 1, about 0.010551. paymentsPerYear is a long double
  // so that 2 / 12 is not cut to 0 by integer division, and so that it can take 365 / 14.
  return std::pow(growth, compoundPerYear / paymentsPerYear) - 1.0L;
}
// The rate factor charged on the balance is shown and applied to eight decimals; the payment is
// worked out from the unrounded rate.
long double Charged(long double rate) { return std::round(rate * 1e8L) / 1e8L; }
// The annuity formula: the payment that brings the balance to zero after the given number of
// payments. The rate must not be zero, since that would divide zero by zero.
long double LevelPayment(long double balance, long double rate, long double payments) {
  return balance * rate / (1.0L - std::pow(1.0L + rate, -payments));
}
// Grows the balance over the payments made and takes off those payments with their own growth. For
// one payment this is balance * (1 + rate) - payment. Here too the rate must not be zero.
long double BalanceAfter(long double balance, long double rate, long double payment, int payments) {
  const long double growth = std::pow(1.0L + rate, payments);
  return balance * growth - payment * (growth - 1.0L) / rate;
}

// The defaults describe a loan of 300 monthly payments with no renewals, so a test sets only what
// it is about.
struct Plan {
  double principal = 250000;
  double ratePercent = 5;
  double termYears = 25;
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  Renewals renewals;
  // Additional payments, as pairs of year and amount.
  std::vector<std::pair<int, double>> extras;
};

// Turns a Plan into the entries CalculateTable takes, with a 365-day year. The extra-payment table
// is addressed by the year itself as the row, with the amount in column 2, so an extra for year 6
// goes to row 6.
std::shared_ptr<const TableResult> Calc(const Plan& plan, TableView view = TableView::AllPayments) {
  TableEntries entries;
  entries.loan.principal = Money::FromDouble(plan.principal);
  entries.loan.ratePercent = Money::FromDouble(plan.ratePercent);
  entries.loan.termYears = Money::FromDouble(plan.termYears);
  entries.loan.compounding = plan.compounding;
  entries.loan.frequency = plan.frequency;
  entries.settings.dayCount = DerivedDayCount(365);
  entries.settings.view = view;
  NumberExtraPaymentYears(entries.loan.extraPayments, 40);
  for (const auto& [year, amount] : plan.extras)
    entries.loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
  entries.loan.renewals = plan.renewals;
  return CalculateTable(entries);
}

// Whole cents, so that a failure shows both figures to the cent.
long long Cents(long double value) { return std::llround(value * 100); }
// Sends table figures through the same rounding as the formula figures, so that both sides of a
// comparison treat half cents alike.
long long Cents(Money value) { return Cents(static_cast<long double>(value.ToDouble())); }

TEST(Renewals, NoRenewalsChangeNothing) {
  // An empty plan, and a term alone, leave every row as it was.
  for (const TableView view : {TableView::AllPayments, TableView::Annual}) {
    const auto plain = Calc({}, view);
    Plan withTerm;
    withTerm.renewals.TermYears = 5;
    const auto termed = Calc(withTerm, view);
    // Without TermYears there are no term figures at all, rather than figures of zero.
    EXPECT_FALSE(plain->Schedule.Term.has_value());
    EXPECT_EQ(plain->Schedule.PaymentCount, termed->Schedule.PaymentCount);
    for (int row = 1; row <= plain->Schedule.PaymentCount; ++row) {
      for (std::size_t c = 0; c < PaymentRows::kColumns; ++c) ASSERT_EQ(plain->Rows.at(row, c), termed->Rows.at(row, c));
    }
    EXPECT_EQ(plain->Schedule.TotalPaid, termed->Schedule.TotalPaid);
    EXPECT_EQ(plain->Schedule.InterestSavings, termed->Schedule.InterestSavings);
  }
}

TEST(Renewals, TermFiguresAreThoseOfTheTermsLastPayment) {
  Plan plan;
  plan.renewals.TermYears = 5;
  for (const TableView view : {TableView::AllPayments, TableView::Annual, TableView::None}) {
    const auto result = Calc(plan, view);
    // The all-payments table is the reference: its row 60 is the last payment of a five-year term.
    // The annual view has no such row, yet its term figures must be the same, as must those of the
    // view without a table.
    const auto all = Calc(plan, TableView::AllPayments);
    ASSERT_TRUE(result->Schedule.Term.has_value());
    const TermFigures& term = *result->Schedule.Term;
    EXPECT_FALSE(term.PaidOff);
    EXPECT_EQ(term.Balance, all->Rows.at(60, kBalance));
    EXPECT_EQ(term.InterestPaid, all->Rows.at(60, kCumulativeInterest));
    EXPECT_EQ(term.PrincipalPaid, all->Rows.at(60, kCumulativePrincipal));
    // With no rate change and no increase, the payment at the end of the term is still the
    // original one.
    EXPECT_DOUBLE_EQ(term.PaymentInForce, result->Terms.Payment);
  }
  // Against the formulas: 250,000 at 5 % monthly over 25 years.
  const long double i = RatePerPayment(5, 12, 12);
  const long double payment = LevelPayment(250000, i, 300);
  // The two rates differ on purpose: the payment comes from the unrounded rate, the interest from
  // the rate rounded to eight decimals.
  const long double balance = BalanceAfter(250000, Charged(i), payment, 60);
  const auto result = Calc(plan);
  EXPECT_EQ(Cents(result->Schedule.Term->Balance), Cents(balance));
  // Interest is what was paid in less what the balance fell by, so it needs no sum over the 60
  // rows.
  EXPECT_EQ(Cents(result->Schedule.Term->InterestPaid), Cents(60 * payment - (250000 - balance)));
}

TEST(Renewals, PublishedFigureOfATermAtThirteenPercent) {
  // 60,000 at 13 % compounded semi-annually over 20 years: 688.52 a month, 55,389.85 owed after 60.
  Plan plan;
  plan.principal = 60000, plan.ratePercent = 13, plan.termYears = 20, plan.compounding = Compounding::Semiannual;
  plan.renewals.TermYears = 5;
  const auto result = Calc(plan);
  EXPECT_EQ(Cents(static_cast<long double>(result->Terms.Payment)), 68852);
  // Pinned to the fourth decimal, where the comparisons in cents would miss a small shift in
  // rounding.
  EXPECT_EQ(Exact(result->Schedule.Term->Balance), "55389.9789");
  // The formulas with the rate as the calculator holds it give its balance to the cent.
  const long double heldRate = RatePerPayment(13, 2, 12);
  EXPECT_EQ(Cents(result->Schedule.Term->Balance),
            Cents(BalanceAfter(60000, Charged(heldRate), LevelPayment(60000, heldRate, 240), 60)));
  // The published balance follows a payment rounded to the cent; the calculator keeps the payment
  // unrounded (688.5187), so it owes what that leaves more than the published 55,389.85, within the
  // cents its 32-bit rate moves.
  const long double exactRate = RatePerPayment(13, 2, 12, true);
  // With the exact rate the unrounded payment is about 688.5182, some 0.0018 below 688.52. Over 60
  // payments, with interest, that leaves about 15 cents more owing. The calculator's balance is 13
  // cents above the published one, which is within the tolerance of 2.
  const long double unroundedLeavesMore = BalanceAfter(60000, exactRate, LevelPayment(60000, exactRate, 240), 60) -
                                          BalanceAfter(60000, exactRate, 688.52L, 60);
  EXPECT_NEAR(static_cast<double>(Cents(result->Schedule.Term->Balance) - 5538985),
              static_cast<double>(Cents(unroundedLeavesMore)), 2.0);
}

// A rate change recalculates the payment over the amortization left, from the balance owed before
// the year's first payment; the rows before it are untouched.
TEST(Renewals, RateChangesRecalculateThePaymentOverWhatIsLeft) {
  struct Case {
    const char* name;
    PaymentFrequency frequency;
    std::vector<RateChange> changes;
  };
  const std::vector<Case> cases = {
      {"two points up in year 6", PaymentFrequency::Monthly, {{6, Money::FromWhole(7)}}},
      {"renewed twice", PaymentFrequency::Monthly, {{6, Money::FromWhole(7)}, {11, Money::FromDouble(4.25)}}},
      {"accelerated biweekly", PaymentFrequency::BiweeklyAccelerated, {{6, Money::FromWhole(7)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.frequency = c.frequency;
    // Calculated before the changes are put into the same plan, as the reference for the rows that
    // must stay as they were.
    const auto plain = Calc(plan);
    plan.renewals.RateChanges = c.changes;
    const auto changed = Calc(plan);
    const int perYear = changed->Terms.PaymentsPerYear;
    const bool accelerated = c.frequency == PaymentFrequency::BiweeklyAccelerated;
    // Interest on an accelerated plan runs over 365 / 14, about 26.07, two-week periods a year,
    // although its rows are counted at 26 a year. The two figures must not be swapped.
    const long double periods = accelerated ? 365.0L / 14 : perYear;

    ASSERT_EQ(changed->Schedule.Changes.size(), c.changes.size());
    // The first payment of the changed year: year 6 begins at row 61 with 12 payments a year and
    // at row 131 with 26.
    const int firstChanged = (c.changes.front().Year - 1) * perYear + 1;
    for (int row = 1; row < firstChanged; ++row) {
      ASSERT_EQ(plain->Rows.at(row, kBalance), changed->Rows.at(row, kBalance)) << row;
    }
    for (std::size_t n = 0; n < c.changes.size(); ++n) {
      const ScheduleChange& made = changed->Schedule.Changes[n];
      const int year = c.changes[n].Year;
      EXPECT_EQ(made.Year, year);
      EXPECT_TRUE(made.RateChanged);
      const int row = (year - 1) * perYear + 1;
      // The balance is taken from the calculated table, not from the formulas, so a second renewal
      // is checked on its own and carries over no difference from the first.
      const long double owed = changed->Rows.at(row - 1, kBalance).ToDouble();
      const double rate = c.changes[n].RatePercent.ToDouble();
      // Years left when the changed year begins: 20 for a change in year 6, 15 for one in year 11.
      const long double remaining = 25 - (year - 1);
      // Accelerated plans pay half the monthly payment every two weeks.
      const long double payment =
          accelerated ? LevelPayment(owed, RatePerPayment(rate, 12, 12), 12 * remaining) / 2
                      : LevelPayment(owed, RatePerPayment(rate, 12, perYear), perYear * remaining);
      EXPECT_EQ(Cents(static_cast<long double>(made.Payment)), Cents(payment));
      // Unlike the payment, the interest uses the rate rounded to eight decimals and, for
      // accelerated plans, the two-week period.
      const long double interest = owed * Charged(RatePerPayment(rate, 12, periods));
      EXPECT_EQ(Cents(changed->Rows.at(row, kInterest)), Cents(interest));
      EXPECT_EQ(Cents(changed->Rows.at(row, kPrincipal)), Cents(static_cast<long double>(made.Payment) - interest));
    }
    // The comparison with the level monthly plan stays that of the original plan.
    EXPECT_EQ(changed->Terms.BaselineTotal, plain->Terms.BaselineTotal);
    // The last payment must clear the debt exactly, with no fraction of a cent left over.
    EXPECT_EQ(changed->Rows.at(changed->Schedule.PaymentCount, kBalance), Money{});
  }
}

TEST(Renewals, SixthYearRenewalOwesWhatTheFormulasSay) {
  // Balance after year 5 at 5 %, then 20 years at 7 %: the table ends at payment 300, and the term
  // figures after year 10 follow the new payment.
  Plan plan;
  plan.renewals.TermYears = 10;
  plan.renewals.RateChanges = {{6, Money::FromWhole(7)}};
  const auto result = Calc(plan);
  const long double i5 = RatePerPayment(5, 12, 12);
  const long double i7 = RatePerPayment(7, 12, 12);
  // The first five years at the old rate. The 240 payments in the next step are the 20 years that
  // remain of the original 25.
  const long double owedAt60 = BalanceAfter(250000, Charged(i5), LevelPayment(250000, i5, 300), 60);
  const long double renewed = LevelPayment(owedAt60, i7, 240);
  EXPECT_EQ(Cents(result->Rows.at(60, kBalance)), Cents(owedAt60));
  EXPECT_EQ(Cents(static_cast<long double>(result->Schedule.Term->PaymentInForce)), Cents(renewed));
  // The term ends at payment 120, which is 60 payments after the renewal, so the second half
  // starts from the balance at row 60.
  EXPECT_EQ(Cents(result->Schedule.Term->Balance), Cents(BalanceAfter(owedAt60, Charged(i7), renewed, 60)));
  // A rate change alters the size of the payment, not the length of the amortization.
  EXPECT_EQ(result->Schedule.LastPayment, 300);
}

TEST(Renewals, PaymentIncreasesWithAChangeAndAnAdditionalPayment) {
  Plan plan;
  // An increase of 10 % in year 2 first shows in row 13, the first payment of that year.
  plan.renewals.Increases = {{2, Money::FromWhole(10)}};
  const auto raised = Calc(plan);
  const double payment = raised->Terms.Payment;
  const double interest13 = raised->Terms.AppliedRate * raised->Rows.at(12, kBalance).ToDouble();
  EXPECT_EQ(Cents(raised->Rows.at(13, kInterest)), Cents(static_cast<long double>(interest13)));
  EXPECT_EQ(Cents(raised->Rows.at(13, kPrincipal)), Cents(static_cast<long double>(payment * 1.1 - interest13)));
  // The raise lasts: the next payment is still 1.1 times the original, and the loan therefore ends
  // before payment 300.
  EXPECT_EQ(Cents(raised->Rows.at(14, kInterest) + raised->Rows.at(14, kPrincipal)),
            Cents(static_cast<long double>(payment * 1.1)));
  EXPECT_LT(raised->Schedule.LastPayment, 300);

  // In one year: the rate change first, then the increase on the new payment, then the lump sum.
  Plan both;
  both.renewals.RateChanges = {{6, Money::FromWhole(7)}};
  both.renewals.Increases = {{6, Money::FromWhole(5)}};
  both.extras = {{6, 10000}};
  const auto result = Calc(both);
  // The same plan with the rate change alone gives the recalculated payment, the base on which the
  // 5 % increase must be applied.
  Plan rateOnly = both;
  rateOnly.renewals.Increases.clear();
  rateOnly.extras.clear();
  const double renewed = Calc(rateOnly)->Schedule.Changes.front().Payment;
  // A rate change and an increase in the same year are reported as one change with both flags set.
  ASSERT_EQ(result->Schedule.Changes.size(), 1u);
  const ScheduleChange& made = result->Schedule.Changes.front();
  EXPECT_TRUE(made.RateChanged && made.PaymentRaised);
  EXPECT_DOUBLE_EQ(made.Payment, renewed * 1.05);
  const double owed = result->Rows.at(60, kBalance).ToDouble();
  const double interest = made.AppliedRate * owed;
  // The lump sum is not part of made.Payment. It is added to the principal of the year's first
  // payment, row 61, after that payment's interest has been charged on the full balance.
  EXPECT_EQ(Cents(result->Rows.at(61, kPrincipal)),
            Cents(static_cast<long double>(made.Payment - interest + 10000)));
  ASSERT_EQ(result->Schedule.Applied.size(), 1u);
  EXPECT_EQ(result->Schedule.Applied.front().year, 6);
}

TEST(Renewals, PaidOffWithinTheTerm) {
  struct Case {
    const char* name;
    Plan plan;
    int paidOffYear;
  };
  Plan lumpSum;
  lumpSum.principal = 20000;
  // About 19,154 is owed after two years. The 18,000 leaves about 1,154, which monthly payments of
  // about 116.92 clear before year 3 is over, well within the five-year term.
  lumpSum.extras = {{3, 18000}};
  lumpSum.renewals.TermYears = 5;
  Plan raisedHard;
  raisedHard.principal = 20000;
  raisedHard.termYears = 10;
  raisedHard.renewals.TermYears = 10;
  raisedHard.renewals.Increases = {{2, Money::FromWhole(100)}, {3, Money::FromWhole(100)}};
  // The boundary case: the balance reaches zero with the term's last payment, and that counts as
  // paid off.
  Plan fullTerm;
  fullTerm.termYears = 5;
  fullTerm.renewals.TermYears = 5;
  for (const Case& c : {Case{"lump sum", lumpSum, 3}, Case{"raised payment", raisedHard, 4},
                        Case{"term equal to amortization", fullTerm, 5}}) {
    SCOPED_TRACE(c.name);
    const auto result = Calc(c.plan, TableView::Annual);
    const TermFigures& term = *result->Schedule.Term;
    EXPECT_TRUE(term.PaidOff);
    EXPECT_EQ(term.PaidOffYear, c.paidOffYear);
    // The annual table has one row a year and stops at the year in which the loan is paid off.
    EXPECT_EQ(result->Schedule.PaymentCount, c.paidOffYear);
    EXPECT_EQ(term.Balance, Money{});
    EXPECT_EQ(PaidOffText(term), "Paid off in year " + std::to_string(c.paidOffYear));
  }
}

TEST(Renewals, LongestPlanWithAChangeEveryYearStaysFinite) {
  Plan plan;
  plan.principal = 900000, plan.ratePercent = 3, plan.termYears = 40, plan.frequency = PaymentFrequency::OneWeek;
  // Changes start in year 2, the earliest year an entry may name. The rate swings between 12.5 %
  // in even years and 3 % in odd ones, so the payment is recalculated up and down through a table
  // of up to 2,080 weekly payments.
  for (int year = 2; year <= 40; ++year) {
    plan.renewals.RateChanges.push_back({year, Money::FromDouble(year % 2 ? 3 : 12.5)});
    plan.renewals.Increases.push_back({year, Money::FromDouble(0.01)});
  }
  const auto result = Calc(plan);
  // Years 2 to 40 are 39 years; the rate change and the increase of a year again share one entry.
  EXPECT_EQ(result->Schedule.Changes.size(), 39u);
  for (int row = 1; row <= result->Schedule.PaymentCount; ++row) {
    ASSERT_GE(result->Rows.at(row, kBalance), Money{}) << row;
  }
}

TEST(Renewals, EntriesAreReadAndRefusedOneByOne) {
  // Existing entries for the duplicate checks. Rate changes and increases are separate lists, so
  // year 8 is refused for a second rate change but taken for an increase, and year 3 the other way
  // round.
  Renewals renewals;
  AddRateChange(renewals, {8, Money::FromWhole(6)});
  AddPaymentIncrease(renewals, {3, Money::FromWhole(2)});
  const Money years25 = Money::FromWhole(25);
  struct Case {
    const char* year;
    const char* value;
    Money amortization;
    Refusal rateRefusal;  // no field and no message: taken
    Refusal increaseRefusal;
  };
  // A default Refusal stands for acceptance, so that accepted and refused entries can be compared
  // in the same way.
  const Refusal taken;
  const Refusal badYear{Field::Year, "Year must be a whole number from 2 to 40."};
  const Refusal badRate{Field::NewRate, "Rate must be a number above 0 and at most 100."};
  const Refusal badPercent{Field::Increase, "Increase must be from 0.01 to 100 percent."};
  const auto yearRefusal = [](const char* message) { return Refusal{Field::Year, message}; };
  // A year may be named if it begins within the amortization: 18 months reach into year 2 but not
  // year 3. The range 2 to 40 comes first, so year 41 of a 40-year loan gets the range message,
  // not the amortization one. The limits for the value differ: 0.001 is a valid rate but is below
  // the smallest increase, 0.01.
  const std::vector<Case> cases = {
      {"6", "7.25", years25, taken, taken},
      {"25", "0.01", years25, taken, taken},
      {"1", "5", years25, badYear, badYear},
      {"41", "5", Money::FromWhole(40), badYear, badYear},
      {"x", "5", years25, badYear, badYear},
      {"26", "5", years25, yearRefusal("Year 26 is beyond the amortization period of 25 years."),
       yearRefusal("Year 26 is beyond the amortization period of 25 years.")},
      {"2", "5", Money::FromDouble(1.5), taken, taken},
      {"3", "5", Money::FromDouble(1.5),
       yearRefusal("Year 3 is beyond the amortization period of 18 months."),
       yearRefusal("Year 3 is beyond the amortization period of 18 months.")},
      {"8", "5", years25, yearRefusal("Year 8 already has a rate change."), taken},
      {"3", "5", years25, taken, yearRefusal("Year 3 already has a payment increase.")},
      {"6", "0", years25, badRate, badPercent},
      {"6", "100.5", years25, badRate, badPercent},
      {"6", "-5", years25, badRate, badPercent},
      {"6", "5%", years25, badRate, badPercent},
      {"6", "0.001", years25, taken, badPercent},
      // A rate is judged as it is kept, to four decimals: one that rounds to nothing is no rate.
      {"6", "0.00001", years25, badRate, badPercent},
      {"6", "0.00005", years25, badRate, badPercent},
      {"6", "0.00006", years25, taken, badPercent},
      {"6", "0.0001", years25, taken, badPercent},
      {"6", "100.00004", years25, taken, taken},
      {"6", "100.00006", years25, badRate, badPercent},
      {"2", "5", Money::FromWhole(1), yearRefusal("Year 2 is beyond the amortization period of 1 year."),
       yearRefusal("Year 2 is beyond the amortization period of 1 year.")},
      {"2", "5", Money::FromDouble(1.0 / 12),
       yearRefusal("Year 2 is beyond the amortization period of 1 month."),
       yearRefusal("Year 2 is beyond the amortization period of 1 month.")},
      {"6", "", years25, badRate, badPercent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.year) + " " + c.value);
    // Reading must leave the renewals as they are: year 6 is read over and over here, and would be
    // refused as a duplicate if a read also added the entry.
    const auto change = ReadRateChange(renewals, c.year, c.value, c.amortization);
    EXPECT_EQ(std::holds_alternative<Refusal>(change) ? std::get<Refusal>(change) : taken, c.rateRefusal);
    const auto increase = ReadPaymentIncrease(renewals, c.year, c.value, c.amortization);
    EXPECT_EQ(std::holds_alternative<Refusal>(increase) ? std::get<Refusal>(increase) : taken,
              c.increaseRefusal);
  }
  // The upper limit in the message is the amortization period, 25 years here, and a term of
  // exactly that length is taken.
  const Refusal badTerm{Field::RenewalTerm, "Term must be a whole number of years from 1 to 25."};
  for (const auto& [text, expected] :
       std::vector<std::pair<std::string, std::variant<int, Refusal>>>{{"5", 5},
                                                                       {"25", 25},
                                                                       {"1", 1},
                                                                       {"0", badTerm},
                                                                       {"26", badTerm},
                                                                       {"2.5", badTerm},
                                                                       {"", badTerm}}) {
    EXPECT_EQ(ReadTermYears(text, years25), expected) << text;
  }
  // Half a year holds no whole year, so no term would fit, and the message says that instead of
  // giving an empty range.
  EXPECT_EQ(ReadTermYears("1", Money::FromDouble(0.5)),
            (std::variant<int, Refusal>(
                Refusal{Field::RenewalTerm, "A term needs an amortization period of at least 1 year."})));
  // Entries stay in order of year.
  AddRateChange(renewals, {3, Money::FromWhole(5)});
  // Year 3 has to go in ahead of the existing year 8, and year 12 after it.
  AddRateChange(renewals, {12, Money::FromWhole(5)});
  std::vector<int> years;
  for (const RateChange& c : renewals.RateChanges) years.push_back(c.Year);
  EXPECT_EQ(years, (std::vector<int>{3, 8, 12}));
}

TEST(Renewals, TextsOfTheTermAndOfTheChanges) {
  TermFigures running{.TermYears = 5,
                      .Balance = Money::FromDouble(221450.6712),
                      .InterestPaid = Money::FromDouble(59139.76),
                      .PrincipalPaid = Money::FromDouble(28549.33),
                      .PaymentInForce = 1461.475};
  // The labels are padded to 24 characters so that the amounts line up. Amounts are rounded to
  // cents: 221,450.6712 shows as 221,450.67 and the payment of 1,461.475 as 1,461.48.
  EXPECT_EQ(TermFigureLines(running, "$"),
            (std::vector<std::string>{"Balance at end of term  $221,450.67", "Interest paid in term   $59,139.76",
                                      "Principal paid in term  $28,549.33", "Payment at end of term  $1,461.48"}));
  TermFigures paid = running;
  // Once the loan is paid off, neither the balance nor the payment has a figure to show, so both
  // give the year instead; the interest paid keeps its amount.
  paid.PaidOff = true, paid.PaidOffYear = 4, paid.Balance = Money{};
  const TermFigureTexts texts = TermTexts(paid, "$");
  EXPECT_EQ(texts.Balance, "Paid off in year 4");
  EXPECT_EQ(texts.Payment, "Paid off in year 4");
  EXPECT_EQ(texts.InterestPaid, "$59,139.76");

  Renewals renewals;
  EXPECT_TRUE(RenewalLines(renewals).empty());
  renewals.TermYears = 1;
  renewals.RateChanges = {{6, Money::FromWhole(7)}, {11, Money::FromDouble(12.125)}};
  renewals.Increases = {{2, Money::FromWhole(10)}, {6, Money::FromDouble(2.5)}};
  // The term comes first, then the two lists merged by year, with the rate change ahead of the
  // increase in year 6, the order in which they take effect. Rates show three decimals and
  // increases two.
  EXPECT_EQ(RenewalLines(renewals), (std::vector<std::string>{"Term of 1 year",
                                                              "Year   2   payment raised    10.00%",
                                                              "Year   6   rate changed to   7.000%",
                                                              "Year   6   payment raised     2.50%",
                                                              "Year  11   rate changed to  12.125%"}));
  EXPECT_EQ(RenewalsInOneLine(renewals),
            "Term of 1 year; Year 2 payment raised 10.00%; Year 6 rate changed to 7.000%; "
            "Year 6 payment raised 2.50%; Year 11 rate changed to 12.125%");
  // Each line names the entry it stands for.
  const std::vector<RenewalLine> lines = RenewalLinesOf(renewals);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].kind, RenewalLine::Kind::RateChange);
  EXPECT_EQ(lines[3].kind, RenewalLine::Kind::Increase);
  EXPECT_EQ(lines[3].index, 1u);
  EXPECT_EQ(lines[4].index, 1u);
}

}  // namespace
}  // namespace hallbrook
