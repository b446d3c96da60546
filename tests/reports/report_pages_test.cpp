// The reports as pages of text, compared to the character with golden pages in golden/. Set
// HALLBROOK_UPDATE_GOLDEN=1 to write the golden files from the current output (then read them).

#include "reports/report_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/affordability.h"
#include "engine/comparison.h"
#include "engine/number_format.h"
#include "engine/table_result.h"
#include "reports/affordability_report.h"
#include "reports/comparison_report.h"
#include "reports/table_report.h"

namespace hallbrook {
namespace {

// ---------------------------------------------------------------------------------------------
// Golden pages: each page's lines, pages separated by a form feed line.

std::string PagesText(const ReportPages& report) {
  std::string text;
  for (std::size_t p = 0; p < report.pages.size(); ++p) {
    if (p > 0) text += "\f\n";
    for (const std::string& line : report.pages[p]) text += line + "\n";
  }
  return text;
}

std::vector<std::vector<std::string>> ParsePages(const std::string& text) {
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

void ExpectGoldenPages(const std::string& name, const ReportPages& report) {
  const std::string path = std::string(HALLBROOK_GOLDEN_DIR) + "/" + name + ".txt";
  if (const char* update = std::getenv("HALLBROOK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << PagesText(report);
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file.good()) << "no golden file " << path;
  std::stringstream golden;
  golden << file.rdbuf();
  const std::vector<std::vector<std::string>> expected = ParsePages(golden.str());
  ASSERT_EQ(expected.size(), report.pages.size()) << name << ": pages";
  int mismatches = 0;
  for (std::size_t p = 0; p < expected.size() && mismatches < 5; ++p) {
    EXPECT_EQ(expected[p].size(), report.pages[p].size()) << name << ": lines on page " << p + 1;
    for (std::size_t l = 0; l < std::min(expected[p].size(), report.pages[p].size()); ++l) {
      if (expected[p][l] == report.pages[p][l]) continue;
      EXPECT_EQ(expected[p][l], report.pages[p][l]) << name << ": page " << p + 1 << ", line " << l + 1;
      if (++mismatches == 5) break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The printer model the reports are written for.

std::vector<std::string> LinesOf(ReportText& report) {
  const ReportPages pages = report.EndDoc();
  return pages.pages.empty() ? std::vector<std::string>{} : pages.pages.front();
}

TEST(ReportText, PrintAtMovesToTheColumnOrToTheNextLineWhenAlreadyPastIt) {
  ReportText report;
  report.PrintAt(5, "abcdef");  // the position is now 11
  report.PrintAt(11, "g");      // exactly there: same line
  report.PrintAt(8, "h");       // past 8: next line
  report.EndLine();
  EXPECT_EQ((std::vector<std::string>{"    abcdefg", "       h"}), LinesOf(report));
}

TEST(ReportText, ALineBreakInsideATextStartsANewLineAtColumnOne) {
  ReportText report;
  report.PrintAt(3, "Additional\r\n\r\n Year   1\r\n");
  report.EndLine();
  EXPECT_EQ((std::vector<std::string>{"  Additional", "", " Year   1", ""}), LinesOf(report));
}

TEST(ReportText, ANumberPrintsWithItsSignBlankAndATrailingBlank) {
  ReportText report;
  report.PrintAt(40, "Page");
  report.PrintNumber(12);
  report.Print("x");
  report.EndLine();
  EXPECT_EQ(std::vector<std::string>{std::string(39, ' ') + "Page 12 x"}, LinesOf(report));
}

TEST(ReportText, EndDocRightAfterNewPageAddsNoEmptyPage) {
  ReportText report;
  report.PrintAt(2, "first");
  report.EndLine();
  EXPECT_EQ(1, report.Page());
  report.NewPage();
  EXPECT_EQ(2, report.Page());
  report.PrintAt(2, "second");  // a started line is ended by EndDoc
  ReportPages pages = report.EndDoc();
  EXPECT_EQ((std::vector<std::vector<std::string>>{{" first"}, {" second"}}), pages.pages);

  ReportText ended;
  ended.EndLine();
  ended.NewPage();
  EXPECT_EQ(1u, ended.EndDoc().pages.size());
}

TEST(ReportFrame, AnEmptyHeaderPrintsAnEmptySecondLine) {
  ReportText report = OpenReport("", 0);
  const ReportPages pages = EndReport(report);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"", "", ""}}), pages.pages);
}

// Source: the rule for figures that do not fit their fields: never cut; the blank columns on the
// left first, keeping one blank after the text before; else one blank after that text and onwards.
struct FieldLineCase {
  const char* name;
  FieldLine line;
  std::string expected;
};

TEST(FieldLine, PlacesFieldsAtTheirColumnsAndNeverCutsAFigure) {
  const FieldLineCase cases[] = {
      {"figures that fit stand at their columns",
       FieldLine().At(2).Figure("1", 5).At(13).Figure("10,082.75", 9).At(25).Figure("927.59", 9),
       "     1      10,082.75      927.59"},
      {"a wide figure takes the blanks on its left",
       FieldLine().At(2).Figure("3", 5).At(13).Figure("120,992.99", 9).At(25).Figure("927.59", 9),
       "     3     120,992.99      927.59"},
      {"with no blank on its left it starts one blank after the text and takes columns to its right",
       FieldLine().At(2).Text("2027-01-20").At(13).Figure("120,992.99", 9).At(25).Figure("927.59", 9),
       " 2027-01-20 120,992.99     927.59"},
      {"with nothing before it a figure may start at column 1",
       FieldLine().At(2).Figure("$1,200,000.00", 11).At(15).Figure("10.125", 8).Text("%"),
       "$1,200,000.00   10.125%"},
      {"when neither side has room the rest of the line moves right",
       FieldLine().At(53).Figure("$1,975,509.95", 12).At(65).Figure("$11,327,592.77", 12),
       std::string(51, ' ') + "$1,975,509.95 $11,327,592.77"},
  };
  for (const FieldLineCase& c : cases) EXPECT_EQ(c.expected, c.line.Line()) << c.name;
}

TEST(AppliedPaymentsNote, AnAmountWiderThanItsFieldIsPrintedWhole) {
  TableResult result;
  result.Entries.loan.extraPaymentCount = 2;
  result.Schedule.Applied = {{2, Money::FromDouble(12345678.90)}, {3, Money::FromDouble(5000)}};
  EXPECT_EQ(
      "Additional  Payments     Applied\r\n\r\n"
      " Year     2         12,345,678.90\r\n"
      " Year     3              5,000.00\r\n",
      AppliedPaymentsNote(result));
}

// ---------------------------------------------------------------------------------------------
// Results to print, calculated by the engine as the screens calculate them.

std::string IsoDate(Date date) {
  const std::chrono::year_month_day day{date};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

ReportSettings SettingsOf(std::string header, std::int16_t fontChoice = 0) {
  return {std::move(header), fontChoice, "$", IsoDate};
}

// A term renewed at `rates` in years 6, 11, ..., with the payment raised `raise` % in year 2 (none for 0).
Renewals RenewalsOf(int termYears, std::initializer_list<double> rates, double raise = 0) {
  Renewals renewals;
  renewals.TermYears = termYears;
  int year = 6;
  for (const double rate : rates) {
    renewals.RateChanges.push_back({year, Money::FromDouble(rate)});
    year += 5;
  }
  if (raise > 0) renewals.Increases.push_back({2, Money::FromDouble(raise)});
  return renewals;
}

struct TablePlan {
  LoanKind kind = LoanKind::Mortgage;
  double principal = 100000;
  double ratePercent = 10.125;
  double term = 25;  // years, or months for the loan (stored ÷ 12, as its field stores it)
  TableView view = TableView::Annual;
  bool showDates = false;
  std::initializer_list<std::pair<int, double>> extraPayments = {};
  // The renewals, as RenewalsOf makes them.
  int termYears = 0;
  std::initializer_list<double> renewedRates = {};
  double raise = 0;
};

std::shared_ptr<const TableResult> Calculate(const TablePlan& plan) {
  TableEntries entries;
  entries.settings.kind = plan.kind;
  entries.loan.principal = Money::FromDouble(plan.principal);
  entries.loan.ratePercent = Money::FromDouble(plan.ratePercent);
  entries.loan.termYears =
      Money::FromDouble(plan.kind == LoanKind::PersonalLoan ? plan.term / 12 : plan.term);
  entries.settings.view = plan.view;
  entries.settings.showDates = plan.showDates;
  entries.settings.firstPaymentDate = std::chrono::sys_days{std::chrono::year{2027} / 1 / 20};
  for (int year = 1; year <= 45; ++year) entries.loan.extraPayments.at(year, 1) = Money::FromWhole(year);
  for (const auto& [year, amount] : plan.extraPayments) {
    entries.loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
    ++entries.loan.extraPaymentCount;
  }
  entries.loan.renewals = RenewalsOf(plan.termYears, plan.renewedRates, plan.raise);
  return CalculateTable(entries);
}

ComparisonEntries ComparisonEntriesOf(double principal, double ratePercent, double termYears,
                                      PaymentFrequency frequency,
                                      std::initializer_list<std::pair<int, double>> extraPayments = {}) {
  ComparisonEntries entries;
  entries.loan.principal = Money::FromDouble(principal);
  entries.loan.ratePercent = Money::FromDouble(ratePercent);
  entries.loan.termYears = Money::FromDouble(termYears);
  entries.loan.compounding = Compounding::Monthly;
  entries.loan.frequency = frequency;
  for (int year = 1; year <= 45; ++year) entries.loan.extraPayments.at(year, 1) = Money::FromWhole(year);
  for (const auto& [year, amount] : extraPayments)
    entries.loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
  entries.currencySymbol = "$";
  return entries;
}

void AddRow(ComparisonState& state, const ComparisonEntries& entries) {
  const ComparisonOutcome outcome = CalculateComparison(state, entries);
  ASSERT_TRUE(std::holds_alternative<ComparisonRow>(outcome)) << "the comparison refused a row";
}

// ---------------------------------------------------------------------------------------------
// The table reports.

struct TableCase {
  const char* name;
  TablePlan plan;
  std::int16_t fontChoice;
};

// Source: the screens' load values (100,000 at 10.125 % for 25 years; the loan 20,000 for 48 months)
// and the page rules (28 table lines on a first page, a list of additional payments that does not fit
// under the table moves to a new page).
const TableCase kTableCases[] = {
    {"mortgage_25_years_annual", {}, 0},
    {"loan_28_months_with_dates_fills_a_page",
     {LoanKind::PersonalLoan, 20000, 10.125, 28, TableView::AllPayments, true},
     0},
    {"mortgage_additional_payments_on_a_new_page",
     {.extraPayments = {{2, 500}, {4, 500}, {6, 500}, {8, 500}, {10, 500}}},
     0},
    {"loan_48_months", {LoanKind::PersonalLoan, 20000, 10.125, 48, TableView::AllPayments}, 0},
    {"mortgage_1_200_000_nothing_cut",
     {.principal = 1200000, .extraPayments = {{3, 150000}, {5, 250000}}},
     1},
    // The term figures in the head push the first page's table down by five lines; the renewals are
    // listed last, after the additional payments.
    {"mortgage_renewals_listed_with_term_figures",
     {.extraPayments = {{3, 2000}}, .termYears = 5, .renewedRates = {7, 8.5}, .raise = 10},
     0},
    {"loan_all_payments_term_paid_off",
     {LoanKind::PersonalLoan, 20000, 10.125, 48, TableView::AllPayments, false, {}, 5},
     1},
};

class TableReportGolden : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableReportGolden, PrintsThePagesOfTheGoldenFile) {
  const TableCase& c = GetParam();
  const auto result = Calculate(c.plan);
  ExpectGoldenPages(c.name, TableReportPages(*result, SettingsOf("Hallbrook report test", c.fontChoice)));
}

INSTANTIATE_TEST_SUITE_P(Reports, TableReportGolden, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Source: the page rules: a page is full when the line counter reaches 53 (standard font) or 56
// (Courier New 11 point); table lines start on line 25 of the first page and line 7 of later ones,
// and a full page's footer stands on line LinesPerPage + 2.
struct FontCase {
  const char* name;
  std::int16_t fontChoice;
  std::int16_t linesPerPage;
  ReportFont font;
  std::vector<int> tableLinesPerPage;  // 300 monthly payments of a 25-year mortgage
};

class TableReportFonts : public ::testing::TestWithParam<FontCase> {};

bool IsPaymentLine(const std::string& line) {
  // "   12  1" and then the figures: a payment number and a year in the first eight columns.
  return line.size() > 8 && line.find_first_not_of(" 0123456789") >= 8 &&
         line.find_first_of("0123456789") < 5;
}

TEST_P(TableReportFonts, FillsEachPageToItsLength) {
  const FontCase& c = GetParam();
  const auto result = Calculate({.view = TableView::AllPayments});
  const ReportPages report = TableReportPages(*result, SettingsOf("Fonts", c.fontChoice));
  EXPECT_EQ(c.linesPerPage, report.linesPerPage);
  EXPECT_EQ(c.font, report.font);
  ASSERT_EQ(c.tableLinesPerPage.size(), report.pages.size());
  for (std::size_t p = 0; p < report.pages.size(); ++p) {
    const std::vector<std::string>& page = report.pages[p];
    std::vector<int> tableLines;
    for (std::size_t l = 0; l < page.size(); ++l) {
      if (IsPaymentLine(page[l])) tableLines.push_back(static_cast<int>(l) + 1);
    }
    ASSERT_FALSE(tableLines.empty()) << "page " << p + 1;
    EXPECT_EQ(c.tableLinesPerPage[p], static_cast<int>(tableLines.size())) << "page " << p + 1;
    EXPECT_EQ(p == 0 ? 25 : 7, tableLines.front()) << "page " << p + 1;
    if (p + 1 < report.pages.size()) {
      EXPECT_EQ(c.linesPerPage - 1, tableLines.back()) << "page " << p + 1;
      ASSERT_EQ(static_cast<std::size_t>(c.linesPerPage + 2), page.size()) << "page " << p + 1;
      EXPECT_EQ(std::string(39, ' ') + "Page " + std::to_string(p + 1), page.back());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, TableReportFonts,
    ::testing::Values(
        FontCase{"standard", 0, 53, ReportFont::Standard, {28, 46, 46, 46, 46, 46, 42}},
        FontCase{"courier_new_11", 1, 56, ReportFont::CourierNew11, {31, 49, 49, 49, 49, 49, 24}},
        FontCase{
            "unknown_choice_counts_as_standard", 7, 53, ReportFont::Standard, {28, 46, 46, 46, 46, 46, 42}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The comparison report.

struct ComparisonCase {
  const char* name;
  std::vector<ComparisonEntries> rows;
};

std::vector<ComparisonEntries> TwelvePlainRows() {
  std::vector<ComparisonEntries> rows;
  for (int i = 0; i < 12; ++i) {
    rows.push_back(ComparisonEntriesOf(100000 + 10000 * i, 10.125, 25, PaymentFrequency::Monthly));
  }
  return rows;
}

// Six rows that apply payments: blocks 0 to 4 side by side, block 5 alone below them; its group
// prints as many entry lines as the most any row applied.
std::vector<ComparisonEntries> SixRowsWithPayments() {
  std::vector<ComparisonEntries> rows;
  rows.push_back(ComparisonEntriesOf(100000, 10.125, 25, PaymentFrequency::Monthly, {{5, 5000}}));
  rows.push_back(ComparisonEntriesOf(100000, 10.125, 25, PaymentFrequency::Monthly));
  rows.push_back(ComparisonEntriesOf(150000, 9.5, 20, PaymentFrequency::TwoWeeks, {{5, 5000}, {10, 2500}}));
  rows.push_back(ComparisonEntriesOf(200000, 8, 30, PaymentFrequency::BiweeklyAccelerated,
                                     {{5, 5000}, {10, 2500}, {15, 1000}}));
  rows.push_back(ComparisonEntriesOf(2500000, 7.25, 25, PaymentFrequency::Monthly, {{2, 1250000}}));
  rows.push_back(ComparisonEntriesOf(90000, 11, 15, PaymentFrequency::Semimonthly, {{1, 500}}));
  rows.push_back(
      ComparisonEntriesOf(120000, 10, 25, PaymentFrequency::WeeklyAccelerated, {{3, 750}, {4, 750}}));
  return rows;
}

// One row that applies a payment in each of 35 years: 13 entry lines on the first page, 17 on a
// continuation page, the rest on a third.
std::vector<ComparisonEntries> ThirtyFiveYearsOfPayments() {
  std::vector<ComparisonEntries> rows;
  ComparisonEntries entries = ComparisonEntriesOf(100000, 10.125, 40, PaymentFrequency::Monthly);
  for (int year = 1; year <= 35; ++year) entries.loan.extraPayments.at(year, 2) = Money::FromWhole(10 * year);
  rows.push_back(entries);
  return rows;
}

// Twelve rows, each applying payments in years 1 to n: three groups of blocks, each printing as many
// entry lines as the most any row had applied when the group's last block was filled (3, 9 and 12),
// the later groups on continuation pages.
std::vector<ComparisonEntries> TwelveBlocks() {
  std::vector<ComparisonEntries> rows;
  for (const int payments : {1, 2, 3, 2, 1, 1, 1, 9, 1, 1, 2, 12}) {
    ComparisonEntries entries = ComparisonEntriesOf(100000, 10.125, 25, PaymentFrequency::Monthly);
    for (int year = 1; year <= payments; ++year)
      entries.loan.extraPayments.at(year, 2) = Money::FromWhole(1000);
    rows.push_back(entries);
  }
  return rows;
}

class ComparisonReportGolden : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonReportGolden, PrintsThePagesOfTheGoldenFile) {
  const ComparisonCase& c = GetParam();
  ComparisonState state;
  for (const ComparisonEntries& entries : c.rows) AddRow(state, entries);
  ExpectGoldenPages(c.name, ComparisonReportPages(state, SettingsOf("Hallbrook comparison test")));
}

// Twelve rows, every other one with a term and renewals: the term section fits under the rows.
std::vector<ComparisonEntries> TwelveRowsEveryOtherWithATerm() {
  std::vector<ComparisonEntries> rows = TwelvePlainRows();
  for (std::size_t i = 0; i < rows.size(); i += 2) rows[i].loan.renewals = RenewalsOf(5, {7.5}, 5);
  rows[10].loan.renewals = RenewalsOf(40, {});  // paid off within the term
  return rows;
}

// Twelve rows, each with a term: the section no longer fits under them and starts a page of its own.
std::vector<ComparisonEntries> TwelveRowsWithTerms() {
  std::vector<ComparisonEntries> rows = TwelvePlainRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].loan.renewals = RenewalsOf(static_cast<int>(i) + 1, {});
  return rows;
}

// Rows with payments and a term: the term section follows the applied payments on their page.
std::vector<ComparisonEntries> PaymentsAndATerm() {
  std::vector<ComparisonEntries> rows = SixRowsWithPayments();
  rows.resize(3);
  rows[1].loan.renewals = RenewalsOf(3, {9, 8});
  rows[2].loan.renewals = RenewalsOf(10, {});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Reports, ComparisonReportGolden,
                         ::testing::Values(ComparisonCase{"comparison_twelve_rows", TwelvePlainRows()},
                                           ComparisonCase{"comparison_every_other_row_with_a_term",
                                                          TwelveRowsEveryOtherWithATerm()},
                                           ComparisonCase{"comparison_terms_on_a_page_of_their_own",
                                                          TwelveRowsWithTerms()},
                                           ComparisonCase{"comparison_terms_after_the_payments",
                                                          PaymentsAndATerm()},
                                           ComparisonCase{"comparison_six_blocks", SixRowsWithPayments()},
                                           ComparisonCase{"comparison_twelve_blocks", TwelveBlocks()},
                                           ComparisonCase{"comparison_continuation_pages",
                                                          ThirtyFiveYearsOfPayments()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every report, with or without renewals, fits the paper: 80 columns, and at most 62 lines a page.
TEST(ReportsFitThePaper, EveryPageOfEveryCase) {
  const auto expectFits = [](const std::string& name, const ReportPages& report) {
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
      EXPECT_LE(report.pages[p].size(), 62u) << name << ", page " << p + 1;
      for (const std::string& line : report.pages[p]) {
        EXPECT_LE(TextLength(line), 80) << name << ", page " << p + 1 << ": " << line;
      }
    }
  };
  for (const TableCase& c : kTableCases) {
    expectFits(c.name, TableReportPages(*Calculate(c.plan), SettingsOf("Fits", c.fontChoice)));
  }
  for (const auto& [name, rows] : {std::pair{"twelve with terms", TwelveRowsWithTerms()},
                                   std::pair{"every other row", TwelveRowsEveryOtherWithATerm()},
                                   std::pair{"payments and a term", PaymentsAndATerm()}}) {
    ComparisonState state;
    for (const ComparisonEntries& entries : rows) AddRow(state, entries);
    for (const std::int16_t font : {0, 1}) {
      expectFits(name, ComparisonReportPages(state, SettingsOf("Fits", font)));
    }
  }
}

// The household of the screen's worked example (100,000 a year, 50,000 down, 5 % over 25 years,
// semi-annual, Ontario) with a price of its own to judge beside the largest: one page, the entries
// as calculated, then the figures.
TEST(AffordabilityReport, OnePageOfEntriesAndFigures) {
  AffordabilityEntries entries;
  entries.yearlyIncome = Money::FromWhole(100000);
  entries.yearlyPropertyTax = Money::FromWhole(3600);
  entries.contractRatePercent = Money::FromWhole(5);
  entries.downPayment = Money::FromWhole(50000);
  entries.price = Money::FromWhole(400000);
  entries.province = Province::Ontario;
  const AffordabilityOutcome outcome = CalculateAffordability(entries);
  ASSERT_TRUE(std::holds_alternative<AffordabilityResult>(outcome));
  const ReportPages pages =
      AffordabilityReportPages(std::get<AffordabilityResult>(outcome), SettingsOf("Hallbrook report test"));
  EXPECT_EQ(1u, pages.pages.size());
  ExpectGoldenPages("affordability_ontario_household", pages);
}

}  // namespace
}  // namespace hallbrook
