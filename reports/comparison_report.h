#pragma once

#include "engine/comparison.h"
#include "reports/report_pages.h"
#include "reports/table_report.h"

namespace hallbrook {

// The comparison report of `state`: the opening, the head, the line of every row and, when any row
// applied additional payments, their blocks five side by side, continued on further pages under the
// section's title, then the term figures of the rows with a term. It draws the rows' figures as the
// calculations kept them; nothing is recalculated.
ReportPages ComparisonReportPages(const ComparisonState& state, const ReportSettings& settings);

}  // namespace hallbrook
