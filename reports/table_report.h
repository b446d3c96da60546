#pragma once

#include <cstdint>
#include <string>

#include "engine/result_texts.h"
#include "engine/table_result.h"
#include "reports/report_pages.h"

namespace hallbrook {

// What every report takes besides its result: the typed header, the font choice (PrinterFontChoice),
// the currency symbol, and how dates are written.
struct ReportSettings {
  std::string header;
  std::int16_t fontChoice = 0;
  std::string currencySymbol;
  DateFormatter formatDate;
};

// The mortgage or personal loan table report of `result` (its kind picks the texts): the opening,
// the head with the entered loan and the summary, the table with its page breaks, the total line and,
// when additional payments were listed, their list.
ReportPages TableReportPages(const TableResult& result, const ReportSettings& settings);

}  // namespace hallbrook
