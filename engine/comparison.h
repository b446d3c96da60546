#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/choices.h"
#include "engine/entry_limits.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/refusal.h"
#include "engine/renewals.h"
#include "engine/result_graph.h"
#include "engine/result_texts.h"
#include "engine/tables.h"

namespace hallbrook {

inline constexpr const char* kComparisonCaption = "Mortgage Comparisons";
inline constexpr const char* kRowLimitMessage = "12 row limit.";
inline constexpr const char* kComparisonGraphTitle = " Total mortgage interest paid";

inline constexpr int kComparisonRowLimit = 12;
// Blocks of applied payments: one per row that applied any. Entry 0 of a block is its heading, entries
// 1 to k the payments, at most one a year of the longest term.
inline constexpr int kAppliedBlocks = 12;
inline constexpr int kAppliedEntries = kLongestTermYears + 1;
// The lower grid never has fewer columns or rows than this.
inline constexpr std::int16_t kAppliedGridMinimum = 10;

using AppliedTexts = std::array<std::array<std::string, kAppliedEntries>, kAppliedBlocks>;

// The applied payments of one row, as the lower grid shows them in columns 2 × Index and
// 2 × Index + 1: entry 0 the heading, entries 1 to k the payments.
struct AppliedBlock {
  int Index = 0;
  std::vector<std::string> Years;
  std::vector<std::string> Amounts;
  // What entries 1 onwards stand for, for a copy or an export (entry 0 is the block's heading).
  std::vector<std::int64_t> YearValues;
  std::vector<Money> AmountValues;
};

// Everything the comparison keeps while its screen is open: the rows so far, the applied-payment
// blocks with the counters the lower grid and the report lay them out by, and the report's body.
// A default value is the state of a freshly loaded screen.
struct ComparisonState {
  std::int16_t ComparisonRowCount = 0;
  // Block b: entry 0 the row number in 3 characters (years) and "  Row  " (amounts); entries 1 to k
  // the year in 3 characters and the amount in 10.
  AppliedTexts AppliedYears;
  AppliedTexts AppliedAmounts;
  std::int16_t AppliedBlockCount = 0;
  std::int16_t AppliedNextColumn = 0;  // the lower-grid column of the next block: 2 × AppliedBlockCount
  std::int16_t AppliedMaxEntries = 0;  // the most payments any one row applied
  std::int16_t AppliedLastBlock = 0;
  // The size the lower grid should have, never below its minimum.
  std::int16_t AppliedGridCols = kAppliedGridMinimum;
  std::int16_t AppliedGridRows = kAppliedGridMinimum;
  // AppliedMaxEntries when a block of blocks 0-4, 5-9 or 10-11 was last filled: the report prints
  // that many entry lines for the group.
  std::int16_t AppliedGroup1Lines = 0;
  std::int16_t AppliedGroup2Lines = 0;
  std::int16_t AppliedGroup3Lines = 0;
  // The comparison report's body: each row's line and two line ends.
  std::string ReportBody;
  // Row n's graph bar and cells are entry n - 1; the blocks of applied payments in the order of
  // their rows. The screen's grids show these, and copies and CSV files read them through the grids.
  std::vector<ResultGraphPoint> GraphPoints;
  std::vector<ComparisonRowCells> RowCells;
  std::vector<AppliedBlock> Blocks;
  // Row n's term figures are entry n - 1: empty for a row calculated without a term.
  std::vector<std::optional<TermFigures>> RowTerms;
};

// What one comparison calculation reads: the entries and the settings in force. A choice is empty
// when its list shows a text that matches no item.
struct ComparisonEntries {
  Money principal;
  Money ratePercent;
  Money termYears;
  std::optional<Compounding> compounding;
  std::optional<PaymentFrequency> frequency;
  DayCount dayCount;
  ExtraPayments extraPayments;
  Renewals renewals;  // the term, rate changes and payment increases in force for this row
  std::string currencySymbol;
};

// The texts of the two result labels, known as soon as the rates are.
struct ComparisonLabelTexts {
  std::string InDays;
  std::string PeriodicR;
};


// One accepted calculation: what the screen shows, and the counters it copies into the program's
// shared state.
struct ComparisonRow {
  int Number = 0;  // 1 to 12: the grid row of the cells and the graph point
  ComparisonLabelTexts Labels;
  ComparisonRowCells Cells;
  std::string ReportLine;  // as appended to the report body, without its line ends
  std::optional<AppliedBlock> Block;
  std::optional<TermFigures> Term;        // with a term
  std::vector<ScheduleChange> Changes;    // the years whose rate or payment changed
  std::string GraphLabel;  // "Row " and the number with a blank in front
  double GraphValue = 0;   // the unrounded sum of the interest parts
  std::int16_t ResultRowCount = 0;
  std::int16_t PaymentsPerYear = 0;
  float YearsToFinal = 0;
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
// arithmetic failure or unknown choice ("Help"). A refusal leaves `state` exactly as it was.
// `labelsKnown`, when given, is called as soon as the rates are known, before the schedule runs, so a
// screen can show them even if the schedule then fails.
ComparisonOutcome CalculateComparison(
    ComparisonState& state, const ComparisonEntries& entries,
    const std::function<void(const ComparisonLabelTexts&)>& labelsKnown = {});

// The comparison graph: one bar per row so far, named in the legend, its value the row's total
// interest; a single row shows a second, empty bar beside it.
ResultGraph ComparisonGraphContent(const ComparisonState& state, const std::string& currencySymbol);

}  // namespace hallbrook
