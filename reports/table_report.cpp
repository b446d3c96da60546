#include "reports/table_report.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

const std::string kTableRule(75, '_');

// The texts that differ between the two kinds, in English: each is printed as Tr("Reports", text).
struct KindTexts {
  std::string_view title;
  std::array<std::string_view, 3> inputHeading;
  std::string_view summaryHeading1;
  std::string_view summaryHeading3;
};

constexpr KindTexts kMortgageTexts{
    HB_TR_NOOP("Reports", " Mortgage Table"),
    {HB_TR_NOOP("Reports", "Principal      Annual        Amortization   Interest           Frequency"),
     HB_TR_NOOP("Reports", "amount of      interest      period in      compounding        and type of"),
     HB_TR_NOOP("Reports", "mortgage.      rate(%).      years.         periods in year.   each payment")},
    HB_TR_NOOP("Reports", "Days   Interest    No. of     No. years  Principal   Total paid    Total of"),
    HB_TR_NOOP("Reports", "year   factor      each year  payment    payment     of mortgage   savings")};

constexpr KindTexts kLoanTexts{
    HB_TR_NOOP("Reports", " Personal Loan Table"),
    {HB_TR_NOOP("Reports", "Principal      Annual        Length of      Interest           Frequency"),
     HB_TR_NOOP("Reports", "amount of      interest      the loan       compounding        and type of"),
     HB_TR_NOOP("Reports", "the loan.      rate(%).      in months.     periods in year.   each payment")},
    HB_TR_NOOP("Reports", "Days   Interest    No. of     No. months Principal   Total paid    Total of"),
    HB_TR_NOOP("Reports", "year   factor      each year  payment    payment     of the loan   savings")};

constexpr std::string_view kSummaryHeading2 =
    HB_TR_NOOP("Reports", "in     rate        payments   to final   + Interest  over life     interest");
constexpr std::string_view kColumnHeadingA =
    HB_TR_NOOP("Reports", " Payment    Interest   Principal     Remaining    Cumulative     Cumulative");

std::string_view ColumnHeadingB(const TableSettings& settings) {
  if (settings.showDates)
    return HB_TR_NOOP("Reports",
                      "   Date      Payment     Payment       Balance      Interest      Principal");
  if (settings.view == TableView::AllPayments) {
    return HB_TR_NOOP("Reports",
                      "No. Year     Payment     Payment       Balance      Interest      Principal");
  }
  return HB_TR_NOOP("Reports", "  Year       Payment     Payment       Balance      Interest      Principal");
}

void PrintTableReportLine(ReportText& report, int column, std::string_view text) {
  report.PrintAt(column, text);
  report.EndLine();
}
// Prints one of the texts above, in English, in the language in force.
void PrintTableShown(ReportText& report, int column, std::string_view english) {
  PrintTableReportLine(report, column, Tr("Reports", std::string(english).c_str()));
}

class TableReport {
 public:
  TableReport(const TableResult& result, const ReportSettings& settings)
      : result_(result),
        settings_(settings),
        texts_(result.Entries.settings.kind == LoanKind::PersonalLoan ? kLoanTexts : kMortgageTexts),
        report_(OpenReport(settings.header, settings.fontChoice)) {}

  ReportPages Print() {
    PrintHead();
    // The body in the table's own order; the report draws its own rules and gaps, and the applied
    // payments as one note.
    lineCounter_ = 25 + headLines_;
    for (const BodyLine& line : TableBody(result_)) {
      switch (line.kind) {
        case BodyLine::Kind::Row:
          PrintTableLine(line.index);
          break;
        case BodyLine::Kind::Total:
          PrintTotal();
          break;
        case BodyLine::Kind::AppliedHeading:
          PrintAdditionalPayments();
          break;
        case BodyLine::Kind::AppliedPayment:
        case BodyLine::Kind::Gap:
          break;
      }
    }
    PrintRenewals();
    return EndReport(report_);
  }

