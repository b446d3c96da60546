#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "app/main_menu.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/test_preferences.h"

namespace hallbrook::testing {

// Also restores what a shell test changes beyond the shared state: the current directory, and the
// windows and screens of the menu, which are closed before the globals they use are reset. The shell
// reads and writes the user's preferences in a configuration folder of the guard's own, so a test
// never meets a scale another left behind, nor changes the user's.
class ShellGuard : public SharedStateGuard {
 public:
  ShellGuard() : directory_(QDir::currentPath()), configuration_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", configurationFolder_.path().toLocal8Bit());
  }
  ~ShellGuard() {
    CloseHallbrook();
    QDir::setCurrent(directory_);
    if (configuration_.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", configuration_);
    }
  }
  ShellGuard(const ShellGuard&) = delete;
  ShellGuard& operator=(const ShellGuard&) = delete;

 private:
  QString directory_;
  QByteArray configuration_;
  QTemporaryDir configurationFolder_;
};

}  // namespace hallbrook::testing
