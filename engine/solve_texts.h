#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_value.h"
#include "engine/solve.h"
#include "engine/term_penalty.h"

namespace hallbrook {

// An answer as every view shows it: what was asked with its target ("Principal for a payment of
// $1,800.00"), the target and the answer as cells (the text shown and the plain value: "$312,345.67"
// holds 312345.67, "5.417%" holds 5.417, "year 15" holds 15), and the question and the answer as one
// line ("Principal for a payment of $1,800.00: $312,345.67"). A lump sum or raise of 0 (the loan is
// paid off by the year without one) reads "None needed" and holds 0.
struct AnswerTexts {
  std::string Question;
  ResultCell Target;
  ResultCell Answer;
  std::string Line;
};
AnswerTexts AnswerLine(const SolveQuestion& question, const SolveAnswer& answer,
                       std::string_view currencySymbol);

// Each figure of breaking the term, in the order every view shows them.
enum class PenaltyFigure {
  Balance,  // after the payment
  ContractRate,
  ComparisonRate,
  PaymentsLeft,
  MonthsLeft,
  ThreeMonthsInterest,
  InterestRateDifferential,
  RateKind,  // "Fixed" or "Variable"
  Applies,   // the method's name
  Penalty,
};

// One figure as a person reads it: the caption ("Balance after payment 12"), the text shown
// ("$95,123.45", "5.250%", "Interest-rate differential") and the plain value it stands for.
struct PenaltyLine {
  PenaltyFigure Figure;
  std::string Label;
  std::string Text;
  CellValue Value;
};
// Money through "###,,###.00" after the currency symbol, rates through "###.000", months left
// through "###.##".
std::vector<PenaltyLine> PenaltyLines(const PenaltyFigures& figures, std::string_view currencySymbol);

// The name of a method, as the figures' captions and the line of the one that applies name it.
std::string PenaltyMethodName(PenaltyMethod method);

}  // namespace hallbrook
