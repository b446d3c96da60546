#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace hallbrook::testing {

// Points the program's preferences (QSettings, INI format, user scope: the recent plans) at a folder
// of this test process's own, made once and removed when the process ends, so no test reads or
// writes the user's. Returns the folder.
inline QString UseTestPreferences() {
  static QTemporaryDir folder;
  // Only the preferences move: tests of the settings file set the configuration folder themselves.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  return folder.path();
}

}  // namespace hallbrook::testing
