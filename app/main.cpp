#include <QApplication>
#include <QWidget>

#include "widgets/focus_rules.h"
#include "widgets/look.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  hallbrook::InstallFocusRules(app);
  QWidget window;
  hallbrook::MakeFixedWindow(&window, "MenuMain", "Hallbrook", 60, 345, 9480, 6360);
  hallbrook::SetBackground(&window, hallbrook::colour::kBlue);
  window.show();
  return app.exec();
}
