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
    case PaymentFrequency::Monthly:
    case PaymentFrequency::Semimonthly:
      break;
  }
  return {DateUnit::Months, 1, -1};
}

PaymentDates::PaymentDates(Date firstPaymentDate, PaymentFrequency frequency, TableView view)
    : first_(firstPaymentDate),
      firstFields_(firstPaymentDate),
      rule_(DateRuleFor(frequency, view)),
      semimonthly_(frequency == PaymentFrequency::Semimonthly && view == TableView::AllPayments),
      offset_(rule_.startOffset) {}

}  // namespace hallbrook
