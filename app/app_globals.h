#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/dates.h"
#include "engine/rate_model.h"
#include "engine/schedule.h"
#include "engine/table_result.h"
#include "engine/tables.h"

namespace hallbrook {

// The one record of program-wide state. Screens read and write its fields directly; engine
// functions never see it (they take what they need as arguments). The tables are created by a
// working screen's load and erased by its exit: an erased table is an empty pointer.
struct AppGlobals {
  // Tables of the open working screen. The last table result holds its payment and year rows.
  std::shared_ptr<const TableResult> LastTableResult;
  std::unique_ptr<ExtraPayments> ExtraPaymentsTable;
  std::unique_ptr<LoanInputs> LoanInputsTable;

  // Counters and results of the last calculation.
  std::int16_t ExtraPaymentYears = 0;
  std::int16_t ExtraPaymentCount = 0;
  std::int16_t PaymentCount = 0;
  std::int16_t ResultRowCount = 0;
  TableView View = TableView::None;  // TableView
  bool ShowDates = false;
  Date FirstPaymentDate{};
  bool EntryChanged = false;
  bool QuickHelpShown = false;

  // Settings: the first four are stored in Personal.Mtg, the day count is not.
  std::int16_t PrinterFontChoice = 0;
  std::string UserName;        // UTF-8, up to 97 characters
  std::string CurrencySymbol;  // UTF-8, up to 2 characters
  std::int16_t DefaultCompounding = 0;
  std::int16_t DayCountChoice = 0;
  DayCount Days{0.0f, 0.0, 0.0};  // DaysInYear, BiweeklyPeriods, WeeklyPeriods
};

// The program's one instance.
AppGlobals& Globals();

}  // namespace hallbrook
