#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/choices.h"
#include "engine/dates.h"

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
    if (rule_.unit == DateUnit::Months) {
      previous_ = NextMonthStep();
    } else {
      previous_ = first_ + std::chrono::days(rule_.step + offset_);
      offset_ = static_cast<std::int16_t>(offset_ + rule_.step);
    }
    return previous_;
  }

 private:
  static unsigned LengthOf(int year, unsigned month) {
    using namespace std::chrono;
    return static_cast<unsigned>(
        year_month_day_last{std::chrono::year{year}, month_day_last{std::chrono::month{month}}}.day());
  }

  // AddMonths of the first date by the months stepped so far: its day in the month reached, or that
  // month's last day. The month's first day moves on a month's length at a time, so no step goes
  // through the calendar conversion.
  Date NextMonthStep() {
    unsigned length = LengthOf(year_, month_);
    const Date date = monthStart_ + std::chrono::days(std::min(firstDay_, length) - 1);
    for (int i = 0; i < rule_.step; ++i) {
      monthStart_ += std::chrono::days(length);
      if (++month_ > 12) {
        month_ = 1;
        ++year_;
      }
      length = LengthOf(year_, month_);
    }
    return date;
  }

  Date first_;
  DateRule rule_;
  bool semimonthly_;
  std::int16_t offset_;
  int counter_ = 0;
  Date previous_{};
  // Month steps: the first date's day, and the month the next step falls in, with its first day.
  unsigned firstDay_ = 1;
  int year_ = 1970;
  unsigned month_ = 1;
  Date monthStart_{};
};

// How many of the first `most` payments, dated from `firstPaymentDate` one payment at a time, fall on
// or before `date`: the payments made by that day.
int PaymentsMadeBy(Date firstPaymentDate, PaymentFrequency frequency, Date date, int most);

}  // namespace hallbrook
