#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/line_builder.h"

namespace hallbrook {

// The two faces a report is printed in: the standard fixed-pitch font, or bold Courier New 11 point.
enum class ReportFont { Standard, CourierNew11 };

// A finished report: its pages of fixed-width lines (UTF-8; one character a column, column 1 first;
// no blanks at a line's end), the face every line after a page's first is printed in, and the page
// length its breaks were counted by (LinesPerPage).
struct ReportPages {
  ReportFont font = ReportFont::Standard;
  std::int16_t linesPerPage = 0;
  std::vector<std::vector<std::string>> pages;
};

// The printer as the reports drive it: text printed at character columns, line by line, page by
// page. Nothing here knows of a device; the back end paints the finished pages.
class ReportText {
 public:
  // Moves to column `column` of the current line, or of the next line when the position is already
  // past it, and prints `text` there.
  void PrintAt(int column, std::string_view text);
  // Prints `text` at the current position. A carriage return and line feed inside it start a new
  // line at column 1.
  void Print(std::string_view text);
  // Ends the current line: the next output starts at column 1 of the next line.
  void EndLine();
  // Prints a whole number with a blank in front (the sign's place) and a blank behind.
  void PrintNumber(int number);

  // The lines the current page holds so far, a started line included.
  int LinesOnPage() const { return static_cast<int>(page_.size()) + (column_ > 1 ? 1 : 0); }
  // The number of the page being printed, 1 for the first.
  int Page() const { return static_cast<int>(pages_.size()) + 1; }
  // Ends the current page; the next output goes to a new one.
  void NewPage();
  // Ends the document. Directly after NewPage it adds no empty page.
  ReportPages EndDoc();

  // The face of the following lines, and the page length the report counts by.
  void SetFont(ReportFont font) { font_ = font; }
  void SetLinesPerPage(std::int16_t lines) { linesPerPage_ = lines; }
  std::int16_t LinesPerPage() const { return linesPerPage_; }

 private:
  void PutText(std::string_view text);

  std::vector<std::vector<std::string>> pages_;
  std::vector<std::string> page_;
  std::string line_;
  int column_ = 1;         // where the next character goes
  bool pageUsed_ = false;  // anything printed or ended on the current page
  ReportFont font_ = ReportFont::Standard;
  std::int16_t linesPerPage_ = 0;
};

// The frame every report shares.
//
// The opening, once the header dialog has given `header`: BeginReportPage, the header at column 2,
// an empty line. `fontChoice` is PrinterFontChoice: 1 is bold Courier New 11 point (pages full at
// line 56); any other value counts as the standard font (53), so a page length is always set.
ReportText OpenReport(std::string_view header, std::int16_t fontChoice);
// The empty first line of a page, the face and the page length.
void BeginReportPage(ReportText& report, std::int16_t fontChoice);
// Two empty lines, "Page" and the page number from column 40, NewPage, BeginReportPage.
void BreakReportPage(ReportText& report, std::int16_t fontChoice);
// NewPage, then EndDoc: the last page has no footer.
ReportPages EndReport(ReportText& report);

// One line of fields placed at columns. Texts stand as they are; a figure is right-aligned in its
// field and never cut (LineBuilder): one that does not fit takes blank columns on its left, or else
// on its right. A line whose figures fit has every field at its column, exactly as printing each at
// its column would place it.
class FieldLine {
 public:
  // Blanks up to column `column` (nothing when the line already reaches it).
  FieldLine& At(int column);
  FieldLine& Text(std::string_view text);
  FieldLine& Figure(std::string_view figure, int width);
  const std::string& Line() const { return builder_.Line(); }

 private:
  LineBuilder builder_;
};

}  // namespace hallbrook
