/*
 * Exercises the comparison of loans: CalculateComparison takes the entries of one loan and either
 * appends a row to a ComparisonState or returns a refusal and leaves the state as it was. Helpers
 * turn a Loan into entries and calculate the same loan as a full Schedule, which supplies the
 * expected total interest and years. The tests then read the returned row, the stored rows and
 * what is derived from them: cells, report line, blocks of applied payments and graph. Rows are
 * numbered in the order of the successful calls on one state, so tests that add several rows
 * depend on that order.
 */
#include "engine/comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/renewals.h"
#include "engine/table_result.h"
#include "refusal_printer.h"
#include "schedule_fixture.h"

namespace hallbrook {
namespace {

using namespace column;
using namespace test;

// The Additional Payments dialog numbers the years it offers; the amounts are those given.
ExtraPayments DialogExtrasOf(std::initializer_list<std::pair<int, double>> amounts) {
  // Indices start at 1: column 1 of a row holds its year, column 2 the amount. The pair {3, 5000}
  // leaves 3 in at(3, 1) and puts 5,000 in at(3, 2). Years without a pair keep their number but
  // get no amount, so a filled column 1 alone must not count as a payment.
  ExtraPayments extras;
  for (int year = 1; year <= 40; ++year) extras.at(year, 1) = Money::FromWhole(year);
  for (const auto& [year, amount] : amounts) extras.at(year, 2) = Money::FromDouble(amount);
  return extras;
}

// The entries of a loan as the comparison screen reads them, with its load values by default.
ComparisonEntries EntriesOf(const Loan& loan, const ExtraPayments& extras = DialogExtrasOf({})) {
  ComparisonEntries entries;
  entries.loan.principal = Money::FromDouble(loan.principal);
  entries.loan.ratePercent = Money::FromDouble(loan.ratePercent);
  entries.loan.termYears = Money::FromDouble(loan.termYears);
  entries.loan.compounding = loan.compounding;
  entries.loan.frequency = loan.frequency;
  // The extras are copied into the entries, so the temporary made by the default argument may end
  // with the call. TableOf differs: it passes an address.
  entries.loan.extraPayments = extras;
  entries.dayCount = DerivedDayCount(loan.daysInYear);
  entries.currencySymbol = "$";
  return entries;
}

// The same loan on the Mortgage Tables screen, all payments: its Total row is the row's reference.
Schedule TableOf(const Loan& loan, const ExtraPayments& extras = DialogExtrasOf({})) {
  Schedule table;
  ScheduleInput input = InputOf(loan, TableView::AllPayments);
  // Only the address is stored. That is enough because input is local and a default argument lives
  // until the end of the calling expression, thus longer than the Calculate call below.
  input.extraPayments = &extras;
  Calculate(table, input);
  return table;
}

// The cumulative interest in the row of the last payment is the total for the loan. Taking it from
// the schedule keeps the expected totals out of the case tables, and the two calculations have to
// agree to the cent.
std::string TotalInterestOf(const Schedule& table) {
  return "$" + FormatNumber(table.At(table.result.LastPayment, kCumulativeInterest), "####,,###.00");
}

// Returns a reference into the outcome, so a caller that passes a temporary must copy the row
// within the same statement, as Add does by returning it by value. On a refusal the failure is
// recorded first, with its title and reason, and then std::get throws and ends the test.
const ComparisonRow& Accepted(const ComparisonOutcome& outcome) {
  if (const auto* refusal = std::get_if<ComparisonRefusal>(&outcome)) {
    ADD_FAILURE() << "refused: " << refusal->Title << ": " << refusal->Reason.message;
  }
  return std::get<ComparisonRow>(outcome);
}

ComparisonRow Add(ComparisonState& state, const ComparisonEntries& entries) {
  return Accepted(CalculateComparison(state, entries));
}

std::vector<std::string> TextsOf(const ComparisonRowCells& cells) {
  std::vector<std::string> texts;
  for (const ResultCell& cell : cells) texts.push_back(cell.text);
  return texts;
}

// Eight texts in column order. The tests below pick them by index: 0 is the row number with the
// choices, 2 the years to the final payment, 4 the principal, 6 the payment and 7 the total
// interest.
std::vector<std::string> CellsOf(const ComparisonRow& row) {
  return TextsOf(ComparisonCells(row.Figures.figures, "$"));
}
std::string ReportLineOf(const ComparisonRow& row) { return ComparisonReportLine(row.Figures.figures, "$"); }

// The texts of a row's applied payments: the block's heading, then each payment's year and amount.
std::vector<std::string> YearsOf(const ComparisonRowFigures& row) {
  // The heading is element 0 and carries the row number, so a row that applied nothing still
  // yields one text. Check that applied is not empty before reading the result as a block.
  std::vector<std::string> years{AppliedBlockHeadingOf(row.figures.rowNumber).Year};
  for (const AppliedPayment& payment : row.applied) years.push_back(AppliedEntryOf(payment).Year.text);
  return years;
}
std::vector<std::string> AmountsOf(const ComparisonRowFigures& row) {
  std::vector<std::string> amounts{AppliedBlockHeadingOf(row.figures.rowNumber).Amount};
  for (const AppliedPayment& payment : row.applied) amounts.push_back(AppliedEntryOf(payment).Amount.text);
  return amounts;
}

// Everything a state holds, so two states compare with both sides printed.
std::string Describe(const ComparisonState& s) {
  // The refusal test compares this text before and after a call, so a member added to a row has to
  // be written here as well, or a change to it goes unnoticed. Rate changes enter by their count,
  // and the term line appears only for a row that has term figures.
  std::string text = "rows " + std::to_string(s.Rows.size()) + "\n";
  for (const ComparisonRowFigures& row : s.Rows) {
    for (const ResultCell& cell : ComparisonCells(row.figures, "$")) text += cell.text + "|";
    text +=
        "\n" + ComparisonReportLine(row.figures, "$") + "\ngraph " + std::to_string(row.graphValue) + "\n";
    for (const AppliedPayment& payment : row.applied) {
      text += "applied " + std::to_string(payment.year) + "=" + FormatNumber(payment.amount, "###,,###.00") +
              "\n";
    }
    if (row.term) text += TermReportLine(row.figures.rowNumber, *row.term, "$") + "\n";
    text += "changes " + std::to_string(row.changes.size()) + "\n";
  }
  return text;
}

TEST(CalculateComparison, RowsOfTheWorkedExamples) {
  struct Case {
    const char* name;
    Loan loan;
    std::vector<std::string> cellsWithoutTotal;  // columns 0 to 6
    const char* inDays;
    const char* periodicR;
    int paymentsPerYear;
  };
  // Worked figures: 100,000 at 10.125 %, 25 years; the total interest is the Total row of the same loan
  // on the Mortgage Tables screen.
  const Case cases[] = {
      {"load values, monthly compounding and payments",
       {},
       {"01 M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$917.53"},
       "Normal",
       "0.00843751",
       12},
      {"accelerated biweekly: half the monthly payment, retired in the 19th year",
       {.frequency = PaymentFrequency::BiweeklyAccelerated},
       {"01 M b(a)", "25", "18.54", "26 ", "$100,000.00", "10.125", "$458.76"},
       "365",
       "0.00387476",
       26},
      {"quarterly compounding is three periods a year: (1 + 0.10125/3)^(3/12) - 1",
       {.compounding = Compounding::Quarterly},
       {"01 Q 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$908.65"},
       "Normal",
       "0.00833278",
       12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same loan as a full schedule gives the expected total interest, the years and the graph
    // value, so the case table holds only the figures worked out by hand.
    const Schedule table = TableOf(c.loan);
    ComparisonState state;
    std::vector<ComparisonLabelTexts> shown;
    // The callback collects the labels as they are shown during the calculation. They must arrive
    // exactly once and equal the labels in the returned row.
    const ComparisonRow row = Accepted(CalculateComparison(
        state, EntriesOf(c.loan), [&shown](const ComparisonLabelTexts& labels) { shown.push_back(labels); }));

    std::vector<std::string> cells = c.cellsWithoutTotal;
    cells.push_back(TotalInterestOf(table));
    EXPECT_EQ(CellsOf(row), cells);
    EXPECT_EQ(row.Labels.InDays, c.inDays);
    EXPECT_EQ(row.Labels.PeriodicR, c.periodicR);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].InDays, c.inDays);
    EXPECT_EQ(shown[0].PeriodicR, c.periodicR);

    const ComparisonFigures& figures = row.Figures.figures;
    EXPECT_EQ(figures.rowNumber, 1);
    EXPECT_EQ(figures.paymentsPerYear, c.paymentsPerYear);
    EXPECT_EQ(figures.yearsToFinal, table.result.YearsToFinal);
    EXPECT_EQ(row.Figures.graphValue, table.result.CumulativeInterest);
    EXPECT_TRUE(row.Figures.applied.empty());
    ASSERT_EQ(state.Rows.size(), 1u);
    // A state built from the returned row alone must read like the real one, which shows that the
    // row handed back is the row that was stored.
    EXPECT_EQ(Describe(ComparisonState{{row.Figures}}), Describe(state));
    EXPECT_EQ(TextLength(ReportLineOf(row)), 77);
  }
}

TEST(CalculateComparison, ReportLineOfTheLoadValues) {
  // Worked example: 100,000 at 10.125 %, 25 years; total interest $175,258.07 as on the Mortgage Tables
  // screen. Positions: row 2-3, choices 4-10, term 11-15, mark 16-19, year 20-24, payments 25-29,
  // principal 30-45, rate 46-53, payment 54-64, interest 65-77.
  ComparisonState state;
  const ComparisonRow first = Add(state, EntriesOf({}));
  const char* line = " 01 M 1m     25    25.00   12     $100,000.00  10.125    $917.53  $175,258.07";
  EXPECT_EQ(ReportLineOf(first), line);
  const ComparisonRow second = Add(state, EntriesOf({}));
  // Dropping the first three characters removes the blank and the two-digit row number. A second
  // row with the same entries may differ from the first in nothing else.
  EXPECT_EQ(ReportLineOf(second), " 02" + std::string(line).substr(3));
  EXPECT_EQ(CellsOf(second)[0], "02 M 1m  ");
}

// One bar per row, named in the legend; a single row is shown beside an empty bar.
TEST(ComparisonGraphContent, OneBarPerRowInTheLegend) {
  struct Case {
    int rows;
    std::vector<std::string> legends;
  };
  const Case cases[] = {
      {1, {"Row  1", ""}},
      {3, {"Row  1", "Row  2", "Row  3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    ComparisonState state;
    std::vector<double> values;
    for (int n = 1; n <= c.rows; ++n) {
      // Terms of 10, 20 and 30 years give the rows different totals, so bars in the wrong order or
      // a repeated value would show.
      values.push_back(Add(state, EntriesOf({.termYears = 10.0 * n})).Figures.graphValue);
    }
    // The empty bar beside a single row has the value 0 and an empty label, matching the second
    // legend of the first case.
    if (c.rows == 1) values.push_back(0);
    const ResultGraph graph = ComparisonGraphContent(state, "£");
    EXPECT_EQ(graph.title, " Total mortgage interest paid");
    EXPECT_EQ(graph.valueTitle, "Value £");
    EXPECT_EQ(graph.currencySymbol, "£");
    EXPECT_TRUE(graph.labelsInLegend);
    std::vector<std::string> legends;
    std::vector<double> shown;
    for (const ResultGraphPoint& point : graph.points) {
      legends.push_back(point.label);
      shown.push_back(point.value);
    }
    EXPECT_EQ(legends, c.legends);
    EXPECT_EQ(shown, values);
  }
}

// The widths explain the two lines. The interest field has 13 positions, 65 to 77; at ten million
// the total takes 14 characters and a blank, so the line ends at 79. The payment field has 11
// positions, 54 to 64; at a hundred million $917,528.53 fills 11 and still needs its blank, which
// moves what follows one further position to the right.
TEST(CalculateComparison, LargeFiguresAreNeverCut) {
  struct Case {
    const char* name;
    double principal;
    const char* lineWithoutTotal;  // the total interest follows
    const char* principalCell;
    const char* paymentCell;
  };
  // Worked example at 10,000,000 and 100,000,000, 10.125 %, 25 years: the Part's field widths hold
  // neither principal nor total interest.
  const Case cases[] = {
      {"ten million: the principal takes a blank on its left, the interest starts after the payment",
       10000000, " 01 M 1m     25    25.00   12  $10,000,000.00  10.125 $91,752.85 ", "$10,000,000.00",
       "$91,752.85"},
      {"a hundred million: payment and interest push the line right, one blank between figures", 100000000,
       " 01 M 1m     25    25.00   12 $100,000,000.00  10.125 $917,528.53 ", "$100,000,000.00",
       "$917,528.53"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loan loan{.principal = c.principal};
    const std::string total = TotalInterestOf(TableOf(loan));
    ComparisonState state;
    const ComparisonRow row = Add(state, EntriesOf(loan));
    // Only the total is appended here. The fixed part already ends with the one blank that must
    // separate it from the payment.
    EXPECT_EQ(ReportLineOf(row), c.lineWithoutTotal + total);
    EXPECT_EQ(CellsOf(row)[4], c.principalCell);
    EXPECT_EQ(CellsOf(row)[6], c.paymentCell);
    EXPECT_EQ(CellsOf(row)[7], total);
  }
}

// The skipped amount of 1,000,000 exceeds the whole principal of 100,000, so it cannot be applied
// in year 2. The third case shows that skipping it does not stop a later payment: the 2,000 of
// year 4 is still applied and listed.
TEST(CalculateComparison, AdditionalPaymentsAppliedAndSkipped) {
  struct Case {
    const char* name;
    ExtraPayments extras;
    std::vector<std::string> blockYears;  // empty: no block
    std::vector<std::string> blockAmounts;
  };
  // Worked example: 100,000 at 10.125 %, 25 years, monthly; an amount not smaller than the balance less
  // the previous principal part is skipped silently.
  const Case cases[] = {
      {"two payments applied",
       DialogExtrasOf({{3, 5000}, {10, 10000}}),
       {"  1", "  3", " 10"},
       {"  Row  ", "  5,000.00", " 10,000.00"}},
      {"a payment as large as the balance is skipped", DialogExtrasOf({{2, 1000000}}), {}, {}},
      {"only the applied year is listed",
       DialogExtrasOf({{2, 1000000}, {4, 2000}}),
       {"  1", "  4"},
       {"  Row  ", "  2,000.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loan loan;
    const Schedule table = TableOf(loan, c.extras);
    ComparisonState state;
    const ComparisonRow row = Add(state, EntriesOf(loan, c.extras));
    // The expected block decides the branch: an applied payment brings the star in the cell, the
    // mark in the report line and a block, and without one all three must be missing.
    const bool applied = !c.blockYears.empty();
    const std::string years = FormatNumber(table.result.YearsToFinal, "###.00");
    EXPECT_EQ(CellsOf(row)[2], (applied ? "*" : "") + years);
    // substr counts from 0 while the positions of the report line count from 1: offset 15 with
    // length 4 is the mark at 16 to 19, and offset 19 with length 5 is the year at 20 to 24.
    EXPECT_EQ(ReportLineOf(row).substr(15, 4), applied ? "   *" : "    ");
    EXPECT_EQ(ReportLineOf(row).substr(19, 5), RightAlign(years, 5));
    EXPECT_EQ(CellsOf(row)[7], TotalInterestOf(table));
    ASSERT_EQ(!row.Figures.applied.empty(), applied);
    // With nothing applied the loan must run its full 25 years. The rest of the loop reads a
    // block, so this case ends here.
    if (!applied) {
      EXPECT_EQ(years, "25.00");
      EXPECT_TRUE(AppliedBlocks(state).empty());
      continue;
    }
    // AppliedBlocks returns pointers to the rows inside the state, not copies, so the addresses
    // themselves are compared. Ask for the blocks after the last row has been added, since growing
    // the rows may move them.
    ASSERT_EQ(AppliedBlocks(state), std::vector<const ComparisonRowFigures*>{&state.Rows[0]});
    EXPECT_EQ(YearsOf(row.Figures), c.blockYears);
    EXPECT_EQ(AmountsOf(row.Figures), c.blockAmounts);
    // Each entry's value is what its text shows.
    for (const AppliedPayment& payment : row.Figures.applied) {
      const AppliedEntryCells cells = AppliedEntryOf(payment);
      // The value behind the text is a whole number for the year and Money for the amount;
      // std::get throws if a cell holds another kind. The texts are padded on the left to 3 and 10
      // characters.
      EXPECT_EQ(RightAlign(std::to_string(std::get<std::int64_t>(cells.Year.value)), 3), cells.Year.text);
      EXPECT_EQ(RightAlign(FormatNumber(std::get<Money>(cells.Amount.value), "###,,###.00"), 10),
                cells.Amount.text);
    }
  }
}

TEST(CalculateComparison, OnlyRowsThatApplyPaymentsTakeABlock) {
  // Worked example: rows 2 and 5 of five apply additional payments (three, then one): blocks 0 and 1.
  const ExtraPayments none = DialogExtrasOf({});
  const ExtraPayments three = DialogExtrasOf({{1, 1000}, {2, 1000}, {5, 3000}});
  const ExtraPayments one = DialogExtrasOf({{7, 4000}});
  ComparisonState state;
  std::vector<ComparisonRow> rows;
  for (const ExtraPayments* extras : {&none, &three, &none, &none, &one})
    rows.push_back(Add(state, EntriesOf({}, *extras)));

  // These are indices from 0, so they stand for rows 1, 3 and 4, the ones without payments. Each
  // must stay empty even though row 2 before two of them applied three payments.
  for (int row : {0, 2, 3}) EXPECT_TRUE(rows[row].Figures.applied.empty()) << "row " << row + 1;
  const std::vector<const ComparisonRowFigures*> blocks = AppliedBlocks(state);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0], &state.Rows[1]);
  EXPECT_EQ(blocks[1], &state.Rows[4]);
  // The first text is the heading, so the leading 2 is the row number, and the 1, 2 and 5 after it
  // are the years paid.
  EXPECT_EQ(YearsOf(*blocks[0]), (std::vector<std::string>{"  2", "  1", "  2", "  5"}));
  EXPECT_EQ(YearsOf(*blocks[1]), (std::vector<std::string>{"  5", "  7"}));
  EXPECT_EQ(AmountsOf(*blocks[1]), (std::vector<std::string>{"  Row  ", "  4,000.00"}));
}

// Twelve rows fill the comparison to its limit. The counts vary so that a block given to the wrong
// row would have the wrong length, and row 12 pays in twelve years, the longest block here.
TEST(CalculateComparison, TwelveRowsTwelveBlocks) {
  // Row n applies 1,000 in each of years 1 to payments[n - 1]: each takes the next block.
  const int payments[] = {1, 2, 3, 2, 1, 1, 1, 9, 1, 1, 2, 12};
  ComparisonState state;
  for (const int count : payments) {
    ExtraPayments extras = DialogExtrasOf({});
    for (int year = 1; year <= count; ++year) extras.at(year, 2) = Money::FromWhole(1000);
    Add(state, EntriesOf({}, extras));
  }
  const std::vector<const ComparisonRowFigures*> blocks = AppliedBlocks(state);
  ASSERT_EQ(blocks.size(), 12u);
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    EXPECT_EQ(blocks[b], &state.Rows[b]);
    EXPECT_EQ(blocks[b]->applied.size(), static_cast<std::size_t>(payments[b])) << "row " << b + 1;
  }
  // Both texts read 12 for different reasons: the front is the heading with the row number, the
  // back is the last year paid.
  EXPECT_EQ(YearsOf(*blocks[11]).front(), " 12");
  EXPECT_EQ(YearsOf(*blocks[11]).back(), " 12");
  EXPECT_EQ(AmountsOf(*blocks[11]).back(), "  1,000.00");
}

TEST(CalculateComparison, RefusalsLeaveTheStateUnchanged) {
  using Change = std::function<void(ComparisonEntries&)>;
  struct Case {
    const char* name;
    int rowsBefore;
    Change change;
    const char* title;
    Refusal reason;
    // The row count that goes with the refusal, not the number of rows stored: a refusal for the
    // row limit reports 12, the others report 0 even when the state holds 3 or 12 rows.
    int resultRowCount;
    int labelsShown = 0;  // a zero rate or term fails after the factor, whose labels are shown
  };
  // Each change spoils one entry of an otherwise valid loan, so the refusal can be traced to that
  // entry. For the thirteenth row nothing is changed, as the full table alone must cause the
  // refusal.
  const Change none = [](ComparisonEntries&) {};
  const Change term41 = [](ComparisonEntries& e) { e.loan.termYears = Money::FromWhole(41); };
  const Change rate0 = [](ComparisonEntries& e) { e.loan.ratePercent = Money{}; };
  const Change term0 = [](ComparisonEntries& e) { e.loan.termYears = Money{}; };
  // The comparison's failure table: the term before the row limit, the row limit before any arithmetic.
  const Refusal rowLimit{Field::Rows, "12 row limit."};
  const Refusal termLimit{Field::Term, "Wrong entry, 40 Years limit."};
  const Refusal wrongEntry{Field::None, "Wrong entry, try again"};
  // Cases with two reasons to refuse fix the order of the checks. On a full table a term of 41
  // years is refused for the term, but a rate of 0 for the row limit, and then no labels are shown
  // because the factor is never reached.
  const Case cases[] = {
      {"thirteenth Calculate", 12, none, "Mortgage Comparisons", rowLimit, 12},
      {"term of 41 years", 3, term41, "Mortgage Comparisons", termLimit, 0},
      {"term of 41 years on a full table", 12, term41, "Mortgage Comparisons", termLimit, 0},
      {"a part year above 40, refused as the rate model refuses it", 0,
       [](ComparisonEntries& e) { e.loan.termYears = Money::FromDouble(40.5); }, "Mortgage Comparisons",
       termLimit, 0},
      {"rate of 0", 3, rate0, "Help", wrongEntry, 0, 1},
      {"term of 0 (an empty term)", 3, term0, "Help", wrongEntry, 0, 1},
      {"rate of 0 on a full table", 12, rate0, "Mortgage Comparisons", rowLimit, 12},
  };
  // Rows that applied payments, so the blocks and their counters are part of what must not change.
  ComparisonState threeRows;
  ComparisonState twelveRows;
  const ExtraPayments extras = DialogExtrasOf({{2, 3000}, {6, 1500}});
  for (int row = 1; row <= 12; ++row) {
    if (row <= 3) Add(threeRows, EntriesOf({}, extras));
    Add(twelveRows, EntriesOf({}, extras));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on its own copy of a prepared state, so one that wrongly added a row could
    // not disturb the next.
    ComparisonState state = c.rowsBefore == 12  ? twelveRows
                            : c.rowsBefore == 3 ? threeRows
                                                : ComparisonState{};
    const std::string before = Describe(state);
    ComparisonEntries entries = EntriesOf({}, extras);
    c.change(entries);
    int labelsShown = 0;
    const ComparisonOutcome outcome =
        CalculateComparison(state, entries, [&labelsShown](const ComparisonLabelTexts&) { ++labelsShown; });
    const auto* refusal = std::get_if<ComparisonRefusal>(&outcome);
    // A hard stop, because the pointer is read right below and is null when the entries were
    // accepted.
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->Title, c.title);
    EXPECT_EQ(refusal->Reason, c.reason);
    EXPECT_EQ(refusal->ResultRowCount, c.resultRowCount);
    EXPECT_EQ(labelsShown, c.labelsShown);
    EXPECT_EQ(Describe(state), before);
  }
}

TEST(CalculateComparison, PrincipalOfZero) {
  // Edge case: a principal of 0 reads $.00 for payment and interest, and the retirement year is the term.
  ComparisonState state;
  const ComparisonRow row = Add(state, EntriesOf({.principal = 0}));
  // The number pattern has no required digit before the point, so zero reads $.00 and not $0.00.
  // The term and the rate are shown as entered, since only the money figures depend on the
  // principal.
  EXPECT_EQ(CellsOf(row),
            (std::vector<std::string>{"01 M 1m  ", "25", "25.00", "12 ", "$.00", "10.125", "$.00", "$.00"}));
  EXPECT_EQ(ReportLineOf(row),
            " 01 M 1m     25    25.00   12            $.00  10.125       $.00         $.00");
}

// A comparison row with renewals has the term figures and changes of the same loan on the table
// screens, whatever the frequency, the term or the renewals; the next row keeps nothing of it.
TEST(ComparisonRenewals, RowTermFiguresEqualThoseOfTheTable) {
  struct Case {
    const char* name;
    PaymentFrequency frequency;
    // The term in the renewals, which differs from the 25 years of the loan set below. With 5 here
    // the figures describe the loan after 5 of its 25 years; with 25 both end together unless the
    // loan is paid off before.
    int termYears;
    std::vector<RateChange> changes;
    std::vector<PaymentIncrease> increases;
    std::vector<std::pair<int, double>> extraPayments;
  };
  const Money seven = Money::FromWhole(7);
  const Case cases[] = {
      {"monthly, five years, renewed in year 6", PaymentFrequency::Monthly, 5, {{6, seven}}, {}, {}},
      {"two weeks, a change within the term", PaymentFrequency::TwoWeeks, 5, {{3, seven}}, {}, {}},
      {"weekly accelerated, raised and paid ahead", PaymentFrequency::WeeklyAccelerated, 10, {{4, seven}},
       {{2, Money::FromWhole(10)}}, {{3, 5000}}},
      {"paid off within a long term", PaymentFrequency::Monthly, 25, {}, {{2, Money::FromWhole(50)}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renewals renewals;
    renewals.TermYears = c.termYears;
    renewals.RateChanges = c.changes;
    renewals.Increases = c.increases;
    LoanEntries loan;
    loan.principal = Money::FromWhole(100000);
    loan.ratePercent = Money::FromDouble(10.125);
    loan.termYears = Money::FromWhole(25);
    loan.frequency = c.frequency;
    loan.renewals = renewals;
    for (int year = 1; year <= 25; ++year) loan.extraPayments.at(year, 1) = Money::FromWhole(year);
    for (const auto& [year, amount] : c.extraPayments) {
      loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
      // The count is raised with each amount entered, so that it agrees with column 2. The year
      // numbers in column 1 are not counted.
      ++loan.extraPaymentCount;
    }
    // The expected figures come from the table calculation on the same LoanEntries, so both paths
    // start from identical input. The assertion after it must come before the term is
    // dereferenced.
    const auto expected = CalculateTable(TableEntriesOf(loan, TableSettings{}));
    ASSERT_TRUE(expected->Schedule.Term);

    ComparisonState state;
    ComparisonEntries entries = ComparisonEntriesOf(loan, DayCount{}, "$");
    const ComparisonOutcome outcome = CalculateComparison(state, entries);
    ASSERT_TRUE(std::holds_alternative<ComparisonRow>(outcome));
    // This reference stays valid because outcome is a named variable that lives to the end of the
    // loop body.
    const std::optional<TermFigures>& term = std::get<ComparisonRow>(outcome).Figures.term;
    ASSERT_TRUE(term);
    const TermFigures& want = *expected->Schedule.Term;
    EXPECT_EQ(want.PaidOff, term->PaidOff);
    EXPECT_EQ(want.PaidOffYear, term->PaidOffYear);
    EXPECT_EQ(want.Balance, term->Balance);
    EXPECT_EQ(want.InterestPaid, term->InterestPaid);
    EXPECT_EQ(want.PrincipalPaid, term->PrincipalPaid);
    EXPECT_EQ(want.PaymentInForce, term->PaymentInForce);
    // Both calls pass row number 1, so the texts can differ only through the term figures.
    EXPECT_EQ(TermCells(1, want, "$")[2].text, TermCells(1, *term, "$")[2].text);
    ASSERT_EQ(state.Rows.size(), 1u);
    EXPECT_TRUE(state.Rows[0].term);
    EXPECT_EQ(state.Rows[0].changes.size(), expected->Schedule.Changes.size());

    // The renewals are cleared and the same state is used again. The second row must have no term
    // figures, which would fail if anything of the first row were carried over.
    entries.loan.renewals = {};
    ASSERT_TRUE(std::holds_alternative<ComparisonRow>(CalculateComparison(state, entries)));
    ASSERT_EQ(state.Rows.size(), 2u);
    EXPECT_FALSE(state.Rows[1].term);
  }
}

}  // namespace
}  // namespace hallbrook
