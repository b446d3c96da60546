#pragma once

#include <optional>
#include <string>

#include "engine/affordability.h"
#include "engine/comparison.h"
#include "engine/table_result.h"
#include "reports/report_pages.h"
#include "reports/table_report.h"

class QWidget;

namespace hallbrook {

// The report header dialog `NamInput`, shown modally over `parent`: the header typed, or nothing when
// Cancel was clicked.
std::optional<std::string> AskReportHeader(QWidget* parent);

// The guard (" No data to Print. Calculate." when nothing is calculated: `resultRowCount` is 0) and the
// header dialog every printer button opens with: the header to print, or nothing when nothing is to be
// printed.
std::optional<std::string> OpenReportFrame(QWidget* screen, int resultRowCount);

// What a report with `header` is printed with: the font choice this machine can honour, the
// currency symbol and the reports' date form.
ReportSettings ReportSettingsFor(const std::string& header);

// The document name of a table report: "Hallbrook mortgage table" or "Hallbrook personal loan table".
std::string TableReportName(const TableResult& result);

// The table report of `result` under `header`, through the program's print step. Returns the pages
// printed, or nothing when nothing was printed (Cancel in the print dialog, a printer failure).
std::optional<ReportPages> PrintTableReport(QWidget* screen, const TableResult& result,
                                            const std::string& header);

// The rows and the applied payments stored in `state` under `header`, through the print step.
// Returns as PrintTableReport does.
std::optional<ReportPages> PrintComparisons(QWidget* screen, const ComparisonState& state,
                                            const std::string& header);

// The affordability report of `result` under `header`, through the print step. Returns as
// PrintTableReport does.
std::optional<ReportPages> PrintAffordabilityReport(QWidget* screen, const AffordabilityResult& result,
                                                    const std::string& header);

}  // namespace hallbrook
