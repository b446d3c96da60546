#pragma once

#include <cstdint>

#include "engine/dates.h"
#include "engine/choices.h"

namespace hallbrook {

enum class TableView : std::int16_t;

// The unit payment dates step in (DateUnit).
enum class DateUnit { Months, Days };

// How payment dates step: the unit, the step per payment and the offset the first step starts from
// (DateUnit, DateStep, DateOffset).
struct DateRule {
  DateUnit unit = DateUnit::Months;
  std::int16_t step = 1;
  std::int16_t startOffset = -1;
};

// The rule of a payment frequency in a view: the annual table steps 12 months whatever the frequency.
DateRule DateRuleFor(PaymentFrequency frequency, TableView view);

// The dates of successive payments (or year rows), one per call of Next(). Month steps are always
// taken from the first payment date itself, so a short month never shifts the dates after it.
class PaymentDates {
 public:
  PaymentDates(Date firstPaymentDate, PaymentFrequency frequency, TableView view);

  Date Next() {
    ++counter_;
    // Semimonthly: every second payment falls 14 days after the one before, mid-month.
    if (semimonthly_ && counter_ % 2 == 0) return previous_ += std::chrono::days(14);
    const int units = rule_.step + offset_;
    previous_ =
        rule_.unit == DateUnit::Months ? AddMonths(firstFields_, units) : first_ + std::chrono::days(units);
    offset_ = static_cast<std::int16_t>(offset_ + rule_.step);
    return previous_;
  }

 private:
  Date first_;
  std::chrono::year_month_day firstFields_;  // first_ split once, not at every month step
  DateRule rule_;
  bool semimonthly_;
  std::int16_t offset_;
  int counter_ = 0;
  Date previous_{};
};

}  // namespace hallbrook
