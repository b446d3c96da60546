/*
 * Gathers one loan and its surrounding settings into the input of two calculations, the table and
 * the comparison, by copying field by field: nothing is checked, rounded or converted on the way.
 */
#include "engine/loan_entries.h"

namespace hallbrook {

// A field added to the loan or the settings reaches the table only once it is copied here as well.
TableEntries TableEntriesOf(const LoanEntries& loan, const TableSettings& settings) {
  TableEntries entries;
  entries.kind = settings.kind;
  entries.principal = loan.principal;
  entries.ratePercent = loan.ratePercent;
  entries.termYears = loan.termYears;
  entries.compounding = loan.compounding;
  entries.frequency = loan.frequency;
  entries.dayCount = settings.dayCount;
  entries.view = settings.view;
  entries.showDates = settings.showDates;
  entries.firstPaymentDate = settings.firstPaymentDate;
  entries.extraPayments = loan.extraPayments;
  entries.extraPaymentCount = loan.extraPaymentCount;
  entries.renewals = loan.renewals;
  return entries;
}

// Takes the day count alone, not TableSettings: the extra payment rows are copied, but no extra
// payment count, kind, view or date.
ComparisonEntries ComparisonEntriesOf(const LoanEntries& loan, const DayCount& dayCount,
                                      const std::string& currencySymbol) {
  ComparisonEntries entries;
  entries.principal = loan.principal;
  entries.ratePercent = loan.ratePercent;
  entries.termYears = loan.termYears;
  entries.compounding = loan.compounding;
  entries.frequency = loan.frequency;
  entries.dayCount = dayCount;
  entries.extraPayments = loan.extraPayments;
  entries.renewals = loan.renewals;
  entries.currencySymbol = currencySymbol;
  return entries;
}

}  // namespace hallbrook
