#pragma once

#include <functional>

class QWidget;

namespace hallbrook {

// The Mortgage Tables screen (`CdnMort`) and the Personal Loan Tables screen (`Loans`): one
// implementation set up twice. Creating a screen runs its load (it creates the tables in its
// WorkingEntries); the caller shows it. "E&xit to Menu" resets its entries, closes and deletes the
// screen, then calls `onExit` (which shows the menu).
QWidget* CreateMortgageTables(std::function<void()> onExit);
QWidget* CreatePersonalLoanTables(std::function<void()> onExit);

}  // namespace hallbrook
