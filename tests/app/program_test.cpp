// The program as a user meets it: the menu opens each table screen, and leaving it brings the
// menu back the same, however often.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "program/register_screens.h"
#include "screen_parts/screen_parts.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/support/working_screen.h"
#include "widgets/focus_rules.h"

using namespace hallbrook;

namespace {

// A hidden window is passed over just like a missing one, so a null result means the screen is not
// on display. The test relies on this both to wait for a screen to open and to check that it has
// gone.
QWidget* VisibleTopLevel(const char* objectName) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == objectName && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void tableScreensOpenAndReturnToTheMenu_data();
  void tableScreensOpenAndReturnToTheMenu();
};

void ProgramTest::tableScreensOpenAndReturnToTheMenu_data() {
  QTest::addColumn<QString>("accelerator");
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("calculate");
  // Each row gives the letter pressed with Alt on the menu, then the object names of the window it
  // opens and of that window's calculate button.
  QTest::newRow("Mortgage Tables") << "t"
                                   << "CdnMort"
                                   << "Calc4";
  QTest::newRow("Personal Loan Tables") << "l"
                                        << "Loans"
                                        << "Calc2";
}

void ProgramTest::tableScreensOpenAndReturnToTheMenu() {
  QFETCH(QString, accelerator);
  QFETCH(QString, screen);
  QFETCH(QString, calculate);
  testing::ShellGuard guard;
  InstallFocusRules(*qApp);
  Globals().UserName = "A. Reader";
  QTemporaryDir directory;
  QFile settings(directory.filePath("Personal.Mtg"));
  QVERIFY(settings.open(QIODevice::WriteOnly));
  settings.write("0,\"A. Reader\",\"$\",0\r\n");
  settings.close();
  RegisterScreens();
  QWidget* menu = StartHallbrook(directory.path());
  QVERIFY(testing::WaitForWindowActive(menu));
  auto* name = menu->findChild<QLabel*>("MyName");
  QVERIFY(name);
  // Measured once the menu is active, before any screen has opened. Each round compares against
  // this first position, so a small shift per round cannot go unnoticed.
  const QRect nameGeometry = name->geometry();

  // The second and third rounds start from a menu that has already been hidden and shown again,
  // which a single round would never try.
  for (int round = 0; round < 3; ++round) {
    QTest::keyClick(menu->windowHandle(), accelerator.at(0).toLatin1(), Qt::AltModifier);
    QWidget* opened = nullptr;
    // The assignment inside the condition keeps the window that was found for the steps below.
    WAIT_VERIFY((opened = VisibleTopLevel(screen.toLatin1())) != nullptr);
    QVERIFY(!menu->isVisible());
    QVERIFY(testing::WaitForWindowActive(opened));

    // The screen opened from the menu holds nothing from the round before, and calculates.
    QCOMPARE(testing::GraphBars(opened), 0);
    auto* calc = opened->findChild<QPushButton*>(calculate);
    QVERIFY(calc);
    calc->click();
    QCOMPARE_GT(testing::GraphBars(opened), 0);

    // A QPointer turns null when its widget is destroyed, so the deletion can be observed; a plain
    // pointer would be left dangling.
    const QPointer<QWidget> left = opened;
    QTest::keyClick(opened->windowHandle(), Qt::Key_X, Qt::AltModifier);  // "E&xit to Menu"
    WAIT_VERIFY(menu->isVisible());
    QVERIFY(VisibleTopLevel(screen.toLatin1()) == nullptr);
    // Left, the screen is deleted with all it held.
    WAIT_VERIFY(left.isNull());
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QString("A. Reader"));
    QCOMPARE(name->geometry(), nameGeometry);
    // The next round sends its key to the menu, so the menu must be active again first.
    QVERIFY(testing::WaitForWindowActive(menu));
  }
}

HALLBROOK_TEST_MAIN(ProgramTest)
#include "program_test.moc"
