#include "engine/schedule.h"

#include <algorithm>

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/payment_dates.h"

namespace hallbrook {
namespace {

using namespace column;

// The running figures of the per-payment loop. The interest and principal parts are those of the
// next payment.
struct Running {
  double balance = 0;
  double interest = 0;
  double principalPart = 0;
  double cumulativeInterest = 0;
  double cumulativePrincipal = 0;
};

// Payments `first` to `end` of one year into `rows`, or up to the one that finds the balance already
// below zero (negative interest), which is not written. Returns the last payment written. A function
// of its own, with no calls in its loop, so the running figures stay in registers.
[[gnu::noinline]] int PayYear(Running& running, double rate, double level, int first, int end,
                              const Money* yearLabel, PaymentRows& rows) {
  Running r = running;
  int k = first;
  for (; k <= end; ++k) {
    r.balance -= r.principalPart;
    const double nextInterest = rate * r.balance;
    const double nextPrincipal = level - nextInterest;
    if (r.interest < 0) break;
    r.cumulativeInterest += r.interest;
    r.cumulativePrincipal += r.principalPart;

    const auto row = rows.row(k);
    row[kNumber] = Money::FromWhole(k);
    row[kInterest] = Money::FromDouble(r.interest);
    row[kPrincipal] = Money::FromDouble(r.principalPart);
    row[kBalance] = Money::FromDouble(r.balance);
    row[kCumulativeInterest] = Money::FromDouble(r.cumulativeInterest);
    row[kCumulativePrincipal] = Money::FromDouble(r.cumulativePrincipal);
    if (yearLabel) row[kYearLabel] = *yearLabel;
    r.interest = nextInterest;
    r.principalPart = nextPrincipal;
  }
  running = r;
  return k - 1;
}

}  // namespace

std::int16_t SummariseYears(PaymentRows& rows, YearRows& years, const SummaryInput& input) {
  const int perYear = input.paymentsPerYear;
  if (perYear <= 0) throw EngineError::Arithmetic();
  // A partial last year counts as a year.
  const std::int16_t yearCount = ToInt16(static_cast<double>(input.yearsToFinal) + 0.49);

  bool paidOff = false;
  for (int year = 1; year <= yearCount && !paidOff; ++year) {
    // A year's block never reaches past the last payment: rows after it belong to older schedules.
    const int blockEnd = std::min(year * perYear, static_cast<int>(input.lastPayment));
    for (int payment = (year - 1) * perYear + 1; payment <= blockEnd; ++payment) {
      years.at(year, kNumber) = Money::FromWhole(year);
      years.at(year, kInterest) += rows.at(payment, kInterest);
      years.at(year, kPrincipal) += rows.at(payment, kPrincipal);
      for (std::size_t c : {kBalance, kCumulativeInterest, kCumulativePrincipal}) {
        years.at(year, c) = rows.at(payment, c);
      }
      if (rows.at(payment, kBalance) <= Money{}) {
        paidOff = true;
        break;
      }
    }
  }

  PaymentDates dates(input.firstPaymentDate, input.frequency, TableView::Annual);
  for (int year = 1; year <= yearCount; ++year) {
    if (input.showDates) {
      rows.at(year, kDate) = DateToCell(dates.Next());
    } else {
      rows.at(year, kNumber) = Money::FromWhole(year);
    }
    for (std::size_t c = kInterest; c <= kCumulativePrincipal; ++c) rows.at(year, c) = years.at(year, c);
  }
  return yearCount;
}

ScheduleResult BuildSchedule(const ScheduleInput& input, PaymentRows& rows, YearRows& years) {
  const RateTerms& terms = input.terms;
  const int perYear = terms.PaymentsPerYear;
  if (perYear <= 0) throw EngineError::Arithmetic();

  years = YearRows{};
  ScheduleResult result;
  result.Applied.reserve(ExtraPayments::kRows);  // at most one a year: no allocation inside the loop

  const bool allPayments = input.view == TableView::AllPayments;
  const bool writeDates = allPayments && input.showDates;
  const bool writeYearLabels = allPayments && !input.showDates;

  const double rate = terms.AppliedRate;
  Running running;
  running.balance = input.principal.ToDouble();
  running.interest = rate * running.balance;
  running.principalPart = terms.Payment - running.interest;
  int last = 0;

  for (int year = 1; last < terms.PaymentLimit; ++year) {
    const int first = last + 1;
    const Money extra = input.extraPayments ? input.extraPayments->at(year, 2) : Money{};
    // The year's first payment rounds its principal part to money even without an additional
    // payment, so the later rows match a hand calculation. An amount is applied whole or not at all.
    if (extra < Money::FromDouble(running.balance) - rows.at(first - 1, kPrincipal)) {
      running.principalPart = (Money::FromDouble(running.principalPart) + extra).ToDouble();
      if (extra > Money{}) result.Applied.push_back({year, extra});
    }
    const Money yearLabel = Money::FromDouble(static_cast<float>(static_cast<double>(first) / perYear + 1.0));
    const int end = std::min(last + perYear, static_cast<int>(terms.PaymentLimit));
    last = PayYear(running, rate, terms.Payment, first, end, writeYearLabels ? &yearLabel : nullptr, rows);
    if (last < end) break;  // the balance was already below zero
  }
  const double balance = running.balance;
  result.CumulativeInterest = running.cumulativeInterest;

  // Dates depend only on the payment's place in the schedule, so they are written in a pass of their
  // own, which keeps the calendar arithmetic out of the loop above.
  if (writeDates) {
    PaymentDates dates(input.firstPaymentDate, terms.Frequency, TableView::AllPayments);
    for (int k = 1; k <= last; ++k) rows.at(k, kDate) = DateToCell(dates.Next());
  }

  // A residual below 2 is absorbed by the last payment: its principal part becomes the balance
  // before it (the principal itself when it is the only payment), and nothing is left owing.
  if (balance < 2) {
    const Money before = last == 1 ? input.principal : rows.at(last - 1, kBalance);
    rows.at(last, kPrincipal) = before;
    rows.at(last, kCumulativeInterest) = rows.at(last, kInterest) + rows.at(last - 1, kCumulativeInterest);
    rows.at(last, kCumulativePrincipal) = rows.at(last, kBalance) + rows.at(last, kCumulativePrincipal);
    rows.at(last, kBalance) = before - rows.at(last, kPrincipal);
  }

  result.LastPayment = static_cast<std::int16_t>(last);
  result.YearsToFinal = static_cast<float>(last) / static_cast<float>(perYear);
  if (input.view != TableView::Annual) {
    result.PaymentCount = result.LastPayment;
  } else {
    result.PaymentCount = SummariseYears(rows, years,
                                         {result.LastPayment, terms.PaymentsPerYear, result.YearsToFinal,
                                          input.showDates, input.firstPaymentDate, terms.Frequency});
  }

  result.TotalPaid =
      rows.at(result.PaymentCount, kCumulativeInterest) + rows.at(result.PaymentCount, kCumulativePrincipal);
  const double savings = terms.BaselineTotal - result.TotalPaid.ToDouble();
  result.InterestSavings = savings < 10 ? 0 : savings;
  switch (input.view) {
    case TableView::AllPayments:
      result.ResultRowCount = static_cast<std::int16_t>(result.PaymentCount + 1);
      break;
    case TableView::Annual:
      result.ResultRowCount = ToInt16(static_cast<double>(result.YearsToFinal));
      break;
    case TableView::None:
      break;  // the caller counts its own rows
  }

  if (input.extraPaymentCount > 0) {
    result.PaymentsListed = true;
    result.ListedPayments = result.Applied;
    result.ExtraPaymentLines = static_cast<std::int16_t>(result.ListedPayments.size());
  }
  return result;
}

}  // namespace hallbrook
