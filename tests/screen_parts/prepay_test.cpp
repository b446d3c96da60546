/*
 * Drives the additional-payments dialog with keys, pastes and clicks and checks the loan entries
 * it returns. A test prepares loan_, RunPrePay gets it as an argument, and its result is assigned
 * back once the dialog has closed; until then the checks look at the fields and the grid. The term
 * has to be set first, as it decides which years are offered and how many rows the grid has. An
 * amount passes from the year and payment fields into the grid and the table of extra payments,
 * and leaving by OK counts the offered years that have one. Message boxes are caught by
 * AnswerNextMessageBox, and beeps are counted by the guard.
 */
#include "screen_parts/prepay.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "engine/loan_entries.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/grid_cells.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/focus_rules.h"
#include "widgets/grid.h"

using namespace hallbrook;
using hallbrook::testing::AnswerNextMessageBox;
using hallbrook::testing::CutCell;
using hallbrook::testing::DriveDialog;

namespace {

// The fractions used in these tests, such as .5, .25 and .75, are exact in binary, so going
// through double loses nothing.
Money Amount(double value) { return Money::FromDouble(value); }

// The controls of the open dialog.
struct PrePayControls {
  // The object names do not match the roles: UsePrePay is the button that accepts the entries, and
  // DoNotUse the one that sets them to zero.
  explicit PrePayControls(QDialog* dialog)
      : year(dialog->findChild<QLineEdit*>("InYear")),
        payment(dialog->findChild<QLineEdit*>("InPayment")),
        grid(dialog->findChild<Grid*>("Grid2")),
        ok(dialog->findChild<QPushButton*>("UsePrePay")),
        erase(dialog->findChild<QPushButton*>("DoNotUse")) {}
  // Covers all the pointers, also those a given test does not use, so a renamed widget fails at
  // this check and not through a null pointer later.
  bool Complete() const { return year && payment && grid && ok && erase; }

  QLineEdit* year;
  QLineEdit* payment;
  Grid* grid;
  QPushButton* ok;
  QPushButton* erase;
};

// Types a year, Enter, an amount, Enter: the way a user enters one additional payment.
void EnterPayment(const PrePayControls& controls, const QString& year, const QString& amount) {
  // Both fields are expected to be empty, since keys are added to what is there. After a leftover
  // "0", typing "25" would give "02", as the year field takes two characters.
  QTest::keyClicks(controls.year, year);
  QTest::keyClick(controls.year, Qt::Key_Return);
  QTest::keyClicks(controls.payment, amount);
  // This Enter stores the amount and empties both fields, so calls can follow one another.
  QTest::keyClick(controls.payment, Qt::Key_Return);
}

}  // namespace

class PrePayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFocusRules(*qApp); }

  void init() {
    guard_ = std::make_unique<testing::SharedStateGuard>();
    // The test object lives through all the tests, so the term, amounts and count of an earlier
    // one are wiped here.
    loan_ = LoanEntries{};
  }

  void cleanup() { guard_.reset(); }

  void typedAmountsAreStoredAtOnceAndCountedByOk() {
    // Year 30, filled in below, lies outside this term. In extraPayments the first index is the
    // year, and column 2 holds its amount.
    SetTerm(25);
    // Left from a longer term typed earlier: not offered, not counted.
    loan_.extraPayments.at(30, 2) = Amount(700);

    // loan_ gets its new value when RunPrePay returns, so the callback checks the widgets, and the
    // stored amounts are compared after the call.
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  EnterPayment(controls, "3", "1500");
                  QCOMPARE(controls.grid->Text(3, 1), QString("1,500.00"));
                  // A copy or an export takes the values, not the texts.
                  QCOMPARE(controls.grid->Value(3, 1), CellValue{Amount(1500)});
                  // Column 0 holds the year as a 64-bit integer and column 1 the amount as Money,
                  // so both can be compared without parsing formatted text.
                  QCOMPARE(controls.grid->Value(3, 0), CellValue{std::int64_t{3}});
                  QCOMPARE(controls.year->text(), QString());
                  QCOMPARE(controls.payment->text(), QString());
                  WAIT_COMPARE(QApplication::focusWidget(), controls.year);

                  EnterPayment(controls, "12", "12345.5");
                  // The grid groups thousands and fills up to two decimals: 12345.5 is shown as
                  // 12,345.50.
                  QCOMPARE(controls.grid->Text(12, 1), QString("12,345.50"));

                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });

    QCOMPARE(loan_.extraPayments.at(3, 2), Amount(1500));
    QCOMPARE(loan_.extraPayments.at(12, 2), Amount(12345.5));
    QCOMPARE(loan_.extraPayments.at(30, 2), Amount(700));
    // Three years hold an amount at this point, but year 30 is past the 25-year term, so the count
    // is 2.
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{2});
  }

  // The other way an amount gets stored: no Enter is pressed in the payment field, so leaving by
  // OK has to take in what is still there.
  void okStoresAnAmountStillInItsField() {
    SetTerm(25);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QTest::keyClicks(controls.year, "7");
                  QTest::keyClick(controls.year, Qt::Key_Return);
                  QTest::keyClicks(controls.payment, "2000");
                  // Sent while the amount is being edited. The chord presses OK through its
                  // accelerator and must not lose the 2000 or add a letter to it.
                  QTest::keyClick(controls.payment, Qt::Key_O, Qt::AltModifier);
                  WAIT_VERIFY(!dialog->isVisible());
                });
    QCOMPARE(loan_.extraPayments.at(7, 2), Amount(2000));
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{1});
  }

  void eraseAllZeroesTheOfferedYears() {
    SetTerm(25);
    loan_.extraPayments.at(2, 2) = Amount(1000);
    loan_.extraPayments.at(25, 2) = Amount(250.75);
    loan_.extraPayments.at(30, 2) = Amount(700);
    // Matches the two amounts within the term, so the 0 checked at the end has to come from the
    // dialog.
    loan_.extraPaymentCount = 2;

    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QCOMPARE(controls.grid->Text(2, 1), QString("1,000.00"));
                  QCOMPARE(controls.grid->Text(25, 1), QString("250.75"));
                  // A zero amount is written without a leading zero, as ".00", and is not left
                  // blank.
                  QCOMPARE(controls.grid->Text(24, 1), QString(".00"));
                  QCOMPARE(controls.grid->Value(25, 1), CellValue{Amount(250.75)});
                  // One click both zeroes the amounts and closes the dialog; no message box is
                  // answered here.
                  QTest::mouseClick(controls.erase, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });

    // A default Money is zero, which is how a year without a payment is stored.
    QCOMPARE(loan_.extraPayments.at(2, 2), Money());
    QCOMPARE(loan_.extraPayments.at(25, 2), Money());
    QCOMPARE(loan_.extraPayments.at(30, 2), Amount(700));  // beyond the offered years
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{0});
  }

  void keyRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Expected number of beeps, one for each character the field turns away.
    QTest::addColumn<int>("beeps");
    QTest::newRow("year: digits") << "InYear"
                                  << "12"
                                  << "12" << 0;
    // The length limit works silently: the third digit is dropped without a beep, unlike a
    // character of the wrong kind.
    QTest::newRow("year: two digits at most") << "InYear"
                                              << "123"
                                              << "12" << 0;
    // A refused character does not stop the entry; what was typed before it stays.
    QTest::newRow("year: a letter beeps") << "InYear"
                                          << "1a"
                                          << "1" << 1;
    QTest::newRow("year: no decimal point") << "InYear"
                                            << "1."
                                            << "1" << 1;
    // The "\b" is sent as a backspace. It deletes the 2 and is not counted as a wrong character.
    QTest::newRow("year: backspace passes") << "InYear"
                                            << "12\b"
                                            << "1" << 0;
    QTest::newRow("amount: digits and a point") << "InPayment"
                                                << "1500.75"
                                                << "1500.75" << 0;
    QTest::newRow("amount: eight characters at most") << "InPayment"
                                                      << "123456789"
                                                      << "12345678" << 0;
    // The comma is dropped with one beep and the digits around it go in, so the field ends up with
    // 1500.
    QTest::newRow("amount: no thousands separator") << "InPayment"
                                                    << "1,500"
                                                    << "1500" << 1;
    // The symbol and the blank beep once each, which gives 2, and the digits 9 and 5 close up to
    // 95.
    QTest::newRow("amount: no currency symbol or blank") << "InPayment"
                                                         << "$9 5"
                                                         << "95" << 2;
  }

  void keyRules() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    SetTerm(25);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QLineEdit* box = dialog->findChild<QLineEdit*>(field);
                  // The payment field is reached as a user would reach it, by Enter in the year
                  // field; an empty year does not hold the focus back.
                  if (box == controls.payment) QTest::keyClick(controls.year, Qt::Key_Return);
                  WAIT_COMPARE(QApplication::focusWidget(), box);
                  QTest::keyClicks(box, typed);
                  QCOMPARE(box->text(), shown);
                  // The counter belongs to the guard, which init makes anew for each row, so beeps
                  // from earlier rows are not in it.
                  QCOMPARE(guard_->beeps, beeps);
                  // Leave nothing half-entered behind: an amount without a year would bring a message.
                  box->clear();
                });
  }

  void altChordTypesNothing() {
    SetTerm(25);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  for (QLineEdit* box : {controls.year, controls.payment}) {
                    // The focus is set directly, so that the test does not depend on Enter to get
                    // from one field to the other.
                    box->setFocus(Qt::OtherFocusReason);
                    WAIT_COMPARE(QApplication::focusWidget(), box);
                    QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);  // no accelerator of the dialog
                    QCOMPARE(box->text(), QString());
                  }
                  // A chord that types nothing is not a refused character either, so neither field
                  // may beep.
                  QCOMPARE(guard_->beeps, 0);
                  controls.year->setFocus(Qt::OtherFocusReason);
                });
  }

  // A pasted amount in the field's form goes in as its keys would, one character after another: the
  // field's eight characters cut a longer one as they cut typing.
  void pastedAmountFollowsTheKeyRules_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // The amount expected in the loan after OK, which shows that the shortened or cleaned text is
    // what gets stored.
    QTest::addColumn<double>("stored");
    QTest::newRow("digits and a point") << "1500.75"
                                        << "1500.75" << 0 << 1500.75;
    // Blanks, symbol and comma are taken out before the characters go in, so there is no beep,
    // whereas a typed comma beeps.
    QTest::newRow("grouped, with the currency symbol") << " $1,500 "
                                                       << "1500" << 0 << 1500.0;
    // The symbol does not use up one of the eight places: eight digits remain, not seven, and the
    // 9 is cut silently.
    QTest::newRow("the currency symbol, and eight characters at most") << "$123456789"
                                                                       << "12345678" << 0 << 12345678.0;
  }

  void pastedAmountFollowsTheKeyRules() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(double, stored);
    SetTerm(25);
    // Fixes the symbol that the pasted texts carry, so that "$" is recognised whatever the globals
    // held before.
    Globals().CurrencySymbol = std::string("$");  // start-up always sets one
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  // The year has to be in place first, or the amount would have no year to be
                  // stored under.
                  QTest::keyClicks(controls.year, "3");
                  QTest::keyClick(controls.year, Qt::Key_Return);
                  WAIT_COMPARE(QApplication::focusWidget(), controls.payment);

                  QGuiApplication::clipboard()->setText(pasted);
                  // Armed to prove the opposite: its text must still be empty after the paste, as
                  // no message may come up.
                  const auto refused = AnswerNextMessageBox();
                  QTest::keyClick(controls.payment, Qt::Key_V, Qt::ControlModifier);
                  QCOMPARE(refused->text, QString());
                  QCOMPARE(controls.payment->text(), shown);
                  QCOMPARE(guard_->beeps, beeps);
                  // Moves the pasted amount into the table, after which OK has nothing left in the
                  // fields to store.
                  QTest::keyClick(controls.payment, Qt::Key_Return);
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    QCOMPARE(loan_.extraPayments.at(3, 2), Amount(stored));
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{1});
  }

  // A paste that is no number in the field's form leaves the field as it was, with a beep and a word
  // on what was not understood; the dialog goes on with the year and amount typed since.
  void pasteThatIsNoNumberIsRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");  // a part of the message; empty: a beep alone
    // The value 3.0 is a whole number, but the year field goes by the form of the text and refuses
    // the point.
    QTest::newRow("year with a point") << "InYear"
                                       << "3.0"
                                       << "whole numbers only";
    QTest::newRow("year with a sign") << "InYear"
                                      << "-3"
                                      << "a sign";
    // The comma is not dropped as a thousands separator here; that would turn 1 500,75 into
    // 150075.
    QTest::newRow("amount with a decimal comma") << "InPayment"
                                                 << "1 500,75"
                                                 << "decimal comma";
    // The message quotes the character that was not understood, so the expected part includes the
    // quotation marks.
    QTest::newRow("amount with a letter") << "InPayment"
                                          << "1,5x00"
                                          << "\"x\"";
    // The empty message makes this the row where the beep must come without a message box.
    QTest::newRow("amount in words") << "InPayment"
                                     << "fifteen hundred" << QString();
  }

  void pasteThatIsNoNumberIsRefused() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    SetTerm(25);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  // Typed for both kinds of row. In the year rows it is also the text the refused
                  // paste must leave alone, and in all of them it is the year the 250 is stored
                  // under at the end.
                  QTest::keyClicks(controls.year, "3");
                  QLineEdit* box = dialog->findChild<QLineEdit*>(field);
                  if (box == controls.payment) QTest::keyClick(controls.year, Qt::Key_Return);
                  WAIT_COMPARE(QApplication::focusWidget(), box);
                  // "3" in the year rows, and empty in the amount rows.
                  const QString before = box->text();

                  QGuiApplication::clipboard()->setText(pasted);
                  // Armed before the paste, since a message would come up while Ctrl+V is being
                  // handled.
                  const auto seen = AnswerNextMessageBox();
                  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                  QCOMPARE(box->text(), before);
                  QCOMPARE(guard_->beeps, 1);
                  // This is the real check for the row with an empty message: the next line passes
                  // there in any case, because every string contains the empty one.
                  QCOMPARE(seen->seen, !message.isEmpty());
                  QVERIFY2(seen->text.contains(message), qPrintable(seen->text));
                  WAIT_COMPARE(QApplication::focusWidget(), box);

                  // The year rows are still in the year field at this point, while the amount rows
                  // moved on before the paste.
                  if (box == controls.year) QTest::keyClick(controls.year, Qt::Key_Return);
                  WAIT_COMPARE(QApplication::focusWidget(), controls.payment);
                  QTest::keyClicks(controls.payment, "250");
                  QTest::keyClick(controls.payment, Qt::Key_Return);
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    // The refused paste left nothing behind: year 3 has just the amount typed after it.
    QCOMPARE(loan_.extraPayments.at(3, 2), Amount(250));
  }

  void yearAndAmountMessages() {
    SetTerm(25);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());

                  // One past the last year of the 25-year term, the smallest number that must be
                  // refused.
                  QTest::keyClicks(controls.year, "26");
                  const auto noSuchYear = AnswerNextMessageBox();
                  QTest::keyClick(controls.year, Qt::Key_Return);
                  QCOMPARE(noSuchYear->title, QString("Help"));
                  // The leading blank is part of the message, and the comparison is exact.
                  QCOMPARE(noSuchYear->text, QString(" Year number does not exist."));
                  WAIT_COMPARE(QApplication::focusWidget(), controls.year);

                  // A year of 0 is accepted by its field but refused once an amount is entered for it.
                  controls.year->clear();
                  QTest::keyClicks(controls.year, "0");
                  QTest::keyClick(controls.year, Qt::Key_Return);
                  WAIT_COMPARE(QApplication::focusWidget(), controls.payment);
                  QTest::keyClicks(controls.payment, "100");
                  const auto noYear = AnswerNextMessageBox();
                  QTest::keyClick(controls.payment, Qt::Key_Return);
                  QCOMPARE(noYear->title, QString("Help"));
                  QCOMPARE(noYear->text, QString(" Must have a valid year number."));
                  // The refused amount is cleared as well, so it cannot be stored later under
                  // another year.
                  QCOMPARE(controls.payment->text(), QString());
                  WAIT_COMPARE(QApplication::focusWidget(), controls.year);

                  // The user can go on: a valid year and its amount are taken.
                  controls.year->clear();
                  // Starts with both fields empty, as EnterPayment expects: the test has just
                  // cleared the year, and the refusal cleared the amount.
                  EnterPayment(controls, "25", "100");
                  QCOMPARE(controls.grid->Text(25, 1), QString("100.00"));
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                  QVERIFY(!dialog->isVisible());
                });
    // Row 0 of the table is still zero, so the 100 entered for year 0 was turned down before it
    // was stored.
    QCOMPARE(loan_.extraPayments.at(0, 2), Money());
    QCOMPARE(loan_.extraPayments.at(25, 2), Amount(100));
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{1});
  }

  void aRefusedYearKeepsTheDialogOpen() {
    // A shorter term than in the other tests: 11 is refused here, although a 25-year term would
    // offer it.
    SetTerm(10);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QTest::keyClicks(controls.year, "11");
                  const auto seen = AnswerNextMessageBox();
                  // Goes for OK straight from the year field, so the year has to be checked on
                  // this path as well as on Enter.
                  QTest::keyClick(controls.year, Qt::Key_O, Qt::AltModifier);
                  QCOMPARE(seen->text, QString(" Year number does not exist."));
                  QVERIFY(!controls.ok->isDown());  // no animated click is still to come
                  WAIT_COMPARE(QApplication::focusWidget(), controls.year);  // once the box has gone
                  QVERIFY(dialog->isVisible());

                  controls.year->clear();
                  // An empty year is no error: with nothing half-entered, the same chord now
                  // closes the dialog.
                  QTest::keyClick(controls.year, Qt::Key_O, Qt::AltModifier);
                  WAIT_VERIFY(!dialog->isVisible());
                });
  }

  // 50 months on the loan screen is a term of 4.1667 years.
  void gridRowsFollowTheTerm_data() {
    // The last year offered is the term rounded to a whole number. The grid has one row more than
    // that for its heading, but at least 20 rows in all.
    QTest::addColumn<double>("term");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastYear");
    QTest::newRow("25 years: 25 offered in 26 rows") << 25.0 << 26 << 25;
    QTest::newRow("30 years") << 30.0 << 31 << 30;
    QTest::newRow("40 years") << 40.0 << 41 << 40;
    QTest::newRow("5 years: never fewer than 20 rows") << 5.0 << 20 << 5;
    // 4.1667 rounds to 4, which would need 5 rows, so the minimum of 20 applies.
    QTest::newRow("50 months") << 4.1667 << 20 << 4;
    // 24.5 lies halfway and goes to the even 24, which gives 24 + 1 = 25 rows.
    QTest::newRow("24.5 years: halves go to even") << 24.5 << 25 << 24;
    // Here the even neighbour is the higher one: 25.5 goes to 26, which gives 27 rows. Rounding
    // halves up would pass this row but fail the one before.
    QTest::newRow("25.5 years: halves go to even") << 25.5 << 27 << 26;
  }

  void gridRowsFollowTheTerm() {
    QFETCH(double, term);
    QFETCH(int, rows);
    QFETCH(int, lastYear);
    // Set directly because SetTerm takes whole years, and some of these terms have a fraction.
    loan_.termYears = Money::FromDouble(term);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  QCOMPARE(controls.grid->Rows(), rows);
                  QCOMPARE(controls.grid->Text(1, 0), QString("1"));
                  QCOMPARE(controls.grid->Text(lastYear, 0), QString::number(lastYear));
                  QCOMPARE(controls.grid->Text(lastYear, 1), QString(".00"));
                  // For a 5-year term this is row 6, which is there but blank. For 25 years it is
                  // row 26, past the last of the grid's rows 0 to 25, and Text is expected to give
                  // an empty string there too.
                  QCOMPARE(controls.grid->Text(lastYear + 1, 0), QString());
                  QCOMPARE(controls.grid->Text(lastYear + 1, 1), QString());
                });
    // The dialog leaves the years it offered numbered, and no others.
    QCOMPARE(loan_.extraPayments.at(static_cast<std::size_t>(lastYear), 1), Money::FromWhole(lastYear));
    // Column 1 of the table holds the year number, and a zero there marks a year that was not
    // offered.
    QCOMPARE(loan_.extraPayments.at(static_cast<std::size_t>(lastYear) + 1, 1), Money());
  }

  void gridHeadingsWidthsAndAlignments() {
    SetTerm(25);
    DriveDialog(
        [this] { loan_ = RunPrePay(nullptr, loan_); },
        [&](QDialog* dialog) {
          const PrePayControls controls(dialog);
          QVERIFY(controls.Complete());
          Grid& grid = *controls.grid;
          QCOMPARE(grid.Cols(), 2);
          QCOMPARE(grid.Text(0, 0), QString("Year Number"));
          QCOMPARE(grid.Text(0, 1), QString("Amount of Payment"));
          // An empty result means that no cell is cut; otherwise the text returned becomes the
          // failure message.
          QVERIFY2(CutCell(&grid).isEmpty(), qPrintable(CutCell(&grid)));
          // Reads the alignment from the model, where headings come from headerData and index(0,
          // column) is a body cell, although row 0 of Text is the heading. The mask drops any
          // vertical part, so only left, centre or right is compared.
          const auto horizontal = [&](int column, bool heading) {
            const QVariant alignment =
                heading ? grid.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
                        : grid.model()->index(0, column).data(Qt::TextAlignmentRole);
            return alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
          };
          QCOMPARE(horizontal(0, false), Qt::Alignment(Qt::AlignHCenter));
          QCOMPARE(horizontal(1, false), Qt::Alignment(Qt::AlignRight));
          QCOMPARE(horizontal(0, true), Qt::Alignment(Qt::AlignHCenter));
          QCOMPARE(horizontal(1, true), Qt::Alignment(Qt::AlignHCenter));
          QCOMPARE(controls.year->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
          QCOMPARE(controls.payment->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
          QCOMPARE(dialog->windowTitle(), QString("Additional Payments"));
          QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
          // Enter moves from field to field in this dialog. A default or auto-default button would
          // be pressed by that same key and could close the dialog in the middle of an entry.
          QVERIFY(!controls.ok->isDefault() && !controls.ok->autoDefault());
          QVERIFY(!controls.erase->isDefault() && !controls.erase->autoDefault());
        });
  }

  // Amounts entered under a 10-year term, then the term typed longer on the screen (which keeps the
  // amounts): every offered year shows its own number.
  void aLongerTermShowsEveryYearNumber() {
    // The first run gives year numbers to rows 1 to 10 alone, so the second run has to supply 11
    // to 25 itself.
    SetTerm(10);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  EnterPayment(controls, "3", "500");
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                });
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{1});

    // loan_ is kept from the first run; just its term changes, so the amount for year 3 must show
    // up again.
    SetTerm(25);
    DriveDialog([this] { loan_ = RunPrePay(nullptr, loan_); },
                [&](QDialog* dialog) {
                  const PrePayControls controls(dialog);
                  QVERIFY(controls.Complete());
                  for (int year = 1; year <= 25; ++year) {
                    QCOMPARE(controls.grid->Text(year, 0), QString::number(year));
                    // The amount stays with its year, and the years added by the longer term start
                    // at zero.
                    QCOMPARE(controls.grid->Text(year, 1), QString(year == 3 ? "500.00" : ".00"));
                  }
                  QTest::mouseClick(controls.ok, Qt::LeftButton);
                });
    for (int year = 1; year <= 25; ++year) QCOMPARE(loan_.extraPayments.at(year, 1), Money::FromWhole(year));
    // Counted afresh by the second OK and not added to the earlier count, which would give 2.
    QCOMPARE(loan_.extraPaymentCount, std::int16_t{1});
  }

 private:
  // Must run before the dialog opens, as a fresh loan has no term set by these tests. Terms with a
  // fraction are assigned to termYears directly.
  void SetTerm(int years) { loan_.termYears = Money::FromWhole(years); }

  // Made anew for each test or data row, and with it the beep counter starts again.
  std::unique_ptr<testing::SharedStateGuard> guard_;
  LoanEntries loan_;  // what the calling screen hands the dialog, and takes back
};

HALLBROOK_TEST_MAIN(PrePayTest)
#include "prepay_test.moc"
