/*
 * Turns an annual rate into the rate of one payment period, then into the payment, the baseline
 * total and the limit on the number of payments. RatesOf needs neither principal nor term; PayOver
 * builds on the growth factor, monthly rate and period counts it leaves in RateTerms, so it must
 * run second. A zero divisor or a result that is not finite raises EngineError.
 */
#include "engine/rate_model.h"

#include <cmath>

#include "engine/engine_error.h"
#include "engine/language.h"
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

RateTerms RatesOf(Money annualRatePercent, Compounding compounding, PaymentFrequency frequency,
                  const DayCount& dayCount, const std::function<void(const RateTerms&)>& periodRateKnown) {
  RateTerms terms;
  terms.Frequency = frequency;
  terms.PaymentsPerYear = ChoiceOf(frequency).paymentsPerYear;

  // The weekly kinds take their rate periods from the day count.
  double ratePeriods = terms.PaymentsPerYear;
  // Only the rate's periods change here; PaymentsPerYear stays the frequency's own count, which
  // PayOver divides by.
  switch (terms.Frequency) {
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::BiweeklyAccelerated:
      ratePeriods = dayCount.BiweeklyPeriods;
      break;
    case PaymentFrequency::OneWeek:
    case PaymentFrequency::WeeklyAccelerated:
      ratePeriods = dayCount.WeeklyPeriods;
      break;
    default: break;
  }
  terms.CompoundPeriods = ChoiceOf(compounding).periods;

  // Narrowed to float at each step, and every later figure carries that rounding: doing this in
  // double would shift the results. 6% over 2 compounding periods gives 0.03, then a growth factor
  // of 1.03.
  terms.RateFraction = static_cast<float>(annualRatePercent.ToDouble() / 100);
  const float periodFraction =
      static_cast<float>(Divide(terms.RateFraction, terms.CompoundPeriods));
  terms.GrowthFactor = static_cast<float>(1.0 + periodFraction);

  const double growth = terms.GrowthFactor;
  const float monthlyExponent = static_cast<float>(terms.CompoundPeriods / 12.0);
  // With 2 compounding periods the exponent is 2/12, so 1.03 gives a monthly rate of about
  // 0.0049386.
  terms.MonthlyRate = static_cast<float>(Finite(std::pow(growth, monthlyExponent) - 1.0));
  terms.PeriodRate = Finite(std::pow(growth, Divide(terms.CompoundPeriods, ratePeriods)) - 1.0);
  // The callback sees the terms before AppliedRate and PayOver's figures are set, and has already
  // run if a later step fails.
  if (periodRateKnown) periodRateKnown(terms);
  terms.AppliedRate = Round8(terms.Frequency == PaymentFrequency::Monthly ? terms.MonthlyRate
                                                                          : terms.PeriodRate);
  return terms;
}

// A frequency without a case in either switch would get a payment of 0, since its share stays 0.
void PayOver(RateTerms& terms, Money principal, Money termYears) {
  // Semimonthly and the accelerated kinds pay a share of the monthly payment; semimonthly plans are
  // limited as if paid every two weeks.
  double paymentShareOfMonthly = 0;
  double limitPerYear = terms.PaymentsPerYear;
  switch (terms.Frequency) {
    case PaymentFrequency::Monthly:
      paymentShareOfMonthly = 1.0;
      break;
    case PaymentFrequency::Semimonthly:
      paymentShareOfMonthly = 0.5, limitPerYear = 26;
      break;
    case PaymentFrequency::BiweeklyAccelerated:
      paymentShareOfMonthly = 0.5;
      break;
    case PaymentFrequency::WeeklyAccelerated:
      paymentShareOfMonthly = 0.25;
      break;
    default: break;
  }
  const double term = termYears.ToDouble();
  const double principalValue = principal.ToDouble();
  const double growth = terms.GrowthFactor;
  // A zero rate or a zero term makes this 1 and the annuity divisor 0, so the next division raises
  // EngineError.
  terms.DiscountFactor =
      Round8(Divide(1.0, Finite(std::pow(growth, terms.CompoundPeriods * term))));

  const double annuityDivisor = 1.0 - terms.DiscountFactor;
  // The term's total at the unrounded monthly payment, whatever the frequency: 100,000 at a
  // monthly rate of 0.005 over 30 years pays about 599.55 a month, 215,838 in all.
  terms.BaselineTotal =
      Finite(term * ((Divide(principalValue * terms.MonthlyRate, annuityDivisor)) * 12));

  double share = terms.MonthlyRate;
  // The plain kinds spread twelve monthly payments over the year: 599.55 becomes about 276.72 at
  // 26 a year. The accelerated biweekly kind pays half, about 299.78, each time.
  switch (terms.Frequency) {
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::OneWeek:
      share = share * 12 / terms.PaymentsPerYear;
      break;
    default: share = share * paymentShareOfMonthly; break;
  }
  terms.Payment = Finite(Divide(principalValue * share, annuityDivisor));

  const double limit = terms.Frequency == PaymentFrequency::Monthly
                           ? term * 12
                           : (term * 12) / 12 * limitPerYear;
  // 30 years allow 360 monthly or 780 semimonthly payments; a limit above 32,767 raises
  // EngineError.
  terms.PaymentLimit = ToInt16(limit);
}

RateTerms ComputeRateTerms(Money principal, Money annualRatePercent, Money termYears, Compounding compounding,
                           PaymentFrequency frequency, const DayCount& dayCount,
                           const std::function<void(const RateTerms&)>& periodRateKnown) {
  // Tested first, so a term that is too long fails before periodRateKnown is called; exactly
  // kLongestTermYears passes.
  if (termYears.ToDouble() > kLongestTermYears) throw EngineError::TermLimit();
  RateTerms terms = RatesOf(annualRatePercent, compounding, frequency, dayCount, periodRateKnown);
  PayOver(terms, principal, termYears);
  return terms;
}

std::string DayCountLabel(PaymentFrequency frequency, float daysInYear) {
  if (frequency == PaymentFrequency::Monthly) return Tr("DayCount", "Normal");
  // 365.25 is exact in a float, so the equality holds; "###" would round it to 365.
  return FormatNumber(daysInYear, daysInYear == 365.25f ? "###.##" : "###");
}

}  // namespace hallbrook
