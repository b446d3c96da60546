#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_value.h"
#include "engine/choices.h"
#include "engine/dates.h"
#include "engine/language.h"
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
// The headings of the five figure columns, in English: a person reads Tr("Results", heading).
inline constexpr std::array<std::string_view, kTableColumns - 1> kFigureHeadings{
    HB_TR_NOOP("Results", "Interest Payment"), HB_TR_NOOP("Results", "Principal Payment"),
    HB_TR_NOOP("Results", "Remaining Balance"), HB_TR_NOOP("Results", "Cumulative Interest"),
    HB_TR_NOOP("Results", "Cumulative Principal")};

// How an output lines up the first column when it shows numbers rather than dates: the payment or
// year number right-aligned in `number` characters, then, in the all-payments view, the year in `year`.
struct NumberColumns {
  int number = 4;
  int year = 8;
};
inline constexpr NumberColumns kGridNumberColumns{4, 8};

// Row `row` (1 to Schedule.PaymentCount) of the table, the one formatter of a table row: the first
// column (the date through `formatDate`, or the numbers lined up by `columns`), then the five figures
// through "####,,###.00". The grid, the export, the command line and the report all show these texts;
// only the first column's widths are the output's own.
TableRowCells TableRow(const TableResult& result, int row, const DateFormatter& formatDate,
                       NumberColumns columns = kGridNumberColumns);
// The Total row: the balance and the cumulative figures of the last row.
TableRowCells TotalRow(const TableResult& result, std::string_view currencySymbol);

// Whether the additional payments applied are listed under the table: the Additional Payments dialog
// counted some (ExtraPaymentCount above 0), even if none was applied.
bool PaymentsListed(const TableResult& result);

// One line of the table's body. The body's order, the one every output follows: each row of the table,
// a gap, the Total row and, when the payments are listed, a gap, their heading, a gap and one line per
// applied payment. An output that leaves some lines out (an export keeps the rows and the Total)
// skips them by kind.
struct BodyLine {
  enum class Kind { Row, Gap, Total, AppliedHeading, AppliedPayment };
  Kind kind = Kind::Gap;
  int index = 0;  // the table's row (1 to PaymentCount), or the applied payment (from 0)
};
std::vector<BodyLine> TableBody(const TableResult& result);
// The cells of one body line: TableRow, TotalRow, the applied payments' heading ("Additional ",
// "Payments  ", "Applied  ") or one payment (the year in column 0, the amount in column 2); a gap has
// none.
TableRowCells BodyCells(const TableResult& result, const BodyLine& line, const DateFormatter& formatDate,
                        std::string_view currencySymbol);

// The table as fields for a spreadsheet, the one source of every copy, CSV file and the command
// line's CSV: the headings on one line (single-spaced), then each row of the table and the Total row
// last, a cell giving its plain value (engine/table_text.h) or, without one, its text without blanks.
// The additional payments applied are a list of their own, not rows of the table, and are left out.
// An export is the same in every language: English headings, and values, never display texts.
using ExportRows = std::vector<std::vector<std::string>>;
ExportRows TableExportRows(const TableResult& result, std::string_view currencySymbol);

// The figures of a table report's input and summary lines, formatted as the report prints them and
// not yet placed: money carries the currency symbol, nothing is aligned.
struct TableReportFigures {
  std::string Principal;    // "###,,###.00"
  std::string RatePercent;  // "###.000"
  std::string Term;         // the term field's number: years, or months on the loan screen
  std::string Compounding;  // the list items as the lists show them
  std::string Frequency;
  std::string DaysInYear;          // as the summary label shows it
  std::string InterestRateFactor;  // "0.########"
  std::string PaymentsPerYear;     // "###.00"
  std::string TimeToFinal;         // "###.00": years, or months on the loan screen
  std::string Payment;             // "##,,###.00"
  std::string TotalPaid;           // "###,,###.00"
  std::string InterestSavings;     // "####,,###.00"
};
TableReportFigures TableReportSummary(const TableResult& result, std::string_view currencySymbol);

