#include "engine/comparison.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/schedule.h"

namespace hallbrook {
namespace {

constexpr const char* kReportLineEnds = "\r\n\r\n";
constexpr const char* kBlockHeading = "  Row  ";

// A positive number as text with one blank in front, as the graph labels its points.
// Appended rather than `" " + text`, which g++ 12 at -O3 wrongly warns about (-Wrestrict).
std::string NumberText(int value) { return std::string(1, ' ').append(std::to_string(value)); }

std::string WholeText(std::int64_t value) { return FormatNumber(Money::FromWhole(value), "###"); }

// The block of the payments `schedule` applied, or nothing when it applied none. The year is the one
// the Additional Payments dialog numbered the row with.
std::optional<AppliedBlock> BlockOf(const ScheduleResult& schedule, const ExtraPayments& extraPayments,
                                    int rowNumber, int index) {
  if (schedule.Applied.empty()) return std::nullopt;
  if (schedule.Applied.size() >= static_cast<std::size_t>(kAppliedEntries)) throw EngineError::Arithmetic();
  AppliedBlock block;
  block.Index = index;
  block.Years.push_back(RightAlign(WholeText(rowNumber), 3));
  block.Amounts.push_back(kBlockHeading);
  block.YearValues.push_back(rowNumber);
  block.AmountValues.emplace_back();
  for (const AppliedPayment& payment : schedule.Applied) {
    const Money year = extraPayments.at(payment.year, 1);
    block.Years.push_back(RightAlign(FormatNumber(year, "###"), 3));
    block.YearValues.push_back(year.Units() / Money::kScale);
    block.AmountValues.push_back(payment.amount);
    // An amount of a million or more is wider than its 10 characters: shown whole, never cut.
    block.Amounts.push_back(LabelText(FormatNumber(payment.amount, "###,,###.00"), 10));
  }
  return block;
}

// Adds an accepted row to the state. Nothing here can fail, so a calculation is added whole or not
// at all.
void AddRow(ComparisonState& state, const ComparisonRow& row) {
  state.ComparisonRowCount = static_cast<std::int16_t>(row.Number);
  state.ReportBody += row.ReportLine;
  state.ReportBody += kReportLineEnds;
  state.GraphPoints.push_back({row.GraphLabel, row.GraphValue});
  state.RowCells.push_back(row.Cells);
  state.RowTerms.push_back(row.Term);
  if (!row.Block) return;
  state.Blocks.push_back(*row.Block);

  const AppliedBlock& block = *row.Block;
  std::ranges::copy(block.Years, state.AppliedYears[block.Index].begin());
  std::ranges::copy(block.Amounts, state.AppliedAmounts[block.Index].begin());
  const auto entries = static_cast<std::int16_t>(block.Years.size() - 1);
  state.AppliedGridCols = std::max<std::int16_t>(state.AppliedNextColumn + 2, kAppliedGridMinimum);
  if (state.AppliedMaxEntries <= entries) {
    state.AppliedMaxEntries = entries;
    state.AppliedGridRows = std::max<std::int16_t>(entries + 2, kAppliedGridMinimum);
  }
  if (state.AppliedBlockCount < 5) {
    state.AppliedGroup1Lines = state.AppliedMaxEntries;
  } else if (state.AppliedBlockCount < 10) {
    state.AppliedGroup2Lines = state.AppliedMaxEntries;
  } else {
    state.AppliedGroup3Lines = state.AppliedMaxEntries;
  }
  state.AppliedLastBlock = std::max(state.AppliedLastBlock, state.AppliedBlockCount);
  ++state.AppliedBlockCount;
  state.AppliedNextColumn += 2;
}

ComparisonRow CalculateRow(const ComparisonState& state, const ComparisonEntries& entries,
                           const std::function<void(const ComparisonLabelTexts&)>& labelsKnown) {
  if (!entries.compounding || !entries.frequency) throw EngineError::Arithmetic();
  ComparisonRow row;
  // The labels are shown as soon as the factor is known, so they stay up when a zero rate or term
  // then makes the payment fail.
  const RateTerms terms = ComputeRateTerms(
      entries.principal, entries.ratePercent, entries.termYears, *entries.compounding, *entries.frequency,
      entries.dayCount, [&](const RateTerms& known) {
        RateSummaryTexts rates = RateSummary(known, entries.dayCount.DaysInYear, entries.currencySymbol);
        row.Labels = {std::move(rates.DaysInYear), std::move(rates.InterestRateFactor)};
        if (labelsKnown) labelsKnown(row.Labels);
      });

  // Only the row's figures are kept, so its schedule lives no longer than the calculation.
  const auto paymentRows = std::make_unique<PaymentRows>();
  YearRows yearRows;
  ScheduleInput input;
  input.terms = terms;
  input.principal = entries.principal;
  input.view = TableView::None;
  input.extraPayments = &entries.extraPayments;
  input.renewals = &entries.renewals;
  input.compounding = *entries.compounding;
  input.dayCount = entries.dayCount;
  input.termYears = entries.termYears;
  const ScheduleResult schedule = BuildSchedule(input, *paymentRows, yearRows);

  row.Number = state.ComparisonRowCount + 1;
  row.Block = BlockOf(schedule, entries.extraPayments, row.Number, state.AppliedBlockCount);
  const ComparisonFigures figures{
      .rowNumber = row.Number,
      .compounding = *entries.compounding,
      .frequency = *entries.frequency,
      .termYears = entries.termYears,
      .paymentsApplied = row.Block.has_value(),
      .yearsToFinal = schedule.YearsToFinal,
      .paymentsPerYear = terms.PaymentsPerYear,
      .principal = entries.principal,
      .ratePercent = entries.ratePercent,
      .payment = terms.Payment,
      .totalInterest = paymentRows->at(schedule.LastPayment, column::kCumulativeInterest),
  };
  row.Cells = ComparisonCells(figures, entries.currencySymbol);
  row.ReportLine = ComparisonReportLine(figures, entries.currencySymbol);
  row.GraphLabel = "Row " + NumberText(row.Number);
  // The graph shows the loop's own sum, before the final payment is settled.
  row.GraphValue = schedule.CumulativeInterest;
  row.ResultRowCount = static_cast<std::int16_t>(row.Number);
  row.PaymentsPerYear = terms.PaymentsPerYear;
  row.YearsToFinal = schedule.YearsToFinal;
  row.Term = schedule.Term;
  row.Changes = schedule.Changes;
  return row;
}

}  // namespace

ComparisonOutcome CalculateComparison(ComparisonState& state, const ComparisonEntries& entries,
                                      const std::function<void(const ComparisonLabelTexts&)>& labelsKnown) {
  // The refusals come in this order, before any arithmetic. A part year above the limit is refused
  // too, as the rate model refuses it: its weekly schedule would run past the payment table.
  if (entries.termYears > Money::FromWhole(kLongestTermYears))
    return ComparisonRefusal{kComparisonCaption, {Field::Term, kTermLimitMessage}};
  if (state.ComparisonRowCount >= kComparisonRowLimit) {
    return ComparisonRefusal{kComparisonCaption, {Field::Rows, kRowLimitMessage}, state.ComparisonRowCount};
  }
  try {
    ComparisonRow row = CalculateRow(state, entries, labelsKnown);
    AddRow(state, row);
    return row;
  } catch (const EngineError& error) {
    if (error.kind() == EngineErrorKind::TermLimit)
      return ComparisonRefusal{kComparisonCaption, error.refusal()};
    return ComparisonRefusal{"Help", {Field::None, kWrongEntryMessage}};
  }
}

ResultGraph ComparisonGraphContent(const ComparisonState& state, const std::string& currencySymbol) {
  ResultGraph graph{.title = kComparisonGraphTitle,
                    .valueTitle = "Value " + currencySymbol,
                    .currencySymbol = currencySymbol,
                    .labelsInLegend = true,
                    .points = state.GraphPoints,
                    .note = {}};
  if (graph.points.size() == 1) graph.points.emplace_back();
  return graph;
}

}  // namespace hallbrook
