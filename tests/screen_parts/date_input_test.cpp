/*
 * Opens the date dialog with simulated keys and clicks and checks both what its field shows and
 * what it leaves in Globals().FirstPaymentDate. A test hands DriveDialog a call that runs the
 * dialog and a callback that acts on it while it is open; checks placed after that call see the
 * state once the dialog has gone. The date in the globals is the shared state: init sets it before
 * a test under a guard, and cleanup releases the guard. The data-driven tests vary the locale, the
 * keys typed and the way the dialog is left.
 */
#include "screen_parts/date_input.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/app_globals.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/date_text.h"
#include "widgets/focus_rules.h"

using namespace hallbrook;
using hallbrook::testing::AnswerNextMessageBox;
using hallbrook::testing::DriveDialog;

namespace {

// A field or global that still holds this date after a test's input shows that the input was not
// stored, so the dates typed below all differ from it, save the one set on the first test's way
// out.
const QDate kFirstPayment(2027, 1, 20);

// Finds the widgets by object name. findChild gives null for a name that is not there, so a test
// checks Complete() before it uses either pointer. The dialog owns the widgets, so the struct must
// not outlive the callback that builds it.
struct DateControls {
  explicit DateControls(QDialog* dialog)
      : date(dialog->findChild<QLineEdit*>("InDate")), ok(dialog->findChild<QPushButton*>("OkExit")) {}
  bool Complete() const { return date && ok; }

  QLineEdit* date;
  QPushButton* ok;
};

// Reads the global anew at each call, so the same check works while the dialog is open and after
// it has closed.
QDate FirstPaymentDate() { return ToQDate(Globals().FirstPaymentDate); }

}  // namespace

class DateInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFocusRules(*qApp); }

  void init() {
    // The guard comes first, so that the change to the global below falls within its lifetime.
    guard_ = std::make_unique<testing::SharedStateGuard>();
    Globals().FirstPaymentDate = FromQDate(kFirstPayment);
  }

  // Qt Test calls this after each test function and each data row, also when a check has failed,
  // so the guard is released then too.
  void cleanup() { guard_.reset(); }

  void theFirstKeystrokeStartsANewDate() {
    Globals().EntryChanged = true;  // left over from the screen: the dialog's load starts afresh
    DriveDialog([] { RunDateInput(nullptr); },
                [&](QDialog* dialog) {
                  const DateControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QCOMPARE(dialog->windowTitle(), QString("Input Date"));
                  QCOMPARE(controls.date->text(), QString("20 Jan 2027"));
                  QCOMPARE(QApplication::focusWidget(), controls.date);
                  // With the cursor here an ordinary insertion of "x" would give "20 xJan 2027".
                  // The check below expects "x" alone, so the first key replaces the whole text
                  // wherever the cursor stands.
                  controls.date->setCursorPosition(3);

                  QTest::keyClicks(controls.date, "x");  // nothing is filtered: the check reads the result
                  QCOMPARE(controls.date->text(), QString("x"));
                  QVERIFY(Globals().EntryChanged);
                  // Later keys are added to the text: "x" followed by "/y" gives "x/y".
                  QTest::keyClicks(controls.date, "/y");
                  QCOMPARE(controls.date->text(), QString("x/y"));

                  // Puts a valid date in place of "x/y", which the check on leaving would refuse,
                  // so that OK can close the dialog.
                  controls.date->setText("2027-01-20");
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
  }

  void enterMovesToOkWhichCloses() {
    DriveDialog([] { RunDateInput(nullptr); },
                [&](QDialog* dialog) {
                  const DateControls controls(dialog);
                  QVERIFY(controls.Complete());
                  // The field is not cleared first: the "2" replaces the date shown and the other
                  // characters follow it.
                  QTest::keyClicks(controls.date, "2030-02-15");
                  QTest::keyClick(controls.date, Qt::Key_Return);
                  WAIT_COMPARE(QApplication::focusWidget(), controls.ok);
                  QCOMPARE(controls.date->text(), QString("15 Feb 2030"));
                  QCOMPARE(FirstPaymentDate(), QDate(2030, 2, 15));
                  // Typing raised this flag, as the first test shows; once Enter has had the date
                  // checked and stored, it is down again.
                  QVERIFY(!Globals().EntryChanged);

                  QTest::keyClick(controls.ok, Qt::Key_Return);  // Enter presses the focused button
                  QVERIFY(!dialog->isVisible());
                });
    // Compared a second time to show that closing the dialog leaves the stored date alone.
    QCOMPARE(FirstPaymentDate(), QDate(2030, 2, 15));
  }

  void acceptedDates_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("date");
    QTest::newRow("US short form") << "en_US"
                                   << "12/31/2029"
                                   << "12/31/2029" << QDate(2029, 12, 31);
    QTest::newRow("US two-digit year means 20yy") << "en_US"
                                                  << "3/15/28"
                                                  << "3/15/2028" << QDate(2028, 3, 15);
    // The year is put in its century before the day is checked: 1900 had no 29 February.
    QTest::newRow("US, 29 February of a two-digit year 00") << "en_US"
                                                            << "2/29/00"
                                                            << "2/29/2000" << QDate(2000, 2, 29);
    // Year first is read under the US locale too, and the field then rewrites it in that locale's
    // own form.
    QTest::newRow("US, year-month-day") << "en_US"
                                        << "2028-03-15"
                                        << "3/15/2028" << QDate(2028, 3, 15);
    // Day and month are both below 13, so either order would give a real date. The expected 1
    // February, not 2 January, shows that the locale decides.
    QTest::newRow("UK short form") << "en_GB"
                                   << "01/02/2031"
                                   << "01/02/2031" << QDate(2031, 2, 1);
    QTest::newRow("UK two-digit year") << "en_GB"
                                       << "29/02/32"
                                       << "29/02/2032" << QDate(2032, 2, 29);
    QTest::newRow("C short form") << "C"
                                  << "15 Mar 2028"
                                  << "15 Mar 2028" << QDate(2028, 3, 15);
    // The highest two-digit year still goes to 20yy: 99 gives 2099, not 1999.
    QTest::newRow("C two-digit year") << "C"
                                      << "15 Mar 99"
                                      << "15 Mar 2099" << QDate(2099, 3, 15);
    QTest::newRow("C, year-month-day") << "C"
                                       << "2028-03-15"
                                       << "15 Mar 2028" << QDate(2028, 3, 15);
  }

  void acceptedDates() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    // Set before the dialog opens, because the text it opens with is already in the locale's form.
    QLocale::setDefault(QLocale(locale));
    DriveDialog([] { RunDateInput(nullptr); },
                [&](QDialog* dialog) {
                  const DateControls controls(dialog);
                  QVERIFY(controls.Complete());
                  // The expected text is built, not spelled out, as it differs by row: the same
                  // day is 1/20/2027 for en_US and 20/01/2027 for en_GB.
                  QCOMPARE(controls.date->text(), FormatShortDate(kFirstPayment));
                  QTest::keyClicks(controls.date, typed);
                  // Leaving the field is what has the text checked, rewritten and stored, so the
                  // results can be compared before OK is clicked.
                  QTest::keyClick(controls.date, Qt::Key_Tab);
                  QCOMPARE(controls.date->text(), shown);
                  QCOMPARE(FirstPaymentDate(), date);
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    QCOMPARE(FirstPaymentDate(), date);
  }

  // Keys that type nothing into the field (Escape, which closes no dialog here, and the Ctrl chords of
  // copying and selecting, with the control characters the platform gives them) leave the date shown,
  // which is then the date checked when the dialog is left.
  void keysThatTypeNothingKeepTheDate_data() {
    // The key and modifiers travel as plain integers and are turned back into Qt types in the
    // test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << QString(QChar(0x1b));
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << QString(QChar(0x03));
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << QString(QChar(0x01));
  }

  void keysThatTypeNothingKeepTheDate() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    DriveDialog([] { RunDateInput(nullptr); },
                [&](QDialog* dialog) {
                  const DateControls controls(dialog);
                  QVERIFY(controls.Complete());
                  const auto chord = Qt::KeyboardModifiers(modifiers);
                  // sendKeyEvent takes the event's text as an argument, so each row sets the exact
                  // control character the field receives.
                  QTest::sendKeyEvent(QTest::Press, controls.date, Qt::Key(key), text, chord);
                  QTest::sendKeyEvent(QTest::Release, controls.date, Qt::Key(key), text, chord);
                  QCOMPARE(controls.date->text(), QString("20 Jan 2027"));

                  // Armed before the key that leaves the dialog. Its text stays empty when no
                  // message box comes up, which is what is expected here.
                  const auto seen = AnswerNextMessageBox();
                  QTest::keyClick(controls.date, Qt::Key_O, Qt::AltModifier);
                  QCOMPARE(seen->text, QString());
                  // An accelerator presses the button with an animated click, so the dialog closes
                  // a moment after keyClick has returned and has to be waited for.
                  WAIT_VERIFY(!dialog->isVisible());
                });
    QCOMPARE(FirstPaymentDate(), kFirstPayment);
  }

  // Leaving by Enter, or by the accelerator of "&OK", which must not close the dialog on a bad date.
  void aBadDateIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byAccelerator");
    // The rows fail in different ways: text that is no date at all, a day its month does not have
    // (2028 is a leap year, but February still ends at 29), and a month past 12.
    QTest::newRow("words, Enter") << "next month" << false;
    QTest::newRow("30 February, Enter") << "2028-02-30" << false;
    QTest::newRow("month 13, accelerator") << "2028-13-01" << true;
  }

  void aBadDateIsRefused() {
    QFETCH(QString, typed);
    QFETCH(bool, byAccelerator);
    DriveDialog([] { RunDateInput(nullptr); },
                [&](QDialog* dialog) {
                  const DateControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QTest::keyClicks(controls.date, typed);
                  // Must be in place before the key is pressed: the message comes up while that
                  // key is handled, and its title and text are compared directly afterwards.
                  const auto seen = AnswerNextMessageBox();
                  if (byAccelerator) {
                    QTest::keyClick(controls.date, Qt::Key_O, Qt::AltModifier);
                  } else {
                    QTest::keyClick(controls.date, Qt::Key_Return);
                  }
                  QCOMPARE(seen->title, QString("Entry error"));
                  QCOMPARE(seen->text, QString("Not a valid date, try again. "));
                  // A refusal puts the last good date back into the field and leaves the global
                  // untouched.
                  QCOMPARE(controls.date->text(), QString("20 Jan 2027"));
                  QCOMPARE(FirstPaymentDate(), kFirstPayment);
                  WAIT_COMPARE(QApplication::focusWidget(), controls.date);
                  QVERIFY(!controls.ok->isDown());  // no animated click is still to come
                  QVERIFY(dialog->isVisible());

                  // The restored date is the one in force, and the next keystroke starts a new date again.
                  QTest::keyClicks(controls.date, "2028-05-04");
                  QCOMPARE(controls.date->text(), QString("2028-05-04"));
                  QTest::keyClick(controls.date, Qt::Key_O, Qt::AltModifier);
                  WAIT_VERIFY(!dialog->isVisible());
                });
    QCOMPARE(FirstPaymentDate(), QDate(2028, 5, 4));
  }

 private:
  // Held by pointer so that its lifetime is one test or data row, not that of the test object.
  std::unique_ptr<testing::SharedStateGuard> guard_;
};

HALLBROOK_TEST_MAIN(DateInputTest)
#include "date_input_test.moc"
