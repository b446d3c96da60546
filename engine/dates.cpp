/*
 * Converts between the engine's day numbers, calendar dates and yyyy-MM-dd text, leaving the
 * calendar rules to std::chrono.
 */
#include "engine/dates.h"

#include <cstdio>

namespace hallbrook {

// Integer division drops any part of a day held in the cell.
Date CellToDate(Money cell) { return Date(std::chrono::days(cell.Units() / Money::kScale)); }

Date AddMonths(Date date, int months) {
  using namespace std::chrono;
  const year_month_day ymd{date};
  const year_month target = year_month{ymd.year(), ymd.month()} + std::chrono::months(months);
  const day lastDay = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
  // The day is capped before it joins the target month, so 2023-01-31 plus one month gives
  // 2023-02-28 rather than an invalid date.
  return sys_days{year_month_day{target.year(), target.month(), std::min(ymd.day(), lastDay)}};
}

std::string IsoDateText(Date date) {
  const std::chrono::year_month_day day{date};
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return buffer;
}

std::optional<Date> ReadIsoDate(std::string_view text) {
  // The length test comes first, as the fixed positions read here and below rely on it.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const auto number = [&](std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const std::chrono::year_month_day day{std::chrono::year(number(0, 4)),
                                        std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                        std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  // ok() refuses a day such as 2023-02-30 but accepts year 0, hence the separate test.
  if (!day.ok() || number(0, 4) < 1) return std::nullopt;
  return Date(day);
}

}  // namespace hallbrook
