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
ExtraPayments ExtrasOf(std::initializer_list<std::pair<int, double>> amounts) {
  ExtraPayments extras;
  for (int year = 1; year <= 40; ++year) extras.at(year, 1) = Money::FromWhole(year);
  for (const auto& [year, amount] : amounts) extras.at(year, 2) = Money::FromDouble(amount);
  return extras;
}

// The entries of a loan as the comparison screen reads them, with its load values by default.
ComparisonEntries EntriesOf(const Loan& loan, const ExtraPayments& extras = ExtrasOf({})) {
  ComparisonEntries entries;
  entries.principal = Money::FromDouble(loan.principal);
  entries.ratePercent = Money::FromDouble(loan.ratePercent);
  entries.termYears = Money::FromDouble(loan.termYears);
  entries.compounding = loan.compounding;
  entries.frequency = loan.frequency;
  entries.dayCount = DayCountOf(loan.daysInYear);
  entries.extraPayments = extras;
  entries.currencySymbol = "$";
  return entries;
}

// The same loan on the Mortgage Tables screen, all payments: its Total row is the row's reference.
Schedule TableOf(const Loan& loan, const ExtraPayments& extras = ExtrasOf({})) {
  Schedule table;
  ScheduleInput input = InputOf(loan, TableView::AllPayments);
  input.extraPayments = &extras;
  Calculate(table, input);
  return table;
}

std::string TotalInterestOf(const Schedule& table) {
  return "$" + FormatNumber(table.At(table.result.LastPayment, kCumulativeInterest), "####,,###.00");
}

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

// Everything a state holds, so two states compare with both sides printed.
std::string Describe(const ComparisonState& s) {
  std::string text =
      "rows " + std::to_string(s.ComparisonRowCount) + ", blocks " + std::to_string(s.AppliedBlockCount) +
      ", next column " + std::to_string(s.AppliedNextColumn) + ", max entries " +
      std::to_string(s.AppliedMaxEntries) + ", last block " + std::to_string(s.AppliedLastBlock) + ", grid " +
      std::to_string(s.AppliedGridCols) + "x" + std::to_string(s.AppliedGridRows) + ", groups " +
      std::to_string(s.AppliedGroup1Lines) + "/" + std::to_string(s.AppliedGroup2Lines) + "/" +
      std::to_string(s.AppliedGroup3Lines) + "\n";
  for (int block = 0; block < kAppliedBlocks; ++block) {
    for (int entry = 0; entry < kAppliedEntries; ++entry) {
      const std::string& year = s.AppliedYears[block][entry];
      const std::string& amount = s.AppliedAmounts[block][entry];
      if (year.empty() && amount.empty()) continue;
      text += "[" + std::to_string(block) + "," + std::to_string(entry) + "] " + year + "|" + amount + "\n";
    }
  }
  for (const ResultGraphPoint& point : s.GraphPoints)
    text += point.label + "=" + std::to_string(point.value) + "\n";
  for (const ComparisonRowCells& cells : s.RowCells) {
    for (const ResultCell& cell : cells) text += cell.text + "|";
    text += "\n";
  }
  for (const AppliedBlock& block : s.Blocks) text += "block " + std::to_string(block.Index) + "\n";
  return text + s.ReportBody;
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
    const Schedule table = TableOf(c.loan);
    ComparisonState state;
    std::vector<ComparisonLabelTexts> shown;
    const ComparisonRow row = Accepted(CalculateComparison(
        state, EntriesOf(c.loan), [&shown](const ComparisonLabelTexts& labels) { shown.push_back(labels); }));

    std::vector<std::string> cells = c.cellsWithoutTotal;
    cells.push_back(TotalInterestOf(table));
    EXPECT_EQ(TextsOf(row.Cells), cells);
    EXPECT_EQ(row.Labels.InDays, c.inDays);
    EXPECT_EQ(row.Labels.PeriodicR, c.periodicR);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].InDays, c.inDays);
    EXPECT_EQ(shown[0].PeriodicR, c.periodicR);

    EXPECT_EQ(row.Number, 1);
    EXPECT_EQ(row.ResultRowCount, 1);
    EXPECT_EQ(row.PaymentsPerYear, c.paymentsPerYear);
    EXPECT_EQ(row.YearsToFinal, table.result.YearsToFinal);
    EXPECT_EQ(row.GraphLabel, "Row  1");
    EXPECT_EQ(row.GraphValue, table.result.CumulativeInterest);
    EXPECT_FALSE(row.Block.has_value());
    EXPECT_EQ(state.ComparisonRowCount, 1);
    EXPECT_EQ(state.ReportBody, row.ReportLine + "\r\n\r\n");
    EXPECT_EQ(TextLength(row.ReportLine), 77);
  }
}

