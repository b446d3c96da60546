#pragma once

#include <cstdint>

#include "reports/report_pages.h"

class QPrinter;

namespace hallbrook {

// Paints `pages` on `printer`, a printed page for each report page, in a fixed-pitch face: the
// standard font is Liberation Mono, choice 1 bold Courier New (Liberation Mono Bold, the same
// widths). Character n of a line starts n − 1 character widths right of column 1. The size and
// the line spacing are chosen from the printable area so that 62 lines of 80 characters fit (more
// when a page or a line is longer); the cells that carry text on any page form one block, centred on
// the printable area, the same place on every page. Returns false when the printer refused a page.
bool PaintReport(QPrinter& printer, const ReportPages& pages);

// The font choice this machine can honour: choice 1 needs a fixed-pitch Courier New; without one
// the report keeps the standard font (and its page length). Other choices pass unchanged.
std::int16_t UsableFontChoice(std::int16_t choice);

}  // namespace hallbrook
