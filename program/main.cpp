#include <QApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/language.h"
#include "app/main_menu.h"
#include "app/preferences.h"
#include "program/command_line.h"
#include "program/register_screens.h"
#include "widgets/focus_rules.h"

int main(int argc, char* argv[]) {
  if (hallbrook::WantsCommandLine(argc, argv)) return hallbrook::RunCommandLine(argc, argv);
  // Read before QApplication takes its options out of argv.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const std::optional<QString> plan = hallbrook::PlanFileArgument(arguments);
  QApplication app(argc, argv);
  // Names the user's configuration folder, where an installed copy keeps its settings.
  QCoreApplication::setApplicationName("hallbrook");
  QCoreApplication::setApplicationVersion(HALLBROOK_VERSION);
  // The background screen stays open to the end; only "E&xit Program" ends the run.
  app.setQuitOnLastWindowClosed(false);
  hallbrook::InstallLanguage(hallbrook::LanguageOf(hallbrook::UserPreferences().Language()));
  hallbrook::InstallFocusRules(app);
  hallbrook::RegisterScreens();
  hallbrook::StartHallbrook(QCoreApplication::applicationDirPath());
  if (plan) hallbrook::OpenPlanAtStart(*plan);
  return app.exec();
}
