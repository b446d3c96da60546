#include "screen_parts/plan_loans.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <memory>

#include "app/app_globals.h"
#include "engine/entry_limits.h"
#include "engine/number_format.h"

namespace hallbrook {

PlanLoan PlanLoanOf(Money principal, Money ratePercent, Money termYears, TermUnit unit,
                    std::optional<Compounding> compounding, std::optional<PaymentFrequency> frequency,
                    const ExtraPayments& extraPayments, const Renewals& renewals) {
  PlanLoan loan;
  loan.principal = principal;
  loan.ratePercent = ratePercent;
  loan.termInMonths = unit == TermUnit::Months;
  // The months field stores months / 12 in years; 12 times that is the whole count it shows.
  loan.term = loan.termInMonths ? Money::FromWhole(TypedMonths(termYears)) : termYears;
  loan.compounding = compounding.value_or(Compounding::Monthly);
  loan.frequency = frequency.value_or(PaymentFrequency::Monthly);
  const int years = std::min<int>(ToInt16(termYears.ToDouble()), static_cast<int>(ExtraPayments::kRows) - 1);
  for (int year = 1; year <= years; ++year) {
    const Money amount = extraPayments.at(static_cast<std::size_t>(year), kExtraAmountColumn);
    if (amount > Money()) loan.additionalPayments.emplace_back(year, amount);
  }
  loan.renewals = renewals;
  return loan;
}

void ShowPlanLoan(const PlanLoan& loan, TermUnit unit, WorkingEntries& working, const PlanLoanFields& fields) {
  const std::string& symbol = Globals().CurrencySymbol;
  const Money termYears = loan.termInMonths ? StoredYears(loan.term) : loan.term;
  LoanInputs& inputs = *working.LoanInputsTable;
  inputs.at(1, 0) = loan.principal;
  inputs.at(2, 0) = loan.ratePercent;
  inputs.at(3, 0) = termYears;
  ShowDisplayForm(fields.principal, PrincipalDisplay(loan.principal, symbol));
  ShowDisplayForm(fields.rate, RateDisplay(loan.ratePercent));
  ShowDisplayForm(fields.term, TermDisplay(termYears, unit));
  // The lists hold the choice table's items in its order.
  fields.compounding->setCurrentIndex(static_cast<int>(loan.compounding));
  fields.frequency->setCurrentIndex(static_cast<int>(loan.frequency));

  working.ExtraPaymentsTable = std::make_unique<ExtraPayments>();
  NumberExtraPaymentYears(*working.ExtraPaymentsTable, ToInt16(termYears.ToDouble()));
  for (const auto& [year, amount] : loan.additionalPayments) {
    working.ExtraPaymentsTable->at(static_cast<std::size_t>(year), kExtraAmountColumn) = amount;
  }
  working.Renewals = loan.renewals;
  Globals().EntryChanged = false;
}

}  // namespace hallbrook
