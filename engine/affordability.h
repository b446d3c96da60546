#pragma once

#include <optional>
#include <variant>

#include "engine/choices.h"
#include "engine/lending_rules.h"
#include "engine/money.h"
#include "engine/refusal.h"

namespace hallbrook {

// What a buyer enters to learn how much they can borrow. Money is yearly or monthly as named.
struct AffordabilityEntries {
  Money yearlyIncome;  // gross, of the household; 0 when not entered
  Money yearlyPropertyTax;
  Money monthlyHeating = kLendingRules.DefaultMonthlyHeating;
  Money monthlyCondoFees;
  Money monthlyDebts;  // other debt payments: cars, cards, loans
  Money contractRatePercent;
  int amortizationYears = kLendingRules.StandardAmortizationYears;
  Compounding compounding = Compounding::Semiannual;
  Money downPayment;
  std::optional<Money> price;        // a price to judge, beside the largest one
  std::optional<Province> province;  // none: no sales tax on the premium
  bool firstTimeBuyer = false;
  bool newBuild = false;
  friend bool operator==(const AffordabilityEntries&, const AffordabilityEntries&) = default;
};

// A loan judged at the qualifying rate. The ratios are the yearly costs over the yearly income
// (GDS = YearlyHousingCosts ÷ yearlyIncome), kept as the two amounts so they compare exactly.
struct DebtService {
  Money Loan;
  Money QualifyingPayment;   // monthly, rounded to the cent as Calculate shows it
  Money YearlyHousingCosts;  // 12 × (payment + heating + the counted condo fees) + property tax
  Money YearlyDebtCosts;     // the housing costs and 12 × the other debt payments
  bool WithinGrossDebtService = false;
  bool WithinTotalDebtService = false;

  bool Qualifies() const { return WithinGrossDebtService && WithinTotalDebtService; }
};

// Which limit stops the loan from growing: the one with less room for the payment.
enum class BindingRatio { GrossDebtService, TotalDebtService, Both };

// One price with the entered down payment. Loan to value is BaseLoan ÷ Price.
struct PriceFigures {
  Money Price;
  Money MinimumDownPayment;     // to the cent, upwards
  Money BaseLoan;               // price − down payment
  BasisPoints PremiumRate = 0;  // 0: no insurance needed
  Money Premium;                // added to the loan
  Money PremiumTax;             // paid at closing, not lent
  Money TotalLoan;              // base loan + premium
  DebtService Service;          // the total loan at the qualifying rate
  Money ContractPayment;        // the total loan's monthly payment at the contract rate, to the cent
};

struct AffordabilityResult {
  AffordabilityEntries Entries;
  Money QualifyingRatePercent;
  BindingRatio Binding = BindingRatio::GrossDebtService;
  // The largest whole-dollar total loan that qualifies; none when the costs without a loan already
  // pass a limit.
  std::optional<DebtService> MaximumMortgage;
  // The largest whole-dollar price the down payment buys; none when no price qualifies.
  std::optional<PriceFigures> MaximumPrice;
  // The entered price's figures, qualifying or not.
  std::optional<PriceFigures> AtPrice;
};

// The least down payment for `price`, to the cent upwards.
Money MinimumDownPayment(Money price);

// Why the entries cannot be calculated, naming the field (the rate is Field::Rate, the amortization
// Field::Term), or nothing. Checked before anything is computed.
std::optional<Refusal> AffordabilityRefusal(const AffordabilityEntries& entries);

// The figures, or the entries' refusal; figures beyond the money range are refused with no one
// field and "Wrong entry, try again".
using AffordabilityOutcome = std::variant<AffordabilityResult, Refusal>;
AffordabilityOutcome CalculateAffordability(const AffordabilityEntries& entries);

}  // namespace hallbrook
