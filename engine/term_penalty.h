#pragma once

#include <cstdint>
#include <variant>

#include "engine/dates.h"
#include "engine/loan_entries.h"
#include "engine/money.h"
#include "engine/refusal.h"

namespace hallbrook {

// Whether the mortgage's rate is fixed for its term (the penalty is the greater of the two methods)
// or variable (three months' interest).
enum class TermRateKind { Fixed, Variable };

// What breaking the term is asked for: after which payment of the term, against which rate (the
// lender's rate today for a term like the one left, less any discount received), and the rate kind.
struct BreakTermEntries {
  int paymentNumber = 0;
  Money comparisonRatePercent;
  TermRateKind rateKind = TermRateKind::Fixed;
};

enum class PenaltyMethod { ThreeMonthsInterest, InterestRateDifferential };

// The figures of breaking the term, each money figure rounded half away from zero to the cent:
// three months' interest = balance × contract rate ÷ 100 × 3 ÷ 12; the interest-rate differential =
// balance × (contract rate − comparison rate) ÷ 100 × months left ÷ 12, 0 when the comparison rate is
// not lower. Months left are the term's payments left × 12 ÷ payments a year, unrounded.
struct PenaltyFigures {
  int PaymentNumber = 0;
  Money Balance;              // after the payment, column 4 of its row, to the cent
  Money ContractRatePercent;  // the rate in force at the payment
  Money ComparisonRatePercent;
  int PaymentsLeft = 0;  // in the term, after the payment
  std::int16_t PaymentsPerYear = 0;
  double MonthsLeft = 0;
  Money ThreeMonthsInterest;
  Money InterestRateDifferential;
  TermRateKind RateKind = TermRateKind::Fixed;
  PenaltyMethod Applies = PenaltyMethod::ThreeMonthsInterest;  // the greater for a fixed rate, ties to this
  Money Penalty;                                               // the figure of the method that applies
};

// The figures from a balance and the rates, as a lender's worked example states them.
PenaltyFigures PenaltyOf(Money balance, Money contractRatePercent, Money comparisonRatePercent,
                         int paymentsLeft, std::int16_t paymentsPerYear, TermRateKind rateKind);

// Breaking the term of `loan` after payment `entries.paymentNumber`: the loan calculated with
// `settings` one line a payment (the balance is that payment's), the rate in force at the payment
// (the loan's, or that of a rate change before it). Refused, naming the field: a loan without a term
// (RenewalTerm), a payment outside the term or after the last payment (PaymentNumber), a comparison
// rate not above 0 or above 100 (ComparisonRate), the loan's own entries as Calculate refuses them.
std::variant<PenaltyFigures, Refusal> BreakTheTerm(const LoanEntries& loan, const TableSettings& settings,
                                                   const BreakTermEntries& entries);

// The payment after which the term of `loan` is broken on `date`: the last of the term's payments,
// dated from `settings`' first payment date, made on or before that day. Refused (PaymentNumber) for a
// day before the first payment or when the term's last payment is made by then.
std::variant<int, Refusal> TermPaymentOn(const LoanEntries& loan, const TableSettings& settings, Date date);

}  // namespace hallbrook
