// The calculation screens and their dialogs opened in French at scale 1: every text fits its box, none
// is still English, and each window's accelerators stay unique, so a keyboard walk still reaches every
// command.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "screen_parts/screen_parts.h"
#include "screens/afford/affordability_screen.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/french.h"
#include "tests/support/french_check.h"
#include "tests/support/waiting.h"
#include "widgets/focus_rules.h"

namespace hallbrook::testing {
namespace {

using ScreenMaker = std::function<QWidget*()>;

// The accelerators shown more than once in `window`, as "letter: caption, caption".
QStringList RepeatedAccelerators(const QWidget* window) {
  // Keyed by the lower-cased letter, so "&Calculer" and "Aide &courte" meet under c. A button that
  // would stay hidden with the window shown is passed over below, so it may share its letter with
  // a visible one.
  QMap<QChar, QStringList> captions;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window)) continue;
    const QString text = button->text();
    // Two ampersands together stand for a literal one, so the search steps over both. Worked
    // example: in "A && &B" it finds the pair at 2, goes on from 4, finds the mark at 5 and takes
    // the B. A lone ampersand at the very end has no letter after it and ends the loop.
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2)) {
      if (text[at + 1] != '&') {
        captions[text[at + 1].toLower()] << text;
        break;
      }
    }
  }
  QStringList repeated;
  for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
    if (it->size() > 1) repeated << QString(it.key()) + ": " + it->join(", ");
  }
  return repeated;
}

// What is wrong with `window` shown in French, one line a fault.
QStringList FrenchFaults(const QWidget* window) {
  // The faults are gathered and returned rather than checked here, so one run reports them
  // together and a caller can say in which state of the window each was found. An empty list means
  // the window passed.
  QStringList faults;
  for (const QString& text : ClippedTexts(window)) faults << "clipped " + text;
  for (const QString& text : EnglishTexts(window)) faults << "English " + text;
  for (const QString& text : RepeatedAccelerators(window)) faults << "accelerator twice " + text;
  return faults;
}

}  // namespace

