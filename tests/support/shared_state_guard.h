#pragma once

#include <QLocale>

#include "app/app_globals.h"
#include "widgets/save_file.h"
#include "widgets/seams.h"

namespace hallbrook::testing {

// Gives a test fresh AppGlobals and the C locale (short dates "d MMM yyyy"), counts beeps instead of
// sounding them, and at the end puts back fresh AppGlobals, the real beep, help launcher, clock
// and save dialog, and the locale it found. The more specific guards build on it.
class SharedStateGuard {
 public:
  SharedStateGuard() : locale_(QLocale()) {
    Globals() = AppGlobals{};
    QLocale::setDefault(QLocale::c());
    SetBeepHandler([this] { ++beeps; });
  }
  ~SharedStateGuard() {
    Globals() = AppGlobals{};
    SetBeepHandler({});
    SetHelpLauncher({});
    SetToday({});
    SetSavePathSeam({});
    QLocale::setDefault(locale_);
  }
  SharedStateGuard(const SharedStateGuard&) = delete;
  SharedStateGuard& operator=(const SharedStateGuard&) = delete;

  int beeps = 0;

 private:
  QLocale locale_;
};

}  // namespace hallbrook::testing
