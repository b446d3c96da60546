#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/affordability.h"
#include "engine/cell_value.h"

namespace hallbrook {

// Each figure of an affordability result, in the order every view shows them.
enum class AffordabilityFigure {
  QualifyingRate,
  MaximumMortgage,
  BindingRatio,
  MaximumPrice,
  Price,  // the price the figures below are of: the one entered, or else the maximum price
  Qualifies,
  MinimumDownPayment,
  LoanToValue,
  PremiumRate,
  Premium,
  PremiumTax,
  TotalLoan,
  QualifyingPayment,  // of the total loan at that price, or of the maximum mortgage without a price
  GrossDebtService,
  TotalDebtService,
  ContractPayment,
  RulesAsOf,
};

// One figure as a person reads it: the caption, the text the result shows ("$412,345.00", "38.99%",
// "GDS") and the plain value it stands for (an amount, a percent as a number, a word or a date).
// A figure with nothing to show (no price, so no premium) has an empty text and no value.
struct AffordabilityLine {
  AffordabilityFigure Figure;
  std::string Label;
  std::string Text;
  CellValue Value;
};

// The figures of `result`, one line each, every figure in order. The percentages are shown to the
// hundredth, rounded half up from the exact ratio; money as the payment labels show it.
std::vector<AffordabilityLine> AffordabilityLines(const AffordabilityResult& result,
                                                  std::string_view currencySymbol);

}  // namespace hallbrook
