#include "engine/rate_model.h"

#include <cmath>

#include "engine/engine_error.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

// Division as the system does it: a zero divisor fails instead of giving an infinity.
double Divide(double numerator, double denominator) {
  if (denominator == 0.0) throw EngineError::Arithmetic();
  return numerator / denominator;
}

double Finite(double value) {
  if (!std::isfinite(value)) throw EngineError::Arithmetic();
  return value;
}

}  // namespace

RateTerms ComputeRateTerms(Money principal, Money annualRatePercent, Money termYears, Compounding compounding,
                           PaymentFrequency frequency, const DayCount& dayCount,
                           const std::function<void(const RateTerms&)>& periodRateKnown) {
  RateTerms terms;
  terms.Frequency = frequency;

  double ratePeriods = 0;
  double paymentShareOfMonthly = 0;
  double limitPerYear = 0;
  switch (terms.Frequency) {
    case PaymentFrequency::Monthly:
      terms.PaymentsPerYear = 12, ratePeriods = 12.0, paymentShareOfMonthly = 1.0, limitPerYear = 12;
      break;
    case PaymentFrequency::Semimonthly:
      terms.PaymentsPerYear = 24, ratePeriods = 24.0, paymentShareOfMonthly = 0.5, limitPerYear = 26;
      break;
    case PaymentFrequency::TwoWeeks:
      terms.PaymentsPerYear = 26, ratePeriods = dayCount.BiweeklyPeriods, limitPerYear = 26;
      break;
    case PaymentFrequency::OneWeek:
      terms.PaymentsPerYear = 52, ratePeriods = dayCount.WeeklyPeriods, limitPerYear = 52;
      break;
    case PaymentFrequency::BiweeklyAccelerated:
      terms.PaymentsPerYear = 26, ratePeriods = dayCount.BiweeklyPeriods, paymentShareOfMonthly = 0.5,
      limitPerYear = 26;
      break;
    case PaymentFrequency::WeeklyAccelerated:
      terms.PaymentsPerYear = 52, ratePeriods = dayCount.WeeklyPeriods, paymentShareOfMonthly = 0.25,
      limitPerYear = 52;
      break;
  }
  terms.CompoundPeriods = ChoiceOf(compounding).periods;

  const double term = termYears.ToDouble();
  if (term > kLongestTermYears) throw EngineError::TermLimit();

  const double principalValue = principal.ToDouble();
  terms.RateFraction = static_cast<float>(annualRatePercent.ToDouble() / 100);
  const float periodFraction =
      static_cast<float>(Divide(terms.RateFraction, terms.CompoundPeriods));
  terms.GrowthFactor = static_cast<float>(1.0 + periodFraction);

  const double growth = terms.GrowthFactor;
  const float monthlyExponent = static_cast<float>(terms.CompoundPeriods / 12.0);
  terms.MonthlyRate = static_cast<float>(Finite(std::pow(growth, monthlyExponent) - 1.0));
  terms.PeriodRate = Finite(std::pow(growth, Divide(terms.CompoundPeriods, ratePeriods)) - 1.0);
  if (periodRateKnown) periodRateKnown(terms);
  terms.DiscountFactor =
      Round8(Divide(1.0, Finite(std::pow(growth, terms.CompoundPeriods * term))));

  const double annuityDivisor = 1.0 - terms.DiscountFactor;
  terms.BaselineTotal =
      Finite(term * ((Divide(principalValue * terms.MonthlyRate, annuityDivisor)) * 12));

  double share = terms.MonthlyRate;
  switch (terms.Frequency) {
    case PaymentFrequency::TwoWeeks: share = share * 12 / 26; break;
    case PaymentFrequency::OneWeek: share = share * 12 / 52; break;
    default: share = share * paymentShareOfMonthly; break;
  }
  terms.Payment = Finite(Divide(principalValue * share, annuityDivisor));

  terms.AppliedRate = Round8(terms.Frequency == PaymentFrequency::Monthly ? terms.MonthlyRate
                                                                          : terms.PeriodRate);
  const double limit = terms.Frequency == PaymentFrequency::Monthly
                           ? term * 12
                           : (term * 12) / 12 * limitPerYear;
  terms.PaymentLimit = ToInt16(limit);
  return terms;
}

std::string DayCountLabel(PaymentFrequency frequency, float daysInYear) {
  if (frequency == PaymentFrequency::Monthly) return "Normal";
  return FormatNumber(daysInYear, daysInYear == 365.25f ? "###.##" : "###");
}

}  // namespace hallbrook
