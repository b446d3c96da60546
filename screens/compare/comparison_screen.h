#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "engine/comparison.h"
#include "plans/plan.h"

class QWidget;

namespace hallbrook {

// The Mortgage Comparisons screen (`MortComp`): up to twelve alternatives side by side, with the
// additional payments each applied. Creating it runs its load (it creates the tables in its
// WorkingEntries); the caller shows it. "E&xit to Menu" discards everything, closes and deletes the
// screen, then calls `onExit` (which shows the menu).
QWidget* CreateMortgageComparisons(std::function<void()> onExit);

// The screen with the plan's rows shown in order, each as typing its entries (its additional payments
// and renewals as their dialogs leave them) and clicking Calculate would, titled with the file `path`.
// `rows` and `state` are the plan's calculation (CalculatePlan): every row was accepted.
QWidget* OpenComparisonPlan(const ComparisonPlan& plan, const std::vector<ComparisonRow>& rows,
                            const ComparisonState& state, const QString& path, std::function<void()> onExit);

}  // namespace hallbrook
