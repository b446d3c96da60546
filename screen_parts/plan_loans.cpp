/*
 * Replaces a screen's working loan and rewrites its entry fields from it.
 */
#include "screen_parts/plan_loans.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/app_globals.h"

namespace hallbrook {

void ShowPlanLoan(const PlanLoan& loan, TermUnit unit, WorkingEntries& working, const PlanLoanFields& fields) {
  ShowLoan(LoanEntriesOf(loan), unit, working, fields);
}

void ShowLoan(const LoanEntries& loan, TermUnit unit, WorkingEntries& working, const PlanLoanFields& fields) {
  // Stored before the lists are set: EntryFields writes each index change into the working loan,
  // which must already be the new one.
  working.Loan = loan;
  const LoanEntries& shown = *working.Loan;
  ShowDisplayForm(fields.principal, PrincipalDisplay(shown.principal, Globals().CurrencySymbol));
  ShowDisplayForm(fields.rate, RateDisplay(shown.ratePercent));
  ShowDisplayForm(fields.term, TermDisplay(shown.termYears, unit));
  // The lists hold the choice table's items in its order.
  fields.compounding->setCurrentIndex(static_cast<int>(shown.compounding));
  fields.frequency->setCurrentIndex(static_cast<int>(shown.frequency));
  // The next keystroke in a number field then starts a new entry.
  Globals().EntryChanged = false;
}

}  // namespace hallbrook
