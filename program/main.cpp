#include <QApplication>
#include <QString>
#include <optional>

#include "app/main_menu.h"
#include "program/command_line.h"
#include "program/register_screens.h"
#include "widgets/focus_rules.h"

int main(int argc, char* argv[]) {
  if (hallbrook::WantsCommandLine(argc, argv)) return hallbrook::RunCommandLine(argc, argv);
  QApplication app(argc, argv);
  // Names the user's configuration folder, where an installed copy keeps its settings.
  QCoreApplication::setApplicationName("hallbrook");
  QCoreApplication::setApplicationVersion(HALLBROOK_VERSION);
  // The background screen stays open to the end; only "E&xit Program" ends the run.
  app.setQuitOnLastWindowClosed(false);
  hallbrook::InstallFocusRules(app);
  hallbrook::RegisterScreens();
  hallbrook::StartHallbrook(QCoreApplication::applicationDirPath());
  // Qt has taken its own options out of the arguments by now: what is left may name a plan to open.
  if (const std::optional<QString> plan = hallbrook::PlanFileArgument(QCoreApplication::arguments())) {
    hallbrook::OpenPlanAtStart(*plan);
  }
  return app.exec();
}
