#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/comparison.h"
#include "engine/table_result.h"
#include "reports/report_pages.h"
#include "reports/table_report.h"

class QWidget;

namespace hallbrook {

// The report header dialog `NamInput`: shown modally over `parent`; its result is ReportHeader, the
// text typed, or "1" when Cancel was clicked. Returns false when the printout is to stop, which a
// typed header of exactly "1" does too.
bool AskReportHeader(QWidget* parent);

// What every report of this run is printed with: the header typed last (ReportHeader), the font choice
// this machine can honour, the currency symbol and the reports' date form.
ReportSettings CurrentReportSettings();

// The document name of a table report: "Hallbrook mortgage table" or "Hallbrook personal loan table".
std::string TableReportName(const TableResult& result);

// Runs the screen's Calculate and returns its result, or null when the calculation failed (it has
// shown its own message then).
using TableCalculation = std::function<std::shared_ptr<const TableResult>()>;

// The printer button of the two table screens: the guard (" No data to Print. Calculate." when
// nothing is calculated), the header dialog, the screen's Calculate, then the table report through
// the program's print step. Returns the pages printed, or nothing when nothing was printed (no
// result, Cancel in the header or the print dialog, a printer failure).
std::optional<ReportPages> PrintTableReport(QWidget* screen, const TableCalculation& calculate);

// The printer button of the comparison screen: the guard, the header dialog, then the rows and the
// applied payments stored in `state`, through the print step. Returns as PrintTableReport does.
std::optional<ReportPages> PrintComparisons(QWidget* screen, const ComparisonState& state);

}  // namespace hallbrook