TEST(CalculateComparison, ReportLineOfTheLoadValues) {
  // Worked example: 100,000 at 10.125 %, 25 years; total interest $175,258.07 as on the Mortgage Tables
  // screen. Positions: row 2-3, choices 4-10, term 11-15, mark 16-19, year 20-24, payments 25-29,
  // principal 30-45, rate 46-53, payment 54-64, interest 65-77.
  ComparisonState state;
  const ComparisonRow first = Add(state, EntriesOf({}));
  const char* line = " 01 M 1m     25    25.00   12     $100,000.00  10.125    $917.53  $175,258.07";
  EXPECT_EQ(first.ReportLine, line);
  const ComparisonRow second = Add(state, EntriesOf({}));
  EXPECT_EQ(second.ReportLine, " 02" + std::string(line).substr(3));
  EXPECT_EQ(second.GraphLabel, "Row  2");
  EXPECT_EQ(TextsOf(second.Cells)[0], "02 M 1m  ");
  EXPECT_EQ(state.ReportBody, first.ReportLine + "\r\n\r\n" + second.ReportLine + "\r\n\r\n");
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
      values.push_back(Add(state, EntriesOf({.termYears = 10.0 * n})).GraphValue);
    }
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
    EXPECT_EQ(row.ReportLine, c.lineWithoutTotal + total);
    EXPECT_EQ(TextsOf(row.Cells)[4], c.principalCell);
    EXPECT_EQ(TextsOf(row.Cells)[6], c.paymentCell);
    EXPECT_EQ(TextsOf(row.Cells)[7], total);
  }
}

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
       ExtrasOf({{3, 5000}, {10, 10000}}),
       {"  1", "  3", " 10"},
       {"  Row  ", "  5,000.00", " 10,000.00"}},
      {"a payment as large as the balance is skipped", ExtrasOf({{2, 1000000}}), {}, {}},
      {"only the applied year is listed",
       ExtrasOf({{2, 1000000}, {4, 2000}}),
       {"  1", "  4"},
       {"  Row  ", "  2,000.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loan loan;
    const Schedule table = TableOf(loan, c.extras);
    ComparisonState state;
    const ComparisonRow row = Add(state, EntriesOf(loan, c.extras));
    const bool applied = !c.blockYears.empty();
    const std::string years = FormatNumber(table.result.YearsToFinal, "###.00");
    EXPECT_EQ(TextsOf(row.Cells)[2], (applied ? "*" : "") + years);
    EXPECT_EQ(row.ReportLine.substr(15, 4), applied ? "   *" : "    ");
    EXPECT_EQ(row.ReportLine.substr(19, 5), RightAlign(years, 5));
    EXPECT_EQ(TextsOf(row.Cells)[7], TotalInterestOf(table));
    ASSERT_EQ(row.Block.has_value(), applied);
    if (!applied) {
      EXPECT_EQ(years, "25.00");
      EXPECT_EQ(state.AppliedBlockCount, 0);
      EXPECT_EQ(state.AppliedMaxEntries, 0);
      continue;
    }
    EXPECT_EQ(row.Block->Index, 0);
    EXPECT_EQ(row.Block->Years, c.blockYears);
    EXPECT_EQ(row.Block->Amounts, c.blockAmounts);
    // Each entry's value is what its text shows.
    ASSERT_EQ(row.Block->YearValues.size(), c.blockYears.size());
    ASSERT_EQ(row.Block->AmountValues.size(), c.blockAmounts.size());
    for (std::size_t entry = 1; entry < c.blockYears.size(); ++entry) {
      EXPECT_EQ(RightAlign(std::to_string(row.Block->YearValues[entry]), 3), c.blockYears[entry]);
      EXPECT_EQ(RightAlign(FormatNumber(row.Block->AmountValues[entry], "###,,###.00"), 10), c.blockAmounts[entry]);
    }
    for (std::size_t entry = 0; entry < c.blockYears.size(); ++entry) {
      EXPECT_EQ(state.AppliedYears[0][entry], c.blockYears[entry]);
      EXPECT_EQ(state.AppliedAmounts[0][entry], c.blockAmounts[entry]);
    }
    EXPECT_EQ(state.AppliedYears[0][c.blockYears.size()], "");
    EXPECT_EQ(state.AppliedMaxEntries, static_cast<int>(c.blockYears.size()) - 1);
  }
}

