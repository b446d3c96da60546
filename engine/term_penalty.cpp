#include "engine/term_penalty.h"

#include <limits>
#include <memory>
#include <string>

#include "engine/choices.h"
#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/payment_dates.h"
#include "engine/table_result.h"
#include "engine/tables.h"

namespace hallbrook {
namespace {

using namespace column;

// A product of a balance, a rate and the payments left outgrows 64 bits before it is divided.
__extension__ using Wide = __int128;

constexpr std::int64_t kUnitsPerCent = Money::kScale / 100;
constexpr int kMonthsInThree = 3;

Refusal NoTermRefusal() { return {Field::RenewalTerm, Tr("Refusals", "Breaking the term needs a term.")}; }

// numerator ÷ denominator in cents, both at least 0, rounded half away from zero, as money.
Money CentsRounded(Wide numerator, Wide denominator) {
  const Wide cents = (2 * numerator + denominator) / (2 * denominator);
  if (cents > std::numeric_limits<std::int64_t>::max() / kUnitsPerCent) throw EngineError::Arithmetic();
  return Money::FromUnits(static_cast<std::int64_t>(cents) * kUnitsPerCent);
}

// An amount to the cent, half away from zero, as the table shows it.
Money ToCent(Money amount) {
  const std::int64_t units = amount.Units();
  const std::int64_t half = kUnitsPerCent / 2;
  const std::int64_t cents = units >= 0 ? (units + half) / kUnitsPerCent : -((-units + half) / kUnitsPerCent);
  return Money::FromUnits(cents * kUnitsPerCent);
}

// The rate in force at `payment`: the loan's, or that of the last rate change in its year or before.
Money RateAt(const TableResult& result, int payment) {
  const int year = (payment - 1) / result.Terms.PaymentsPerYear + 1;
  Money rate = result.Entries.loan.ratePercent;
  for (const ScheduleChange& change : result.Schedule.Changes) {
    if (change.RateChanged && change.Year <= year) rate = change.RatePercent;
  }
  return rate;
}

}  // namespace

PenaltyFigures PenaltyOf(Money balance, Money contractRatePercent, Money comparisonRatePercent,
                         int paymentsLeft, std::int16_t paymentsPerYear, TermRateKind rateKind) {
  if (balance < Money() || contractRatePercent < Money() || paymentsLeft < 0 || paymentsPerYear <= 0) {
    throw EngineError::Arithmetic();
  }
  PenaltyFigures figures;
  figures.Balance = ToCent(balance);
  figures.ContractRatePercent = contractRatePercent;
  figures.ComparisonRatePercent = comparisonRatePercent;
  figures.PaymentsLeft = paymentsLeft;
  figures.PaymentsPerYear = paymentsPerYear;
  figures.MonthsLeft = static_cast<double>(paymentsLeft) * kMonthsPerYear / paymentsPerYear;
  figures.RateKind = rateKind;

  // In units: the balance's cents × the rate's ten-thousandths of a percent, over 100 × 10,000 for
  // the percent, so each figure is rounded once from its exact value.
  const Wide balanceCents = figures.Balance.Units() / kUnitsPerCent;
  const Wide perPercent = 100 * static_cast<Wide>(Money::kScale);
  figures.ThreeMonthsInterest =
      CentsRounded(balanceCents * contractRatePercent.Units() * kMonthsInThree, perPercent * kMonthsPerYear);
  if (comparisonRatePercent < contractRatePercent) {
    const Wide difference = (contractRatePercent - comparisonRatePercent).Units();
    // months left ÷ 12 = payments left ÷ payments a year
    figures.InterestRateDifferential =
        CentsRounded(balanceCents * difference * paymentsLeft, perPercent * paymentsPerYear);
  }
  const bool differential =
      rateKind == TermRateKind::Fixed && figures.InterestRateDifferential > figures.ThreeMonthsInterest;
  figures.Applies =
      differential ? PenaltyMethod::InterestRateDifferential : PenaltyMethod::ThreeMonthsInterest;
  figures.Penalty = differential ? figures.InterestRateDifferential : figures.ThreeMonthsInterest;
  return figures;
}

std::variant<int, Refusal> TermPaymentOn(const LoanEntries& loan, const TableSettings& settings, Date date) {
  if (loan.renewals.TermYears <= 0) return NoTermRefusal();
  const int termPayments = loan.renewals.TermYears * ChoiceOf(loan.frequency).paymentsPerYear;
  const int made = PaymentsMadeBy(settings.firstPaymentDate, loan.frequency, date, termPayments);
  if (made < 1) return Refusal{Field::PaymentNumber, Tr("Refusals", "The date is before the first payment.")};
  if (made >= termPayments)
    return Refusal{Field::PaymentNumber, Tr("Refusals", "The term has ended by that date.")};
  return made;
}

std::variant<PenaltyFigures, Refusal> BreakTheTerm(const LoanEntries& loan, const TableSettings& settings,
                                                   const BreakTermEntries& entries) {
  if (loan.renewals.TermYears <= 0) return NoTermRefusal();
  if (entries.comparisonRatePercent <= Money() || entries.comparisonRatePercent > Money::FromWhole(100)) {
    return Refusal{Field::ComparisonRate,
                   Tr("Refusals", "The comparison rate must be above 0 and at most 100.")};
  }
  try {
    // One line a payment: the annual view writes its years over the first payments' rows.
    TableSettings perPayment = settings;
    perPayment.view = TableView::AllPayments;
    const std::shared_ptr<const TableResult> result = CalculateTable(TableEntriesOf(loan, perPayment));
    const int perYear = result->Terms.PaymentsPerYear;
    const int termPayments = loan.renewals.TermYears * perYear;
    const int payment = entries.paymentNumber;
    if (payment < 1 || payment >= termPayments) {
      return Refusal{Field::PaymentNumber,
                     FilledIn(Tr("Refusals", "The payment number must be from 1 to %1."),
                              {std::to_string(termPayments - 1)})};
    }
    const int last = result->Schedule.LastPayment;
    if (payment >= last) {
      return Refusal{Field::PaymentNumber,
                     FilledIn(Tr("Refusals", "The loan is paid off by payment %1."), {std::to_string(last)})};
    }
    PenaltyFigures figures =
        PenaltyOf(result->Rows.at(payment, kBalance), RateAt(*result, payment), entries.comparisonRatePercent,
                  termPayments - payment, result->Terms.PaymentsPerYear, entries.rateKind);
    figures.PaymentNumber = payment;
    return figures;
  } catch (const EngineError& error) {
    return error.refusal();
  }
}

}  // namespace hallbrook
