#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/dates.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/renewals.h"
#include "engine/tables.h"

namespace hallbrook {

// Which table a screen shows (TableView): one line a year, or one line a payment. None runs the
// per-payment loop alone (no year labels, dates or summary), as the comparison does.
enum class TableView : std::int16_t { None = 0, Annual = 1, AllPayments = 2 };

// An additional payment the schedule applied: the year it belongs to and its amount.
struct AppliedPayment {
  int year = 0;
  Money amount;
};

struct ScheduleInput {
  RateTerms terms;  // from ComputeRateTerms of the same calculation
  Money principal;
  TableView view = TableView::Annual;
  bool showDates = false;   // column 7 gets payment dates instead of column 0 year labels
  Date firstPaymentDate{};  // FirstPaymentDate, used only with showDates
  const ExtraPayments* extraPayments = nullptr;  // none when null
  // The term, rate changes and payment increases; none when null. A rate change computes the rate
  // terms again as the calculation did, so it needs the calculation's compounding, day count and
  // amortization too.
  const Renewals* renewals = nullptr;
  Compounding compounding = Compounding::Monthly;
  DayCount dayCount;
  Money termYears;
};

struct ScheduleResult {
  std::int16_t LastPayment = 0;     // last written payment row of the per-payment loop
  std::int16_t PaymentCount = 0;    // rows of the table to show (payments, or years when annual)
  float YearsToFinal = 0;           // LastPayment ÷ PaymentsPerYear, 32-bit on purpose
  std::int16_t ResultRowCount = 0;  // 0 means there is nothing to graph or print
  Money TotalPaid;
  double InterestSavings = 0;                  // below 10 becomes 0
  std::vector<AppliedPayment> Applied;         // every additional payment applied, in order
  double CumulativeInterest = 0;  // the loop's sum of the written interest parts, before settlement
  std::vector<ScheduleChange> Changes;  // the years whose rate or payment changed, in order
  std::optional<TermFigures> Term;      // when a term was given
};

// What the annual summary reads from the per-payment schedule it follows.
struct SummaryInput {
  std::int16_t lastPayment = 0;      // the last written payment row
  std::int16_t paymentsPerYear = 0;  // the size of each year's block of payments
  float yearsToFinal = 0;
  bool showDates = false;  // year rows get dates in column 7 instead of numbers in column 1
  Date firstPaymentDate{};
  PaymentFrequency frequency = PaymentFrequency::Monthly;
};

// The annual step of BuildSchedule: fills `years` (expected all zero) from payment rows 1 to
// lastPayment and copies the years over the first rows of `rows`. Returns the number of years, a
// partial last year counting as one.
std::int16_t SummariseYears(PaymentRows& rows, YearRows& years, const SummaryInput& input);

// Runs the loan forward one payment at a time into `rows`, settles the final payment and, for the
// annual view, summarises into `years` (cleared first) and copies the years over `rows`. Raises
// EngineError (Arithmetic) on an arithmetic failure or an index beyond a table; rows written before
// the failure stay, as the caller then shows no result.
ScheduleResult BuildSchedule(const ScheduleInput& input, PaymentRows& rows, YearRows& years);

}  // namespace hallbrook
