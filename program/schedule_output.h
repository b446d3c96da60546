#pragma once

#include <string>
#include <string_view>

#include "engine/comparison.h"
#include "engine/result_texts.h"
#include "engine/table_result.h"

namespace hallbrook {

// The loan and its summary figures, one a line, as ScheduleText begins: the entries, the labels of the
// screen's summary, then the term's figures and the changes when the loan has them.
std::string ScheduleSummaryText(const TableResult& result, std::string_view currencySymbol);

// The command line's schedule as a person reads it: the loan, the summary figures as the screen's
// labels show them, then the table with its Total row and the additional payments applied, each
// column right-aligned and never cut.
std::string ScheduleText(const TableResult& result, std::string_view currencySymbol,
                         const DateFormatter& formatDate);

// The table as comma-separated values, the same bytes as the screen's "Save as CSV…": the rows of
// TableExportRows (amounts with a point and no symbol, dates yyyy-mm-dd), the Total row last.
std::string ScheduleCsv(const TableResult& result, std::string_view currencySymbol);

// A comparison as its screen shows it once every row was calculated: the grid's headings and rows,
// each column as wide as its widest text, the additional payments the rows applied, then the term
// figures of each row calculated with a term.
std::string ComparisonText(const ComparisonState& state, float daysInYear, std::string_view currencySymbol);

// The comparison as comma-separated values, the same bytes as its grid's "Save as CSV…": the rows of
// ComparisonExportRows (amounts with a point and no symbol; the term and its four figures after the
// row's cells when any row has a term).
std::string ComparisonCsv(const ComparisonState& state, std::string_view currencySymbol);

}  // namespace hallbrook
