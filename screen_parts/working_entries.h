#pragma once

#include <cstdint>
#include <memory>

#include "engine/schedule.h"
#include "engine/table_result.h"
#include "engine/tables.h"

namespace hallbrook {

// What one working screen holds while it is open: its tables, the counters of its last calculation
// and its view choices. The screen's load creates the tables and its exit erases them (an erased
// table is an empty pointer); its entry fields and dialogs are handed the same record.
struct WorkingEntries {
  // The last table result holds the payment and year rows.
  std::shared_ptr<const TableResult> LastTableResult;
  std::unique_ptr<ExtraPayments> ExtraPaymentsTable;
  std::unique_ptr<LoanInputs> LoanInputsTable;

  std::int16_t ExtraPaymentYears = 0;  // the years the Additional Payments dialog offers
  std::int16_t ExtraPaymentCount = 0;
  hallbrook::Renewals Renewals;  // the term, rate changes and payment increases the Renewals dialog keeps
  std::int16_t PaymentCount = 0;
  std::int16_t ResultRowCount = 0;  // 0 until a calculation succeeds: nothing to print or graph
  TableView View = TableView::None;
  bool ShowDates = false;
  bool QuickHelpShown = false;
};

}  // namespace hallbrook
