// The child of the kill-during-save test: writes the settings file at the path it is given over and
// over, alternating two different settings, until it is killed. It says "writing" before the first
// save and "saved MICROSECONDS" after each one, so its parent can time the kill by its progress.
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <string>

#include "app/settings_file.h"
#include "tests/reliability/two_settings.h"

namespace {

// Straight to the pipe: a line held in a buffer would be lost with the kill.
bool Say(const std::string& line) {
  return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  const hallbrook::AppGlobals settings[2] = {hallbrook::testing::FirstSettings(),
                                             hallbrook::testing::SecondSettings()};
  if (!Say("writing\n")) return 1;
  for (unsigned long long n = 0;; ++n) {
    const auto start = std::chrono::steady_clock::now();
    if (!hallbrook::WriteSettingsFile(path, settings[n % 2])) return 1;
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    if (!Say("saved " + std::to_string(took.count()) + "\n")) return 1;
  }
}
