#include "engine/comparison.h"

#include <memory>
#include <utility>

#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/schedule.h"

namespace hallbrook {
namespace {

// A positive number as text with one blank in front, as the graph labels its points.
// Appended rather than `" " + text`, which g++ 12 at -O3 wrongly warns about (-Wrestrict).
std::string NumberText(int value) { return std::string(1, ' ').append(std::to_string(value)); }

// The payments `schedule` applied, each under the year the Additional Payments dialog numbered its
// row with.
std::vector<AppliedPayment> AppliedOf(const ScheduleResult& schedule, const ExtraPayments& extraPayments) {
  if (schedule.Applied.size() > static_cast<std::size_t>(kMostAppliedPayments))
    throw EngineError::Arithmetic();
  std::vector<AppliedPayment> applied;
  applied.reserve(schedule.Applied.size());
  for (const AppliedPayment& payment : schedule.Applied) {
    const Money year = extraPayments.at(payment.year, 1);
    applied.push_back({static_cast<int>(year.Units() / Money::kScale), payment.amount});
  }
  return applied;
}

ComparisonRow CalculateRow(const ComparisonState& state, const ComparisonEntries& entries,
                           const std::function<void(const ComparisonLabelTexts&)>& labelsKnown) {
  const LoanEntries& loan = entries.loan;
  ComparisonRow row;
  // The labels are shown as soon as the factor is known, so they stay up when a zero rate or term
  // then makes the payment fail.
  const RateTerms terms = ComputeRateTerms(
      loan.principal, loan.ratePercent, loan.termYears, loan.compounding, loan.frequency, entries.dayCount,
      [&](const RateTerms& known) {
        RateSummaryTexts rates = RateSummary(known, entries.dayCount.DaysInYear, entries.currencySymbol);
        row.Labels = {std::move(rates.DaysInYear), std::move(rates.InterestRateFactor)};
        if (labelsKnown) labelsKnown(row.Labels);
      });

  // Only the row's figures are kept, so its schedule lives no longer than the calculation.
  const auto paymentRows = std::make_unique<PaymentRows>();
  YearRows yearRows;
  ScheduleInput input;
  input.terms = terms;
  input.principal = loan.principal;
  input.view = TableView::None;
  input.extraPayments = &loan.extraPayments;
  input.renewals = &loan.renewals;
  input.compounding = loan.compounding;
  input.dayCount = entries.dayCount;
  input.termYears = loan.termYears;
  const ScheduleResult schedule = BuildSchedule(input, *paymentRows, yearRows);

  ComparisonRowFigures& figures = row.Figures;
  figures.applied = AppliedOf(schedule, loan.extraPayments);
  figures.figures = {
      .rowNumber = static_cast<int>(state.Rows.size()) + 1,
      .compounding = loan.compounding,
      .frequency = loan.frequency,
      .termYears = loan.termYears,
      .paymentsApplied = !figures.applied.empty(),
      .yearsToFinal = schedule.YearsToFinal,
      .paymentsPerYear = terms.PaymentsPerYear,
      .principal = loan.principal,
      .ratePercent = loan.ratePercent,
      .payment = terms.Payment,
      .totalInterest = paymentRows->at(schedule.LastPayment, column::kCumulativeInterest),
  };
  figures.term = schedule.Term;
  figures.changes = schedule.Changes;
  // The graph shows the loop's own sum, before the final payment is settled.
  figures.graphValue = schedule.CumulativeInterest;
  return row;
}

}  // namespace

ComparisonEntries ComparisonEntriesOf(const LoanEntries& loan, const DayCount& dayCount,
                                      const std::string& currencySymbol) {
  return {loan, dayCount, currencySymbol};
}

ComparisonOutcome CalculateComparison(ComparisonState& state, const ComparisonEntries& entries,
                                      const std::function<void(const ComparisonLabelTexts&)>& labelsKnown) {
  // The refusals come in this order, before any arithmetic. A part year above the limit is refused
  // too, as the rate model refuses it: its weekly schedule would run past the payment table.
  if (entries.loan.termYears > Money::FromWhole(kLongestTermYears))
    return ComparisonRefusal{Tr("Comparison", kComparisonCaption), {Field::Term, TermLimitText(false)}};
  const auto rowCount = static_cast<std::int16_t>(state.Rows.size());
  if (rowCount >= kComparisonRowLimit) {
    return ComparisonRefusal{
        Tr("Comparison", kComparisonCaption), {Field::Rows, Tr("Refusals", kRowLimitMessage)}, rowCount};
  }
  try {
    ComparisonRow row = CalculateRow(state, entries, labelsKnown);
    // Nothing after the calculation can fail, so a row is added whole or not at all.
    state.Rows.push_back(row.Figures);
    return row;
  } catch (const EngineError& error) {
    if (error.kind() == EngineErrorKind::TermLimit)
      return ComparisonRefusal{Tr("Comparison", kComparisonCaption), error.refusal()};
    return ComparisonRefusal{Tr("Comparison", "Help"), {Field::None, WrongEntryText()}};
  }
}

std::vector<const ComparisonRowFigures*> AppliedBlocks(const ComparisonState& state) {
  std::vector<const ComparisonRowFigures*> blocks;
  for (const ComparisonRowFigures& row : state.Rows) {
    if (!row.applied.empty()) blocks.push_back(&row);
  }
  return blocks;
}

ResultGraph ComparisonGraphContent(const ComparisonState& state, const std::string& currencySymbol) {
  ResultGraph graph{.title = Tr("Comparison", kComparisonGraphTitle),
                    .valueTitle = FilledIn(Tr("Comparison", "Value %1"), {currencySymbol}),
                    .currencySymbol = currencySymbol,
                    .labelsInLegend = true,
                    .points = {},
                    .note = {}};
  for (const ComparisonRowFigures& row : state.Rows) {
    graph.points.push_back({Tr("Comparison", "Row ") + NumberText(row.figures.rowNumber), row.graphValue});
  }
  if (graph.points.size() == 1) graph.points.emplace_back();
  return graph;
}

}  // namespace hallbrook