TEST(CalculateComparison, OnlyRowsThatApplyPaymentsTakeABlock) {
  // Worked example: rows 2 and 5 of five apply additional payments (three, then one): blocks 0 and 1.
  const ExtraPayments none = ExtrasOf({});
  const ExtraPayments three = ExtrasOf({{1, 1000}, {2, 1000}, {5, 3000}});
  const ExtraPayments one = ExtrasOf({{7, 4000}});
  ComparisonState state;
  std::vector<ComparisonRow> rows;
  for (const ExtraPayments* extras : {&none, &three, &none, &none, &one})
    rows.push_back(Add(state, EntriesOf({}, *extras)));

  for (int row : {0, 2, 3}) EXPECT_FALSE(rows[row].Block.has_value()) << "row " << row + 1;
  ASSERT_TRUE(rows[1].Block.has_value());
  ASSERT_TRUE(rows[4].Block.has_value());
  EXPECT_EQ(rows[1].Block->Index, 0);
  EXPECT_EQ(rows[4].Block->Index, 1);
  EXPECT_EQ(state.AppliedYears[0][0], "  2");
  EXPECT_EQ(state.AppliedYears[1][0], "  5");
  EXPECT_EQ(state.AppliedYears[1][1], "  7");
  EXPECT_EQ(state.AppliedAmounts[1][1], "  4,000.00");
  EXPECT_EQ(Describe(state).substr(0, Describe(state).find('\n')),
            "rows 5, blocks 2, next column 4, max entries 3, last block 1, grid 10x10, groups 3/0/0");
}

TEST(CalculateComparison, BlockCountersAcrossTwelveRows) {
  struct Step {
    int payments;  // applied in years 1 to this
    int gridCols;
    int gridRows;
  };
  // Worked layout: the lower grid keeps at least 10 columns and rows; the sixth block makes it 12
  // columns wide and the twelfth 24; a row that applied 9 additional payments makes it 11 rows high.
  const Step steps[] = {{1, 10, 10}, {2, 10, 10}, {3, 10, 10}, {2, 10, 10}, {1, 10, 10}, {1, 12, 10},
                        {1, 14, 10}, {9, 16, 11}, {1, 18, 11}, {1, 20, 11}, {2, 22, 11}, {12, 24, 14}};
  ComparisonState state;
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("row " + std::to_string(++number));
    ExtraPayments extras = ExtrasOf({});
    for (int year = 1; year <= step.payments; ++year) extras.at(year, 2) = Money::FromWhole(1000);
    const ComparisonRow row = Add(state, EntriesOf({}, extras));
    ASSERT_TRUE(row.Block.has_value());
    EXPECT_EQ(row.Block->Index, number - 1);
    EXPECT_EQ(row.Block->Years.size(), static_cast<std::size_t>(step.payments) + 1);
    EXPECT_EQ(state.AppliedGridCols, step.gridCols);
    EXPECT_EQ(state.AppliedGridRows, step.gridRows);
  }
  // Each group prints the most entries any row had when the group's last block was filled.
  EXPECT_EQ(Describe(state).substr(0, Describe(state).find('\n')),
            "rows 12, blocks 12, next column 24, max entries 12, last block 11, grid 24x14, groups 3/9/12");
  EXPECT_EQ(state.AppliedYears[11][0], " 12");
  EXPECT_EQ(state.AppliedYears[11][12], " 12");
}

