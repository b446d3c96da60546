#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/loan_entries.h"
#include "engine/schedule.h"
#include "engine/table_result.h"

namespace hallbrook {

// What one working screen holds while it is open: the loan typed into it, the counters of its last
// calculation and its view choices. The screen's load starts the loan and its exit erases it (an
// erased loan is empty); its entry fields are handed the same record, its dialogs the values they edit.
struct WorkingEntries {
  // The last table result holds the payment and year rows.
  std::shared_ptr<const TableResult> LastTableResult;
  std::optional<LoanEntries> Loan;

  std::int16_t PaymentCount = 0;
  std::int16_t ResultRowCount = 0;  // 0 until a calculation succeeds: nothing to print or graph
  TableView View = TableView::None;
  bool ShowDates = false;
  bool QuickHelpShown = false;
};

}  // namespace hallbrook
