// Opens and leaves every screen and dialog of the program many times through the real menu,
// calculating in each. Under LeakSanitizer (scripts/test.sh) the run must end with no leak; in
// every build no window may be left behind by a round.
//   HALLBROOK_ROUNDS=100 ./reliability_screen_rounds_test    (the leak run; 2 rounds by default)
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "program/register_screens.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/support/working_screen.h"
#include "widgets/focus_rules.h"
#include "widgets/print_step.h"

namespace hallbrook::testing {
namespace {

int Rounds() {
  bool ok = false;
  const int rounds = qEnvironmentVariableIntValue("HALLBROOK_ROUNDS", &ok);
  return ok && rounds > 0 ? rounds : 2;
}

// The visible window of that name, once it is the active one.
QWidget* ActiveWindow(const char* name) {
  QWidget* found = nullptr;
  const bool active = WaitFor([&] {
    QWidget* window = QApplication::activeWindow();
    found = window && window->objectName() == name ? window : nullptr;
    return found != nullptr;
  });
  return active ? found : nullptr;
}

QAbstractButton* Button(QWidget* window, const char* name) {
  return window->findChild<QAbstractButton*>(name);
}

bool Click(QWidget* window, const char* name) {
  QAbstractButton* button = Button(window, name);
  if (!button) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

// The table screens and the comparison screen: their names and the names of their controls.
struct WorkingScreen {
  const char* menuCommand;
  const char* window;
  const char* calculate;
  const char* additionalPayments;
  const char* graphs;
  const char* help;
  const char* exit;
  const char* printer;
  const char* dates;  // nullptr on the comparison screen
};

constexpr WorkingScreen kWorkingScreens[] = {
    {"MortCalc", "CdnMort", "Calc4", "AddPrePay", "Graphs", "Help4", "ExitButt", "Ptr3", "DateNumber"},
    {"PersonalLoan", "Loans", "Calc2", "AddPrePay", "Graphs", "Help2", "ExitButt", "Ptr2", "DateNumber"},
    {"CompMort", "MortComp", "Calc1", "AddPrePay1", "Graphs1", "Help1", "Exitbut1", "Prt1", nullptr},
};

}  // namespace

class ScreenRoundsTest : public QObject {
  Q_OBJECT

 private:
  QWidget* menu_ = nullptr;

  // One working screen opened from the menu: an additional payment typed into its dialog, the first
  // payment date dialog (table screens), two calculations, its graph in 2D and 3D, the report header
  // dialog (printing to a PDF now and then, cancelled otherwise), the Quick Help shown and hidden,
  // then back to the menu.
  void RoundOfWorkingScreen(const WorkingScreen& names, bool print) {
    QVERIFY(Click(menu_, names.menuCommand));
    QPointer<QWidget> screen = ActiveWindow(names.window);
    QVERIFY2(screen, names.window);

    DriveDialog([&] { QVERIFY(Click(screen, names.additionalPayments)); },
                [](QDialog* dialog) {
                  auto* year = dialog->findChild<QLineEdit*>("InYear");
                  auto* payment = dialog->findChild<QLineEdit*>("InPayment");
                  QVERIFY(year && payment);
                  QTest::keyClicks(year, "2");
                  QTest::keyClick(year, Qt::Key_Return);
                  QTest::keyClicks(payment, "1500");
                  QTest::keyClick(payment, Qt::Key_Return);
                  QVERIFY(Click(dialog, "UsePrePay"));
                });
    if (names.dates) {
      DriveDialog([&] { QVERIFY(Click(screen, names.dates)); },
                  [](QDialog* dialog) { QVERIFY(Click(dialog, "OkExit")); });
    }
    QVERIFY(Click(screen, names.calculate));
    QVERIFY(Click(screen, names.calculate));
    QVERIFY(GraphBars(screen) > 0);

    QVERIFY(Click(screen, names.graphs));
    QPointer<QWidget> graphs = ActiveWindow("Graphics");
    QVERIFY(graphs);
    QVERIFY(Click(graphs, "ThreeDee"));
    QVERIFY(Click(graphs, "Sav2D"));
    QVERIFY(Click(graphs, "ExitBut"));
    QVERIFY(ActiveWindow(names.window) == screen);

    DriveDialog([&] { QVERIFY(Click(screen, names.printer)); },
                [print](QDialog* dialog) {
                  auto* header = dialog->findChild<QLineEdit*>("InFName");
                  QVERIFY(header);
                  QTest::keyClicks(header, "Round");
                  QVERIFY(Click(dialog, print ? "Acept" : "NAcept"));
                });
    QVERIFY(ActiveWindow(names.window) == screen);

    QVERIFY(Click(screen, names.help));
    QVERIFY(Click(screen, names.help));
    QVERIFY(Click(screen, names.exit));
    QVERIFY(WaitFor([&] { return screen.isNull(); }));
    QVERIFY(ActiveWindow("MenuMain") == menu_);
  }

