#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_value.h"

namespace hallbrook {

// A cell's value as plain text for a spreadsheet or a script: an amount as an exact decimal with a
// point, no grouping and no currency symbol, at least two decimals ("1234.50", "10.125"); a count as
// an integer; a date as yyyy-MM-dd; a text without the outer blanks that only line it up; nothing as "". A result cell's amount is already
// the figure the screen shows (result_texts.h), so this writes what a person sees.
std::string PlainValue(const CellValue& value);

// `text` without its leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

// A heading or caption on one line: line breaks and runs of blanks become one blank, outer blanks go.
std::string SingleSpaced(std::string_view text);

// One line of comma-separated values (RFC 4180): a field holding a comma, a quote, a line break or
// an outer blank is quoted, its quotes doubled. Ends with CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// One line of tab-separated values, the form a spreadsheet pastes into columns: tabs and line breaks
// inside a field become blanks. Ends with LF.
std::string TabLine(const std::vector<std::string>& fields);

}  // namespace hallbrook
