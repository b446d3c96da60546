#pragma once

#include <QString>
#include <functional>

#include "plans/plan.h"

class QWidget;

namespace hallbrook {

// The Mortgage Comparisons screen (`MortComp`): up to twelve alternatives side by side, with the
// additional payments each applied. Creating it runs its load (it creates the tables in its
// WorkingEntries); the caller shows it. "E&xit to Menu" discards everything, closes and deletes the
// screen, then calls `onExit` (which shows the menu).
QWidget* CreateMortgageComparisons(std::function<void()> onExit);

// The screen with the plan's rows calculated in order, each as typing its entries (its additional
// payments and renewals as their dialogs leave them) and clicking Calculate would, titled with the file
// `path`. The plan has been checked: every row's calculation succeeds.
QWidget* OpenComparisonPlan(const ComparisonPlan& plan, const QString& path, std::function<void()> onExit);

}  // namespace hallbrook
