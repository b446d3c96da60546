#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "engine/table_result.h"
#include "plans/plan.h"

class QWidget;

namespace hallbrook {

// The Mortgage Tables screen (`CdnMort`) and the Personal Loan Tables screen (`Loans`): one
// implementation set up twice. Creating a screen runs its load (it creates the tables in its
// WorkingEntries); the caller shows it. "E&xit to Menu" resets its entries, closes and deletes the
// screen, then calls `onExit` (which shows the menu).
QWidget* CreateMortgageTables(std::function<void()> onExit);
QWidget* CreatePersonalLoanTables(std::function<void()> onExit);

// The screen of the plan's kind, showing the plan read from `path` as typing its entries and clicking
// Calculate would, with `result`, the plan's calculation (CalculatePlan), titled with the file (none for a
// plan another screen handed over: nothing is kept).
QWidget* OpenTablePlan(const TablePlan& plan, std::shared_ptr<const TableResult> result, const QString& path,
                       std::function<void()> onExit);

}  // namespace hallbrook
