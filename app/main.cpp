#include <QApplication>

#include "app/main_menu.h"
#include "settings/personalize.h"
#include "widgets/focus_rules.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The background screen stays open to the end; only "E&xit Program" ends the run.
  app.setQuitOnLastWindowClosed(false);
  hallbrook::InstallFocusRules(app);
  hallbrook::SetWorkingScreen(hallbrook::MenuCommand::PersonalizeSettings,
                              [] { return hallbrook::CreatePersonalize(); });
  hallbrook::StartHallbrook(QCoreApplication::applicationDirPath());
  return app.exec();
}
