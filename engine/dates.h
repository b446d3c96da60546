#pragma once

#include <algorithm>
#include <chrono>

#include "engine/money.h"

namespace hallbrook {

// Dates in the engine are day numbers (days since 1970-01-01); the screens convert and format them.
using Date = std::chrono::sys_days;

// A date stored in a money cell (column 7 of PaymentRows) and back.
inline Money DateToCell(Date date) { return Money::FromWhole(date.time_since_epoch().count()); }
Date CellToDate(Money cell);

// `months` calendar months after `date`, keeping its day or taking the target month's last day.
Date AddMonths(Date date, int months);

// The same from a date already split into its calendar fields: inline, for payment dates, which
// step from one first date many times.
inline Date AddMonths(const std::chrono::year_month_day& date, int months) {
  using namespace std::chrono;
  const year_month target = year_month{date.year(), date.month()} + std::chrono::months(months);
  const day lastDay = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
  return sys_days{year_month_day{target.year(), target.month(), std::min(date.day(), lastDay)}};
}

}  // namespace hallbrook
