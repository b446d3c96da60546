#pragma once

#include "plans/plan.h"
#include "screen_parts/entry_fields.h"
#include "screen_parts/working_entries.h"

class QComboBox;
class QLineEdit;

namespace hallbrook {

// A calculation screen's entry fields, which a plan's loan fills.
struct PlanLoanFields {
  QLineEdit* principal = nullptr;
  QComboBox* rate = nullptr;
  QComboBox* term = nullptr;
  QComboBox* compounding = nullptr;
  QComboBox* frequency = nullptr;
};

// Puts `loan` in the screen's entries (LoanEntriesOf: the additional payments as the dialog leaves
// them, the renewals as the Renewals dialog keeps them) and its fields as typing each entry and
// leaving its field would: each field shows its display form, each list its choice.
void ShowPlanLoan(const PlanLoan& loan, TermUnit unit, WorkingEntries& working, const PlanLoanFields& fields);

// The same for a loan given whole, as a dialog that answers for one of its entries returns it.
void ShowLoan(const LoanEntries& loan, TermUnit unit, WorkingEntries& working, const PlanLoanFields& fields);

}  // namespace hallbrook
