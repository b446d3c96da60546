#include "engine/schedule.h"

#include <algorithm>
#include <array>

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

// How the loop labels its rows beside the figures: not at all (the annual table, the comparison), with
// year labels, or with payment dates that step by days or by months.
enum class Labels { None, YearLabels, DayDates, MonthDates };

// The rate changes and payment increases by year, and the changes the loop made. Filled before the
// loop, so that it looks a year up instead of searching lists.
struct YearChanges {
  std::array<Money, ExtraPayments::kRows> rate{};     // above 0: the year's new rate in percent
  std::array<double, ExtraPayments::kRows> raise{};   // above 0: the year's increase in percent
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  DayCount dayCount;
  Money amortizationYears;
  std::vector<ScheduleChange> made;
  // The rates of each new rate met so far: a renewal at a rate seen before only pays over its term.
  std::vector<std::pair<Money, RateTerms>> ratesSeen;
};

// What the loop reads and never changes.
struct LoopInput {
  double rate = 0;   // AppliedRate
  double level = 0;  // Payment
  int perYear = 0;
  int limit = 0;  // PaymentLimit
  const ExtraPayments* extraPayments = nullptr;
  Date firstPaymentDate{};
  int dateStep = 0;  // days between dates that step by days
  YearChanges* changes = nullptr;  // none when null
};

// At the first payment of `year`, before its additional payment: a rate change computes the rate terms
// again over the amortization that is left, from the balance owed, and this payment's parts follow
// them; an increase then raises the payment. A change after the loan is paid off, or beyond the
// amortization, changes nothing.
[[gnu::noinline]] void ChangeYear(YearChanges& changes, int year, Running& r, double& rate, double& level) {
  const auto index = static_cast<std::size_t>(year);
  if (index >= changes.rate.size()) return;
  const Money newRate = changes.rate[index];
  const double raise = changes.raise[index];
  if (newRate <= Money{} && raise <= 0) return;
  const Money balance = Money::FromDouble(r.balance);
  if (balance <= Money{}) return;

  ScheduleChange change;
  change.Year = year;
  if (newRate > Money{}) {
    const Money remaining = changes.amortizationYears - Money::FromWhole(year - 1);
    if (remaining > Money{}) {
      // As ComputeRateTerms computes them, its rate half kept for the next renewal at this rate.
      if (remaining.ToDouble() > kLongestTermYears) throw EngineError::TermLimit();
      auto seen = std::find_if(changes.ratesSeen.begin(), changes.ratesSeen.end(),
                               [newRate](const auto& entry) { return entry.first == newRate; });
      if (seen == changes.ratesSeen.end()) {
        changes.ratesSeen.emplace_back(
            newRate, RatesOf(newRate, changes.compounding, changes.frequency, changes.dayCount));
        seen = changes.ratesSeen.end() - 1;
      }
      RateTerms terms = seen->second;
      PayOver(terms, balance, remaining);
      rate = terms.AppliedRate;
      level = terms.Payment;
      change.RateChanged = true;
      change.RatePercent = newRate;
    }
  }
  if (raise > 0) {
    level *= 1 + raise / 100;
    change.PaymentRaised = true;
  }
  if (!change.RateChanged && !change.PaymentRaised) return;
  r.interest = rate * r.balance;
  r.principalPart = level - r.interest;
  change.AppliedRate = rate;
  change.Payment = level;
  changes.made.push_back(change);
}

YearChanges ChangesByYear(const ScheduleInput& input) {
  YearChanges changes;
  changes.compounding = input.compounding;
  changes.frequency = input.terms.Frequency;
  changes.dayCount = input.dayCount;
  changes.amortizationYears = input.termYears;
  changes.made.reserve(changes.rate.size());
  changes.ratesSeen.reserve(changes.rate.size());
  for (const RateChange& c : input.renewals->RateChanges) {
    if (c.Year > 0 && static_cast<std::size_t>(c.Year) < changes.rate.size()) changes.rate[c.Year] = c.RatePercent;
  }
  for (const PaymentIncrease& i : input.renewals->Increases) {
    if (i.Year > 0 && static_cast<std::size_t>(i.Year) < changes.raise.size()) {
      changes.raise[i.Year] = i.Percent.ToDouble();
    }
  }
  return changes;
}

// The figures after the term's last payment, or after the last payment when the loan ended before it.
TermFigures FiguresOfTerm(int termYears, int last, int perYear, double firstPayment,
                          const std::vector<ScheduleChange>& changes, PaymentRows& rows) {
  TermFigures figures;
  figures.TermYears = termYears;
  const int termLast = termYears * perYear;
  const int at = std::min(termLast, last);
  if (last <= termLast && rows.at(last, kBalance) <= Money{}) {
    figures.PaidOff = true;
    figures.PaidOffYear = (last + perYear - 1) / perYear;
  }
  figures.Balance = rows.at(at, kBalance);
  figures.InterestPaid = rows.at(at, kCumulativeInterest);
  figures.PrincipalPaid = rows.at(at, kCumulativePrincipal);
  const int yearOfAt = (at + perYear - 1) / perYear;
  figures.PaymentInForce = firstPayment;
  for (const ScheduleChange& change : changes) {
    if (change.Year <= yearOfAt) figures.PaymentInForce = change.Payment;
  }
  return figures;
}

