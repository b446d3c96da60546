#pragma once

#include <functional>
#include <memory>

#include "engine/loan_entries.h"
#include "engine/rate_model.h"
#include "engine/schedule.h"
#include "engine/tables.h"

namespace hallbrook {

// Everything a table calculation reads: the loan as typed and the settings in force. The result keeps
// its own copy, so it stays true to what was calculated.
struct TableEntries {
  LoanEntries loan;
  TableSettings settings;
};

TableEntries TableEntriesOf(const LoanEntries& loan, const TableSettings& settings);

// One table result: what the screen shows, the report prints and the graph draws. Large (it holds
// the payment rows), so it is made once and shared. Its counters (PaymentCount, ResultRowCount,
// YearsToFinal) are the schedule's own, read from Schedule by every output.
struct TableResult {
  TableEntries Entries;
  RateTerms Terms;
  ScheduleResult Schedule;
  PaymentRows Rows;  // rows 1 to Schedule.PaymentCount are the table (years in the annual view)
  YearRows Years;
};

// Runs one table calculation: ComputeRateTerms, then BuildSchedule. `rateTermsKnown`, when given, is
// called as soon as the rates are known, before the schedule runs, so a screen can show them even if
// the schedule then fails. Raises EngineError (TermLimit or Arithmetic).
std::shared_ptr<const TableResult> CalculateTable(
    const TableEntries& entries, const std::function<void(const RateTerms&)>& rateTermsKnown = {});

}  // namespace hallbrook
