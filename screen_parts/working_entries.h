#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/loan_entries.h"
#include "engine/schedule.h"
#include "engine/table_result.h"

namespace hallbrook {

// What one working screen holds while it is open: the loan typed into it, the result it shows and its
// view choices. The screen's load starts the loan and its exit erases it (an erased loan is empty); its
// entry fields are handed the same record, its dialogs the values they edit.
struct WorkingEntries {
  // The table result a table screen shows, empty once its results are cleared: the grid, the graph
  // and the printer read it, and its counters (Schedule.ResultRowCount, PaymentCount) are the screen's.
  std::shared_ptr<const TableResult> LastTableResult;
  std::optional<LoanEntries> Loan;

  // The comparison screen's rows to print or graph: 0 until a calculation succeeds and again after any
  // change. The table screens read their shown result instead.
  std::int16_t ResultRowCount = 0;
  TableView View = TableView::None;
  bool ShowDates = false;
  bool QuickHelpShown = false;
};

}  // namespace hallbrook
