#pragma once

#include <QString>
#include <functional>

#include "engine/affordability.h"
#include "plans/plan.h"

class QWidget;

namespace hallbrook {

// The Affordability screen (`Afford`): what a household can borrow and the price it can buy by the
// lenders' qualifying rules. Creating it loads its entries; the caller shows it. "E&xit to Menu" closes
// and deletes the screen, then calls `onExit` (which shows the menu). "Open in Mortgage &Tables" leaves
// it for Mortgage Tables showing the total loan at the contract rate, through `openTables`: the way a
// plan is opened (OpenPlan), which calls `leave` once the table is known to open.
using OpenTablesFunction =
    std::function<void(QWidget* from, const TablePlan& plan, const std::function<bool()>& leave)>;
QWidget* CreateAffordability(std::function<void()> onExit, OpenTablesFunction openTables);

// The screen showing `plan`, read from `path`, as typing its entries and clicking Calculate would;
// `result` is that calculation (CalculatePlan).
QWidget* OpenAffordabilityPlan(const AffordabilityPlan& plan, const AffordabilityResult& result,
                               const QString& path, std::function<void()> onExit,
                               OpenTablesFunction openTables);

}  // namespace hallbrook
