#include "reports/comparison_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hallbrook {
namespace {

const std::string kRule(76, '_');
constexpr std::string_view kTitle = " Mortgage Comparisons";
constexpr std::array<std::string_view, 3> kHeading{
    "Row       Amorti- Retired Number    Amount    Annual    Principal   Total",
    "Compound  zation  at end  Annual    of        Interest  + Interest  Interest",
    "Frequency Period  of Year Payments  Mortgage  Rate      Payment     Payment"};
constexpr std::array<int, 5> kBlockColumns{1, 16, 32, 48, 64};
constexpr std::string_view kTermTitle = "Figures at the End of the Term";
constexpr std::array<std::string_view, 2> kTermHeading{
    "Row  Term              Balance at  Interest paid Principal paid   Payment at",
    "                      end of term        in term        in term  end of term"};

void PrintLine(ReportText& report, int column, std::string_view text) {
  report.PrintAt(column, text);
  report.EndLine();
}

class ComparisonReport {
 public:
  ComparisonReport(const ComparisonState& state, const ReportSettings& settings)
      : state_(state), settings_(settings), report_(OpenReport(settings.header, settings.fontChoice)) {}

  ReportPages Print() {
    PrintLine(report_, 32, kTitle);
    PrintLine(report_, 2, kRule);
    report_.EndLine();
    for (std::string_view heading : kHeading) PrintLine(report_, 2, heading);
    PrintLine(report_, 2, kRule);
    report_.EndLine();
    PrintLine(report_, 1, state_.ReportBody);
    // The counter runs behind the printed lines: two on the first page, three on later ones.
    counter_ = 12 + 2 * state_.ComparisonRowCount;
    if (state_.AppliedMaxEntries != 0) PrintAppliedPayments();
    PrintTermFigures();
    return EndReport(report_);
  }

 private:
  void PrintAppliedPayments() {
    PrintLine(report_, 25, kAppliedPaymentsTitle);
    PrintLine(report_, 2, kRule);
    report_.EndLine();
    counter_ += 2;
    const int last = state_.AppliedLastBlock;
    PrintGroup(0, std::min(last, 4), state_.AppliedGroup1Lines);
    if (last > 4) PrintGroup(5, std::min(last, 9), state_.AppliedGroup2Lines);
    if (last > 9) PrintGroup(10, last, state_.AppliedGroup3Lines);
  }

  void PrintGroup(int firstBlock, int lastBlock, int entryLines) {
    for (int entry = 0; entry <= entryLines; ++entry) {
      FieldLine line;
      for (int block = firstBlock; block <= lastBlock; ++block) {
        line.At(kBlockColumns[static_cast<std::size_t>(block - firstBlock)]);
        AddEntry(line, block, entry);
      }
      // The rule starts a new line unless the entry line printed nothing beyond column 1.
      report_.PrintAt(1, line.Line());
      PrintLine(report_, 2, kRule);
      report_.EndLine();
      counter_ += 3;
      BreakPageWhenFull();
    }
  }

  // Entry 0 is the block's heading (the row number and "  Row  "); later entries are a year and the
  // amount applied, a figure that is never cut.
  void AddEntry(FieldLine& line, int block, int entry) const {
    const auto b = static_cast<std::size_t>(block);
    const auto e = static_cast<std::size_t>(entry);
    const std::string& amount = state_.AppliedAmounts[b][e];
    line.Text(state_.AppliedYears[b][e]);
    if (entry == 0 || amount.empty()) {
      line.Text(amount);
    } else {
      line.Figure(amount, 10);
    }
  }

  // The rows calculated with a term, one line each under their own heading; the section starts a new
  // page when it would not fit whole on this one. Nothing without a term.
  void PrintTermFigures() {
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < state_.RowTerms.size(); ++r) {
      if (!state_.RowTerms[r]) continue;
      lines.push_back(TermReportLine(static_cast<int>(r + 1), *state_.RowTerms[r], settings_.currencySymbol));
    }
    if (lines.empty()) return;
    constexpr int kSectionLines = 8;  // a blank, the title, the rule, a blank, the heading, the rule
    if (report_.LinesOnPage() + kSectionLines + static_cast<int>(lines.size()) > report_.LinesPerPage()) {
      report_.NewPage();
      BeginReportPage(report_, settings_.fontChoice);
    }
    report_.EndLine();
    PrintLine(report_, 23, kTermTitle);
    PrintLine(report_, 2, kRule);
    report_.EndLine();
    for (std::string_view heading : kTermHeading) PrintLine(report_, 2, heading);
    PrintLine(report_, 2, kRule);
    for (const std::string& line : lines) PrintLine(report_, 2, line);
  }

  // The counter steps by 3, so the page is full when it has passed a multiple of the page length.
  void BreakPageWhenFull() {
    const int length = report_.LinesPerPage();
    if (counter_ % length != 0 && (counter_ - 1) % length != 0 && (counter_ - 2) % length != 0) return;
    report_.NewPage();
    BeginReportPage(report_, settings_.fontChoice);
    report_.EndLine();
    PrintLine(report_, 25, kAppliedPaymentsTitle);
    report_.EndLine();
    PrintLine(report_, 2, kRule);
    report_.EndLine();
    counter_ = 4;
  }

  const ComparisonState& state_;
  const ReportSettings& settings_;
  ReportText report_;
  int counter_ = 0;  // a
};

}  // namespace

ReportPages ComparisonReportPages(const ComparisonState& state, const ReportSettings& settings) {
  return ComparisonReport(state, settings).Print();
}

}  // namespace hallbrook
