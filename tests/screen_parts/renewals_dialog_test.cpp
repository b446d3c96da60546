/*
 * Drives the renewals dialog with simulated keys and clicks, then checks what it lists, what it
 * refuses and what it gives back. Each test sets up `renewals_`, lets DriveDialog call Run(), and
 * works the open dialog from a lambda through a RenewalsControls built there. Once the dialog has
 * closed, the test reads the outcome from `edited_`: a value after OK, nothing after Cancel. Both
 * members are shared by the tests, so init() resets them each time.
 */
#include "screen_parts/renewals_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/focus_rules.h"

using namespace hallbrook;
using hallbrook::testing::AnswerNextMessageBox;
using hallbrook::testing::DriveDialog;

namespace {

// Looks the dialog's widgets up by object name. findChild gives null when no child has that name
// and type, so call Complete() before using the pointers if a missing widget should fail the test
// instead of crashing it. The dialog's widgets are only borrowed here, so build this inside the
// driving lambda and don't keep it longer than the dialog.
struct RenewalsControls {
  explicit RenewalsControls(QDialog* dialog)
      : term(dialog->findChild<QLineEdit*>("InRenewTerm")),
        year(dialog->findChild<QLineEdit*>("InRenewYear")),
        rate(dialog->findChild<QLineEdit*>("InRenewRate")),
        raise(dialog->findChild<QLineEdit*>("InRaise")),
        list(dialog->findChild<QListWidget*>("RenewalList")),
        add(dialog->findChild<QPushButton*>("AddRenewal")),
        ok(dialog->findChild<QPushButton*>("UseRenewals")),
        cancel(dialog->findChild<QPushButton*>("CancelRenewals")),
        eraseOne(dialog->findChild<QPushButton*>("EraseRenewal")),
        eraseAll(dialog->findChild<QPushButton*>("EraseRenewals")) {}
  bool Complete() const { return term && year && rate && raise && list && add && ok && cancel && eraseOne && eraseAll; }

  // Reads the list as the user sees it, top to bottom. Uses `list` unchecked, so the widget must
  // have been found.
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  QLineEdit* term;
  QLineEdit* year;
  QLineEdit* rate;
  QLineEdit* raise;
  QListWidget* list;
  QPushButton* add;
  QPushButton* ok;
  QPushButton* cancel;
  QPushButton* eraseOne;
  QPushButton* eraseAll;
};

// A year, its new rate and its increase, typed and added by Enter as a person would.
void Enter(const RenewalsControls& controls, const QString& year, const QString& rate, const QString& raise) {
  // The keys below are sent straight to the named widgets, so this helper does not prove that
  // Return moves the focus. An empty argument types nothing and leaves its field blank, which is
  // how an entry with only a rate or only an increase is made. The fields must start out empty, or
  // the new text joins the old.
  controls.year->setFocus();
  QTest::keyClicks(controls.year, year);
  QTest::keyClick(controls.year, Qt::Key_Return);
  QTest::keyClicks(controls.rate, rate);
  QTest::keyClick(controls.rate, Qt::Key_Return);
  QTest::keyClicks(controls.raise, raise);
  // The third Return is the one that adds the entry, even when the increase was left blank.
  QTest::keyClick(controls.raise, Qt::Key_Return);
}

// Gives an empty string when nothing has the focus, so a comparison fails with a readable value
// instead of dereferencing null.
QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace

class RenewalsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first init(), so the rules hold for every test in the class.
  void initTestCase() { InstallFocusRules(*qApp); }

  // QtTest uses one object for the whole class and calls this before each test and each data row,
  // so nothing kept by one carries into the next.
  void init() {
    guard_ = std::make_unique<testing::SharedStateGuard>();
    renewals_ = {};
    edited_.reset();
  }
  // Also runs after a failed test, so the guard is released before the next init() makes a new
  // one.
  void cleanup() { guard_.reset(); }