// The applied payments as the table report lists them: a heading, a blank line, then one line per
// listed payment; empty when the payments are not listed.
std::string AppliedPaymentsNote(const TableResult& result);

// The term figures (TermTexts) as the table screen's strip shows them under the table, two lines: " Term of 5
// years:  Balance at end of term $87,654.32   Payment at end of term $1,234.56", then " Interest paid
// in term $...   Principal paid in term $...".
std::array<std::string, 2> TermStripLines(const TermFigures& figures, std::string_view currencySymbol);

// The figures at the end of the term, named and shown the same in every output: money through
// "###,,###.00" after the currency symbol. A loan paid off within the term says so in place of the
// balance and the payment; the interest and principal are then those of the whole loan. The names are
// in English: a person reads Tr("Results", name), as every text here gives them.
inline constexpr const char* kBalanceAtEndOfTerm = HB_TR_NOOP("Results", "Balance at end of term");
inline constexpr const char* kInterestPaidInTerm = HB_TR_NOOP("Results", "Interest paid in term");
inline constexpr const char* kPrincipalPaidInTerm = HB_TR_NOOP("Results", "Principal paid in term");
inline constexpr const char* kPaymentAtEndOfTerm = HB_TR_NOOP("Results", "Payment at end of term");
struct TermFigureTexts {
  std::string Term;  // "5 years"
  std::string Balance;
  std::string InterestPaid;
  std::string PrincipalPaid;
  std::string Payment;
};
TermFigureTexts TermTexts(const TermFigures& figures, std::string_view currencySymbol);
// The four figures as lines of a report or of the command line's summary: each name padded to 24
// characters (never cut: a longer name keeps a blank after it), then its figure.
std::vector<std::string> TermFigureLines(const TermFigures& figures, std::string_view currencySymbol);

// What changed at row `row` of the table (a year in the annual view, a payment otherwise): "Rate
// changed to 7.000%, payment raised 5.00%: payment $1,802.76". Empty where nothing changed.
std::string ChangeNote(const TableResult& result, int row, std::string_view currencySymbol);
// The same for a year of the schedule.
std::string ChangeNoteOfYear(const TableResult& result, int year, std::string_view currencySymbol);

// The renewals as a report lists them, one line each in order of year: "Term of 5 years", then the
// rate changes ("Year  6   rate changed to   7.000%") and the increases ("Year  2   payment raised
// 10.00%"). Empty for an empty plan.
std::vector<std::string> RenewalLines(const Renewals& renewals);
// The same lines, each with the entry it stands for, so a list of them can erase that entry.
struct RenewalLine {
  enum class Kind { Term, RateChange, Increase };
  Kind kind = Kind::Term;
  std::size_t index = 0;  // into RateChanges or Increases
  std::string text;
};
std::vector<RenewalLine> RenewalLinesOf(const Renewals& renewals);
// The lines on one line, their inner blanks single, joined by "; ": what a screen's strip shows.
std::string RenewalsInOneLine(const Renewals& renewals);

// The term figures of one comparison row as the comparison's term grid shows them: the row number, the
// term, then the four figures in the order TermFigureLines names them; a loan paid off within the term
// says so in the balance and payment cells. Money cells carry the figure shown, for a copy or an export.
inline constexpr int kTermColumns = 6;
using TermRowCells = std::array<ResultCell, kTermColumns>;
inline constexpr std::array<std::string_view, kTermColumns> kTermHeadings{
    HB_TR_NOOP("Results", "Row"), HB_TR_NOOP("Results", "Term"), kBalanceAtEndOfTerm,
    kInterestPaidInTerm,          kPrincipalPaidInTerm,          kPaymentAtEndOfTerm};