 private:
  void PrintHead() {
    const TableReportFigures figures = TableReportSummary(result_, settings_.currencySymbol);
    PrintTableShown(report_, 32, texts_.title);
    PrintTableReportLine(report_, 2, kTableRule);
    report_.EndLine();
    for (std::string_view heading : texts_.inputHeading) PrintTableShown(report_, 2, heading);
    report_.EndLine();
    FieldLine input;
    input.At(2).Figure(figures.Principal, 11);
    input.At(15).Figure(figures.RatePercent, 8).Text(PercentText(""));  // "%", or " %" in French
    input.At(29).Figure(figures.Term, 4);
    input.At(40).Text(RightAlign(figures.Compounding, 16));
    input.At(61).Text(RightAlign(figures.Frequency, 16));
    PrintTableReportLine(report_, 1, input.Line());
    PrintTableReportLine(report_, 2, kTableRule);
    report_.EndLine();
    PrintTableShown(report_, 2, texts_.summaryHeading1);
    PrintTableShown(report_, 2, kSummaryHeading2);
    PrintTableShown(report_, 2, texts_.summaryHeading3);
    report_.EndLine();
    FieldLine summary;
    summary.At(2).Text(figures.DaysInYear);
    summary.At(9).Figure(figures.InterestRateFactor, 10);
    summary.At(19).Figure(figures.PaymentsPerYear, 7);
    summary.At(31).Figure(figures.TimeToFinal, 6);
    summary.At(40).Figure(figures.Payment, 10);
    summary.At(53).Figure(figures.TotalPaid, 12);
    summary.At(65).Figure(figures.InterestSavings, 12);
    PrintTableReportLine(report_, 1, summary.Line());
    if (result_.Schedule.Term) {
      report_.EndLine();
      for (const std::string& line : TermFigureLines(*result_.Schedule.Term, settings_.currencySymbol)) {
        PrintTableReportLine(report_, 2, line);
      }
      headLines_ += kTermLines;
    }
    PrintTableReportLine(report_, 2, kTableRule);
    report_.EndLine();
    PrintColumnHeadings();
    report_.EndLine();
  }

  void PrintColumnHeadings() {
    PrintTableShown(report_, 2, kColumnHeadingA);
    PrintTableShown(report_, 2, ColumnHeadingB(result_.Entries.settings));
    PrintTableReportLine(report_, 2, kTableRule);
  }

  // The page footer, then the next page's column headings; table lines go on from line 7.
  void BreakPage() {
    BreakReportPage(report_, settings_.fontChoice);
    report_.EndLine();
    PrintColumnHeadings();
    report_.EndLine();
    // Counts the blank line, the three heading lines and the blank line above, so it must change
    // if they do.
    lineCounter_ = 7;
  }

  // One line of the table; the first column is the date as it is, or the numbers in the report's widths.
  void PrintTableLine(int row) {
    const bool allPayments = result_.Entries.settings.view == TableView::AllPayments;
    const TableRowCells cells =
        TableRow(result_, row, settings_.formatDate, {.number = allPayments ? 4 : 5, .year = 3});
    FieldLine line;
    line.At(2).Text(cells[0].text);
    line.At(13).Figure(cells[1].text, 9);
    line.At(25).Figure(cells[2].text, 9);
    line.At(36).Figure(cells[3].text, 12);
    line.At(50).Figure(cells[4].text, 12);
    line.At(65).Figure(cells[5].text, 12);
    PrintTableReportLine(report_, 1, line.Line());
    ++lineCounter_;
    if (lineCounter_ % report_.LinesPerPage() == 0) BreakPage();
  }

  void PrintTotal() {
    const TableRowCells total = TotalRow(result_, settings_.currencySymbol);
    PrintTableReportLine(report_, 2, kTableRule);
    report_.EndLine();
    FieldLine line;
    line.At(2).Text(total[0].text);
    line.At(36).Figure(total[3].text, 12);
    line.At(50).Figure(total[4].text, 12);
    line.At(65).Figure(total[5].text, 12);
    PrintTableReportLine(report_, 1, line.Line());
  }

  void PrintAdditionalPayments() {
    const std::string note = AppliedPaymentsNote(result_);
    // The list's own test counts its payment lines against 53 whatever the font.
    if (static_cast<int>(result_.Schedule.Applied.size()) + lineCounter_ > 53) BreakPage();
    report_.EndLine();
    PrintTableReportLine(report_, 2, note);
  }

  // The renewals last, listed as the additional payments are: a heading, a blank line, a line each. The
  // list moves to a new page when it would not fit whole on this one.
  void PrintRenewals() {
    const std::vector<std::string> lines = RenewalLines(result_.Entries.loan.renewals);
    if (lines.empty()) return;
    if (report_.LinesOnPage() + 3 + static_cast<int>(lines.size()) > report_.LinesPerPage()) BreakPage();
    report_.EndLine();
    PrintTableReportLine(report_, 2, Tr("Reports", "Renewals"));
    report_.EndLine();
    for (const std::string& line : lines) PrintTableReportLine(report_, 2, line);
  }

  // The term figures take a blank line and four lines in the head.
  static constexpr int kTermLines = 5;

  // The result and settings are borrowed from the caller and must outlive this object, which lasts
  // only for the one call that prints.
  const TableResult& result_;
  const ReportSettings& settings_;
  const KindTexts& texts_;
  ReportText report_;
  int lineCounter_ = 0;  // the line the next table line takes on the current page
  int headLines_ = 0;    // the head's lines beyond its usual 24
};

}  // namespace

ReportPages TableReportPages(const TableResult& result, const ReportSettings& settings) {
  return TableReport(result, settings).Print();
}

}  // namespace hallbrook
