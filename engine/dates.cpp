#include "engine/dates.h"

namespace hallbrook {

Date CellToDate(Money cell) { return Date(std::chrono::days(cell.Units() / Money::kScale)); }

Date AddMonths(Date date, int months) { return AddMonths(std::chrono::year_month_day{date}, months); }

}  // namespace hallbrook
