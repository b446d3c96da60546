/*
 * Checks a mortgage's renewal entries (the term, the rate changes, the payment increases) and puts
 * accepted ones in order of year. Typed text passes through a Read function, which turns it into
 * numbers and hands them to the matching Refusal function, so typed entries and values already
 * held as numbers meet the same limits and messages. A check stops at the first rule that fails
 * and only reads the plan. Adding is a separate step that checks nothing, so an entry must first
 * have passed its check against the same plan.
 */
#include "engine/renewals.h"

#include <algorithm>
#include <cmath>

#include "engine/language.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

// Both patterns come in already translated. Only a count of exactly 1 takes `one`, so 0 is worded
// as a plural.
std::string CountOf(int count, const std::string& one, const std::string& many) {
  return FilledIn(count == 1 ? one : many, {std::to_string(count)});
}

// An amortization with a fraction of a year is worded in months, so a refusal never has to show a
// figure such as 2.5 years.
std::string AmortizationText(Money amortizationYears) {
  const double years = amortizationYears.ToDouble();
  if (years == std::floor(years))
    return CountOf(static_cast<int>(years), Tr("Refusals", "%1 year"), Tr("Refusals", "%1 years"));
  return CountOf(static_cast<int>(TypedMonths(amortizationYears)), Tr("Refusals", "%1 month"),
                 Tr("Refusals", "%1 months"));
}

// The year of a change: a whole number from 2 to 40 within the amortization, or why not.
std::variant<int, Refusal> ReadChangeYear(std::string_view text, Money amortizationYears) {
  // std::all_of is true for an empty text, hence the separate test. The length limit and the digit
  // test together keep std::stoi below from throwing.
  const bool digits = !text.empty() && text.size() <= kYearLength &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Text that is not a year becomes 0, which lies below the first change year, so the range check
  // refuses it with the ordinary message.
  const int year = digits ? std::stoi(std::string(text)) : 0;
  if (std::optional<Refusal> refusal = ChangeYearRefusal(year, amortizationYears)) return *refusal;
  return year;
}

// Serves rate changes and payment increases alike: all it needs of an entry is its `Year`.
template <typename Entry>
bool HasYear(const std::vector<Entry>& entries, int year) {
  return std::any_of(entries.begin(), entries.end(), [year](const Entry& e) { return e.Year == year; });
}

// Inserts before the first entry of a later year: 5 added to 3 and 7 gives 3, 5, 7. An equal year
// would land after the one already there, so duplicates have to be refused beforehand.
template <typename Entry>
void AddInOrder(std::vector<Entry>& entries, const Entry& entry) {
  const auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Year > entry.Year; });
  entries.insert(at, entry);
}

}  // namespace

std::optional<Refusal> ChangeYearRefusal(int year, Money amortizationYears) {
  // The fixed range comes first, so a year outside it gets the range message even when it is also
  // beyond the amortization.
  if (year < kFirstChangeYear || year > kLastChangeYear) {
    return Refusal{Field::Year,
                   FilledIn(Tr("Refusals", "Year must be a whole number from %1 to %2."),
                            {std::to_string(kFirstChangeYear), std::to_string(kLastChangeYear)})};
  }
  // The change needs some of the amortization left after the years before it.
  if (Money::FromWhole(year - 1) >= amortizationYears) {
    // With an amortization of 5 years, year 5 passes (4 < 5) and year 6 is refused (5 >= 5). With
    // 5.5 years, year 6 passes, since half a year is left for it.
    return Refusal{Field::Year, FilledIn(Tr("Refusals", "Year %1 is beyond the amortization period of %2."),
                                         {std::to_string(year), AmortizationText(amortizationYears)})};
  }
  return std::nullopt;
}

std::optional<Refusal> TermYearsRefusal(int years, Money amortizationYears) {
  // A part year cannot hold a whole term year: 2.5 years allow a term of at most 2.
  const int longest = static_cast<int>(std::floor(amortizationYears.ToDouble()));
  // Refused apart from the range check, whose message would otherwise offer a range from 1 to 0.
  if (longest < 1)
    return Refusal{Field::RenewalTerm,
                   Tr("Refusals", "A term needs an amortization period of at least 1 year.")};
  if (years < 1 || years > longest) {
    return Refusal{Field::RenewalTerm,
                   FilledIn(Tr("Refusals", "Term must be a whole number of years from 1 to %1."),
                            {std::to_string(longest)})};
  }
  return std::nullopt;
}

