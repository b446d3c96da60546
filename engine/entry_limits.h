#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/language.h"
#include "engine/money.h"

namespace hallbrook {

// What a person may type, each fact once: the longest term and what follows from it, the years a
// change may start in, the lengths of the typed fields, and how a term in months is kept in years.

// The longest term: 40 years for a mortgage, 480 months for a personal loan. A term between 40 and
// 41 years would run past the payment tables, so anything above 40 is refused.
inline constexpr int kLongestTermYears = 40;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kLongestTermMonths = kMonthsPerYear * kLongestTermYears;

// A rate change or a payment increase starts in year 2 at the earliest and the last year of the
// longest term at the latest.
inline constexpr int kFirstChangeYear = 2;
inline constexpr int kLastChangeYear = kLongestTermYears;

// The typed fields' own lengths: the principal, an additional payment's amount, a year (of an
// additional payment, a change or a renewal term), and the report header, which stands from column 2
// of an 80-column page.
inline constexpr std::size_t kPrincipalLength = 16;
inline constexpr std::size_t kPaymentLength = 8;
inline constexpr std::size_t kYearLength = 2;
inline constexpr std::size_t kHeaderLength = 78;

namespace detail {

// "Wrong entry, " and `number` and `unit`, built once when compiled so the messages follow the limit.
struct LimitText {
  std::array<char, 48> chars{};
};

constexpr LimitText WrongEntryLimit(int number, std::string_view unit) {
  LimitText text;
  std::size_t at = 0;
  for (char c : std::string_view("Wrong entry, ")) text.chars[at++] = c;
  std::array<char, 12> digits{};
  std::size_t count = 0;
  for (int rest = number; rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
  while (count > 0) text.chars[at++] = digits[--count];
  for (char c : unit) text.chars[at++] = c;
  return text;
}

inline constexpr LimitText kYearsLimitText = WrongEntryLimit(kLongestTermYears, " Years limit.");
inline constexpr LimitText kMonthsLimitText = WrongEntryLimit(kLongestTermMonths, " Month limit.");

}  // namespace detail

// "Wrong entry, 40 Years limit." and "Wrong entry, 480 Month limit.", in English whatever the language
// (TermLimitText is what a person reads).
inline constexpr const char* kTermLimitMessage = detail::kYearsLimitText.chars.data();
inline constexpr const char* kMonthLimitMessage = detail::kMonthsLimitText.chars.data();

// The longest term, and its refusal, in the unit the term is typed in.
constexpr int LongestTerm(bool inMonths) { return inMonths ? kLongestTermMonths : kLongestTermYears; }
constexpr const char* TermLimitMessage(bool inMonths) {
  return inMonths ? kMonthLimitMessage : kTermLimitMessage;
}

// The refusal of a term above the longest, as a person reads it in the language in force.
inline std::string TermLimitText(bool inMonths) {
  return inMonths
             ? FilledIn(Tr("Refusals", "Wrong entry, %1 Month limit."), {std::to_string(kLongestTermMonths)})
             : FilledIn(Tr("Refusals", "Wrong entry, %1 Years limit."), {std::to_string(kLongestTermYears)});
}

// A term typed in months is kept as months / 12 years, rounded to what Money holds.
inline double StoredYears(double months) { return months / kMonthsPerYear; }
inline Money StoredYears(Money months) { return Money::FromDouble(StoredYears(months.ToDouble())); }
// 12 × the stored years, exactly: the months field shows it through a whole-number format.
inline Money MonthsOfStoredYears(Money years) { return Money::FromUnits(years.Units() * kMonthsPerYear); }
// The whole months a person typed, from the years kept.
inline std::int64_t TypedMonths(Money years) { return std::llround(years.ToDouble() * kMonthsPerYear); }

}  // namespace hallbrook
