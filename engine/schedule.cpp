#include "engine/schedule.h"

#include <algorithm>

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/payment_dates.h"

namespace hallbrook {
namespace {

using namespace column;

constexpr const char* kLineEnd = "\r\n";

// The applied-payments note: a heading, a blank line, then one line per applied payment.
std::string AppliedPaymentsNote(const std::vector<AppliedPayment>& listed) {
  std::string note = "Additional  Payments     Applied";
  note += kLineEnd;
  note += kLineEnd;
  for (const AppliedPayment& payment : listed) {
    note += " Year   ";
    note += RightAlign(FormatNumber(static_cast<double>(payment.year), "###"), 3);
    note += "          ";
    note += RightAlign(FormatNumber(payment.amount, "###,,###.00"), 12);
    note += kLineEnd;
  }
  return note;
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
  PaymentDates dates(input.firstPaymentDate, terms.Frequency, TableView::AllPayments);

  const double rate = terms.AppliedRate;
  const double level = terms.Payment;
  double balance = input.principal.ToDouble();
  double interest = rate * balance;
  double principalPart = level - interest;
  double cumulativeInterest = 0;
  double cumulativePrincipal = 0;
  Money yearLabel;
  int last = 0;

  for (int k = 1; k <= terms.PaymentLimit; ++k) {
    if ((k - 1) % perYear == 0) {
      const int year = (k - 1) / perYear + 1;
      const Money extra = input.extraPayments ? input.extraPayments->at(year, 2) : Money{};
      // The year's first payment rounds its principal part to money even without an additional
      // payment, so the later rows match a hand calculation. An amount is applied whole or not at all.
      if (extra < Money::FromDouble(balance) - rows.at(k - 1, kPrincipal)) {
        principalPart = (Money::FromDouble(principalPart) + extra).ToDouble();
        if (extra > Money{}) result.Applied.push_back({year, extra});
      }
      yearLabel = Money::FromDouble(static_cast<float>(static_cast<double>(k) / perYear + 1.0));
    }
    balance -= principalPart;
    const double nextInterest = rate * balance;
    const double nextPrincipal = level - nextInterest;
    // Negative interest means the balance was already below zero: the previous payment was the last.
    if (interest < 0) break;
    cumulativeInterest += interest;
    cumulativePrincipal += principalPart;

    rows.at(k, kNumber) = Money::FromWhole(k);
    rows.at(k, kInterest) = Money::FromDouble(interest);
    rows.at(k, kPrincipal) = Money::FromDouble(principalPart);
    rows.at(k, kBalance) = Money::FromDouble(balance);
    rows.at(k, kCumulativeInterest) = Money::FromDouble(cumulativeInterest);
    rows.at(k, kCumulativePrincipal) = Money::FromDouble(cumulativePrincipal);
    if (writeDates) {
      rows.at(k, kDate) = DateToCell(dates.Next());
    } else if (writeYearLabels) {
      rows.at(k, kYearLabel) = yearLabel;
    }
    last = k;
    interest = nextInterest;
    principalPart = nextPrincipal;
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
  if (allPayments) {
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
  result.ResultRowCount = allPayments ? static_cast<std::int16_t>(result.PaymentCount + 1)
                                      : ToInt16(static_cast<double>(result.YearsToFinal));

  if (input.extraPaymentCount > 0) {
    result.ListedPayments = result.Applied;
    result.ExtraNote = AppliedPaymentsNote(result.ListedPayments);
    result.ExtraPaymentLines = static_cast<std::int16_t>(result.ListedPayments.size());
  }
  return result;
}

}  // namespace hallbrook
