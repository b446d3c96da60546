#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/choices.h"
#include "engine/entry_limits.h"
#include "engine/loan_entries.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/refusal.h"
#include "engine/renewals.h"
#include "engine/result_graph.h"
#include "engine/result_texts.h"
#include "engine/tables.h"

namespace hallbrook {

// In English; a person reads them through Tr (the comparison's refusals and graph already are).
inline constexpr const char* kComparisonCaption = HB_TR_NOOP("Comparison", "Mortgage Comparisons");
inline constexpr const char* kRowLimitMessage = HB_TR_NOOP("Refusals", "12 row limit.");
inline constexpr const char* kComparisonGraphTitle =
    HB_TR_NOOP("Comparison", " Total mortgage interest paid");

inline constexpr int kComparisonRowLimit = 12;
// A row applies at most one additional payment a year of the longest term.
inline constexpr int kMostAppliedPayments = kLongestTermYears;

// Everything the comparison keeps while its screen is open: each row so far, in order, as its
// figures. Its grids, report, graph and exports draw their texts from these when they show them. A
// default value is the state of a freshly loaded screen.
struct ComparisonState {
  std::vector<ComparisonRowFigures> Rows;
};

// The rows that applied additional payments, in order: each is one block of the applied payments,
// block b standing in columns 2b and 2b + 1 of the lower grid and in place b of the report's groups.
std::vector<const ComparisonRowFigures*> AppliedBlocks(const ComparisonState& state);

// What one comparison calculation reads: the loan as typed and the settings in force.
struct ComparisonEntries {
  LoanEntries loan;  // its renewals: the term, rate changes and payment increases in force for this row
  DayCount dayCount;
  std::string currencySymbol;
};

ComparisonEntries ComparisonEntriesOf(const LoanEntries& loan, const DayCount& dayCount,
                                      const std::string& currencySymbol);

// The texts of the two result labels, known as soon as the rates are.
struct ComparisonLabelTexts {
  std::string InDays;
  std::string PeriodicR;
};

// One accepted calculation: the labels the screen shows and the row as added to the state.
struct ComparisonRow {
  ComparisonLabelTexts Labels;
  ComparisonRowFigures Figures;
};

// A calculation that added no row: the message box to show, and the ResultRowCount to set (the row
// count after the row limit, so the report and the graph stay available; otherwise 0).
struct ComparisonRefusal {
  std::string Title;
  Refusal Reason;  // the term, the rows, or no one field for a calculation that failed
  std::int16_t ResultRowCount = 0;
};

using ComparisonOutcome = std::variant<ComparisonRow, ComparisonRefusal>;

// Calculates the next comparison row and adds it to `state`, or refuses: a term above 40 years
// ("Mortgage Comparisons"), a full table ("Mortgage Comparisons", checked after the term), any
// arithmetic failure ("Help"). A refusal leaves `state` exactly as it was.
// `labelsKnown`, when given, is called as soon as the rates are known, before the schedule runs, so a
// screen can show them even if the schedule then fails.
ComparisonOutcome CalculateComparison(
    ComparisonState& state, const ComparisonEntries& entries,
    const std::function<void(const ComparisonLabelTexts&)>& labelsKnown = {});

// The comparison graph: one bar per row so far, "Row " and the number with a blank in front, named in
// the legend, its value the row's graph value; a single row shows a second, empty bar beside it.
ResultGraph ComparisonGraphContent(const ComparisonState& state, const std::string& currencySymbol);

}  // namespace hallbrook
