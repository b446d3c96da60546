#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/entry_limits.h"
#include "engine/money.h"
#include "engine/refusal.h"

namespace hallbrook {

// A mortgage as it runs in practice: its rate is fixed for a term, it is renewed at new rates, and its
// payment may be raised. All optional: an empty plan changes no figure of a calculation.

// From the first payment of `Year` on, the loan runs at `RatePercent`, its payment recalculated over
// the amortization that is left.
struct RateChange {
  int Year = 0;
  Money RatePercent;
  friend bool operator==(const RateChange&, const RateChange&) = default;
};

// From the first payment of `Year` on, the payment is raised by `Percent` (after that year's rate change).
struct PaymentIncrease {
  int Year = 0;
  Money Percent;
  friend bool operator==(const PaymentIncrease&, const PaymentIncrease&) = default;
};

struct Renewals {
  int TermYears = 0;  // 0: no term, so no term figures
  std::vector<RateChange> RateChanges;     // in order of year, at most one a year
  std::vector<PaymentIncrease> Increases;  // in order of year, at most one a year

  bool Empty() const { return TermYears == 0 && RateChanges.empty() && Increases.empty(); }
  friend bool operator==(const Renewals&, const Renewals&) = default;
};

// The figures at the end of the term, or the year the loan was paid off within it.
struct TermFigures {
  int TermYears = 0;
  bool PaidOff = false;
  int PaidOffYear = 0;  // the year of the last payment, when PaidOff
  Money Balance;        // balance after the term's last payment
  Money InterestPaid;   // cumulative interest there
  Money PrincipalPaid;  // cumulative principal there
  double PaymentInForce = 0;  // unrounded, as a payment always is
};

// A year whose first payment changed the rate or the payment: what was in force from it on.
struct ScheduleChange {
  int Year = 0;
  bool RateChanged = false;
  bool PaymentRaised = false;
  Money RatePercent;    // the new rate, when RateChanged
  double AppliedRate = 0;
  double Payment = 0;   // the payment from this year on, unrounded
};

// Each entry is read and checked on its own against what is already there, so that a refusal stores
// nothing. A refusal names the field to correct (the renewal term, the year, the new rate or the
// increase) and the message for the person who typed it. `amortizationYears` is the loan's term
// (fractional for a term in months).
std::variant<int, Refusal> ReadTermYears(std::string_view text, Money amortizationYears);
std::variant<RateChange, Refusal> ReadRateChange(const Renewals& renewals, std::string_view yearText,
                                                 std::string_view rateText, Money amortizationYears);
std::variant<PaymentIncrease, Refusal> ReadPaymentIncrease(const Renewals& renewals,
                                                           std::string_view yearText,
                                                           std::string_view percentText,
                                                           Money amortizationYears);

// The same checks for values already read as numbers (a plan's): why a change in `year`, or a term
// of `years`, does not fit an amortization of `amortizationYears`, or nothing when it does.
std::optional<Refusal> ChangeYearRefusal(int year, Money amortizationYears);
std::optional<Refusal> TermYearsRefusal(int years, Money amortizationYears);
// Why `change` or `increase` cannot join `renewals`, checked as the readers above check a typed one
// (its year, a second entry in that year, then its rate or percent), or nothing when it can.
std::optional<Refusal> RateChangeRefusal(const Renewals& renewals, const RateChange& change,
                                         Money amortizationYears);
std::optional<Refusal> PaymentIncreaseRefusal(const Renewals& renewals, const PaymentIncrease& increase,
                                              Money amortizationYears);

// Adds a checked entry in order of year.
void AddRateChange(Renewals& renewals, const RateChange& change);
void AddPaymentIncrease(Renewals& renewals, const PaymentIncrease& increase);

// "Paid off in year 4": what the term figures say when the loan ended within the term, in the
// language in force (kPaidOffInYear is its English, %1 the year).
inline constexpr const char* kPaidOffInYear = HB_TR_NOOP("Results", "Paid off in year %1");
std::string PaidOffText(const TermFigures& figures);

}  // namespace hallbrook
