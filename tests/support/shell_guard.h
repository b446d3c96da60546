#pragma once

#include <QDir>
#include <QString>

#include "app/main_menu.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/test_preferences.h"

namespace hallbrook::testing {

// Also restores what a shell test changes beyond the shared state: the current directory, and the
// windows and screens of the menu, which are closed before the globals they use are reset. The menu
// reads its recent plans from the test's own preferences.
class ShellGuard : public SharedStateGuard {
 public:
  ShellGuard() : directory_(QDir::currentPath()) { UseTestPreferences(); }
  ~ShellGuard() {
    CloseHallbrook();
    QDir::setCurrent(directory_);
  }
  ShellGuard(const ShellGuard&) = delete;
  ShellGuard& operator=(const ShellGuard&) = delete;

 private:
  QString directory_;
};

}  // namespace hallbrook::testing
