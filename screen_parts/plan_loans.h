#pragma once

#include <optional>

#include "engine/choices.h"
#include "engine/money.h"
#include "engine/renewals.h"
#include "engine/tables.h"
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

// The loan as the fields hold it (LoanInputs' cells, the lists' choices) with the additional payments
// of the years the Additional Payments dialog offers for its term and the renewals: what a plan keeps.
// A term in months is kept as the whole months the field shows.
PlanLoan PlanLoanOf(Money principal, Money ratePercent, Money termYears, TermUnit unit,
                    std::optional<Compounding> compounding, std::optional<PaymentFrequency> frequency,
                    const ExtraPayments& extraPayments, const Renewals& renewals);

// Puts `loan` in the screen's entries and fields as typing each entry and leaving its field would
// (each field shows its display form), its additional payments as the dialog leaves them (its years
// numbered, the count of payments left to the screen) and its renewals as the Renewals dialog keeps them.
void ShowPlanLoan(const PlanLoan& loan, TermUnit unit, WorkingEntries& working, const PlanLoanFields& fields);

}  // namespace hallbrook
