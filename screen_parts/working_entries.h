#pragma once

#include <cstdint>
#include <memory>

#include "engine/schedule.h"
#include "engine/table_result.h"
#include "engine/tables.h"

namespace hallbrook {

// What one working screen holds while it is open: its tables, the result it shows and its view
// choices. The screen's load creates the tables and its exit erases them (an erased table is an empty
// pointer); its entry fields and dialogs are handed the same record.
struct WorkingEntries {
  // The table result a table screen shows, empty once its results are cleared: the grid, the graph
  // and the printer read it, and its counters (Schedule.ResultRowCount, PaymentCount) are the screen's.
  std::shared_ptr<const TableResult> LastTableResult;
  std::unique_ptr<ExtraPayments> ExtraPaymentsTable;
  std::unique_ptr<LoanInputs> LoanInputsTable;

  std::int16_t ExtraPaymentYears = 0;  // the years the Additional Payments dialog offers
  std::int16_t ExtraPaymentCount = 0;
  hallbrook::Renewals Renewals;  // the term, rate changes and payment increases the Renewals dialog keeps
  // The comparison screen's rows to print or graph: 0 until a calculation succeeds and again after any
  // change. The table screens read their shown result instead.
  std::int16_t ResultRowCount = 0;
  TableView View = TableView::None;
  bool ShowDates = false;
  bool QuickHelpShown = false;
};

}  // namespace hallbrook