// French is put in force before each row's screen is made, so the captions and figures are read as
// the screen builds them, not after a change of language.
class FrenchScreensTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  std::unique_ptr<FrenchInForce> french_;
  // Owned by the test and deleted in cleanup(). The QPointer turns null if the screen is deleted
  // earlier, and deleting null does nothing.
  QPointer<QWidget> screen_;

  void Open(const ScreenMaker& make) {
    screen_ = make();
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
  }
  // Takes the window because dialogsAreFrench() clicks in the screen as well as in a dialog.
  // click() presses the button without a mouse position, and a name that is not found is given as
  // the failure text.
  void Click(QWidget* window, const char* name) {
    auto* button = Child<QAbstractButton>(window, name);
    QVERIFY2(button, name);
    button->click();
  }

 private slots:
  void initTestCase() { InstallFocusRules(*qApp); }
  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    french_ = std::make_unique<FrenchInForce>();
  }
  // The reverse of init(): the screen goes while French is still in force, then the language, then
  // the guard that was set up first.
  void cleanup() {
    delete screen_;
    french_.reset();
    guard_.reset();
  }

  void screensAreFrench_data() {
    // A maker, not a widget: Qt Test runs this function before init() of the first row, so a
    // screen made here would be built before French is in force.
    QTest::addColumn<ScreenMaker>("make");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QByteArray>("calculate");
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("Mortgage Tables") << ScreenMaker([] { return CreateMortgageTables({}); }) << "InPrincipal"
                                     << "100" + nbsp + "000,00" + nbsp + "$" << QByteArray("Calc4");
    QTest::newRow("Personal Loan Tables")
        << ScreenMaker([] { return CreatePersonalLoanTables({}); }) << "InRate"
        << "10,125" + nbsp + "%" << QByteArray("Calc2");
    QTest::newRow("Mortgage Comparisons")
        << ScreenMaker([] { return CreateMortgageComparisons({}); }) << "InPrincipal"
        << "100" + nbsp + "000,00" + nbsp + "$" << QByteArray("Calc1");
    QTest::newRow("Affordability") << ScreenMaker([] { return CreateAffordability({}, {}); })
                                   << "InDownPayment"
                                   << "50" + nbsp + "000,00" + nbsp + "$" << QByteArray("CalcAfford");
  }
  // As each screen opens, with one of its figures in the French form, once calculated, and with its
  // Quick Help up where it has one.
  void screensAreFrench() {
    QFETCH(ScreenMaker, make);
    QFETCH(QString, field);
    QFETCH(QString, figure);
    QFETCH(QByteArray, calculate);
    Open(make);
    // Trimmed because the field pads its figure with blanks; the no-break spaces inside the figure
    // remain and must match.
    QCOMPARE(FieldText(screen_, field.toLatin1().constData()).trimmed(), figure);
    QStringList faults = FrenchFaults(screen_);
    Click(screen_, calculate.constData());
    // A second look, since calculating puts new texts in the window. A fault that was there before
    // is listed again with this prefix.
    for (const QString& fault : FrenchFaults(screen_)) faults << "calculated, " + fault;
    // Found by its caption before the click, as the button may read differently once the help is
    // up. It stays null on a screen without Quick Help, and the help checks are then skipped.
    QPushButton* help = nullptr;
    for (QPushButton* button : screen_->findChildren<QPushButton*>()) {
      if (button->text() == QuickHelpCaption()) help = button;
    }
    if (help) {
      help->click();
      const auto* text = screen_->findChild<QPlainTextEdit*>();
      QVERIFY(text && text->isVisible());
      for (const QString& fault : FrenchFaults(screen_)) faults << "with the help up, " + fault;
      // No phrases are asked for here, where the Mortgage Tables test passes English ones.
      const QString fault = QuickHelpFault(screen_, text, screen_->findChild<Grid*>(), {});
      if (!fault.isEmpty()) faults << fault;
      for (const QString& line : text->toPlainText().split("\r\n")) {
        if (french_check_detail::LooksEnglish(line)) faults << "English help «" + line + "»";
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void dialogsAreFrench_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("withTerm");
    QTest::newRow("Additional Payments") << QByteArray("AddPrePay") << false;
    QTest::newRow("Renewals") << QByteArray("OpenRenewals") << false;
    QTest::newRow("Solve") << QByteArray("OpenSolve") << false;
    // The one dialog opened on a loan that has been given a term first.
    QTest::newRow("Break the Term") << QByteArray("OpenBreakTerm") << true;
    QTest::newRow("Input Date") << QByteArray("DateNumber") << false;
  }
  // Each dialog as the Mortgage Tables screen opens it.
  void dialogsAreFrench() {
    QFETCH(QByteArray, button);
    QFETCH(bool, withTerm);
    Open([] { return CreateMortgageTables({}); });
    if (withTerm) {
      // Enters a term of 5 through the Renewals dialog. The keys go to whatever widget has the
      // focus, so the dialog must hold it before its field is chosen and typed into.
      DriveDialog([&] { Click(screen_, "OpenRenewals"); },
                  [&](QDialog* dialog) {
                    WAIT_VERIFY(HoldsTheFocus(dialog));
                    Child<QLineEdit>(dialog, "InRenewTerm")->setFocus();
                    QTest::keyClicks(QApplication::focusWidget(), "5");
                    Click(dialog, "UseRenewals");
                  });
    }
    // Starts as a fault and is overwritten once the dialog has been examined, so a button that
    // opens nothing fails the test instead of passing with an empty list.
    QStringList faults{"the dialog did not open"};
    DriveDialog([&] { Click(screen_, button.constData()); },
                [&](QDialog* dialog) { faults = FrenchFaults(dialog); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

}  // namespace hallbrook::testing

QTEST_MAIN(hallbrook::testing::FrenchScreensTest)
#include "french_screens_test.moc"
