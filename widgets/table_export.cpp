/*
 * Turns a grid into rows of strings and joins them into tab-separated or CSV text. Both forms take
 * their rows from ExportedRows, so they differ only in the line writer.
 */
#include "widgets/table_export.h"

#include <QString>
#include <variant>

#include "engine/table_text.h"
#include "widgets/grid.h"

namespace hallbrook {
namespace {

bool IsEmptyRow(const Grid& grid, int row) {
  for (int column = 0; column < grid.Cols(); ++column) {
    // The text is tested untrimmed, so a cell holding just a blank keeps its row, though BodyField
    // then trims it.
    if (!grid.Text(row, column).isEmpty() || grid.Value(row, column).index() != 0) return false;
  }
  return true;
}

// A cell's value, or the text of a cell that has none.
std::string BodyField(const Grid& grid, int row, int column) {
  const CellValue value = grid.Value(row, column);
  if (std::holds_alternative<std::monostate>(value)) return TrimBlanks(grid.Text(row, column).toStdString());
  return PlainValue(value);
}

}  // namespace

std::vector<std::vector<std::string>> ExportedRows(const Grid& grid) {
  // The source's rows go out as they come: no heading is added and no empty row dropped here.
  if (grid.ExportSourceInUse()) return grid.ExportSourceInUse()();
  std::vector<std::vector<std::string>> rows;
  if (grid.Rows() < 1) return rows;
  // This reference may dangle after the next emplace_back, so the heading is filled before body
  // rows are added.
  std::vector<std::string>& heading = rows.emplace_back();
  for (int column = 0; column < grid.Cols(); ++column) {
    heading.push_back(SingleSpaced(grid.Text(0, column).toStdString()));
  }
  for (int row = 1; row < grid.Rows(); ++row) {
    if (IsEmptyRow(grid, row)) continue;
    std::vector<std::string>& fields = rows.emplace_back();
    for (int column = 0; column < grid.Cols(); ++column) fields.push_back(BodyField(grid, row, column));
  }
  return rows;
}

std::string TableAsTabText(const Grid& grid) {
  std::string text;
  for (const std::vector<std::string>& fields : ExportedRows(grid)) text += TabLine(fields);
  return text;
}

std::string TableAsCsv(const Grid& grid) {
  std::string text;
  for (const std::vector<std::string>& fields : ExportedRows(grid)) text += CsvLine(fields);
  return text;
}

}  // namespace hallbrook
