/*
 * Sets up the stepping that PaymentDates::Next() carries on, and counts payments by running
 * through it. Each rule's start offset is minus its step, so the first call gives the first
 * payment date itself.
 */
#include "engine/payment_dates.h"

#include "engine/schedule.h"

namespace hallbrook {

DateRule DateRuleFor(PaymentFrequency frequency, TableView view) {
  if (view != TableView::AllPayments) return {DateUnit::Months, 12, -12};
  switch (frequency) {
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::BiweeklyAccelerated:
      return {DateUnit::Days, 14, -14};
    case PaymentFrequency::OneWeek:
    case PaymentFrequency::WeeklyAccelerated:
      return {DateUnit::Days, 7, -7};
    // Semimonthly shares the monthly rule; Next() puts the payment 14 days later in between:
    // January 5, January 19, February 5.
    case PaymentFrequency::Monthly:
    case PaymentFrequency::Semimonthly:
      break;
  }
  return {DateUnit::Months, 1, -1};
}

PaymentDates::PaymentDates(Date firstPaymentDate, PaymentFrequency frequency, TableView view)
    : first_(firstPaymentDate),
      rule_(DateRuleFor(frequency, view)),
      semimonthly_(frequency == PaymentFrequency::Semimonthly && view == TableView::AllPayments),
      offset_(rule_.startOffset) {
  using namespace std::chrono;
  const year_month_day fields{firstPaymentDate};
  const year_month firstStep =
      year_month{fields.year(), fields.month()} + months(rule_.step + rule_.startOffset);
  // Kept apart from the month, so January 31 gives February 28, then March 31.
  firstDay_ = static_cast<unsigned>(fields.day());
  year_ = static_cast<int>(firstStep.year());
  month_ = static_cast<unsigned>(firstStep.month());
  monthStart_ = sys_days{firstStep / 1};
}

int PaymentsMadeBy(Date firstPaymentDate, PaymentFrequency frequency, Date date, int most) {
  // The all-payments view makes each Next() one payment. Monthly from January 31, 2 are made by
  // March 1.
  PaymentDates dates(firstPaymentDate, frequency, TableView::AllPayments);
  int made = 0;
  while (made < most && dates.Next() <= date) ++made;
  return made;
}

}  // namespace hallbrook