TermRowCells TermCells(int rowNumber, const TermFigures& figures, std::string_view currencySymbol);
// The same as one sentence, for a screen reader: "Row 3: term of 5 years, Balance at end of term
// $87,654.32, Interest paid in term ..., Payment at end of term $1,234.56", or "Row 3: term of 5 years,
// Paid off in year 4, Interest paid in term ...".
std::string TermSentence(int rowNumber, const TermFigures& figures, std::string_view currencySymbol);
// The row's line of the comparison report's term section, without its line end: the row number at
// column 1 (3 wide), the term from column 6, then the balance, interest, principal and payment
// right-aligned to end at columns 33, 48, 63 and 76 (a loan paid off within the term: the paid-off text
// in the balance's place and no payment). A wider figure is never cut and moves the rest right.
std::string TermReportLine(int rowNumber, const TermFigures& figures, std::string_view currencySymbol);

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
// The comparison grid's headings as its heading row holds them: their blanks wrap them in the cell.
// In English: a person reads Tr("Results", heading).
inline constexpr std::array<std::string_view, kComparisonColumns> kComparisonHeadings{
    HB_TR_NOOP("Results", "Row Compound Frequency"),
    HB_TR_NOOP("Results", "Amorti- zation Period"),
    HB_TR_NOOP("Results", "Retired at end of Year"),
    HB_TR_NOOP("Results", "Number Annual Paymts"),
    HB_TR_NOOP("Results", "  Amount     of    Mortgage"),
    HB_TR_NOOP("Results", "Annual Interest Rate"),
    HB_TR_NOOP("Results", " Principal  + Interest  Payment"),
    HB_TR_NOOP("Results", "Total     Interest  Payments")};

// The heading of the payments the comparison's rows applied, in the report and the command line's text
// (in English: a person reads Tr("Results", kAppliedPaymentsTitle.data())).
inline constexpr std::string_view kAppliedPaymentsTitle =
    HB_TR_NOOP("Results", "* Additional Payments Applied");

// The eight cells of a comparison grid row. The grid aligns them, so they are never padded or cut.
ComparisonRowCells ComparisonCells(const ComparisonFigures& figures, std::string_view currencySymbol);
// The row's line of the comparison report, without its line ends: 77 characters while every figure
// fits its field; a wider figure is never cut and moves the rest of the line right (LineBuilder).
std::string ComparisonReportLine(const ComparisonFigures& figures, std::string_view currencySymbol);

// One comparison row as it was calculated: the figures its grid row and report line show, the
// additional payments it applied (each under the year the Additional Payments dialog numbered it
// with), its term figures when it was calculated with a term, the years whose rate or payment changed,
// and its graph value (the unrounded sum of the interest parts, before the final payment is settled).
struct ComparisonRowFigures {
  ComparisonFigures figures;
  std::vector<AppliedPayment> applied;
  std::optional<TermFigures> term;
  std::vector<ScheduleChange> changes;
  double graphValue = 0;
};

// A row's block of applied payments, as the lower grid, the report and the command line's text lay it
// out in two columns: the heading (the row number in 3 characters over the years, "  Row  " over the
// amounts; the lower grid's heading cell joins them as "  Row     2"), then one entry per payment, its
// year in 3 characters and its amount in 10 (an amount of a million or more is shown whole, never
// cut), each cell with the value it stands for.
struct AppliedBlockHeading {
  std::string Year;
  std::string Amount;
};
AppliedBlockHeading AppliedBlockHeadingOf(int rowNumber);
struct AppliedEntryCells {
  ResultCell Year;
  ResultCell Amount;
};
AppliedEntryCells AppliedEntryOf(const AppliedPayment& payment);

// The comparison as fields for a spreadsheet, the one source of the comparison grid's copy and CSV
// and of the command line's CSV: the headings on one line (single-spaced), then each row's cells, a
// cell giving its plain value or, without one, its text without blanks. When any row has a term, five
// columns follow: "Term in years" and the four figures TermFigureLines names, each row's as its term
// grid row gives them (a loan paid off within its term says so; all empty for a row without a term).
// The additional payments applied are a grid of their own and are left out. The same in every
// language, as the table's export is.
ExportRows ComparisonExportRows(const std::vector<ComparisonRowFigures>& rows,
                                std::string_view currencySymbol);

}  // namespace hallbrook
