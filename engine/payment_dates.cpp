#include "engine/payment_dates.h"

#include "engine/schedule.h"

namespace hallbrook {

DateRule DateRuleFor(PaymentFrequency frequency, TableView view) {
  if (view != TableView::AllPayments) return {'m', 12, -12};
  switch (frequency) {
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::BiweeklyAccelerated:
      return {'d', 14, -14};
    case PaymentFrequency::OneWeek:
    case PaymentFrequency::WeeklyAccelerated:
      return {'d', 7, -7};
    case PaymentFrequency::Monthly:
    case PaymentFrequency::Semimonthly:
    case PaymentFrequency::Unknown:
      break;
  }
  return {'m', 1, -1};
}

PaymentDates::PaymentDates(Date firstPaymentDate, PaymentFrequency frequency, TableView view)
    : first_(firstPaymentDate),
      rule_(DateRuleFor(frequency, view)),
      semimonthly_(frequency == PaymentFrequency::Semimonthly && view == TableView::AllPayments),
      offset_(rule_.startOffset) {}

Date PaymentDates::Next() {
  ++counter_;
  // Semimonthly: every second payment falls 14 days after the one before, mid-month.
  if (semimonthly_ && counter_ % 2 == 0) {
    previous_ += std::chrono::days(14);
    return previous_;
  }
  const int units = rule_.step + offset_;
  previous_ = rule_.unit == 'm' ? AddMonths(first_, units) : first_ + std::chrono::days(units);
  offset_ = static_cast<std::int16_t>(offset_ + rule_.step);
  return previous_;
}

}  // namespace hallbrook
