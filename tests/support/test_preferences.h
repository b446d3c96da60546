#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "app/preferences.h"

namespace hallbrook::testing {

// Points the program's preferences (hallbrook/hallbrook.ini in the configuration folder: the window
// scale, the recent plans) at a folder of this test process's own, made once and removed when the
// process ends, so no test reads or writes the user's. Returns the folder.
inline QString UseTestPreferences() {
  static QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
  // A Preferences opened before the folder moved would still write the old file.
  ForgetUserPreferences();
  return folder.path();
}

}  // namespace hallbrook::testing
