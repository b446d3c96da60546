// The affordability figures as every view shows them: what is shown when there is nothing to show,
// the ratio that binds in words, and the settings' currency symbol.

#include "engine/affordability_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace hallbrook {
namespace {

// $120,000 a year with $3,600 of tax and $150 of heating at 4 % over 25 years, semi-annual: GDS
// leaves $3,450 for the payment, TDS $3,950 less the debts.
AffordabilityEntries Household(double debts) {
  AffordabilityEntries entries;
  entries.yearlyIncome = Money::FromWhole(120000);
  entries.yearlyPropertyTax = Money::FromWhole(3600);
  entries.monthlyDebts = Money::FromDouble(debts);
  entries.contractRatePercent = Money::FromWhole(4);
  return entries;
}

// The shown text of `figure`, or "(no line)".
std::string TextOf(const std::vector<AffordabilityLine>& lines, AffordabilityFigure figure) {
  for (const AffordabilityLine& line : lines) {
    if (line.Figure == figure) return line.Text;
  }
  return "(no line)";
}

std::vector<AffordabilityLine> LinesOf(const AffordabilityEntries& entries, std::string_view symbol) {
  const AffordabilityOutcome outcome = CalculateAffordability(entries);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
    ADD_FAILURE() << "refused: " << refusal->message;
    return {};
  }
  return AffordabilityLines(std::get<AffordabilityResult>(outcome), symbol);
}

struct TextCase {
  const char* name;
  AffordabilityEntries entries;
  AffordabilityFigure figure;
  std::string text;
};

TEST(AffordabilityTexts, WhatEachFigureShows) {
  AffordabilityEntries withPrice = Household(0);
  withPrice.downPayment = Money::FromWhole(50000);
  withPrice.price = Money::FromWhole(480000);
  const TextCase cases[] = {
      // $500 of debts leave TDS the same $3,450 as GDS.
      {"both ratios bind", Household(500), AffordabilityFigure::BindingRatio, "GDS and TDS"},
      // 44 % × 10,000 − 450 − 4,000 = −50: not even a loan of $0 qualifies, so nothing binds it.
      {"no mortgage qualifies", Household(4000), AffordabilityFigure::MaximumMortgage, "None"},
      {"no mortgage, no ratio to name", Household(4000), AffordabilityFigure::BindingRatio, ""},
      {"no mortgage, no payment", Household(4000), AffordabilityFigure::QualifyingPayment, ""},
      {"no down payment buys no price", Household(0), AffordabilityFigure::MaximumPrice, "None"},
      {"no price, no premium", Household(0), AffordabilityFigure::Premium, ""},
      // Without a price the ratios are the maximum mortgage's: 46,800 of 120,000.
      {"the maximum mortgage's GDS", Household(0), AffordabilityFigure::GrossDebtService, "39.00%"},
      // 430,000 ÷ 480,000 = 89.583 %, shown to the hundredth.
      {"loan to value", withPrice, AffordabilityFigure::LoanToValue, "89.58%"},
      {"the premium with the settings' symbol", withPrice, AffordabilityFigure::Premium, "€13,330.00"},
      {"the rules' date", Household(0), AffordabilityFigure::RulesAsOf, "2024-12-15"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TextOf(LinesOf(c.entries, "€"), c.figure), c.text) << c.name;
  }
}

}  // namespace
}  // namespace hallbrook