std::variant<int, Refusal> ReadTermYears(std::string_view text, Money amortizationYears) {
  const bool digits = !text.empty() && text.size() <= kYearLength &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Anything but digits is refused as a term out of range is.
  const int years = digits ? std::stoi(std::string(text)) : 0;
  if (std::optional<Refusal> refusal = TermYearsRefusal(years, amortizationYears)) return *refusal;
  return years;
}

std::optional<Refusal> RateChangeRefusal(const Renewals& renewals, const RateChange& change,
                                         Money amortizationYears) {
  if (std::optional<Refusal> refusal = ChangeYearRefusal(change.Year, amortizationYears)) return refusal;
  // AddRateChange does not look for duplicates, so this is what keeps the list to one change a
  // year.
  if (HasYear(renewals.RateChanges, change.Year)) {
    return Refusal{Field::Year, FilledIn(Tr("Refusals", "Year %1 already has a rate change."),
                                         {std::to_string(change.Year)})};
  }
  // Judged as kept, as the loan's own rate is: a rate that rounds to nothing would change nothing.
  if (change.RatePercent <= Money() || change.RatePercent > Money::FromWhole(100)) {
    return Refusal{Field::NewRate, Tr("Refusals", "Rate must be a number above 0 and at most 100.")};
  }
  return std::nullopt;
}

std::optional<Refusal> PaymentIncreaseRefusal(const Renewals& renewals, const PaymentIncrease& increase,
                                              Money amortizationYears) {
  if (std::optional<Refusal> refusal = ChangeYearRefusal(increase.Year, amortizationYears)) return refusal;
  if (HasYear(renewals.Increases, increase.Year)) {
    return Refusal{Field::Year, FilledIn(Tr("Refusals", "Year %1 already has a payment increase."),
                                         {std::to_string(increase.Year)})};
  }
  // The lower bound is in Money's own units: 100 of them are the 0.01 percent of the message. The
  // comparison is made on the stored value, after any rounding by the conversion.
  if (increase.Percent < Money::FromUnits(100) || increase.Percent > Money::FromWhole(100)) {
    return Refusal{Field::Increase, Tr("Refusals", "Increase must be from 0.01 to 100 percent.")};
  }
  return std::nullopt;
}

std::variant<RateChange, Refusal> ReadRateChange(const Renewals& renewals, std::string_view yearText,
                                                 std::string_view rateText, Money amortizationYears) {
  // The year is refused before the rate is read, as the dialog checks its fields in order.
  const auto year = ReadChangeYear(yearText, amortizationYears);
  if (const auto* refusal = std::get_if<Refusal>(&year)) return *refusal;
  // Text that is not a plain number counts as 0, which the check of the rate then refuses.
  const double typed = IsPlainNumber(rateText) ? ReadFieldNumber(rateText) : 0;
  // The cap keeps a huge typed number from reaching the conversion to Money. 1000 is still above
  // the limit of 100, so a capped rate is refused like any other that is too high.
  const RateChange change{std::get<int>(year), Money::FromDouble(typed < 1000 ? typed : 1000)};
  if (std::optional<Refusal> refusal = RateChangeRefusal(renewals, change, amortizationYears)) return *refusal;
  return change;
}

std::variant<PaymentIncrease, Refusal> ReadPaymentIncrease(const Renewals& renewals, std::string_view yearText,
                                                           std::string_view percentText, Money amortizationYears) {
  const auto year = ReadChangeYear(yearText, amortizationYears);
  if (const auto* refusal = std::get_if<Refusal>(&year)) return *refusal;
  const double percent = IsPlainNumber(percentText) ? ReadFieldNumber(percentText) : 0;
  // Capped for the same reason as a typed rate: 1000 stays above the 100 percent limit and is
  // refused.
  const PaymentIncrease increase{std::get<int>(year), Money::FromDouble(percent < 1000 ? percent : 1000)};
  if (std::optional<Refusal> refusal = PaymentIncreaseRefusal(renewals, increase, amortizationYears)) {
    return *refusal;
  }
  return increase;
}

void AddRateChange(Renewals& renewals, const RateChange& change) { AddInOrder(renewals.RateChanges, change); }

void AddPaymentIncrease(Renewals& renewals, const PaymentIncrease& increase) {
  AddInOrder(renewals.Increases, increase);
}

// Meaningful only when `PaidOff` is set, as `PaidOffYear` is otherwise 0; callers test the flag
// first.
std::string PaidOffText(const TermFigures& figures) {
  return FilledIn(Tr("Results", kPaidOffInYear), {std::to_string(figures.PaidOffYear)});
}

}  // namespace hallbrook
