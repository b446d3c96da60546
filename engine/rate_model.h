#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/choices.h"
#include "engine/money.h"

namespace hallbrook {

// The day-count settings: days per year and the periods per year of the two-week and one-week
// frequencies (DaysInYear ÷ 14 and ÷ 7, held to eight decimals).
struct DayCount {
  float DaysInYear = 365.0f;
  double BiweeklyPeriods = 26.07142857;
  double WeeklyPeriods = 52.14285714;
};

// Everything one calculation derives from the entered loan and the two list choices.
struct RateTerms {
  std::int16_t CompoundPeriods = 0;
  float RateFraction = 0;      // annual rate ÷ 100, 32-bit on purpose
  float GrowthFactor = 0;      // 1 + RateFraction ÷ CompoundPeriods, 32-bit on purpose
  double MonthlyRate = 0;      // monthly-equivalent rate (a 32-bit value widened)
  double PeriodRate = 0;       // rate per payment period, unrounded: the interest rate factor
  double AppliedRate = 0;      // rate applied to the balance at each payment, eight decimals
  double DiscountFactor = 0;   // present value of 1 due at the end of the term, eight decimals
  double Payment = 0;          // principal-plus-interest payment per period, unrounded
  double BaselineTotal = 0;    // twelve level monthly payments a year over the whole term
  std::int16_t PaymentLimit = 0;
  std::int16_t PaymentsPerYear = 0;
  PaymentFrequency Frequency = PaymentFrequency::Monthly;
};

// Raises EngineError: TermLimit for a term above 40 years (checked before any rate is computed),
// Arithmetic for a zero rate or term, or any overflow. `periodRateKnown`, when given, is called with
// the terms computed so far (the frequency, PaymentsPerYear and PeriodRate) as soon as PeriodRate is
// known: before the payment, which a zero rate or term cannot give.
RateTerms ComputeRateTerms(Money principal, Money annualRatePercent, Money termYears, Compounding compounding,
                           PaymentFrequency frequency, const DayCount& dayCount,
                           const std::function<void(const RateTerms&)>& periodRateKnown = {});

// The two halves of ComputeRateTerms. RatesOf: everything the rate gives (the fractions, factors
// and rates, AppliedRate included), calling `periodRateKnown` as soon as PeriodRate is known. PayOver:
// what the principal and the term give to terms from RatesOf (DiscountFactor, BaselineTotal,
// Payment, PaymentLimit). A renewal at a rate already seen needs only the second.
RateTerms RatesOf(Money annualRatePercent, Compounding compounding, PaymentFrequency frequency,
                  const DayCount& dayCount, const std::function<void(const RateTerms&)>& periodRateKnown = {});
void PayOver(RateTerms& terms, Money principal, Money termYears);

// The "Days in year" summary: "Normal" for monthly payments, otherwise the day count
// ("365.25" through "###.##", any other through "###").
std::string DayCountLabel(PaymentFrequency frequency, float daysInYear);

}  // namespace hallbrook