// The additional payments the loop applied, at most one a year, kept in an array of its own so that
// the loop makes no call.
struct AppliedList {
  std::array<AppliedPayment, ExtraPayments::kRows> items{};
  int count = 0;
};

// Runs the loan forward year by year into `rows` up to the payment limit, or up to the payment that
// finds the balance already below zero (negative interest), which is not written; returns the last
// payment written. A function of its own that makes no call but the ones that raise EngineError, so
// the running figures stay in registers across all the years.
template <Labels kLabels>
[[gnu::noinline]] int PayYears(const LoopInput& in, Running& running, AppliedList& applied,
                               PaymentDates dates, PaymentRows& rows) {
  Running r = running;
  double rate = in.rate;
  double level = in.level;
  // The label cell: a year label holds for its year; a date that steps by days moves on by its step at
  // every payment, so payment n falls n - 1 steps after the first.
  std::int64_t label = 0;
  std::int64_t labelStep = 0;
  if constexpr (kLabels == Labels::DayDates) {
    label = DateToCell(in.firstPaymentDate).Units();
    labelStep = Money::FromWhole(in.dateStep).Units();
  }
  int last = 0;
  for (int year = 1; last < in.limit; ++year) {
    const int first = last + 1;
    if (in.changes) ChangeYear(*in.changes, year, r, rate, level);
    const Money extra = in.extraPayments ? in.extraPayments->at(year, 2) : Money{};
    // The year's first payment rounds its principal part to money even without an additional
    // payment, so the later rows match a hand calculation. An amount is applied whole or not at all.
    if (extra < Money::FromDouble(r.balance) - rows.at(first - 1, kPrincipal)) {
      r.principalPart = (Money::FromDouble(r.principalPart) + extra).ToDouble();
      if (extra > Money{}) applied.items[applied.count++] = {year, extra};  // year < kRows, or at() raised
    }
    const int end = std::min(last + in.perYear, in.limit);
    if constexpr (kLabels == Labels::YearLabels) {
      label = Money::FromDouble(static_cast<float>(static_cast<double>(first) / in.perYear + 1.0)).Units();
    } else if constexpr (kLabels == Labels::DayDates) {
      // The year's dates lie between the first payment's and the one of `end`: if both fit in a money
      // cell, so do all.
      DateToCell(in.firstPaymentDate + std::chrono::days((end - 1) * in.dateStep));
    }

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
      if constexpr (kLabels == Labels::YearLabels) {
        row[kYearLabel] = Money::FromUnits(label);
      } else if constexpr (kLabels == Labels::DayDates) {
        row[kDate] = Money::FromUnits(label);
        label += labelStep;
      }
      r.interest = nextInterest;
      r.principalPart = nextPrincipal;
    }
    last = k - 1;

    if constexpr (kLabels == Labels::MonthDates) {
      // Month steps need the calendar: written after the year's payments, while their rows are cached.
      for (int payment = first; payment <= last; ++payment)
        rows.row(payment)[kDate] = DateToCell(dates.Next());
    }
    if (last < end) break;  // the balance was already below zero
  }
  running = r;
  return last;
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
  result.Applied.reserve(ExtraPayments::kRows);  // at most one a year: the copy below never grows it

  const double rate = terms.AppliedRate;
  Running running;
  running.balance = input.principal.ToDouble();
  running.interest = rate * running.balance;
  running.principalPart = terms.Payment - running.interest;

  const DateRule dateRule = DateRuleFor(terms.Frequency, TableView::AllPayments);
  LoopInput loop{.rate = rate,
                       .level = terms.Payment,
                       .perYear = perYear,
                       .limit = terms.PaymentLimit,
                       .extraPayments = input.extraPayments,
                       .firstPaymentDate = input.firstPaymentDate,
                       .dateStep = dateRule.step};
  std::optional<YearChanges> changes;
  if (input.renewals && !(input.renewals->RateChanges.empty() && input.renewals->Increases.empty())) {
    changes = ChangesByYear(input);
    loop.changes = &*changes;
  }
  PaymentDates dates(input.firstPaymentDate, terms.Frequency, TableView::AllPayments);
  AppliedList applied;
  int last = 0;
  if (input.view != TableView::AllPayments) {
    last = PayYears<Labels::None>(loop, running, applied, dates, rows);
  } else if (!input.showDates) {
    last = PayYears<Labels::YearLabels>(loop, running, applied, dates, rows);
  } else if (dateRule.unit == DateUnit::Days) {
    last = PayYears<Labels::DayDates>(loop, running, applied, dates, rows);
  } else {
    last = PayYears<Labels::MonthDates>(loop, running, applied, dates, rows);
  }
  result.Applied.assign(applied.items.begin(), applied.items.begin() + applied.count);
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

  if (changes) result.Changes = std::move(changes->made);
  // Before the annual summary writes its years over the first rows.
  if (input.renewals && input.renewals->TermYears > 0) {
    result.Term = FiguresOfTerm(input.renewals->TermYears, last, perYear, terms.Payment, result.Changes, rows);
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
  return result;
}

}  // namespace hallbrook
