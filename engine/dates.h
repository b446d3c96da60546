#pragma once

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

}  // namespace hallbrook
