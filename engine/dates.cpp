/*
 * Turns money cells back into dates and moves dates by calendar months.
 */
#include "engine/dates.h"

namespace hallbrook {

Date CellToDate(Money cell) { return Date(std::chrono::days(cell.Units() / Money::kScale)); }

Date AddMonths(Date date, int months) {
  using namespace std::chrono;
  const year_month_day ymd{date};
  const year_month target = year_month{ymd.year(), ymd.month()} + std::chrono::months(months);
  const day lastDay = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
  // Clamping makes 31 January plus one month 28 or 29 February; unclamped, it would spill into
  // March.
  return sys_days{year_month_day{target.year(), target.month(), std::min(ymd.day(), lastDay)}};
}

}  // namespace hallbrook
