#include "engine/table_result.h"

namespace hallbrook {

std::shared_ptr<const TableResult> CalculateTable(const TableEntries& entries,
                                                  const std::function<void(const RateTerms&)>& rateTermsKnown) {
  auto result = std::make_shared<TableResult>();
  result->Entries = entries;
  result->Terms = ComputeRateTerms(entries.principal, entries.ratePercent, entries.termYears, entries.compounding,
                                   entries.frequency, entries.dayCount);
  if (rateTermsKnown) rateTermsKnown(result->Terms);

  ScheduleInput input;
  input.terms = result->Terms;
  input.principal = entries.principal;
  input.view = entries.view;
  input.showDates = entries.showDates;
  input.firstPaymentDate = entries.firstPaymentDate;
  input.extraPayments = &result->Entries.extraPayments;
  input.renewals = &result->Entries.renewals;
  input.compounding = entries.compounding;
  input.dayCount = entries.dayCount;
  input.termYears = entries.termYears;
  result->Schedule = BuildSchedule(input, result->Rows, result->Years);
  return result;
}

}  // namespace hallbrook
