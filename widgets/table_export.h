#pragma once

#include <string>
#include <vector>

namespace hallbrook {

class Grid;

// A grid's table as fields for a spreadsheet: the rows of its export source when it has one (a
// result's own rows); otherwise read from its cells: the heading row first, on one line (its runs of
// blanks and line breaks, which only wrap it on the screen, become one blank), then every body row that has
// a text or a value in some cell, in the grid's order, so a Total row stays last. A body cell gives
// its value as PlainValue writes it (an amount as a plain decimal, the figure the cell shows; a count as an
// integer, a date as yyyy-MM-dd); a cell with no value gives its text. Texts lose their outer blanks,
// which only line them up.
std::vector<std::vector<std::string>> ExportedRows(const Grid& grid);

// The exported rows as tab-separated lines (what a spreadsheet pastes into columns), and as CSV.
std::string TableAsTabText(const Grid& grid);
std::string TableAsCsv(const Grid& grid);

}  // namespace hallbrook
