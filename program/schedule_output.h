#pragma once

#include <string>
#include <string_view>

#include "engine/result_texts.h"
#include "engine/table_result.h"

namespace hallbrook {

// The command line's schedule as a person reads it: the loan, the summary figures as the screen's
// labels show them, then the table with its Total row and the additional payments applied, each
// column right-aligned and never cut.
std::string ScheduleText(const TableResult& result, std::string_view currencySymbol,
                         const DateFormatter& formatDate);

// The table as comma-separated values, the same bytes as the screen's "Save as CSV…": the rows of
// TableExportRows (amounts with a point and no symbol, dates yyyy-mm-dd), the Total row last.
std::string ScheduleCsv(const TableResult& result, std::string_view currencySymbol);

}  // namespace hallbrook
