/*
 * Hands argument lists straight to ParseLoanOptions(), without starting the program, and checks
 * which of two results comes back: a LoanRequest or an OptionError. Defaults() supplies the
 * settings and the date that the parser falls back on, and Loan() a complete schedule command to
 * which a case adds its own options. Accepted lines are checked value by value; refused ones run
 * through tables that fix the whole message or the field to point at. The plan test parses one
 * line, puts the result into the defaults as the plan and parses others on top of it.
 */
#include "program/loan_options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/day_counts.h"

namespace hallbrook {
namespace {

using namespace std::chrono;

// The date is fixed so that no result depends on the day of the run. The compounding differs from
// the monthly payment frequency, so a test can see that it came from the settings.
LoanDefaults Defaults() {
  LoanDefaults defaults;
  defaults.compoundingChoice = 3;  // Semiannual, as Personalize may have set it
  defaults.dayCount = kDayCountChoices[kDefaultDayCountChoice].days;
  defaults.today = sys_days{2027y / March / 1d};
  return defaults;
}

// The additions go to the end, after a loan of 250,000 at 5.29 % over 25 years. An option without
// its value is therefore the last word on the line, and years are checked against 25.
std::vector<std::string> Loan(std::vector<std::string> more) {
  std::vector<std::string> arguments{"schedule", "--principal", "250000", "--rate", "5.29", "--years", "25"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(LoanOptions, ReadsTheLoanAsTheScreenStoresIt) {
  // Mixes the spellings that have to be accepted: words in capitals or mixed case, a value after =
  // or as the next argument, and --extra given twice.
  const auto parsed = ParseLoanOptions(
      Loan({"--compounding", "QUARTERLY", "--frequency=Biweekly-Accelerated", "--view", "all", "--days", "360",
            "--first-payment", "2028-02-29", "--extra", "3=5000", "--extra", "25=0.5", "--format", "CSV"}),
      Defaults());
  // The message is streamed only when the assertion fails, and then the variant does hold the
  // error. ASSERT also leaves the test, so the std::get below cannot throw.
  ASSERT_TRUE(std::holds_alternative<LoanRequest>(parsed)) << std::get<OptionError>(parsed).message;
  const LoanRequest& request = std::get<LoanRequest>(parsed);
  const LoanEntries& loan = request.loan;
  const TableSettings& settings = request.settings;
  EXPECT_EQ(request.command, Command::Schedule);
  EXPECT_EQ(request.format, OutputFormat::Csv);
  EXPECT_EQ(settings.kind, LoanKind::Mortgage);
  EXPECT_EQ(loan.principal, Money::FromWhole(250000));
  // Money counts in ten-thousandths: 5.29 is 52,900 units, and the 0.5 of the second extra payment
  // is 5,000.
  EXPECT_EQ(loan.ratePercent, Money::FromUnits(52900));
  EXPECT_EQ(loan.termYears, Money::FromWhole(25));
  EXPECT_EQ(loan.compounding, Compounding::Quarterly);
  EXPECT_EQ(loan.frequency, PaymentFrequency::BiweeklyAccelerated);
  EXPECT_EQ(settings.view, TableView::AllPayments);
  EXPECT_EQ(settings.dayCount.DaysInYear, 360.0f);
  // No option asks for dates by name; giving the first payment's date turns them on. 29 February
  // is accepted because 2028 is a leap year.
  EXPECT_TRUE(settings.showDates);
  EXPECT_EQ(settings.firstPaymentDate, Date{sys_days{2028y / February / 29d}});
  // As the Additional Payments dialog leaves them: every year of the term numbered, two amounts.
  EXPECT_EQ(loan.extraPayments.at(25, 1), Money::FromWhole(25));
  // The row is the year and column 2 the amount, while column 1 repeats the year number. Year 3
  // therefore holds 5,000.
  EXPECT_EQ(loan.extraPayments.at(3, 2), Money::FromWhole(5000));
  EXPECT_EQ(loan.extraPayments.at(25, 2), Money::FromUnits(5000));
  // Counts the amounts and not the numbered rows: two, although all 25 years have a number.
  EXPECT_EQ(loan.extraPaymentCount, 2);
}

// The options come in mixed order, years 6 and 11 and then 6 and 2, with the term between them.
// The lists must still come out sorted by year, rates and increases apart.
TEST(LoanOptions, RenewalsAreReadInOrderOfYear) {
  const auto parsed = ParseLoanOptions(
      Loan({"--raise", "6=2.5", "--renew", "11=4.5", "--term", "5", "--renew", "6=7", "--raise", "2=10"}), Defaults());
  ASSERT_TRUE(std::holds_alternative<LoanRequest>(parsed)) << std::get<OptionError>(parsed).message;
  const Renewals& renewals = std::get<LoanRequest>(parsed).loan.renewals;
  EXPECT_EQ(renewals.TermYears, 5);
  // 4.5 percent is 45,000 units. The comparison covers order and length too, so a change that was
  // lost or doubled would fail here.
  EXPECT_EQ(renewals.RateChanges, (std::vector<RateChange>{{6, Money::FromWhole(7)}, {11, Money::FromUnits(45000)}}));
  EXPECT_EQ(renewals.Increases, (std::vector<PaymentIncrease>{{2, Money::FromWhole(10)}, {6, Money::FromUnits(25000)}}));
}

// Spells the line out instead of using Loan(), which already gives --years; the term may be given
// in one way only.
TEST(LoanOptions, DefaultsAndThePersonalLoan) {
  const auto parsed = ParseLoanOptions(
      {"report", "--principal", "12000", "--rate", "9", "--months", "30", "--pdf", "loan.pdf"}, Defaults());
  ASSERT_TRUE(std::holds_alternative<LoanRequest>(parsed)) << std::get<OptionError>(parsed).message;
  const LoanRequest& request = std::get<LoanRequest>(parsed);
  EXPECT_EQ(request.command, Command::Report);
  EXPECT_EQ(request.pdfPath, "loan.pdf");
  // The unit of the term decides the kind of loan: --months makes it a personal loan, --years a
  // mortgage.
  EXPECT_EQ(request.settings.kind, LoanKind::PersonalLoan);
  EXPECT_EQ(request.loan.termYears, Money::FromUnits(25000));    // 30 months are 2.5 years
  EXPECT_EQ(request.loan.compounding, Compounding::Semiannual);  // the settings' choice
  EXPECT_EQ(request.loan.frequency, PaymentFrequency::Monthly);
  EXPECT_EQ(request.settings.view, TableView::Annual);
  EXPECT_FALSE(request.settings.showDates);
  // Without --first-payment the date is still filled in with today's, but showDates stays false
  // and the table keeps its payment numbers.
  EXPECT_EQ(request.settings.firstPaymentDate, Defaults().today);
  EXPECT_EQ(request.loan.extraPaymentCount, 0);
}

TEST(LoanOptions, RefusalsNameTheOption) {
  // One refused line. Many cases sit just past a limit: 17 characters against 16, 41 years against
  // 40, 481 months against 480, year 26 of a 25-year loan, 100.01 percent. A loan of 18 months
  // ends in its second year, so a raise in year 3 is beyond it.
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
  };
  // The messages of the command line; the term limits are the screens' own.
  const Case cases[] = {
      {"unknown command", {"tables"}, "hallbrook: unknown command \"tables\" (try hallbrook --help)"},
      {"unknown option", Loan({"--colour", "red"}), "hallbrook: unknown option \"--colour\" (try hallbrook --help)"},
      {"missing value", Loan({"--view"}), "hallbrook: --view: needs a value"},
      {"principal with letters", {"schedule", "--principal", "25x", "--rate", "5", "--years", "3"},
       "hallbrook: --principal: \"25x\" is not an amount (digits and one point, at most 16)"},
      {"principal longer than its field",
       {"schedule", "--principal", "12345678901234567", "--rate", "5", "--years", "3"},
       "hallbrook: --principal: \"12345678901234567\" is not an amount (digits and one point, at most 16)"},
      {"negative rate", {"schedule", "--principal", "1000", "--rate", "-5", "--years", "3"},
       "hallbrook: --rate: \"-5\" is not a rate in percent"},
      {"zero rate", {"schedule", "--principal", "1000", "--rate", "0", "--years", "3"},
       "hallbrook: --rate: Wrong entry, try again"},
      {"41 years", {"schedule", "--principal", "1000", "--rate", "5", "--years", "41"},
       "hallbrook: --years: Wrong entry, 40 Years limit."},
      {"481 months", {"schedule", "--principal", "1000", "--rate", "5", "--months", "481"},
       "hallbrook: --months: Wrong entry, 480 Month limit."},
      {"both terms", Loan({"--months", "12"}), "hallbrook: --months: give either --years or --months, once"},
      {"no rate", {"schedule", "--principal", "1000", "--years", "3"}, "hallbrook: --rate: is required"},
      {"unknown frequency", Loan({"--frequency", "daily"}),
       "hallbrook: --frequency: \"daily\" is not one of monthly, semimonthly, biweekly, 2-weeks, weekly, 1-week, "
       "biweekly-accelerated, weekly-accelerated"},
      {"not a day", Loan({"--first-payment", "2027-02-30"}),
       "hallbrook: --first-payment: \"2027-02-30\" is not a date written yyyy-mm-dd"},
      {"extra beyond the term", Loan({"--extra", "26=100"}),
       "hallbrook: --extra: \"26=100\": the year must be 1 to 25"},
      {"extra without amount", Loan({"--extra", "3"}),
       "hallbrook: --extra: \"3\" is not YEAR=AMOUNT (for example 3=5000)"},
      {"report without file", {"report", "--principal", "1000", "--rate", "5", "--years", "3"},
       "hallbrook: --pdf: is required"},
      {"file for the schedule", Loan({"--pdf", "x.pdf"}), "hallbrook: --pdf: belongs to the report command"},
      {"term beyond the amortization", Loan({"--term", "26"}),
       "hallbrook: --term: \"26\": Term must be a whole number of years from 1 to 25."},
      {"two terms", Loan({"--term", "5", "--term", "3"}), "hallbrook: --term: give the term once"},
      {"renewal in year 1", Loan({"--renew", "1=6"}),
       "hallbrook: --renew: \"1=6\": Year must be a whole number from 2 to 40."},
      {"renewal after the loan", Loan({"--renew", "26=6"}),
       "hallbrook: --renew: \"26=6\": Year 26 is beyond the amortization period of 25 years."},
      {"two renewals in a year", Loan({"--renew", "6=6", "--renew", "6=7"}),
       "hallbrook: --renew: \"6=7\": Year 6 already has a rate change."},
      {"renewal without a rate", Loan({"--renew", "6"}),
       "hallbrook: --renew: \"6\" is not YEAR=RATE (for example 6=7.25)"},
      {"zero rate at renewal", Loan({"--renew", "6=0"}),
       "hallbrook: --renew: \"6=0\": Rate must be a number above 0 and at most 100."},
      {"raise above 100 %", Loan({"--raise", "3=100.01"}),
       "hallbrook: --raise: \"3=100.01\": Increase must be from 0.01 to 100 percent."},
      {"personal loan year", {"schedule", "--principal", "1000", "--rate", "5", "--months", "18", "--raise", "3=5"},
       "hallbrook: --raise: \"3=5\": Year 3 is beyond the amortization period of 18 months."},
      {"compare without a plan", {"compare", "--format", "csv"}, "hallbrook: --plan: is required"},
      {"compare with a loan option", {"compare", "--plan", "a.hallbrook", "--rate", "5"},
       "hallbrook: --rate: belongs to the schedule and report commands (compare takes --plan and --format)"},
      {"two plans", {"compare", "--plan", "a.hallbrook", "--plan", "b.hallbrook"}, "hallbrook: --plan: give the plan once"},
      {"save-plan on a report",
       {"report", "--principal", "1000", "--rate", "5", "--years", "3", "--pdf", "a.pdf", "--save-plan", "a.hallbrook"},
       "hallbrook: --save-plan: belongs to the schedule command"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseLoanOptions(c.arguments, Defaults());
    // A line that is accepted ends the test here, since there is no message to read. A wrong
    // wording below is recorded and the loop goes on, so one run shows all the differing messages
    // up to that point.
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed)) << c.name;
    // The name is printed with a failure, because the loop reports the same source line for all
    // the cases.
    EXPECT_EQ(std::get<OptionError>(parsed).message, c.message) << c.name;
  }
}

// A refusal names the field its option types into, or the field a renewal's own reader named, so a
// caller can point at it without reading the message.
TEST(LoanOptions, RefusalsNameTheirField) {
  // The same kinds of refusal, judged by where a caller should point. For 1=6 the year is at fault
  // and for 6=0 the rate, although both come from --renew. A missing --pdf has no entry of the
  // loan behind it and gives Field::Option.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    Field field;
  } cases[] = {
      {"principal with letters",
       {"schedule", "--principal", "25x", "--rate", "5", "--years", "3"},
       Field::Principal},
      {"zero rate", {"schedule", "--principal", "1000", "--rate", "0", "--years", "3"}, Field::Rate},
      {"481 months", {"schedule", "--principal", "1000", "--rate", "5", "--months", "481"}, Field::Term},
      {"not a day", Loan({"--first-payment", "2027-02-30"}), Field::Date},
      {"term beyond the amortization", Loan({"--term", "26"}), Field::RenewalTerm},
      {"renewal in year 1: the year", Loan({"--renew", "1=6"}), Field::Year},
      {"zero rate at renewal: the rate", Loan({"--renew", "6=0"}), Field::NewRate},
      {"raise above 100 %: the increase", Loan({"--raise", "3=100.01"}), Field::Increase},
      {"report without file",
       {"report", "--principal", "1000", "--rate", "5", "--years", "3"},
       Field::Option},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseLoanOptions(c.arguments, Defaults());
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed)) << c.name;
    // Compares the field alone; the wording is covered by the test above, so a reworded message
    // does not fail here.
    EXPECT_EQ(std::get<OptionError>(parsed).field, c.field) << c.name;
  }
}

