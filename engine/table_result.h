#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/choices.h"
#include "engine/dates.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/schedule.h"
#include "engine/tables.h"

namespace hallbrook {

// Which table screen a calculation belongs to: the personal loan tells its term and the time to its
// final payment in months, and names its graph and its applied-payment rows differently.
enum class LoanKind { Mortgage, PersonalLoan };

// Everything a table calculation reads: the entries of the screen and the settings in force.
struct TableEntries {
  LoanKind kind = LoanKind::Mortgage;
  Money principal;
  Money ratePercent;
  Money termYears;  // in years, also on the loan screen
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  DayCount dayCount;
  TableView view = TableView::Annual;
  bool showDates = false;
  Date firstPaymentDate{};
  ExtraPayments extraPayments;         // a copy: the result stays true to what was calculated
  std::int16_t extraPaymentCount = 0;  // ExtraPaymentCount: above 0, the applied payments are listed
  Renewals renewals;                   // the term, rate changes and payment increases; often empty
};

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
