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

// What PayYear writes in each row beside the figures: a cell of `column` that starts at `units` and
// steps by `step` units a payment. A year label steps by 0, a date by its days.
struct RowLabel {
  std::size_t column = kYearLabel;
  std::int64_t units = 0;
  std::int64_t step = 0;
};

// Payments `first` to `end` of one year into `rows`, or up to the one that finds the balance already
// below zero (negative interest), which is not written. Returns the last payment written. A function
// of its own, with no calls in its loop, so the running figures stay in registers. The caller checks
// that every label up to `end` is in the money range.
template <bool kLabelled>
[[gnu::noinline]] int PayYear(Running& running, double rate, double level, int first, int end,
                              RowLabel& label, PaymentRows& rows) {
  Running r = running;
  std::int64_t labelUnits = label.units;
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
    if constexpr (kLabelled) {
      row[label.column] = Money::FromUnits(labelUnits);
      labelUnits += label.step;
    }
    r.interest = nextInterest;
    r.principalPart = nextPrincipal;
  }
  running = r;
  label.units = labelUnits;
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
    const int blockStart = (year - 1) * perYear + 1;
    const int blockEnd = std::min(year * perYear, static_cast<int>(input.lastPayment));
    if (blockStart > blockEnd) continue;
    const auto summary = years.row(year);
    summary[kNumber] = Money::FromWhole(year);
    Money interest = summary[kInterest];
    Money principal = summary[kPrincipal];
    int payment = blockStart;
    for (;; ++payment) {
      const auto row = rows.row(payment);
      interest += row[kInterest];
      principal += row[kPrincipal];
      if (row[kBalance] <= Money{}) {
        paidOff = true;
        break;
      }
      if (payment == blockEnd) break;
    }
    summary[kInterest] = interest;
    summary[kPrincipal] = principal;
    const auto lastOfYear = rows.row(payment);
    for (std::size_t c : {kBalance, kCumulativeInterest, kCumulativePrincipal}) summary[c] = lastOfYear[c];
  }

  PaymentDates dates(input.firstPaymentDate, input.frequency, TableView::Annual);
  for (int year = 1; year <= yearCount; ++year) {
    const auto row = rows.row(year);
    const auto summary = years.row(year);
    if (input.showDates) {
      row[kDate] = DateToCell(dates.Next());
    } else {
      row[kNumber] = Money::FromWhole(year);
    }
    for (std::size_t c = kInterest; c <= kCumulativePrincipal; ++c) row[c] = summary[c];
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

  // Payment dates that step by days are a label PayYear writes as it goes: payment n falls
  // (n - 1) steps after the first. Month steps need the calendar, so they are written after each
  // year's payments, while those rows are still in the cache.
  const DateRule dateRule = DateRuleFor(terms.Frequency, TableView::AllPayments);
  const bool dayDates = writeDates && dateRule.unit == DateUnit::Days;
  PaymentDates monthDates(input.firstPaymentDate, terms.Frequency, TableView::AllPayments);
  RowLabel label;
  if (dayDates) {
    label = {kDate, DateToCell(input.firstPaymentDate).Units(), Money::FromWhole(dateRule.step).Units()};
  }

  for (int year = 1; last < terms.PaymentLimit; ++year) {
    const int first = last + 1;
    const Money extra = input.extraPayments ? input.extraPayments->at(year, 2) : Money{};
    // The year's first payment rounds its principal part to money even without an additional
    // payment, so the later rows match a hand calculation. An amount is applied whole or not at all.
    if (extra < Money::FromDouble(running.balance) - rows.at(first - 1, kPrincipal)) {
      running.principalPart = (Money::FromDouble(running.principalPart) + extra).ToDouble();
      if (extra > Money{}) result.Applied.push_back({year, extra});
    }
    const int end = std::min(last + perYear, static_cast<int>(terms.PaymentLimit));
    if (writeYearLabels) {
      label.units = Money::FromDouble(static_cast<float>(static_cast<double>(first) / perYear + 1.0)).Units();
    } else if (dayDates) {
      // The year's dates run from the first one's to the last one's, so checking the last is enough.
      DateToCell(input.firstPaymentDate + std::chrono::days((end - 1) * dateRule.step));
    }
    last = writeYearLabels || dayDates
               ? PayYear<true>(running, rate, terms.Payment, first, end, label, rows)
               : PayYear<false>(running, rate, terms.Payment, first, end, label, rows);
    if (writeDates && !dayDates) {
      for (int k = first; k <= last; ++k) rows.row(k)[kDate] = DateToCell(monthDates.Next());
    }
    if (last < end) break;  // the balance was already below zero
  }
  const double balance = running.balance;
  result.CumulativeInterest = running.cumulativeInterest;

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
