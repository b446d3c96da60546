#include "reports/comparison_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language.h"

namespace hallbrook {
namespace {

const std::string kComparisonRule(76, '_');
// The texts are in English: each is printed as Tr("Reports", text).
constexpr std::string_view kTitle = HB_TR_NOOP("Reports", " Mortgage Comparisons");
constexpr std::array<std::string_view, 3> kHeading{
    HB_TR_NOOP("Reports", "Row       Amorti- Retired Number    Amount    Annual    Principal   Total"),
    HB_TR_NOOP("Reports", "Compound  zation  at end  Annual    of        Interest  + Interest  Interest"),
    HB_TR_NOOP("Reports", "Frequency Period  of Year Payments  Mortgage  Rate      Payment     Payment")};
constexpr int kBlocksAcross = 5;
constexpr std::array<int, kBlocksAcross> kBlockColumns{1, 16, 32, 48, 64};
constexpr std::string_view kTermTitle = HB_TR_NOOP("Reports", "Figures at the End of the Term");
constexpr std::array<std::string_view, 2> kTermHeading{
    HB_TR_NOOP("Reports", "Row  Term              Balance at  Interest paid Principal paid   Payment at"),
    HB_TR_NOOP("Reports", "                      end of term        in term        in term  end of term")};

void PrintComparisonLine(ReportText& report, int column, std::string_view text) {
  report.PrintAt(column, text);
  report.EndLine();
}
// Prints one of the texts above (marked in `context`), in English, in the language in force.
void PrintShown(ReportText& report, int column, std::string_view english, const char* context = "Reports") {
  PrintComparisonLine(report, column, Tr(context, std::string(english).c_str()));
}

class ComparisonReport {
 public:
  ComparisonReport(const ComparisonState& state, const ReportSettings& settings)
      : state_(state),
        settings_(settings),
        blocks_(AppliedBlocks(state)),
        report_(OpenReport(settings.header, settings.fontChoice)) {}

  ReportPages Print() {
    PrintShown(report_, 32, kTitle);
    PrintComparisonLine(report_, 2, kComparisonRule);
    report_.EndLine();
    for (std::string_view heading : kHeading) PrintShown(report_, 2, heading);
    PrintComparisonLine(report_, 2, kComparisonRule);
    report_.EndLine();
    // The rows' lines as one text, each followed by a blank line.
    std::string body;
    for (const ComparisonRowFigures& row : state_.Rows) {
      body += ComparisonReportLine(row.figures, settings_.currencySymbol);
      body += "\r\n\r\n";
    }
    PrintComparisonLine(report_, 1, body);
    // The counter runs behind the printed lines: two on the first page, three on later ones.
    counter_ = 12 + 2 * static_cast<int>(state_.Rows.size());
    if (!blocks_.empty()) PrintAppliedPayments();
    PrintTermFigures();
    return EndReport(report_);
  }

 private:
  // Blocks five side by side: 0-4, 5-9, 10-11.
  void PrintAppliedPayments() {
    PrintShown(report_, 25, kAppliedPaymentsTitle, "Results");
    PrintComparisonLine(report_, 2, kComparisonRule);
    report_.EndLine();
    counter_ += 2;
    const int last = static_cast<int>(blocks_.size()) - 1;
    for (int first = 0; first <= last; first += kBlocksAcross) {
      const int lastOfGroup = std::min(last, first + kBlocksAcross - 1);
      PrintGroup(first, lastOfGroup, EntryLines(lastOfGroup));
    }
  }

  // A group prints as many entry lines as the most payments any block up to its last one applied,
  // those of the groups before it included.
  int EntryLines(int lastBlock) const {
    std::size_t most = 0;
    for (int block = 0; block <= lastBlock; ++block) {
      most = std::max(most, blocks_[static_cast<std::size_t>(block)]->applied.size());
    }
    return static_cast<int>(most);
  }

  void PrintGroup(int firstBlock, int lastBlock, int entryLines) {
    for (int entry = 0; entry <= entryLines; ++entry) {
      FieldLine line;
      for (int block = firstBlock; block <= lastBlock; ++block) {
        line.At(kBlockColumns[static_cast<std::size_t>(block - firstBlock)]);
        AddEntry(line, *blocks_[static_cast<std::size_t>(block)], entry);
      }
      // The rule starts a new line unless the entry line printed nothing beyond column 1.
      report_.PrintAt(1, line.Line());
      PrintComparisonLine(report_, 2, kComparisonRule);
      report_.EndLine();
      counter_ += 3;
      BreakPageWhenFull();
    }
  }

  // Entry 0 is the block's heading (the row number and "  Row  "); later entries are a year and the
  // amount applied, a figure that is never cut; a block with fewer payments leaves its place empty.
  static void AddEntry(FieldLine& line, const ComparisonRowFigures& row, int entry) {
    if (entry == 0) {
      const AppliedBlockHeading heading = AppliedBlockHeadingOf(row.figures.rowNumber);
      line.Text(heading.Year);
      line.Text(heading.Amount);
      return;
    }
    const auto payment = static_cast<std::size_t>(entry - 1);
    if (payment >= row.applied.size()) {
      line.Text("");
      line.Text("");
      return;
    }
    const AppliedEntryCells cells = AppliedEntryOf(row.applied[payment]);
    line.Text(cells.Year.text);
    line.Figure(cells.Amount.text, 10);
  }

  // The rows calculated with a term, one line each under their own heading; the section starts a new
  // page when it would not fit whole on this one. Nothing without a term.
  void PrintTermFigures() {
    std::vector<std::string> lines;
    for (const ComparisonRowFigures& row : state_.Rows) {
      if (row.term)
        lines.push_back(TermReportLine(row.figures.rowNumber, *row.term, settings_.currencySymbol));
    }
    if (lines.empty()) return;
    constexpr int kSectionLines = 8;  // a blank, the title, the rule, a blank, the heading, the rule
    if (report_.LinesOnPage() + kSectionLines + static_cast<int>(lines.size()) > report_.LinesPerPage()) {
      report_.NewPage();
      BeginReportPage(report_, settings_.fontChoice);
    }
    report_.EndLine();
    PrintShown(report_, 23, kTermTitle);
    PrintComparisonLine(report_, 2, kComparisonRule);
    report_.EndLine();
    for (std::string_view heading : kTermHeading) PrintShown(report_, 2, heading);
    PrintComparisonLine(report_, 2, kComparisonRule);
    for (const std::string& line : lines) PrintComparisonLine(report_, 2, line);
  }

  // The counter steps by 3, so the page is full when it has passed a multiple of the page length.
  void BreakPageWhenFull() {
    const int length = report_.LinesPerPage();
    if (counter_ % length != 0 && (counter_ - 1) % length != 0 && (counter_ - 2) % length != 0) return;
    report_.NewPage();
    BeginReportPage(report_, settings_.fontChoice);
    report_.EndLine();
    PrintShown(report_, 25, kAppliedPaymentsTitle, "Results");
    report_.EndLine();
    PrintComparisonLine(report_, 2, kComparisonRule);
    report_.EndLine();
    counter_ = 4;
  }

  const ComparisonState& state_;
  const ReportSettings& settings_;
  const std::vector<const ComparisonRowFigures*> blocks_;
  ReportText report_;
  int counter_ = 0;  // lines printed on this page, as the page breaks count them
};

}  // namespace

ReportPages ComparisonReportPages(const ComparisonState& state, const ReportSettings& settings) {
  return ComparisonReport(state, settings).Print();
}

}  // namespace hallbrook
