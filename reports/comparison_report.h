#pragma once

#include "engine/comparison.h"
#include "reports/report_pages.h"
#include "reports/table_report.h"

namespace hallbrook {

// The comparison report of `state`: the opening, the head, the stored lines of every row and, when
// any row applied additional payments, their blocks five side by side, continued on further pages
// under the section's title. It prints what the calculations stored; nothing is recalculated.
ReportPages ComparisonReportPages(const ComparisonState& state, const ReportSettings& settings);

}  // namespace hallbrook
