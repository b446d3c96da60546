/*
 * Checks how the rows of a schedule get their dates and how many payments fall due by a given day.
 * Cases build a ScheduleInput through the fixture's InputOf, run Calculate and read cells back
 * from the rows. One test compares dates as text; another marks cells beforehand to see which
 * column a calculation writes and which it leaves alone. The last calls PaymentsMadeBy directly,
 * with no schedule, and expects the same month-end and half-month rules there.
 */
#include "engine/payment_dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/dates.h"
#include "engine/schedule.h"
#include "schedule_fixture.h"

namespace hallbrook {
namespace {

using namespace column;
using namespace test;
using std::chrono::year;
using std::chrono::year_month_day;

Date On(int y, unsigned m, unsigned d) {
  return Date{year_month_day{year{y}, std::chrono::month{m}, std::chrono::day{d}}};
}

// Formats as YYYY-MM-DD, so that expected values can be plain strings and a failing row shows a
// readable date. The text takes 10 characters and a terminator, within the 16 of the buffer; the
// casts give the variadic call the plain integers its format needs.
std::string Text(Date date) {
  const year_month_day ymd{date};
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buffer;
}

// Month steps count from the first date, not from the row before: January 31 gives February 28 and
// then March 31, where a step from February 28 would give March 28. Semimonthly rows alternate
// between such a month step and a date 14 days after the row before, so February 20 is followed by
// March 6 in 2023 and by March 5 in leap year 2024. Annual rows lie 12 months apart, whatever the
// payment frequency.
TEST(PaymentDates, DatesOfTheFirstRows) {
  struct Case {
    const char* name;
    PaymentFrequency frequency;
    TableView view;
    Date first;
    // Expected texts from row 1 on. A case lists as many rows as it takes to show its rule; the
    // rows after them are not compared.
    std::vector<std::string> dates;
  };
  const Case cases[] = {
      {"semimonthly from January 20, 2023 (not a leap year)",
       PaymentFrequency::Semimonthly,
       TableView::AllPayments,
       On(2023, 1, 20),
       {"2023-01-20", "2023-02-03", "2023-02-20", "2023-03-06", "2023-03-20"}},
      {"semimonthly from January 20, 2024 (a leap year)",
       PaymentFrequency::Semimonthly,
       TableView::AllPayments,
       On(2024, 1, 20),
       {"2024-01-20", "2024-02-03", "2024-02-20", "2024-03-05", "2024-03-20"}},
      {"semimonthly from January 31, 2023: the mid-month payment follows the shortened date",
       PaymentFrequency::Semimonthly,
       TableView::AllPayments,
       On(2023, 1, 31),
       {"2023-01-31", "2023-02-14", "2023-02-28", "2023-03-14", "2023-03-31"}},
      {"monthly from January 31, 2023: short months take their last day",
       PaymentFrequency::Monthly,
       TableView::AllPayments,
       On(2023, 1, 31),
       {"2023-01-31", "2023-02-28", "2023-03-31", "2023-04-30", "2023-05-31"}},
      {"monthly from January 31, 2024",
       PaymentFrequency::Monthly,
       TableView::AllPayments,
       On(2024, 1, 31),
       {"2024-01-31", "2024-02-29", "2024-03-31"}},
      {"monthly from November 30, 2023: across the year end into a leap February",
       PaymentFrequency::Monthly,
       TableView::AllPayments,
       On(2023, 11, 30),
       {"2023-11-30", "2023-12-30", "2024-01-30", "2024-02-29", "2024-03-30"}},
      {"2 weeks from December 22, 2023",
       PaymentFrequency::TwoWeeks,
       TableView::AllPayments,
       On(2023, 12, 22),
       {"2023-12-22", "2024-01-05", "2024-01-19"}},
      {"accelerated biweekly from January 20, 2023",
       PaymentFrequency::BiweeklyAccelerated,
       TableView::AllPayments,
       On(2023, 1, 20),
       {"2023-01-20", "2023-02-03", "2023-02-17"}},
      {"1 week from February 22, 2024",
       PaymentFrequency::OneWeek,
       TableView::AllPayments,
       On(2024, 2, 22),
       {"2024-02-22", "2024-02-29", "2024-03-07"}},
      {"accelerated weekly from January 20, 2023",
       PaymentFrequency::WeeklyAccelerated,
       TableView::AllPayments,
       On(2023, 1, 20),
       {"2023-01-20", "2023-01-27", "2023-02-03"}},
      {"annual table of a biweekly plan: 12 months apart",
       PaymentFrequency::BiweeklyAccelerated,
       TableView::Annual,
       On(2023, 1, 20),
       {"2023-01-20", "2024-01-20", "2025-01-20"}},
      {"annual table from February 29, 2024: each year from the first date itself",
       PaymentFrequency::Monthly,
       TableView::Annual,
       On(2024, 2, 29),
       {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"}},
      {"annual table from February 29, 2096: 2100 is not a leap year, 2104 is",
       PaymentFrequency::Monthly,
       TableView::Annual,
       On(2096, 2, 29),
       {"2096-02-29", "2097-02-28", "2098-02-28", "2099-02-28", "2100-02-28", "2101-02-28", "2102-02-28",
        "2103-02-28", "2104-02-29"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleInput input = InputOf({.frequency = c.frequency}, c.view);
    input.showDates = true;
    input.firstPaymentDate = c.first;
    Schedule s;
    Calculate(s, input);
    // Table rows count from 1 and the expected list from 0, hence the shift by one.
    for (std::size_t i = 0; i < c.dates.size(); ++i) {
      EXPECT_EQ(Text(CellToDate(s.At(static_cast<int>(i) + 1, kDate))), c.dates[i]) << "row " << i + 1;
    }
  }
}

// The view and showDates together decide which column takes the row's label or date; the other
// column must come through Calculate unchanged.
TEST(PaymentDates, DatesReplaceYearLabelsAndYearNumbers) {
  // Worked example: 100,000 at 10.125 %, 25 years monthly, first payment January 20, 2023.
  struct Case {
    const char* name;
    TableView view;
    bool showDates;
    std::size_t written;    // the column that gets the row's label or date
    std::size_t untouched;  // the column left as an earlier calculation wrote it
  };
  const Case cases[] = {
      {"payments with dates", TableView::AllPayments, true, kDate, kYearLabel},
      {"payments with numbers", TableView::AllPayments, false, kYearLabel, kDate},
      {"years with numbers", TableView::Annual, false, kNumber, kDate},
  };
  // Serves as a mark: a cell that still holds -7 after Calculate was not written.
  const Money earlier = Money::FromWhole(-7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule s;
    // 25 years of monthly payments make 300 rows, so the marks cover the longest table here; the
    // annual view needs only the first of them.
    for (int row = 1; row <= 300; ++row) {
      s.rows->at(row, c.written) = earlier;
      s.rows->at(row, c.untouched) = earlier;
    }
    ScheduleInput input = InputOf({}, c.view);
    input.showDates = c.showDates;
    // Set in each case, so that showDates alone decides whether dates are written.
    input.firstPaymentDate = On(2023, 1, 20);
    Calculate(s, input);
    // PaymentCount counts the rows of the chosen view, so this is the last payment or, in the
    // annual table, the last year.
    const int last = s.result.PaymentCount;
    for (int row : {1, last}) {
      EXPECT_NE(s.At(row, c.written), earlier) << "row " << row;
      EXPECT_EQ(s.At(row, c.untouched), earlier) << "row " << row;
    }
  }
}

// Breaking the term on a day counts the payments made by then: a payment dated that day is made.
TEST(PaymentDates, PaymentsMadeByADay) {
  struct Case {
    const char* name;
    PaymentFrequency frequency;
    Date first;
    Date day;
    // The number of payments in the term, a ceiling on the count. From January 1, 2025 to January
    // 1, 2035, both included, there are 121 monthly dates, but a five-year term has only 60
    // payments.
    int most;
    int made;
  };
  const Case cases[] = {
      {"the day before the first payment", PaymentFrequency::Monthly, On(2025, 1, 31), On(2025, 1, 30), 60,
       0},
      {"the first payment's own day", PaymentFrequency::Monthly, On(2025, 1, 31), On(2025, 1, 31), 60, 1},
      {"monthly from January 31: February 28 is the second, March 31 not yet made", PaymentFrequency::Monthly,
       On(2025, 1, 31), On(2025, 3, 30), 60, 2},
      {"weekly from January 1: the 15th is the third payment", PaymentFrequency::OneWeek, On(2025, 1, 1),
       On(2025, 1, 15), 260, 3},
      {"semimonthly from January 20: February 19 follows February 3", PaymentFrequency::Semimonthly,
       On(2025, 1, 20), On(2025, 2, 19), 120, 2},
      {"ten years on, a five-year monthly term counts only its own payments", PaymentFrequency::Monthly,
       On(2025, 1, 1), On(2035, 1, 1), 60, 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaymentsMadeBy(c.first, c.frequency, c.day, c.most), c.made) << c.name;
  }
}

}  // namespace
}  // namespace hallbrook
