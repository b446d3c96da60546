#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/choices.h"
#include "engine/engine_error.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"

namespace hallbrook {
namespace {

constexpr Compounding kMonthly = Compounding::Monthly;
constexpr PaymentFrequency kMonthlyPayments = PaymentFrequency::Monthly;

RateTerms Compute(double principal, double rate, double term, Compounding compounding,
                  PaymentFrequency frequency, const DayCount& dayCount = {}) {
  return ComputeRateTerms(Money::FromDouble(principal), Money::FromDouble(rate),
                          Money::FromDouble(term), compounding, frequency, dayCount);
}

// Worked example: 100,000 at 10.125 %, 25 years, monthly compounding and payments.
TEST(ComputeRateTerms, WorkedExampleMonthly) {
  const RateTerms t = Compute(100000, 10.125, 25, kMonthly, kMonthlyPayments);
  EXPECT_EQ(t.RateFraction, 0.10125f);
  EXPECT_EQ(static_cast<double>(t.GrowthFactor), 1.0084375143051147);
  EXPECT_EQ(FormatNumber(t.PeriodRate, "0.########"), "0.00843751");
  EXPECT_DOUBLE_EQ(t.AppliedRate, 0.00843751);
  EXPECT_DOUBLE_EQ(t.DiscountFactor, 0.08040851);
  EXPECT_NEAR(t.Payment, 917.5285, 0.00005);
  EXPECT_EQ(FormatNumber(t.Payment, "###,,###.00"), "917.53");
  EXPECT_EQ(FormatNumber(t.BaselineTotal, "###,,###.00"), "275,258.56");
  EXPECT_EQ(t.PaymentsPerYear, 12);
  EXPECT_EQ(t.PaymentLimit, 300);
  EXPECT_EQ(t.CompoundPeriods, 12);
  EXPECT_EQ(DayCountLabel(t.Frequency, 365.0f), "Normal");
}

TEST(ComputeRateTerms, QuarterlyMeansThreePeriods) {
  const RateTerms t = Compute(100000, 10.125, 25, Compounding::Quarterly, kMonthlyPayments);
  EXPECT_EQ(t.CompoundPeriods, 3);
  // Hand figures: 10.125 % over three periods is 3.375 % a period, so a growth of 1.03375; a month is a
  // quarter of a period, 1.03375^(1/4) - 1 = 0.00833277; 100,000 over 300 such months is 908.65 a month.
  // Growth and monthly rate are kept in single precision, good to about seven figures.
  EXPECT_NEAR(t.GrowthFactor, 1.03375, 1e-7);
  EXPECT_NEAR(t.MonthlyRate, 0.00833277, 5e-8);
  EXPECT_NEAR(t.Payment, 908.65, 0.005);
}

TEST(ComputeRateTerms, FrequenciesShareOfTheMonthlyPayment) {
  const RateTerms monthly = Compute(100000, 10.125, 25, kMonthly, kMonthlyPayments);
  struct Case {
    PaymentFrequency frequency;
    double share;
    int paymentsPerYear;
    int limit;
    const char* dayLabel;
    double appliedRate;
  };
  // Source: the frequency table (share of the level monthly payment, payments a year, limit per year).
  // Applied rates are hand figures, (1 + 0.10125 / 12)^(12 / n) - 1 to eight places, where n is 24
  // half-months, 365 / 14 two-week or 365 / 7 one-week periods a year.
  const Case cases[] = {
      {PaymentFrequency::Semimonthly, 0.5, 24, 25 * 26, "365", 0.00420989},
      {PaymentFrequency::TwoWeeks, 12.0 / 26.0, 26, 25 * 26, "365", 0.00387476},
      {PaymentFrequency::OneWeek, 12.0 / 52.0, 52, 25 * 52, "365", 0.00193551},
      {PaymentFrequency::BiweeklyAccelerated, 0.5, 26, 25 * 26, "365", 0.00387476},
      {PaymentFrequency::WeeklyAccelerated, 0.25, 52, 25 * 52, "365", 0.00193551},
  };
  for (const auto& c : cases) {
    const RateTerms t = Compute(100000, 10.125, 25, kMonthly, c.frequency);
    EXPECT_NEAR(t.Payment, monthly.Payment * c.share, 1e-9) << ChoiceOf(c.frequency).item;
    EXPECT_EQ(t.PaymentsPerYear, c.paymentsPerYear) << ChoiceOf(c.frequency).item;
    EXPECT_EQ(t.PaymentLimit, c.limit) << ChoiceOf(c.frequency).item;
    EXPECT_EQ(DayCountLabel(t.Frequency, 365.0f), c.dayLabel) << ChoiceOf(c.frequency).item;
    // The single-precision growth can move the eighth place by one.
    EXPECT_NEAR(t.AppliedRate, c.appliedRate, 1.5e-8) << ChoiceOf(c.frequency).item;
    const double eighths = t.AppliedRate * 1e8;
    EXPECT_NEAR(eighths, std::round(eighths), 1e-6) << "not rounded to eight places: " << t.AppliedRate;
  }
  EXPECT_EQ(Compute(100000, 10.125, 25, kMonthly, PaymentFrequency::Semimonthly).Payment, monthly.Payment / 2);
}

TEST(ComputeRateTerms, DayCountDrivesTheTwoWeekPeriodRate) {
  const DayCount days360{360.0f, 25.71428571, 51.42857143};
  const RateTerms t365 = Compute(100000, 10.125, 25, kMonthly, PaymentFrequency::TwoWeeks);
  const RateTerms t360 = Compute(100000, 10.125, 25, kMonthly, PaymentFrequency::TwoWeeks, days360);
  // Hand figures: a month grows by 1 + 0.10125 / 12; a 365-day year holds 365 / 14 two-week periods, so
  // one grows by (1.0084375)^(12 * 14 / 365), a rate of 0.00387476; a 360-day year gives 0.00392868.
  EXPECT_NEAR(t365.PeriodRate, 0.00387476, 2e-8);
  EXPECT_NEAR(t360.PeriodRate, 0.00392868, 2e-8);
  EXPECT_EQ(t360.Payment, t365.Payment);  // the payment ignores the day count
  EXPECT_EQ(DayCountLabel(t360.Frequency, 360.0f), "360");
  EXPECT_EQ(DayCountLabel(t360.Frequency, 365.25f), "365.25");
}

TEST(ComputeRateTerms, TermLimit) {
  EXPECT_NO_THROW(Compute(100000, 10.125, 40, kMonthly, kMonthlyPayments));
  for (double term : {40.5, 41.0, 45.0}) {
    try {
      Compute(100000, 10.125, term, kMonthly, kMonthlyPayments);
      ADD_FAILURE() << "term " << term << " accepted";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.kind(), EngineErrorKind::TermLimit) << term;
      EXPECT_STREQ(e.what(), "Wrong entry, 40 Years limit.");
    }
  }
  // The term is checked before any rate: a zero rate with a long term is still the term refusal.
  try {
    Compute(100000, 0, 41, kMonthly, kMonthlyPayments);
    ADD_FAILURE();
  } catch (const EngineError& e) {
    EXPECT_EQ(e.kind(), EngineErrorKind::TermLimit);
  }
}

TEST(ComputeRateTerms, ArithmeticFailures) {
  struct Case {
    const char* name;
    double rate;
    double term;
  };
  const Case cases[] = {
      {"zero rate", 0, 25},
      {"zero term", 10, 0},
  };
  for (const auto& c : cases) {
    try {
      Compute(100000, c.rate, c.term, kMonthly, kMonthlyPayments);
      ADD_FAILURE() << c.name;
    } catch (const EngineError& e) {
      EXPECT_EQ(e.kind(), EngineErrorKind::Arithmetic) << c.name;
      EXPECT_STREQ(e.what(), "Wrong entry, try again") << c.name;
    }
  }
}

// The lists' item texts, with their blanks, are the only texts that name a choice; the comparison row
// shows the letter and the code.
TEST(Choices, ItemTextsLettersAndCodes) {
  EXPECT_EQ(CompoundingFromItem("    Quarterly"), Compounding::Quarterly);
  EXPECT_EQ(ChoiceOf(Compounding::Quarterly).periods, 3);
  EXPECT_EQ(ChoiceOf(Compounding::Semiannual).letter, 'S');
  EXPECT_EQ(FrequencyFromItem(" Biweekly(Acc)"), PaymentFrequency::BiweeklyAccelerated);
  EXPECT_EQ(ChoiceOf(PaymentFrequency::OneWeek).code, "1wk ");
  EXPECT_EQ(ChoiceOf(PaymentFrequency::Monthly).code, "1m  ");
  for (const CompoundingChoice& choice : kCompoundingChoices) {
    EXPECT_EQ(CompoundingFromItem(choice.item), choice.value) << choice.item;
    // The letter is the item's first character after its blanks.
    EXPECT_EQ(choice.item.substr(choice.item.find_first_not_of(' '), 1), std::string(1, choice.letter));
  }
  for (const FrequencyChoice& choice : kFrequencyChoices) {
    EXPECT_EQ(FrequencyFromItem(choice.item), choice.value) << choice.item;
  }
  // A text without its blanks, or one that no list holds, names no choice.
  EXPECT_EQ(CompoundingFromItem("Monthly"), std::nullopt);
  EXPECT_EQ(FrequencyFromItem("Daily"), std::nullopt);
}

}  // namespace
}  // namespace hallbrook
