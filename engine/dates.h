#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/money.h"

namespace hallbrook {

// Dates in the engine are day numbers (days since 1970-01-01); the screens convert and format them.
using Date = std::chrono::sys_days;

// A date stored in a money cell (column 7 of PaymentRows) and back.
inline Money DateToCell(Date date) { return Money::FromWhole(date.time_since_epoch().count()); }
Date CellToDate(Money cell);

// `months` calendar months after `date`, keeping its day or taking the target month's last day.
Date AddMonths(Date date, int months);

// A date as plan files, exported tables and the command line write it: yyyy-MM-dd.
std::string IsoDateText(Date date);
// A date written yyyy-MM-dd: ten characters, a real day, year 1 or later; nothing otherwise.
std::optional<Date> ReadIsoDate(std::string_view text);

}  // namespace hallbrook