// --plan: the plan's loan and settings (read by the program before the options) replace the options before
// it; the options after it override the plan's, year by year for the additional payments and changes.
TEST(LoanOptions, OptionsAfterThePlanOverrideIt) {
  // A copy of its own, because the plan is added to it below. Both later calls use this copy and
  // start from the same unchanged plan.
  LoanDefaults defaults = Defaults();
  // The plan is built by parsing options, so no file is needed. It sets something in each group
  // that the second line either overrides or leaves alone.
  const auto planned = ParseLoanOptions(Loan({"--compounding", "annual", "--frequency", "weekly", "--view", "all",
                                              "--first-payment", "2028-02-29", "--extra", "3=5000", "--extra",
                                              "7=100.25", "--term", "5", "--renew", "6=6.5", "--renew", "11=7",
                                              "--raise", "2=10"}),
                                        defaults);
  ASSERT_TRUE(std::holds_alternative<LoanRequest>(planned));
  const LoanRequest& plan = std::get<LoanRequest>(planned);
  // The parser takes the plan's contents from here. The file name on the command line is just
  // recorded in the request, so offer.hallbrook need not exist.
  defaults.plan = TableEntriesOf(plan.loan, plan.settings);

  // The --rate stands before --plan and is lost to it; the options after it count. There is no
  // --principal, which would be refused without a plan.
  const auto parsed = ParseLoanOptions({"schedule", "--rate", "9", "--plan", "offer.hallbrook", "--years", "20",
                                        "--extra", "3=10", "--renew", "6=8", "--frequency", "monthly"},
                                       defaults);
  ASSERT_TRUE(std::holds_alternative<LoanRequest>(parsed)) << std::get<OptionError>(parsed).message;
  const LoanRequest& request = std::get<LoanRequest>(parsed);
  EXPECT_EQ(request.planPath, "offer.hallbrook");
  const LoanEntries& loan = request.loan;
  const TableSettings& settings = request.settings;
  // Comes from the plan, as do the compounding, the view and the dates, none of which this line
  // mentions.
  EXPECT_EQ(loan.principal, Money::FromWhole(250000));
  EXPECT_EQ(loan.ratePercent, Money::FromUnits(52900));  // the --rate before the plan is replaced
  EXPECT_EQ(loan.termYears, Money::FromWhole(20));
  EXPECT_EQ(loan.compounding, Compounding::Annual);
  EXPECT_EQ(loan.frequency, PaymentFrequency::Monthly);
  EXPECT_EQ(settings.view, TableView::AllPayments);
  EXPECT_TRUE(settings.showDates);
  EXPECT_EQ(settings.firstPaymentDate, sys_days{2028y / February / 29d});
  // Year 3 had 5,000 in the plan and now has 10: the later amount replaces the earlier one and is
  // not added to it.
  EXPECT_EQ(loan.extraPayments.at(3, kExtraAmountColumn), Money::FromWhole(10));
  // Year 7 is not named after the plan and keeps its 100.25, which is 1,002,500 units.
  EXPECT_EQ(loan.extraPayments.at(7, kExtraAmountColumn), Money::FromUnits(1002500));
  // Still two, because replacing an amount in a year that already had one adds no payment.
  EXPECT_EQ(loan.extraPaymentCount, 2);
  EXPECT_EQ(loan.renewals.TermYears, 5);
  // Year 6 goes from 6.5 to 8 and year 11 stays at 7. Naming a year twice among the options
  // themselves is refused, but a change that meets one from the plan takes its place.
  const std::vector<RateChange> changes{{6, Money::FromWhole(8)}, {11, Money::FromWhole(7)}};
  EXPECT_EQ(loan.renewals.RateChanges, changes);
  const std::vector<PaymentIncrease> raises{{2, Money::FromWhole(10)}};
  EXPECT_EQ(loan.renewals.Increases, raises);

  // A shorter amortization after the plan leaves its later changes outside it: refused, naming them.
  const auto shorter = ParseLoanOptions({"schedule", "--plan", "offer.hallbrook", "--years", "10"}, defaults);
  // The plan's 25 years are cut to 10. Its extra payments in years 3 and 7, the raise in year 2
  // and the renewal in year 6 still fit; the rate change in year 11 does not.
  ASSERT_TRUE(std::holds_alternative<OptionError>(shorter));
  // The refusal names --plan and not --years, because the change that no longer fits was read from
  // the plan.
  EXPECT_EQ(std::get<OptionError>(shorter).message,
            "hallbrook: --plan: rate change in year 11: Year 11 is beyond the amortization period of 10 years.");

  // PlanOption() picks the path out of the line by itself, so that the plan can be read before the
  // options are parsed. The = form works and the blank in the name is kept.
  EXPECT_EQ(PlanOption({"schedule", "--view", "all", "--plan=a b.hallbrook", "--rate", "5"}), "a b.hallbrook");
  // Here --plan is the value of --header and not an option, so there is no plan to read. A plain
  // search for the word would have taken --rate for a file name.
  EXPECT_EQ(PlanOption({"schedule", "--header", "--plan", "--rate", "5"}), std::nullopt);
}

}  // namespace
}  // namespace hallbrook
