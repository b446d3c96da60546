#pragma once

#include "engine/affordability.h"
#include "reports/report_pages.h"
#include "reports/table_report.h"

namespace hallbrook {

// The affordability report of `result`, one page: the opening, the entries as they were calculated,
// the figures as the screen shows them, and what the figures leave out. Nothing is recalculated.
ReportPages AffordabilityReportPages(const AffordabilityResult& result, const ReportSettings& settings);

}  // namespace hallbrook