  // Entries are listed in order of year, a year's change before its increase; OK keeps them.
  void enteredChangesAreListedAndKeptByOk() {
    DriveDialog([&] { Run(); },
                [&](QDialog* dialog) {
                  const RenewalsControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QTest::keyClicks(controls.term, "5");
                  QTest::keyClick(controls.term, Qt::Key_Return);
                  // Return in the term field must hand the focus on to the year.
                  WAIT_COMPARE(QApplication::focusWidget(), controls.year);
                  Enter(controls, "11", "4.5", "");
                  Enter(controls, "6", "7", "10");
                  Enter(controls, "2", "", "2.5");
                  // The years were typed as 11, 6, 2, so this order can't be the order of entry.
                  // The second entry had both a rate and an increase and makes two lines, which
                  // gives four changes below the term. Rates show three decimals, increases two.
                  QCOMPARE(controls.Lines(), QStringList({"Term of 5 years", "Year   2   payment raised     2.50%",
                                                          "Year   6   rate changed to   7.000%",
                                                          "Year   6   payment raised    10.00%",
                                                          "Year  11   rate changed to   4.500%"}));
                  // The field is emptied after an add, which the next call of Enter() relies on.
                  QCOMPARE(controls.year->text(), QString());
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    // Stops the test here when nothing came back, as dereferencing an empty optional is undefined.
    QVERIFY(edited_);
    const Renewals& kept = *edited_;
    QCOMPARE(kept.TermYears, 5);
    // Rate changes and increases are kept in separate lists, each in order of year, so year 6
    // appears in both.
    QCOMPARE(kept.RateChanges, (std::vector<RateChange>{{6, Money::FromWhole(7)}, {11, Money::FromDouble(4.5)}}));
    QCOMPARE(kept.Increases, (std::vector<PaymentIncrease>{{2, Money::FromDouble(2.5)}, {6, Money::FromWhole(10)}}));
  }

  // Each refusal names its rule in the program's message box, stores nothing of the entry, and
  // sends the focus back to the field to correct.
  void refusalsStoreNothing_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("raise");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::newRow("year 1") << "1" << "5" << "" << "Year must be a whole number from 2 to 40." << "InRenewYear";
    QTest::newRow("no year") << "" << "5" << "" << "Year must be a whole number from 2 to 40." << "InRenewYear";
    // 26 lies within 2 to 40 and passes that rule, but the loan Run() passes in lasts 25 years.
    QTest::newRow("beyond the amortization")
        << "26" << "5" << "" << "Year 26 is beyond the amortization period of 25 years." << "InRenewYear";
    // Clashes with the change for year 8 that the test puts in `renewals_` before opening the
    // dialog.
    QTest::newRow("second change") << "8" << "6" << "" << "Year 8 already has a rate change." << "InRenewYear";
    QTest::newRow("zero rate") << "9" << "0" << "" << "Rate must be a number above 0 and at most 100." << "InRenewRate";
    QTest::newRow("rate that rounds to zero")
        << "9" << "0.00001" << "" << "Rate must be a number above 0 and at most 100." << "InRenewRate";
    QTest::newRow("rate above 100")
        << "9" << "100.5" << "" << "Rate must be a number above 0 and at most 100." << "InRenewRate";
    // The rate of 5 is valid by itself. The entry is refused as a whole, so the list must not gain
    // the rate either.
    QTest::newRow("increase above 100")
        << "9" << "5" << "150" << "Increase must be from 0.01 to 100 percent." << "InRaise";
    QTest::newRow("increase below 0.01")
        << "9" << "" << "0.001" << "Increase must be from 0.01 to 100 percent." << "InRaise";
    // A year alone changes nothing, and the focus goes to the rate, the first of the two fields
    // that could complete it.
    QTest::newRow("nothing to add") << "9" << "" << "" << "Type a new rate, a payment increase, or both." << "InRenewRate";
  }
  void refusalsStoreNothing() {
    QFETCH(QString, year);
    QFETCH(QString, rate);
    QFETCH(QString, raise);
    QFETCH(QString, message);
    QFETCH(QString, field);
    renewals_.RateChanges = {{8, Money::FromWhole(6)}};
    DriveDialog([&] { Run(); },
                [&](QDialog* dialog) {
                  const RenewalsControls controls(dialog);
                  QVERIFY(controls.Complete());
                  const QStringList listed = controls.Lines();
                  controls.year->setFocus();
                  QTest::keyClicks(controls.year, year);
                  QTest::keyClicks(controls.rate, rate);
                  QTest::keyClicks(controls.raise, raise);
                  // Set up before the click, because the box opens in answer to it. The result is
                  // filled in later, hence the wait on `seen` before its title and text are read.
                  const auto seen = AnswerNextMessageBox();
                  QTest::mouseClick(controls.add, Qt::LeftButton);
                  WAIT_VERIFY(seen->seen);
                  QCOMPARE(seen->title, QString("Help"));
                  QCOMPARE(seen->text, message);
                  QCOMPARE(controls.Lines(), listed);
                  WAIT_COMPARE(FocusName(), field);
                  // OK still closes, with the list as it was.
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    // Compared as an optional, so a dialog that gave nothing back fails here too.
    QCOMPARE(edited_, std::optional<Renewals>(renewals_));
  }

  void termRefusedByOk() {
    DriveDialog([&] { Run(); },
                [&](QDialog* dialog) {
                  const RenewalsControls controls(dialog);
                  QVERIFY(controls.Complete());
                  // 30 is above the 25 years of the loan. The term is typed without Return, so OK
                  // is what meets the bad value.
                  QTest::keyClicks(controls.term, "30");
                  const auto seen = AnswerNextMessageBox();
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  WAIT_VERIFY(seen->seen);
                  QCOMPARE(seen->text, QString("Term must be a whole number of years from 1 to 25."));
                  QVERIFY(dialog->isVisible());
                  WAIT_COMPARE(QApplication::focusWidget(), controls.term);
                  // Cleared first, so the new digits can't join what is left of the refused entry.
                  controls.term->clear();
                  // 25 is the upper limit itself and must be accepted.
                  QTest::keyClicks(controls.term, "25");
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    QVERIFY(edited_);
    QCOMPARE(edited_->TermYears, 25);
  }

  // Keys a field does not take beep and type nothing.
  void fieldsTakeDigitsAndOnePointOnly() {
    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    DriveDialog([&] { Run(); },
                [&](QDialog* dialog) {
                  const RenewalsControls controls(dialog);
                  QTest::keyClicks(controls.term, "1x.");
                  QCOMPARE(controls.term->text(), QString("1"));
                  QTest::keyClicks(controls.rate, "-7.5%");
                  QCOMPARE(controls.rate->text(), QString("7.5"));
                  // A paste is taken whole or refused whole: "7,5" is not 75 here.
                  controls.raise->setFocus();
                  // A pasted percent sign is dropped and the number kept, whereas the typed one
                  // above is refused with a beep.
                  QGuiApplication::clipboard()->setText("12.5%");
                  QTest::keyClick(controls.raise, Qt::Key_V, Qt::ControlModifier);
                  QCOMPARE(controls.raise->text(), QString("12.5"));
                  controls.raise->clear();
                  QGuiApplication::clipboard()->setText("7,5");
                  const auto seen = AnswerNextMessageBox();
                  QTest::keyClick(controls.raise, Qt::Key_V, Qt::ControlModifier);
                  QCOMPARE(controls.raise->text(), QString());
                  WAIT_VERIFY(seen->seen);
                  QVERIFY(dialog->isVisible());
                });
    // Cleared before the count is compared: a failing QCOMPARE returns at once and would leave a
    // handler holding a reference to the dead local `beeps`.
    SetBeepHandler({});
    // Two from the term (x and the point), two from the rate (the minus and the percent sign) and
    // one from the refused paste.
    QCOMPARE(beeps, 5);
  }

  void eraseOneEraseAllAndCancel() {
    renewals_ = {.TermYears = 5,
                 .RateChanges = {{6, Money::FromWhole(7)}},
                 .Increases = {{6, Money::FromWhole(10)}}};
    DriveDialog([&] { Run(); },
                [&](QDialog* dialog) {
                  const RenewalsControls controls(dialog);
                  // Rows count from 0 and the term takes row 0, so row 1 is the rate change of
                  // year 6. Erasing it must leave the increase of the same year.
                  controls.list->setCurrentRow(1);
                  QTest::mouseClick(controls.eraseOne, Qt::LeftButton);
                  QCOMPARE(controls.Lines(), QStringList({"Term of 5 years", "Year   6   payment raised    10.00%"}));
                  QTest::mouseClick(controls.eraseAll, Qt::LeftButton);
                  QCOMPARE(controls.Lines(), QStringList());
                  // Erasing all empties the term field as well as the list.
                  QCOMPARE(controls.term->text(), QString());
                  QTest::mouseClick(controls.cancel, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    QVERIFY(!edited_);  // Cancel gives nothing back

    // OK on an emptied dialog gives back a Renewals that is present but empty, which callers can
    // tell from the missing value after Cancel.
    DriveDialog([&] { Run(); },
                [&](QDialog* dialog) {
                  const RenewalsControls controls(dialog);
                  QTest::mouseClick(controls.eraseAll, Qt::LeftButton);
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                });
    QVERIFY(edited_);
    QVERIFY(edited_->Empty());
  }

 private:
  // The dialog over `renewals_` for a loan of 25 years, as a screen opens it.
  void Run() { edited_ = RunRenewals(nullptr, renewals_, Money::FromWhole(25)); }

  std::unique_ptr<testing::SharedStateGuard> guard_;
  Renewals renewals_;               // what the screen hands the dialog
  std::optional<Renewals> edited_;  // what the dialog gave back
};

HALLBROOK_TEST_MAIN(RenewalsDialogTest)
#include "renewals_dialog_test.moc"
