#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/engine_error.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"

namespace hallbrook {
namespace {

constexpr std::string_view kMonthly = "      Monthly";

RateTerms Compute(double principal, double rate, double term, std::string_view compounding,
                  std::string_view frequency, const DayCount& dayCount = {}) {
  return ComputeRateTerms(Money::FromDouble(principal), Money::FromDouble(rate),
                          Money::FromDouble(term), compounding, frequency, dayCount);
}

// Worked example: 100,000 at 10.125 %, 25 years, monthly compounding and payments.
TEST(ComputeRateTerms, WorkedExampleMonthly) {
  const RateTerms t = Compute(100000, 10.125, 25, kMonthly, kMonthly);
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
  const RateTerms t = Compute(100000, 10.125, 25, "    Quarterly", kMonthly);
  EXPECT_EQ(t.CompoundPeriods, 3);
  const float growth = static_cast<float>(1.0 + static_cast<float>(0.10125f / 3.0));
  EXPECT_EQ(t.GrowthFactor, growth);
  const double expectedMonthly = static_cast<float>(std::pow(double(growth), double(3.0f / 12.0f)) - 1.0);
  EXPECT_EQ(t.MonthlyRate, expectedMonthly);
  EXPECT_NEAR(t.MonthlyRate, 0.0083328, 0.0000001);
}

TEST(ComputeRateTerms, FrequenciesShareOfTheMonthlyPayment) {
  const RateTerms monthly = Compute(100000, 10.125, 25, kMonthly, kMonthly);
  struct Case {
    std::string_view frequency;
    double share;
    int paymentsPerYear;
    int limit;
    const char* dayLabel;
  };
  // Source: the frequency table (share of the level monthly payment, payments a year, limit per year).
  const Case cases[] = {
      {"  Semimonthly", 0.5, 24, 25 * 26, "365"},
      {"      2 Weeks", 12.0 / 26.0, 26, 25 * 26, "365"},
      {"      1 Week", 12.0 / 52.0, 52, 25 * 52, "365"},
      {" Biweekly(Acc)", 0.5, 26, 25 * 26, "365"},
      {"   Weekly(Acc)", 0.25, 52, 25 * 52, "365"},
  };
  for (const auto& c : cases) {
    const RateTerms t = Compute(100000, 10.125, 25, kMonthly, c.frequency);
    EXPECT_NEAR(t.Payment, monthly.Payment * c.share, 1e-9) << c.frequency;
    EXPECT_EQ(t.PaymentsPerYear, c.paymentsPerYear) << c.frequency;
    EXPECT_EQ(t.PaymentLimit, c.limit) << c.frequency;
    EXPECT_EQ(DayCountLabel(t.Frequency, 365.0f), c.dayLabel) << c.frequency;
    EXPECT_DOUBLE_EQ(t.AppliedRate, Round8(t.PeriodRate)) << c.frequency;
  }
  EXPECT_EQ(Compute(100000, 10.125, 25, kMonthly, "  Semimonthly").Payment, monthly.Payment / 2);
}

TEST(ComputeRateTerms, DayCountDrivesTheTwoWeekPeriodRate) {
  const DayCount days360{360.0f, 25.71428571, 51.42857143};
  const RateTerms t365 = Compute(100000, 10.125, 25, kMonthly, "      2 Weeks");
  const RateTerms t360 = Compute(100000, 10.125, 25, kMonthly, "      2 Weeks", days360);
  const double growth = 1.0084375143051147;
  EXPECT_EQ(t365.PeriodRate, std::pow(growth, 12 / 26.07142857) - 1);
  EXPECT_EQ(t360.PeriodRate, std::pow(growth, 12 / 25.71428571) - 1);
  EXPECT_EQ(t360.Payment, t365.Payment);  // the payment ignores the day count
  EXPECT_EQ(DayCountLabel(t360.Frequency, 360.0f), "360");
  EXPECT_EQ(DayCountLabel(t360.Frequency, 365.25f), "365.25");
}

TEST(ComputeRateTerms, TermLimit) {
  EXPECT_NO_THROW(Compute(100000, 10.125, 40, kMonthly, kMonthly));
  for (double term : {40.5, 41.0, 45.0}) {
    try {
      Compute(100000, 10.125, term, kMonthly, kMonthly);
      ADD_FAILURE() << "term " << term << " accepted";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.kind(), EngineErrorKind::TermLimit) << term;
      EXPECT_STREQ(e.what(), "Wrong entry, 40 Years limit.");
    }
  }
  // The term is checked before the list texts are used.
  try {
    Compute(100000, 10.125, 41, "Monthly", "Monthly");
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
    std::string_view compounding;
    std::string_view frequency;
  };
  const Case cases[] = {
      {"zero rate", 0, 25, kMonthly, kMonthly},
      {"zero term", 10, 0, kMonthly, kMonthly},
      {"compounding text without its blanks", 10, 25, "Monthly", kMonthly},
      {"unknown frequency text", 10, 25, kMonthly, "Daily"},
  };
  for (const auto& c : cases) {
    try {
      Compute(100000, c.rate, c.term, c.compounding, c.frequency);
      ADD_FAILURE() << c.name;
    } catch (const EngineError& e) {
      EXPECT_EQ(e.kind(), EngineErrorKind::Arithmetic) << c.name;
      EXPECT_STREQ(e.what(), "Wrong entry, try again") << c.name;
    }
  }
}

}  // namespace
}  // namespace hallbrook
