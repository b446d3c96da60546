#include "reports/report_pages.h"

#include <utility>

#include "engine/language.h"
#include "engine/number_format.h"

namespace hallbrook {

void ReportText::PrintAt(int column, std::string_view text) {
  if (column_ > column) EndLine();
  if (column_ < column) {
    line_.append(static_cast<std::size_t>(column - column_), ' ');
    column_ = column;
    pageUsed_ = true;
  }
  Print(text);
}

void ReportText::Print(std::string_view text) {
  // A line break inside the text is a carriage return and a line feed; a bare line feed counts too.
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
    std::string_view piece = text.substr(start, end - start);
    if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    PutText(piece);
    EndLine();
    start = end + 1;
  }
  PutText(text.substr(start));
}

void ReportText::PutText(std::string_view text) {
  if (text.empty()) return;
  line_ += text;
  column_ += TextLength(text);
  pageUsed_ = true;
}

void ReportText::EndLine() {
  // Blanks at the end of a line print nothing; the finished line is what the paper shows.
  line_.erase(line_.find_last_not_of(' ') + 1);
  page_.push_back(std::move(line_));
  line_.clear();
  column_ = 1;
  pageUsed_ = true;
}

void ReportText::PrintNumber(int number) {
  std::string text = number < 0 ? "" : " ";
  text += std::to_string(number);
  text += ' ';
  Print(text);
}

void ReportText::NewPage() {
  if (column_ > 1) EndLine();  // a started line is printed on the page it began on
  pages_.push_back(std::move(page_));
  page_.clear();
  pageUsed_ = false;
}

ReportPages ReportText::EndDoc() {
  if (column_ > 1) EndLine();
  if (pageUsed_) NewPage();
  ReportPages finished;
  finished.font = font_;
  finished.linesPerPage = linesPerPage_;
  finished.pages = std::move(pages_);
  pages_.clear();
  return finished;
}

ReportText OpenReport(std::string_view header, std::int16_t fontChoice) {
  ReportText report;
  BeginReportPage(report, fontChoice);
  report.PrintAt(2, header);
  report.EndLine();
  report.EndLine();
  return report;
}

void BeginReportPage(ReportText& report, std::int16_t fontChoice) {
  report.EndLine();
  // Only choice 1 is offered besides the standard font; anything else (an edited settings file)
  // counts as the standard font, so the page length is never left unset.
  if (fontChoice == 1) {
    report.SetFont(ReportFont::CourierNew11);
    report.SetLinesPerPage(56);
  } else {
    report.SetFont(ReportFont::Standard);
    report.SetLinesPerPage(53);
  }
}

void BreakReportPage(ReportText& report, std::int16_t fontChoice) {
  report.EndLine();
  report.EndLine();
  report.PrintAt(40, Tr("Reports", "Page"));
  report.PrintNumber(report.Page());
  report.EndLine();
  report.NewPage();
  BeginReportPage(report, fontChoice);
}

ReportPages EndReport(ReportText& report) {
  report.NewPage();
  return report.EndDoc();
}

FieldLine& FieldLine::At(int column) {
  const int length = TextLength(builder_.Line());
  if (length < column - 1) builder_.Add(std::string(static_cast<std::size_t>(column - 1 - length), ' '));
  return *this;
}

FieldLine& FieldLine::Text(std::string_view text) {
  builder_.Add(text);
  return *this;
}

FieldLine& FieldLine::Figure(std::string_view figure, int width) {
  builder_.AddRightAligned(figure, width);
  return *this;
}

}  // namespace hallbrook
