#include <QApplication>

#include "app/main_menu.h"
#include "program/register_screens.h"
#include "widgets/focus_rules.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The background screen stays open to the end; only "E&xit Program" ends the run.
  app.setQuitOnLastWindowClosed(false);
  hallbrook::InstallFocusRules(app);
  hallbrook::RegisterScreens();
  hallbrook::StartHallbrook(QCoreApplication::applicationDirPath());
  return app.exec();
}
