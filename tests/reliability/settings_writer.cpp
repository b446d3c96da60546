// The child of the kill-during-save test: tells its parent it is about to write, then writes the
// settings file at the path it is given over and over, alternating two different settings, until
// it is killed.
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "app/settings_file.h"
#include "tests/reliability/two_settings.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  const hallbrook::AppGlobals settings[2] = {hallbrook::testing::FirstSettings(),
                                             hallbrook::testing::SecondSettings()};
  std::puts("writing");
  std::fflush(stdout);
  for (unsigned long long n = 0;; ++n) {
    if (!hallbrook::WriteSettingsFile(path, settings[n % 2])) return 1;
  }
}
