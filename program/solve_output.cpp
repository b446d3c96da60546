/*
 * Builds the text and comma-separated forms of a solved loan and of penalty figures, putting the
 * solved answer ahead of the summary or table that the schedule functions write.
 */
#include "program/solve_output.h"

#include <algorithm>

#include "engine/number_format.h"
#include "engine/table_text.h"
#include "program/schedule_output.h"

namespace hallbrook {

std::string SolveText(const AnswerTexts& answer, const TableResult& answered,
                      std::string_view currencySymbol) {
  return answer.Line + "\n\n" + ScheduleSummaryText(answered, currencySymbol);
}

std::string SolveCsv(const AnswerTexts& answer, const TableResult& answered,
                     std::string_view currencySymbol) {
  // CsvLine ends its own line, so the table's first row can follow directly.
  return CsvLine({answer.Question, PlainValue(answer.Answer.value)}) + ScheduleCsv(answered, currencySymbol);
}

std::string PenaltyText(const std::vector<PenaltyLine>& lines) {
  int labelWidth = 0;
  int textWidth = 0;
  for (const PenaltyLine& line : lines) {
    labelWidth = std::max(labelWidth, TextLength(line.Label));
    textWidth = std::max(textWidth, TextLength(line.Text));
  }
  std::string text;
  for (const PenaltyLine& line : lines) {
    // The gap is never below 2, so the unsigned conversion cannot wrap. With widths 7 and 8, a
    // 4-character label and 4-character text get 3 + 2 + 4 = 9 blanks, 17 characters in all.
    const int gap = labelWidth - TextLength(line.Label) + 2 + textWidth - TextLength(line.Text);
    text += line.Label + std::string(static_cast<std::size_t>(gap), ' ') + line.Text + '\n';
  }
  return text;
}

std::string PenaltyCsv(const std::vector<PenaltyLine>& lines) {
  std::string csv;
  for (const PenaltyLine& line : lines) csv += CsvLine({line.Label, PlainValue(line.Value)});
  return csv;
}

}  // namespace hallbrook
