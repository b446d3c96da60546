#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_value.h"
#include "engine/choices.h"
#include "engine/dates.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/schedule.h"
#include "engine/table_result.h"

namespace hallbrook {

// The one place where results become texts. The grids, the reports and an export only lay these
// out. Dates come in through a formatter, so the texts need no toolkit.
using DateFormatter = std::function<std::string(Date)>;

// A result label's text: right-aligned in `width` characters, but shown whole rather than cut (a
// total of a million or more needs 13).
std::string LabelText(std::string_view text, int width);

// The summary labels known as soon as the rates are: days in year, interest rate factor, payments
// a year and the principal-plus-interest payment.
struct RateSummaryTexts {
  std::string DaysInYear;
  std::string InterestRateFactor;
  std::string PaymentsPerYear;
  std::string Payment;
};
RateSummaryTexts RateSummary(const RateTerms& terms, float daysInYear, std::string_view currencySymbol);

// The summary labels of the schedule: time to the final payment (months on the loan screen), total
// paid and interest savings.
struct ScheduleSummaryTexts {
  std::string YearsToFinal;
  std::string TotalPaid;
  std::string InterestSavings;
};
ScheduleSummaryTexts ScheduleSummary(const TableResult& result, std::string_view currencySymbol);

// The payment table: six columns (first column, interest, principal, balance, cumulative interest,
// cumulative principal).
inline constexpr int kTableColumns = 6;
using TableRowCells = std::array<ResultCell, kTableColumns>;

// The heading of the first column once the table is filled.
std::string FirstColumnHeading(TableView view, bool showDates);
// Row `row` (1 to PaymentCount) of the table.
TableRowCells TableRow(const TableResult& result, int row, const DateFormatter& formatDate);
// The Total row: the balance and the cumulative figures of the last row.
TableRowCells TotalRow(const TableResult& result, std::string_view currencySymbol);

// The applied payments as rows under the table: a heading row, then one row per listed payment
// (the year in column 0, the amount in column 2). Empty when the payments are not listed.
std::vector<TableRowCells> AppliedPaymentRows(const TableResult& result);

// The applied-payments note of the printout (ReportExtraText element 1): a heading, a blank line,
// then one line per listed payment; empty when the payments are not listed.
std::string AppliedPaymentsNote(const ScheduleResult& schedule);

// What one comparison row shows.
struct ComparisonFigures {
  int rowNumber = 0;  // 1 to 12
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  Money termYears;
  bool paymentsApplied = false;  // at least one additional payment was applied
  float yearsToFinal = 0;
  std::int16_t paymentsPerYear = 0;
  Money principal;
  Money ratePercent;
  double payment = 0;
  Money totalInterest;  // the settled cumulative interest of the last payment
};

inline constexpr int kComparisonColumns = 8;
using ComparisonRowCells = std::array<ResultCell, kComparisonColumns>;

// The eight cells of a comparison grid row. The grid aligns them, so they are never padded or cut.
ComparisonRowCells ComparisonCells(const ComparisonFigures& figures, std::string_view currencySymbol);
// The row's line of the comparison report, without its line ends: 77 characters while every figure
// fits its field; a wider figure is never cut and moves the rest of the line right (LineBuilder).
std::string ComparisonReportLine(const ComparisonFigures& figures, std::string_view currencySymbol);

}  // namespace hallbrook
