/*
 * Checks the texts and typed values built from a calculated mortgage or loan table: rows, totals,
 * summaries, notes, the graph title, and the comparison's cells and export. Tests that need a
 * schedule start from WorkedExample, change the entries and then call CalculateTable, because the
 * text functions read the finished result. Tests of term and comparison figures fill the figure
 * structs by hand, so they pin the formatting without running the engine. A cell carries a text
 * and a value, checked separately because the two can differ in type and precision. Money counts
 * in ten-thousandths, so 100 units make one cent.
 */
#include "engine/result_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/balance_graph.h"
#include "engine/number_format.h"
#include "engine/table_result.h"

namespace hallbrook {
namespace {

// Worked example: 100,000 at 10.125 %, 25 years, monthly compounding and payments.
TableEntries WorkedExample(TableView view) {
  TableEntries entries;
  entries.loan.principal = Money::FromWhole(100000);
  entries.loan.ratePercent = Money::FromDouble(10.125);
  entries.loan.termYears = Money::FromWhole(25);
  // The second and third counts follow from the first: 365 / 14 = 26.07142857 and 365 / 7 =
  // 52.14285714, both to eight decimals. Change all three together.
  entries.settings.dayCount = DayCount{365.0f, 26.07142857, 52.14285714};
  entries.settings.view = view;
  return entries;
}

// Keeps the texts in column order and drops the values, so a whole row compares with one list and
// a failure prints all its columns.
std::vector<std::string> Texts(const TableRowCells& cells) {
  std::vector<std::string> texts;
  for (const ResultCell& cell : cells) texts.push_back(cell.text);
  return texts;
}

// Pads on the left up to the field width: "$917.53" has 7 characters, so a width of 12 puts 5
// spaces before it. The text must not be longer than the width, because the subtraction is
// unsigned, and it is measured in bytes, so it has to be plain ASCII.
std::string Right(const std::string& text, int width) { return std::string(width - text.size(), ' ') + text; }

// The body lines of the applied payments, their heading first, as the grid and the command line show them.
std::vector<TableRowCells> AppliedLines(const TableResult& result) {
  // Gaps, table rows and the Total are filtered out and the body's order is kept. The heading
  // therefore lands at index 0 and the first applied payment at index 1, which the callers rely
  // on. The date formatter is left empty because these lines name a year, not a date.
  std::vector<TableRowCells> lines;
  for (const BodyLine& line : TableBody(result)) {
    if (line.kind == BodyLine::Kind::AppliedHeading || line.kind == BodyLine::Kind::AppliedPayment) {
      lines.push_back(BodyCells(result, line, {}, "$"));
    }
  }
  return lines;
}

// A loan still owing when its 5-year term ends, the term figures both the strip and the comparison draw.
TermFigures OwingAtTheEndOfAFiveYearTerm() {
  // The figures fit together: 94,267.97 still owed plus 5,732.03 repaid is the 100,000 borrowed.
  // The payment is deliberately not a whole number of cents, so a text of $917.53 shows that it
  // was rounded for display.
  TermFigures owing;
  owing.TermYears = 5;
  owing.Balance = Money::FromDouble(94267.97);
  owing.InterestPaid = Money::FromDouble(49319.68);
  owing.PrincipalPaid = Money::FromDouble(5732.03);
  owing.PaymentInForce = 917.5349;
  return owing;
}

// The callback receives the rate terms while the calculation is still running. It must fire
// exactly once, and with the same payment that the finished result holds, or a screen that shows
// the rates early would disagree with the table.
TEST(CalculateTable, WorkedExampleCountersAndLabels) {
  int rateCalls = 0;
  double paymentSeen = 0;
  const auto result = CalculateTable(WorkedExample(TableView::Annual), [&](const RateTerms& terms) {
    ++rateCalls;
    paymentSeen = terms.Payment;
  });
  EXPECT_EQ(rateCalls, 1);
  EXPECT_EQ(paymentSeen, result->Terms.Payment);
  // In the annual view PaymentCount counts the table's rows, one for each of the 25 years, while
  // LastPayment still counts the payments themselves: 25 x 12 = 300.
  EXPECT_EQ(result->Schedule.PaymentCount, 25);
  EXPECT_EQ(result->Schedule.ResultRowCount, 25);
  EXPECT_EQ(result->Schedule.YearsToFinal, 25.0f);
  EXPECT_EQ(result->Schedule.LastPayment, 300);
  EXPECT_EQ(BalanceGraphContent(*result, "$").title, "Mortgage balance at start of each Year");

  const RateSummaryTexts rates = RateSummary(result->Terms, 365.0f, "$");
  EXPECT_EQ(rates.DaysInYear, "Normal");
  // This factor times the principal gives the first interest part: 100,000 x 0.00843751 = 843.751.
  EXPECT_EQ(rates.InterestRateFactor, "0.00843751");
  EXPECT_EQ(rates.PaymentsPerYear, Right("12", 12));
  EXPECT_EQ(rates.Payment, Right("$917.53", 12));
  const ScheduleSummaryTexts summary = ScheduleSummary(*result, "$");
  EXPECT_EQ(summary.YearsToFinal, Right("25.00", 12));
  // The total is a little under 300 x 917.53 = 275,259.00, because the schedule runs on the
  // payment before it is rounded to cents and the last payment only clears what is left.
  EXPECT_EQ(summary.TotalPaid, Right("$275,258.07", 12));
  // A zero amount has no digit before the point, so it reads "$.00" and not "$0.00".
  EXPECT_EQ(summary.InterestSavings, Right("$.00", 12));
}

// A term of 41 years has to be refused with TermLimit before the callback runs. The flag stays
// false only if the exception came first, so the test pins the order of the two steps as well as
// the kind of error.
TEST(CalculateTable, TheTermRefusalComesBeforeAnyRate) {
  TableEntries entries = WorkedExample(TableView::Annual);
  entries.loan.termYears = Money::FromWhole(41);
  bool ratesKnown = false;
  try {
    CalculateTable(entries, [&](const RateTerms&) { ratesKnown = true; });
    ADD_FAILURE() << "41 years accepted";
  } catch (const EngineError& error) {
    EXPECT_EQ(error.kind(), EngineErrorKind::TermLimit);
  }
  EXPECT_FALSE(ratesKnown);
}

// The first column has three forms: a year, a payment number with its year, or a date. Each case
// pins the heading, the text and the typed value behind it, for the grid and again for the report,
// which differs in that column's widths alone.
TEST(ResultTexts, TableRowsInEachFirstColumnForm) {
  struct Case {
    const char* name;
    TableView view;
    bool showDates;
    std::string heading;
    std::vector<std::string> firstRow;
    CellValue firstValue;
    std::string reportFirst;  // the first column in the report's widths
  };
  // The day number counts from 1 January 1970: 57 years x 365 = 20,805, plus 14 leap days, plus 19
  // days to reach 20 January, gives 20,838.
  const Date first = std::chrono::sys_days{std::chrono::year{2027} / 1 / 20};  // day 20838
  // Worked example: 100,000 at 10.125 %, 25 years, monthly; dates from 20 January 2027.
  const Case cases[] = {
      {"annual, year numbers", TableView::Annual, false, " Payment  Year",
       {"   1", "10,082.75", "927.59", "99,072.41", "10,082.75", "927.59"}, std::int64_t{1}, "    1"},
      {"all payments, number then year", TableView::AllPayments, false, "  Payment   No.  Year",
       {"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"}, std::int64_t{1}, "   1  1"},
      {"all payments with dates", TableView::AllPayments, true, " Payment  Date",
       {"date 20838", "843.75", "73.78", "99,926.22", "843.75", "73.78"}, first, "date 20838"},
  };
  // The expected figures can be checked by hand. For one payment, 843.75 + 73.78 = 917.53 and
  // 100,000 - 73.78 = 99,926.22; for a year, 100,000 - 927.59 = 99,072.41. In row 1 the running
  // totals equal the row's own interest and principal, so the last two columns repeat the first
  // two amounts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableEntries entries = WorkedExample(c.view);
    entries.settings.showDates = c.showDates;
    entries.settings.firstPaymentDate = first;
    const auto result = CalculateTable(entries);
    EXPECT_EQ(FirstColumnHeading(c.view, c.showDates), c.heading);
    // Printing the bare day count keeps the expected text free of any locale and shows that the
    // date's wording comes from the caller's formatter.
    const DateFormatter formatDate = [](Date date) {
      return "date " + std::to_string(date.time_since_epoch().count());
    };
    const TableRowCells row = TableRow(*result, 1, formatDate);
    EXPECT_EQ(Texts(row), c.firstRow);
    // The value is a plain integer 1 in both numbered forms, even where the text also carries the
    // year, and a Date where dates are shown.
    EXPECT_EQ(row[0].value, c.firstValue);
    // The report lines the numbers up in its own widths; every figure's text is the grid's.
    const bool allPayments = c.view == TableView::AllPayments;
    std::vector<std::string> reportRow = c.firstRow;
    reportRow[0] = c.reportFirst;
    // With widths 4 and 3 the numbered form is "   1" followed by "  1"; the annual form is a
    // single number 5 wide. A date text is not padded, so that case expects the same string as the
    // grid.
    EXPECT_EQ(Texts(TableRow(*result, 1, formatDate, {.number = allPayments ? 4 : 5, .year = 3})), reportRow);
  }
}

// The body's order, the one the grid, the command line's text and the report follow.
TEST(ResultTexts, TableBodyOrder) {
  using Kind = BodyLine::Kind;
  // A body is the table's rows followed by a tail that depends on the additional payments. Each
  // case lists just the tail, since the number of rows before it varies with how early the loan is
  // paid off.
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> extras;
    std::int16_t extraPaymentCount;
    std::vector<std::pair<Kind, int>> tail;  // after the rows of the table
  };
  // Worked example: 100,000 at 10.125 %, 25 years, monthly, the annual table.
  const Case cases[] = {
      {"no additional payments: the rows, a gap and the Total", {}, 0, {{Kind::Gap, 0}, {Kind::Total, 0}}},
      {"applied but not counted by the dialog: not listed",
       {{3, 5000}},
       0,
       {{Kind::Gap, 0}, {Kind::Total, 0}}},
      {"counted but none applied: the heading alone",
       {{3, 500000}},
       1,
       {{Kind::Gap, 0}, {Kind::Total, 0}, {Kind::Gap, 0}, {Kind::AppliedHeading, 0}, {Kind::Gap, 0}}},
      {"two applied: a line each after the heading",
       {{3, 5000}, {5, 1000}},
       2,
       {{Kind::Gap, 0},
        {Kind::Total, 0},
        {Kind::Gap, 0},
        {Kind::AppliedHeading, 0},
        {Kind::Gap, 0},
        {Kind::AppliedPayment, 0},
        {Kind::AppliedPayment, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableEntries entries = WorkedExample(TableView::Annual);
    // Column 2 of a year's row holds the amount. An amount too large for the remaining balance,
    // such as 500,000 on this loan, is not applied.
    for (const auto& [year, amount] : c.extras)
      entries.loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
    // The count is set apart from the amounts because they decide different things: the amounts
    // change the schedule, while the count decides whether the applied payments are listed. The
    // second case applies 5,000 with a count of 0 and expects no heading.
    entries.loan.extraPaymentCount = c.extraPaymentCount;
    const auto result = CalculateTable(entries);
    const std::vector<BodyLine> body = TableBody(*result);
    // The row count is read from the result and not fixed at 25, because an applied payment
    // shortens the loan.
    const int rows = result->Schedule.PaymentCount;
    ASSERT_GT(rows, 0);
    // The size is asserted, not just expected, because the loops below index the body up to its
    // last line.
    ASSERT_EQ(body.size(), static_cast<std::size_t>(rows) + c.tail.size());
    for (int r = 0; r < rows; ++r) {
      EXPECT_EQ(body[r].kind, Kind::Row);
      // Table rows are numbered from 1, as TableRow expects them, while applied payments in the
      // tail are numbered from 0. Headings, gaps and the Total carry index 0.
      EXPECT_EQ(body[r].index, r + 1);
    }
    for (std::size_t i = 0; i < c.tail.size(); ++i) {
      EXPECT_EQ(body[rows + i].kind, c.tail[i].first) << "line " << rows + i;
      EXPECT_EQ(body[rows + i].index, c.tail[i].second) << "line " << rows + i;
    }
  }
}

// The table screen's strip under the grid: the term and its four figures on two lines.
TEST(ResultTexts, TermStripLines) {
  struct Case {
    const char* name;
    TermFigures figures;
    std::array<std::string, 2> lines;
  };
  const TermFigures owing = OwingAtTheEndOfAFiveYearTerm();
  // The balance and payment of the owing loan are left in place on purpose. The paid-off text must
  // replace them, so $94,267.97 or $917.53 appearing in this case's lines would mean that the flag
  // was ignored. The one-year term also covers the singular "1 year".
  TermFigures paidOff = owing;
  paidOff.TermYears = 1;
  paidOff.PaidOff = true;
  paidOff.PaidOffYear = 1;
  const Case cases[] = {
      {"owing at the end of the term",
       owing,
       {" Term of 5 years:  Balance at end of term $94,267.97   Payment at end of term $917.53",
        " Interest paid in term $49,319.68   Principal paid in term $5,732.03"}},
      {"paid off within a one-year term",
       paidOff,
       {" Term of 1 year:  Balance at end of term Paid off in year 1   Payment at end of term Paid off in "
        "year 1",
        " Interest paid in term $49,319.68   Principal paid in term $5,732.03"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TermStripLines(c.figures, "$"), c.lines) << c.name;
}

// A copy or an export writes a cell's value: it must be the figure the cell shows, not the engine's
// ten-thousandths behind it, and keep every decimal the cell shows.
TEST(ResultTexts, CellValuesAreTheFiguresShown) {
  const auto result = CalculateTable(WorkedExample(TableView::AllPayments));
  // Counts exact amounts that do not fall on a whole cent, such as the first principal part
  // 73.7775: 737,775 units leave 75 over, and the cell must hold 737,800. Without at least one
  // such amount the loop would pass even if nothing were rounded.
  int subCentAmounts = 0;
  for (int r = 1; r <= result->Schedule.PaymentCount; ++r) {
    const TableRowCells row = TableRow(*result, r, [](Date) { return std::string(); });
    // Cell 0 is the number column and is skipped. The amounts sit one column further on in the
    // result's rows than in the cells, hence c + 1.
    for (int c = 1; c < kTableColumns; ++c) {
      const Money exact = result->Rows.at(r, c + 1);
      if (exact.Units() % 100 != 0) ++subCentAmounts;
      // std::get throws on the wrong alternative, so the type is asserted before the value is
      // taken.
      ASSERT_TRUE(std::holds_alternative<Money>(row[c].value));
      const Money shown = std::get<Money>(row[c].value);
      EXPECT_EQ(shown.Units() % 100, 0) << "payment " << r << " column " << c;
      // Formatting the value again must reproduce the cell's text, which ties the two together for
      // every amount in the table.
      EXPECT_EQ(FormatNumber(shown, "####,,###.00"), row[c].text) << "payment " << r << " column " << c;
    }
  }
  EXPECT_GT(subCentAmounts, 0);  // the table holds amounts the cells had to round

  ComparisonFigures figures;
  figures.rowNumber = 1;
  figures.termYears = Money::FromWhole(25);
  figures.yearsToFinal = 18.537f;
  figures.paymentsPerYear = 26;
  figures.principal = Money::FromWhole(100000);
  figures.ratePercent = Money::FromUnits(101250);
  figures.payment = 458.7649;
  figures.totalInterest = Money::FromUnits(7525807);
  const ComparisonRowCells cells = ComparisonCells(figures, "$");
  EXPECT_EQ(cells[0].value, CellValue{cells[0].text});  // the row's choices travel with its number
  // Each value is the input rounded as its column shows it: 18.537 years becomes 18.54 or 185,400
  // units, 458.7649 becomes 458.76 or 4,587,600 units, and 752.5807 becomes 752.58 or 7,525,800
  // units. The rate, 10.125, is shown to three decimals and so is not cut to whole cents.
  EXPECT_EQ(cells[2].value, CellValue{Money::FromUnits(185400)});
  EXPECT_EQ(cells[5].value, CellValue{Money::FromUnits(101250)});  // a rate keeps its third decimal
  EXPECT_EQ(cells[6].value, CellValue{Money::FromUnits(4587600)});
  EXPECT_EQ(cells[7].value, CellValue{Money::FromUnits(7525800)});
}

TEST(ResultTexts, TotalRowAndAppliedPayments) {
  TableEntries entries = WorkedExample(TableView::Annual);
  entries.loan.extraPayments.at(3, 2) = Money::FromWhole(5000);
  entries.loan.extraPaymentCount = 1;
  const auto mortgage = CalculateTable(entries);
  const TableRowCells total = TotalRow(*mortgage, "$");
  EXPECT_EQ(Texts(total)[0], "Total:");
  // Column 3 of the Total row is the balance after the last payment, zero for a loan that is paid
  // off.
  EXPECT_EQ(Texts(total)[3], "$.00");
  // The additional 5,000 counts as repaid principal, so the total is still the 100,000 borrowed
  // and not 105,000.
  EXPECT_EQ(total[5].value, CellValue{Money::FromWhole(100000)});

  const std::vector<TableRowCells> applied = AppliedLines(*mortgage);
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(Texts(applied[0]), (std::vector<std::string>{"Additional ", "Payments  ", "Applied  ", "", "", ""}));
  EXPECT_EQ(Texts(applied[1]), (std::vector<std::string>{"Year    3", "", "5,000.00", "", "", ""}));
  EXPECT_EQ(applied[1][2].value, CellValue{Money::FromWhole(5000)});
  EXPECT_EQ(AppliedPaymentsNote(*mortgage),
            "Additional  Payments     Applied\r\n\r\n"
            " Year     3              5,000.00\r\n");

  entries.settings.kind = LoanKind::PersonalLoan;
  // The text functions are given only the result, so a change to the entries has to go through a
  // new calculation before it shows. Switching the kind changes the label from "Year" to "Years"
  // and the graph's title.
  const auto loan = CalculateTable(entries);
  EXPECT_EQ(AppliedLines(*loan)[1][0].text, "Years    3");
  EXPECT_EQ(BalanceGraphContent(*loan, "$").title, "Personal Loan balance at start of each Year");

  entries.loan.extraPaymentCount = 0;  // applied, but the dialog counted none: nothing listed
  const auto unlisted = CalculateTable(entries);
  EXPECT_TRUE(AppliedLines(*unlisted).empty());
  EXPECT_EQ(AppliedPaymentsNote(*unlisted), "");
}

TEST(ResultTexts, LoanTellsItsTimeToFinalInMonths) {
  // Worked example: a personal loan of 20,000 at 10.125 %, 48 months.
  TableEntries entries = WorkedExample(TableView::AllPayments);
  entries.settings.kind = LoanKind::PersonalLoan;
  entries.loan.principal = Money::FromWhole(20000);
  // The term is still entered in years. The summary then reports 4 x 12 = 48.00 in the field that
  // reads 25.00 for the 25-year mortgage.
  entries.loan.termYears = Money::FromWhole(4);
  EXPECT_EQ(ScheduleSummary(*CalculateTable(entries), "$").YearsToFinal, Right("48.00", 12));
}

TEST(ResultTexts, LabelsAreNeverCut) {
  EXPECT_EQ(LabelText("$917.53", 12), Right("$917.53", 12));
  // This amount has 13 characters for a field of 12, so it comes back whole and without padding.
  EXPECT_EQ(LabelText("$1,234,567.89", 12), "$1,234,567.89");
  // The text has 5 characters but 7 bytes in UTF-8, where the euro sign takes 3. A width of 6
  // therefore adds one space; counting bytes would add none.
  EXPECT_EQ(LabelText("€1,00", 6), " €1,00") << "characters, not bytes";
}

// A comparison row's term figures in the grid, for a screen reader and in the report: a loan still
// owing at the end of its term, one paid off within it, and figures wider than their report fields.
TEST(ResultTexts, ComparisonTermFiguresInEveryForm) {
  struct Case {
    const char* name;
    TermFigures figures;
    std::vector<std::string> cells;
    std::string sentence;
    std::string reportLine;
  };
  const TermFigures owing = OwingAtTheEndOfAFiveYearTerm();
  // The paid-off text is used differently in each form. The grid puts it in both the balance and
  // the payment cell, while the sentence and the report line give it once, in the balance's place,
  // and leave the payment out.
  TermFigures paidOff = owing;
  paidOff.TermYears = 40;
  paidOff.PaidOff = true;
  paidOff.PaidOffYear = 25;
  TermFigures wide = owing;
  wide.TermYears = 1;
  // This amount takes 15 characters and pushes the figures after it one place to the right in the
  // report line, with no digit lost.
  wide.InterestPaid = Money::FromDouble(123456789.01);
  const Case cases[] = {
      {"owing at the end of the term", owing,
       {"03", "5 years", "$94,267.97", "$49,319.68", "$5,732.03", "$917.53"},
       "Row 3: term of 5 years, Balance at end of term $94,267.97, Interest paid in term $49,319.68, "
       "Principal paid in term $5,732.03, Payment at end of term $917.53",
       "  3  5 years           $94,267.97     $49,319.68      $5,732.03      $917.53"},
      {"paid off within the term", paidOff,
       {"03", "40 years", "Paid off in year 25", "$49,319.68", "$5,732.03", "Paid off in year 25"},
       "Row 3: term of 40 years, Paid off in year 25, Interest paid in term $49,319.68, Principal paid in term "
       "$5,732.03",
       "  3  40 years Paid off in year 25     $49,319.68      $5,732.03"},
      {"interest wider than its field moves the rest right", wide,
       {"03", "1 year", "$94,267.97", "$123,456,789.01", "$5,732.03", "$917.53"},
       "Row 3: term of 1 year, Balance at end of term $94,267.97, Interest paid in term $123,456,789.01, "
       "Principal paid in term $5,732.03, Payment at end of term $917.53",
       "  3  1 year            $94,267.97 $123,456,789.01      $5,732.03      $917.53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TermRowCells cells = TermCells(3, c.figures, "$");
    std::vector<std::string> texts;
    for (const ResultCell& cell : cells) texts.push_back(cell.text);
    EXPECT_EQ(texts, c.cells);
    // The first cell reads "03", but its value is the number 3.
    EXPECT_EQ(cells[0].value, CellValue{std::int64_t{3}});
    EXPECT_EQ(cells[3].value, CellValue{c.figures.InterestPaid});
    // A paid-off row has no payment, so the cell's value is the same string as its text. Otherwise
    // it is 917.5349 rounded to 917.53.
    EXPECT_EQ(cells[5].value, c.figures.PaidOff ? CellValue{std::string("Paid off in year 25")}
                                                : CellValue{Money::FromDouble(917.53)});
    EXPECT_EQ(TermSentence(3, c.figures, "$"), c.sentence);
    EXPECT_EQ(TermReportLine(3, c.figures, "$"), c.reportLine);
  }
}

// A payment is an unrounded double: its cell's value is the figure its text shows, even where rounding
// it to money's four decimals first would round the cents the other way.
TEST(ResultTexts, PaymentCellsStandForTheCentsTheyShow) {
  struct Case {
    const char* name;
    double payment;
    const char* text;
    std::int64_t cents;
  };
  // In the first case, going through four decimals would give 1,009.2750 and then 1,009.28, a cent
  // more than the text. The last case matters because 917.53 has no exact binary form and must
  // still come out as 91,753 cents.
  const Case cases[] = {
      {"just under half a cent: four decimals would make it 1,009.2750", 1009.27496, "$1,009.27", 100927},
      {"half a cent, as the text rounds it", 1009.275, "$1,009.28", 100928},
      {"a whole cent", 917.53, "$917.53", 91753},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComparisonFigures figures;
    figures.rowNumber = 2;
    figures.payment = c.payment;
    const ResultCell payment = ComparisonCells(figures, "$")[6];
    EXPECT_EQ(payment.text, c.text);
    // Cents times 100 gives Money's units: 100,927 cents are 1,009,270,000 ten-thousandths of a
    // cent's hundredth, that is 10,092,700 units.
    EXPECT_EQ(payment.value, CellValue{Money::FromUnits(c.cents * 100)});
    // The same payment also goes through the term cells, so both tables have to follow one
    // rounding rule.
    TermFigures term;
    term.TermYears = 5;
    term.PaymentInForce = c.payment;
    const ResultCell inForce = TermCells(2, term, "$")[5];
    EXPECT_EQ(inForce.text, c.text);
    EXPECT_EQ(inForce.value, CellValue{Money::FromUnits(c.cents * 100)});
  }
}

// The comparison's export: its headings single-spaced, each row's values; the term columns only when
// some row has a term, empty for a row without one, the paid-off text where a loan ended within it.
TEST(ResultTexts, ComparisonExportRows) {
  ComparisonRowFigures plain;
  plain.figures = {.rowNumber = 1,
                   .compounding = Compounding::Monthly,
                   .frequency = PaymentFrequency::BiweeklyAccelerated,
                   .termYears = Money::FromWhole(25),
                   .paymentsApplied = true,
                   .yearsToFinal = 18.537f,
                   .paymentsPerYear = 26,
                   .principal = Money::FromWhole(100000),
                   .ratePercent = Money::FromUnits(101250),
                   .payment = 458.7649,
                   .totalInterest = Money::FromUnits(1234567891)};
  plain.applied = {{3, Money::FromWhole(2000)}};
  // The other two rows are copies of the first, differing in row number and term alone, so the
  // expected cells can be shared.
  ComparisonRowFigures owing = plain;
  owing.figures.rowNumber = 2;
  owing.term = TermFigures{.TermYears = 5,
                           .Balance = Money::FromUnits(861822600),
                           .InterestPaid = Money::FromUnits(476381100),
                           .PrincipalPaid = Money::FromUnits(138177400),
                           .PaymentInForce = 1009.27496};
  ComparisonRowFigures paidOff = plain;
  paidOff.figures.rowNumber = 3;
  // Balance and payment are zero here, and the export must write the paid-off text in their two
  // columns instead of zeros.
  paidOff.term = TermFigures{.TermYears = 5,
                             .PaidOff = true,
                             .PaidOffYear = 2,
                             .Balance = Money{},
                             .InterestPaid = Money::FromUnits(101234500),
                             .PrincipalPaid = Money::FromWhole(100000),
                             .PaymentInForce = 0};
  const std::vector<std::string> headings{"Row Compound Frequency",       "Amorti- zation Period",
                                          "Retired at end of Year",       "Number Annual Paymts",
                                          "Amount of Mortgage",           "Annual Interest Rate",
                                          "Principal + Interest Payment", "Total Interest Payments"};
  const std::vector<std::string> termHeadings{"Term in years", "Balance at end of term",
                                              "Interest paid in term", "Principal paid in term",
                                              "Payment at end of term"};
  // Exported amounts carry neither a currency sign nor thousands separators. The interest of
  // 123,456.7891 is rounded to 123456.79, and the rate keeps three decimals.
  const std::vector<std::string> cells{"01 M b(a)", "25.00",  "18.54",  "26",
                                       "100000.00", "10.125", "458.76", "123456.79"};
  // The row number fills the first two characters of the first cell, so replacing those two turns
  // row 01 into another row.
  const auto numbered = [&cells](const char* number) {
    std::vector<std::string> row = cells;
    row[0].replace(0, 2, number);
    return row;
  };
  const auto joined = [](std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  EXPECT_EQ(ComparisonExportRows({}, "$"), ExportRows{headings});
  EXPECT_EQ(ComparisonExportRows({plain}, "$"), (ExportRows{headings, cells}));
  // One row with a term widens the whole export from 8 to 13 columns. The row without a term is
  // filled with five empty strings so that its cells still line up with the headings.
  EXPECT_EQ(ComparisonExportRows({plain, owing, paidOff}, "$"),
            (ExportRows{joined(headings, termHeadings), joined(cells, {"", "", "", "", ""}),
                        joined(numbered("02"), {"5", "86182.26", "47638.11", "13817.74", "1009.27"}),
                        joined(numbered("03"),
                               {"5", "Paid off in year 2", "10123.45", "100000.00", "Paid off in year 2"})}));
}

// The note of each row where a change took effect, in the view the table was calculated in. Worked
// example: 100,000 at 10.125 %, 25 years, monthly, 2,000 more in year 3, a term of 5 years, the payment
// raised 10 % in year 2 (917.53 x 1.10 = 1,009.28), the rate changed to 7 % in year 6 and 10 % in year
// 11. The balances at the ends of years 5 and 10 are those of the printed report of the same loan with
// 8.5 % from year 11 (86,182.26 and 74,338.00); 86,182.26 over 240 months at 7/12 % is 668.17 a month,
// 74,338.00 over 180 months at 10/12 % is 798.84, and 668.17 raised 5 % is 701.58.
TEST(ResultTexts, ChangeNotesStandOnTheRowsWhereTheChangesTookEffect) {
  struct Case {
    const char* name;
    TableView view;
    std::vector<RateChange> changes;
    std::vector<PaymentIncrease> increases;
    std::map<int, std::string> notes;  // every other row has none
    int rows;                          // the rows checked, from 1
  };
  const std::string raised = "Payment raised 10.00%: payment $1,009.28";
  const std::string eleven = "Rate changed to 10.000%: payment $798.84";
  const std::vector<RateChange> sixth{{6, Money::FromWhole(7)}};
  const std::vector<RateChange> sixthAndEleventh{{6, Money::FromWhole(7)}, {11, Money::FromWhole(10)}};
  const std::vector<PaymentIncrease> second{{2, Money::FromWhole(10)}};
  // Year 6 has both a new rate and a raise. They share one note with a single payment, the one
  // after both: 668.17 x 1.05 = 701.58.
  const std::vector<PaymentIncrease> secondAndSixth{{2, Money::FromWhole(10)}, {6, Money::FromWhole(5)}};
  const Case cases[] = {
      {"annual view: a row is a year", TableView::Annual, sixthAndEleventh, second,
       {{2, raised}, {6, "Rate changed to 7.000%: payment $668.17"}, {11, eleven}}, 25},
      {"annual view: a change and a raise in one year share a note", TableView::Annual, sixth, secondAndSixth,
       {{2, raised}, {6, "Rate changed to 7.000%, payment raised 5.00%: payment $701.58"}}, 25},
      {"every payment: the first payment of the year", TableView::AllPayments, sixthAndEleventh, second,
       {{13, raised}, {61, "Rate changed to 7.000%: payment $668.17"}, {121, eleven}}, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableEntries entries = WorkedExample(c.view);
    for (int year = 1; year <= 25; ++year) entries.loan.extraPayments.at(year, 1) = Money::FromWhole(year);
    entries.loan.extraPayments.at(3, 2) = Money::FromWhole(2000);
    entries.loan.extraPaymentCount = 1;
    // With terms of 5 years, the rate changes in years 6 and 11 fall on the first year of a new
    // term, while the raise in year 2 falls inside the first one.
    entries.loan.renewals.TermYears = 5;
    entries.loan.renewals.RateChanges = c.changes;
    entries.loan.renewals.Increases = c.increases;
    const auto result = CalculateTable(entries);
    std::map<int, std::string> notes;
    for (int row = 1; row <= c.rows; ++row) {
      // Rows with an empty note are left out of the map, so comparing the maps also proves that no
      // other checked row has one. With every payment listed, year y begins at row 12 x (y - 1) +
      // 1: rows 13, 61 and 121 for years 2, 6 and 11.
      const std::string note = ChangeNote(*result, row, "$");
      if (!note.empty()) notes[row] = note;
    }
    EXPECT_EQ(notes, c.notes);
  }
}

}  // namespace
}  // namespace hallbrook
