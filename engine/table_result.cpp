/*
 * Builds a table result in one pass: the entries are copied in first, the rates are computed from
 * that copy, and the schedule builder then fills the rows and years in place before the result is
 * handed out as const.
 */
#include "engine/table_result.h"

namespace hallbrook {

TableEntries TableEntriesOf(const LoanEntries& loan, const TableSettings& settings) {
  return {loan, settings};
}

std::shared_ptr<const TableResult> CalculateTable(const TableEntries& entries,
                                                  const std::function<void(const RateTerms&)>& rateTermsKnown) {
  auto result = std::make_shared<TableResult>();
  result->Entries = entries;
  const LoanEntries& loan = result->Entries.loan;
  const TableSettings& settings = result->Entries.settings;
  result->Terms = ComputeRateTerms(loan.principal, loan.ratePercent, loan.termYears, loan.compounding,
                                   loan.frequency, settings.dayCount);
  // Calling an empty std::function throws, and the default argument is empty.
  if (rateTermsKnown) rateTermsKnown(result->Terms);

  ScheduleInput input;
  input.terms = result->Terms;
  input.principal = loan.principal;
  input.view = settings.view;
  input.showDates = settings.showDates;
  input.firstPaymentDate = settings.firstPaymentDate;
  // Both pointers aim into the result's own copy, not at the caller's entries.
  input.extraPayments = &loan.extraPayments;
  input.renewals = &loan.renewals;
  input.compounding = loan.compounding;
  input.dayCount = settings.dayCount;
  input.termYears = loan.termYears;
  result->Schedule = BuildSchedule(input, result->Rows, result->Years);
  return result;
}

}  // namespace hallbrook
