#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/solve_texts.h"
#include "engine/table_result.h"

namespace hallbrook {

// solve as a person reads it: the answer's line, an empty line, then the summary of the loan with the
// answer applied as schedule prints it (ScheduleSummaryText).
std::string SolveText(const AnswerTexts& answer, const TableResult& answered,
                      std::string_view currencySymbol);
// solve as comma-separated values: the question and the answer's plain value on the first line, then
// the answered loan's table as schedule --format csv writes it.
std::string SolveCsv(const AnswerTexts& answer, const TableResult& answered, std::string_view currencySymbol);

// penalty: the figures one a line, each caption and then its text, the texts lined up at the right.
std::string PenaltyText(const std::vector<PenaltyLine>& lines);
// label,value lines (CR LF), the values plain.
std::string PenaltyCsv(const std::vector<PenaltyLine>& lines);

}  // namespace hallbrook