  // Personalize: another compounding and printer font chosen, then left (which saves the settings);
  // then the About box.
  void RoundOfPersonalizeAndAbout(int round) {
    QVERIFY(Click(menu_, "PtrFnt"));
    QPointer<QWidget> screen = ActiveWindow("ChangeFnt");
    QVERIFY(screen);
    auto* compounding = screen->findChild<QRadioButton*>(QString("CPeriod%1").arg(round % 5));
    auto* font = screen->findChild<QRadioButton*>(QString("PtrFt%1").arg(round % 2));
    QVERIFY(compounding && font);
    QTest::mouseClick(compounding, Qt::LeftButton, Qt::NoModifier, QPoint(8, compounding->height() / 2));
    QTest::mouseClick(font, Qt::LeftButton, Qt::NoModifier, QPoint(8, font->height() / 2));
    QVERIFY(Click(screen, "ExitFonts"));
    QVERIFY(WaitFor([&] { return screen.isNull(); }));
    QCOMPARE(Globals().DefaultCompounding, static_cast<std::int16_t>(round % 5));
    QVERIFY(ActiveWindow("MenuMain") == menu_);

    const auto about = AnswerNextMessageBox();
    QVERIFY(Click(menu_, "About1"));
    WAIT_VERIFY(about->seen);
    QCOMPARE(about->title, QString(" Hallbrook"));
  }

 private slots:
  void everyScreenOpenedAndLeftManyTimes() {
    ShellGuard guard;
    QTemporaryDir directory;  // start-up makes it the current directory, where the settings go
    QVERIFY(directory.isValid());
    InstallFocusRules(*qApp);
    RegisterScreens();
    menu_ = StartHallbrook(directory.path());
    QVERIFY(ActiveWindow("MenuMain") == menu_);
    int pagesPrinted = 0;
    SetPrinterChoiceSeam([&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(directory.filePath(QString("report%1.pdf").arg(++pagesPrinted)));
      return true;
    });

    qsizetype windowsAfterFirstRound = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
      for (const WorkingScreen& screen : kWorkingScreens) {
        RoundOfWorkingScreen(screen, round % 25 == 0);
        if (QTest::currentTestFailed())
          QFAIL(qPrintable(QString("round %1, %2").arg(round).arg(screen.window)));
      }
      RoundOfPersonalizeAndAbout(round);
      if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("round %1, Personalize").arg(round)));
      // Deleted windows go at the next pass of the event loop.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (round == 0) windowsAfterFirstRound = QApplication::topLevelWidgets().size();
    }
    SetPrinterChoiceSeam({});
    // A round leaves no window behind: every screen, dialog and box it opened is gone.
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsAfterFirstRound);
    // Every 25th round printed each screen's report to a PDF.
    QCOMPARE(pagesPrinted, static_cast<int>(std::size(kWorkingScreens)) * ((rounds + 24) / 25));
    qInfo("%d rounds of %d screens, Personalize and About", rounds,
          static_cast<int>(std::size(kWorkingScreens)));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::ScreenRoundsTest)
#include "screen_rounds_test.moc"
