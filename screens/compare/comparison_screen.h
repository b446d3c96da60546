#pragma once

#include <functional>

class QWidget;

namespace hallbrook {

// The Mortgage Comparisons screen (`MortComp`): up to twelve alternatives side by side, with the
// additional payments each applied. Creating it runs its load (it creates the tables in its
// WorkingEntries); the caller shows it. "E&xit to Menu" discards everything, closes and deletes the
// screen, then calls `onExit` (which shows the menu).
QWidget* CreateMortgageComparisons(std::function<void()> onExit);

}  // namespace hallbrook
