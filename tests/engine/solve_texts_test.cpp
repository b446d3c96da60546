/*
 * Checks the wording that turns solved answers and penalty figures into display lines. Each figure
 * has two forms: the text a person reads, with currency symbol, grouping and percent sign, and a
 * plain value without them, read through PlainValue. The answer cases are built by hand and need
 * no solving, while the penalty cases run PenaltyOf first and so cover its arithmetic along with
 * the wording.
 */
#include "engine/solve_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amounts.h"
#include "engine/table_text.h"

namespace hallbrook {
namespace {

using test::Amount;

// One question with its answer and the texts expected for them. A case fills either payment or
// year according to kind and leaves the other at 0; value is an amount of money or a percentage,
// again according to kind.
struct AnswerCase {
  const char* name;
  SolveFor kind;
  double payment;  // the target of Principal and Rate
  int year;        // the target of LumpSum and Raise
  double value;
  const char* symbol;
  const char* line;
  const char* target;  // the target's plain value
  const char* answer;  // the answer's plain value
};

// The cases pin down the wording that changes with the input: "each year from 1 to 15" becomes "in
// year 1" when the target is the first year, and a zero answer reads "None needed" while its plain
// value stays 0.00. A rate of 0.25 is shown as .250% but keeps its leading zero in the plain
// value.
TEST(SolveTexts, AnswerLineReadsTheQuestionAndTheAnswer) {
  const AnswerCase cases[] = {
      {"principal", SolveFor::Principal, 1800, 0, 312345.67, "$",
       "Principal for a payment of $1,800.00: $312,345.67", "1800.00", "312345.67"},
      {"principal of a million, another symbol", SolveFor::Principal, 6543.21, 0, 1234567.89, "£",
       "Principal for a payment of £6,543.21: £1,234,567.89", "6543.21", "1234567.89"},
      {"rate to the thousandth", SolveFor::Rate, 1250.5, 0, 5.417, "$",
       "Rate for a payment of $1,250.50: 5.417%", "1250.50", "5.417"},
      {"rate below 1 has no digit before the point", SolveFor::Rate, 900, 0, 0.25, "$",
       "Rate for a payment of $900.00: .250%", "900.00", "0.25"},
      {"lump sum over several years", SolveFor::LumpSum, 0, 15, 4567.89, "$",
       "Additional payment each year from 1 to 15 to pay off by year 15: $4,567.89", "15", "4567.89"},
      {"lump sum in the first year alone", SolveFor::LumpSum, 0, 1, 98765.43, "$",
       "Additional payment in year 1 to pay off by year 1: $98,765.43", "1", "98765.43"},
      {"lump sum not needed", SolveFor::LumpSum, 0, 24, 0, "$",
       "Additional payment each year from 1 to 24 to pay off by year 24: None needed", "24", "0.00"},
      {"raise to the hundredth", SolveFor::Raise, 0, 18, 3.25, "$",
       "Payment increase each year from year 2 to pay off by year 18: 3.25%", "18", "3.25"},
      {"raise not needed", SolveFor::Raise, 0, 25, 0, "$",
       "Payment increase each year from year 2 to pay off by year 25: None needed", "25", "0.00"},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SolveQuestion question{c.kind, Amount(c.payment), c.year};
    // The loan is empty and the result is null, so AnswerLine has to work from the kind, the
    // target and the value alone. Reading the result there would break these cases.
    const SolveAnswer answer{c.kind, Amount(c.value), LoanEntries{}, nullptr};
    const AnswerTexts texts = AnswerLine(question, answer, c.symbol);
    EXPECT_EQ(texts.Line, c.line);
    // The full line must be exactly its two parts joined by a colon and a space, so the parts can
    // be shown separately without differing from the line.
    EXPECT_EQ(texts.Question + ": " + texts.Answer.text, texts.Line);
    EXPECT_EQ(PlainValue(texts.Target.value), c.target);
    EXPECT_EQ(PlainValue(texts.Answer.value), c.answer);
  }
}

// The inputs of PenaltyOf, the payment number for the first label, and the lines expected. Months
// left are derived as paymentsLeft × 12 ÷ paymentsPerYear, so 26 monthly payments are 26 months.
struct PenaltyTextCase {
  const char* name;
  double balance;
  double contractRate;
  double comparisonRate;
  int paymentsLeft;
  std::int16_t paymentsPerYear;
  TermRateKind kind;
  int paymentNumber;
  // "label|text|plain value", one a figure in order.
  std::vector<std::string> lines;
};

// Puts the three parts of a line into one string, so a mismatch prints readably and a difference
// between text and plain value, such as 4.000% and 4.00, is checked in one comparison.
std::string Joined(const PenaltyLine& line) {
  return line.Label + "|" + line.Text + "|" + PlainValue(line.Value);
}

// Both methods are listed whichever applies. In the first two cases three months' interest is
// 500,000 × 0.04 ÷ 4 = 5,000 and the differential is 500,000 × (0.04 − 0.03) × 26 ÷ 12 =
// 10,833.33. The fixed rate takes the larger figure; the variable rate takes three months'
// interest even though the differential is larger.
TEST(SolveTexts, PenaltyLinesShowBothMethodsAndTheOneThatApplies) {
  const PenaltyTextCase cases[] = {
      // Published example (paradigmquest.com, "How Are Prepayment Penalties Calculated?"): $500,000 at
      // 4.00 % with 26 months left, 3.00 % for the remaining term: $5,000 and $10,833.33.
      {"published example, fixed",
       500000,
       4.00,
       3.00,
       26,
       12,
       TermRateKind::Fixed,
       34,
       {"Balance after payment 34|$500,000.00|500000.00", "Contract rate|4.000%|4.00",
        "Comparison rate|3.000%|3.00", "Payments left in term|26|26", "Months left in term|26|26.00",
        "Three months' interest|$5,000.00|5000.00", "Interest-rate differential|$10,833.33|10833.33",
        "Rate for the term|Fixed|Fixed",
        "Method that applies|Interest-rate differential|Interest-rate differential",
        "Penalty|$10,833.33|10833.33"}},
      {"published example, variable",
       500000,
       4.00,
       3.00,
       26,
       12,
       TermRateKind::Variable,
       34,
       {"Balance after payment 34|$500,000.00|500000.00", "Contract rate|4.000%|4.00",
        "Comparison rate|3.000%|3.00", "Payments left in term|26|26", "Months left in term|26|26.00",
        "Three months' interest|$5,000.00|5000.00", "Interest-rate differential|$10,833.33|10833.33",
        "Rate for the term|Variable|Variable",
        "Method that applies|Three months' interest|Three months' interest", "Penalty|$5,000.00|5000.00"}},
      // 100 weekly payments left are 100 × 12 ÷ 52 = 23.0769... months, shown to the hundredth; the
      // comparison rate is higher, so there is no differential: 87,654.32 × 0.05125 ÷ 4 = 1,123.07.
      {"weekly, comparison rate higher",
       87654.32,
       5.125,
       5.5,
       100,
       52,
       TermRateKind::Fixed,
       160,
       {"Balance after payment 160|$87,654.32|87654.32", "Contract rate|5.125%|5.125",
        "Comparison rate|5.500%|5.50", "Payments left in term|100|100", "Months left in term|23.08|23.08",
        "Three months' interest|$1,123.07|1123.07", "Interest-rate differential|$.00|0.00",
        "Rate for the term|Fixed|Fixed", "Method that applies|Three months' interest|Three months' interest",
        "Penalty|$1,123.07|1123.07"}},
  };
  for (const PenaltyTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    PenaltyFigures figures = PenaltyOf(Amount(c.balance), Amount(c.contractRate), Amount(c.comparisonRate),
                                       c.paymentsLeft, c.paymentsPerYear, c.kind);
    // PenaltyOf is not given the payment number, so it is filled in afterwards; the label "Balance
    // after payment 34" depends on it.
    figures.PaymentNumber = c.paymentNumber;
    std::vector<std::string> shown;
    for (const PenaltyLine& line : PenaltyLines(figures, "$")) shown.push_back(Joined(line));
    // Comparing whole lists also checks the order and number of lines, so a missing, extra or
    // moved figure fails.
    EXPECT_EQ(shown, c.lines);
  }
}

}  // namespace
}  // namespace hallbrook
