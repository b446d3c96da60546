#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"
#include "engine/schedule.h"
#include "engine/tables.h"

namespace hallbrook::test {

// A loan as a table screen would enter it.
struct Loan {
  // The defaults are the worked example, so tests name just what differs. Some give values by
  // position, so the field order matters.
  double principal = 100000;
  double ratePercent = 10.125;
  double termYears = 25;
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  float daysInYear = 365;
};

// The day count derived from the days in a year, as the entries give it.
inline DayCount DerivedDayCount(float days) { return {days, Round8(days / 14.0), Round8(days / 7.0)}; }

inline RateTerms TermsOf(const Loan& loan) {
  return ComputeRateTerms(Money::FromDouble(loan.principal), Money::FromDouble(loan.ratePercent),
                          Money::FromDouble(loan.termYears), loan.compounding, loan.frequency,
                          DerivedDayCount(loan.daysInYear));
}

// One calculation with its own tables (PaymentRows is too large for the stack).
struct Schedule {
  std::unique_ptr<PaymentRows> rows = std::make_unique<PaymentRows>();
  YearRows years;
  ScheduleResult result;

  Money At(int row, std::size_t column) const { return rows->at(row, column); }
};

inline ScheduleInput InputOf(const Loan& loan, TableView view) {
  ScheduleInput input;
  input.terms = TermsOf(loan);
  input.principal = Money::FromDouble(loan.principal);
  input.view = view;
  return input;
}

inline void Calculate(Schedule& schedule, const ScheduleInput& input) {
  // The tables are not cleared here, which lets a test reuse a Schedule that holds earlier rows.
  schedule.result = BuildSchedule(input, *schedule.rows, schedule.years);
}

inline Schedule Build(const Loan& loan, TableView view) {
  Schedule schedule;
  Calculate(schedule, InputOf(loan, view));
  return schedule;
}

// A money value with all four decimals, so a failing comparison shows both sides exactly.
inline std::string Exact(Money value) {
  const std::int64_t units = value.Units();
  // The sign is set apart first: -500 units must read -0.0500, but dividing gives 0 and would lose
  // the minus.
  const std::int64_t magnitude = units < 0 ? -units : units;
  std::string fraction = std::to_string(magnitude % Money::kScale);
  fraction.insert(0, 4 - fraction.size(), '0');
  return (units < 0 ? "-" : "") + std::to_string(magnitude / Money::kScale) + "." + fraction;
}

inline std::string Shown(Money value) { return FormatNumber(value, "###,,###.00"); }

}  // namespace hallbrook::test