TEST(CalculateComparison, RefusalsLeaveTheStateUnchanged) {
  using Change = std::function<void(ComparisonEntries&)>;
  struct Case {
    const char* name;
    int rowsBefore;
    Change change;
    const char* title;
    Refusal reason;
    int resultRowCount;
    int labelsShown = 0;  // a zero rate or term fails after the factor, whose labels are shown
  };
  const Change none = [](ComparisonEntries&) {};
  const Change term41 = [](ComparisonEntries& e) { e.termYears = Money::FromWhole(41); };
  const Change rate0 = [](ComparisonEntries& e) { e.ratePercent = Money{}; };
  const Change term0 = [](ComparisonEntries& e) { e.termYears = Money{}; };
  const Change unknownCompounding = [](ComparisonEntries& e) { e.compounding.reset(); };
  const Change unknownFrequency = [](ComparisonEntries& e) { e.frequency.reset(); };
  // The comparison's failure table: the term before the row limit, the row limit before any arithmetic.
  const Refusal rowLimit{Field::Rows, "12 row limit."};
  const Refusal termLimit{Field::Term, "Wrong entry, 40 Years limit."};
  const Refusal wrongEntry{Field::None, "Wrong entry, try again"};
  const Case cases[] = {
      {"thirteenth Calculate", 12, none, "Mortgage Comparisons", rowLimit, 12},
      {"term of 41 years", 3, term41, "Mortgage Comparisons", termLimit, 0},
      {"term of 41 years on a full table", 12, term41, "Mortgage Comparisons", termLimit, 0},
      {"a part year above 40, refused as the rate model refuses it", 0,
       [](ComparisonEntries& e) { e.termYears = Money::FromDouble(40.5); }, "Mortgage Comparisons", termLimit,
       0},
      {"rate of 0", 3, rate0, "Help", wrongEntry, 0, 1},
      {"term of 0 (an empty term)", 3, term0, "Help", wrongEntry, 0, 1},
      {"compounding text matching no item", 3, unknownCompounding, "Help", wrongEntry, 0},
      {"frequency text matching no item", 3, unknownFrequency, "Help", wrongEntry, 0},
      {"rate of 0 on a full table", 12, rate0, "Mortgage Comparisons", rowLimit, 12},
      {"unknown compounding on a full table", 12, unknownCompounding, "Mortgage Comparisons", rowLimit, 12},
  };
  // Rows that applied payments, so the blocks and their counters are part of what must not change.
  ComparisonState threeRows;
  ComparisonState twelveRows;
  const ExtraPayments extras = ExtrasOf({{2, 3000}, {6, 1500}});
  for (int row = 1; row <= 12; ++row) {
    if (row <= 3) Add(threeRows, EntriesOf({}, extras));
    Add(twelveRows, EntriesOf({}, extras));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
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
  EXPECT_EQ(TextsOf(row.Cells),
            (std::vector<std::string>{"01 M 1m  ", "25", "25.00", "12 ", "$.00", "10.125", "$.00", "$.00"}));
  EXPECT_EQ(row.ReportLine, " 01 M 1m     25    25.00   12            $.00  10.125       $.00         $.00");
}

// A comparison row with renewals has the term figures and changes of the same loan on the table
// screens, whatever the frequency, the term or the renewals; the next row keeps nothing of it.
TEST(ComparisonRenewals, RowTermFiguresEqualThoseOfTheTable) {
  struct Case {
    const char* name;
    PaymentFrequency frequency;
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
    TableEntries table;
    table.principal = Money::FromWhole(100000);
    table.ratePercent = Money::FromDouble(10.125);
    table.termYears = Money::FromWhole(25);
    table.frequency = c.frequency;
    table.renewals = renewals;
    for (int year = 1; year <= 25; ++year) table.extraPayments.at(year, 1) = Money::FromWhole(year);
    for (const auto& [year, amount] : c.extraPayments) {
      table.extraPayments.at(year, 2) = Money::FromDouble(amount);
      ++table.extraPaymentCount;
    }
    const auto expected = CalculateTable(table);
    ASSERT_TRUE(expected->Schedule.Term);

    ComparisonState state;
    ComparisonEntries entries;
    entries.principal = table.principal;
    entries.ratePercent = table.ratePercent;
    entries.termYears = table.termYears;
    entries.compounding = Compounding::Monthly;
    entries.frequency = c.frequency;
    entries.extraPayments = table.extraPayments;
    entries.renewals = renewals;
    entries.currencySymbol = "$";
    const ComparisonOutcome outcome = CalculateComparison(state, entries);
    ASSERT_TRUE(std::holds_alternative<ComparisonRow>(outcome));
    const ComparisonRow& row = std::get<ComparisonRow>(outcome);
    ASSERT_TRUE(row.Term);
    const TermFigures& want = *expected->Schedule.Term;
    EXPECT_EQ(want.PaidOff, row.Term->PaidOff);
    EXPECT_EQ(want.PaidOffYear, row.Term->PaidOffYear);
    EXPECT_EQ(want.Balance, row.Term->Balance);
    EXPECT_EQ(want.InterestPaid, row.Term->InterestPaid);
    EXPECT_EQ(want.PrincipalPaid, row.Term->PrincipalPaid);
    EXPECT_EQ(want.PaymentInForce, row.Term->PaymentInForce);
    EXPECT_EQ(TermCells(1, want, "$")[2].text, TermCells(1, *row.Term, "$")[2].text);
    ASSERT_EQ(state.RowTerms.size(), 1u);
    EXPECT_TRUE(state.RowTerms[0]);

    entries.renewals = {};
    ASSERT_TRUE(std::holds_alternative<ComparisonRow>(CalculateComparison(state, entries)));
    ASSERT_EQ(state.RowTerms.size(), 2u);
    EXPECT_FALSE(state.RowTerms[1]);
  }
}

}  // namespace
}  // namespace hallbrook
