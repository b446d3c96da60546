// The Personal Loan Tables screen: where it differs from the Mortgage Tables screen (term in months,
// its load, its help, its rows under the table), driven through its widgets.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"

namespace hallbrook::testing {

// Drives a personal loan table screen with mouse and key events and compares the labels, fields
// and grid cells it then shows. QtTest runs init before each test function and data row and
// cleanup after it, so no test sees a term or help text left by another. The tests share screen_,
// which the small helpers look widgets up in by object name. Results that depend on a calculation
// are read only after Calc2 is clicked.
class PersonalLoanTablesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  // A QPointer turns null if the screen is destroyed early, so the delete in cleanup cannot hit a
  // dangling pointer.
  QPointer<QWidget> screen_;

  void Open() {
    screen_ = CreatePersonalLoanTables([] {});
    screen_->show();
  }
  Grid* Table() { return Child<Grid>(screen_, "Grid2"); }
  // Null while no window of the program is active, which is why init waits for activation before a
  // test sends keys.
  QWidget* Focused() { return QApplication::focusWidget(); }
  void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(screen_, name), Qt::LeftButton); }

  // Leaves the entry uncommitted with the focus still in the field; the caller sends Tab to have
  // it checked and stored.
  void TypeTerm(const QString& keys) {
    QTest::mouseClick(Child<QComboBox>(screen_, "InTerm")->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(Focused(), keys);
  }

 private slots:
  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    Globals().DefaultCompounding = 3;  // the loan screen ignores it
    Open();
    QVERIFY(WaitForWindowActive(screen_));
  }

  // Reverse of init: the screen goes first, while the guard it was created under still exists.
  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  void loadShowsTheDefaultLoanWithAllPayments() {
    QCOMPARE(screen_->objectName(), QString("Loans"));
    QCOMPARE(screen_->windowTitle(), QString("Personal Loan Tables"));
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $20,000.00"));
    QCOMPARE(FieldText(screen_, "InRate"), QString("         10.125%"));
    QCOMPARE(FieldText(screen_, "InTerm"), QString("            48"));
    QCOMPARE(FieldText(screen_, "Comperiod"), QString("      Monthly"));
    QCOMPARE(FieldText(screen_, "FreqPmt"), QString("      Monthly"));
    QVERIFY(Child<QRadioButton>(screen_, "Option1")->isChecked());
    const TablePlan held = HeldPlan(screen_);
    QCOMPARE(EntryOf(held, 3), 48.0);
    QVERIFY(held.loan.termInMonths);
    QCOMPARE(held.view, TableView::AllPayments);
    // The held view is already all payments, but the heading changes to the payment one only once
    // Calc2 has run.
    QCOMPARE(Table()->Text(0, 0), QString(" Year Number"));
    QCOMPARE(LabelText(screen_, "Label3"), QString(" Payback period of     the loan in months."));
    QCOMPARE(screen_->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(Table()->palette().color(QPalette::Base), QColor(Qt::white));
  }

  void calculateShowsTheLoan() {
    Click("Calc2");
    // Worked example: 20,000 at 10.125 %, 48 months, monthly compounding and payments.
    QCOMPARE(LabelText(screen_, "InDays"), QString("Normal"));
    QCOMPARE(LabelText(screen_, "PeriodicR"), QString("0.00843751"));
    QCOMPARE(LabelText(screen_, "NumPmtsYear"), Right("12", 12));
    QCOMPARE(LabelText(screen_, "EndMortYear"), Right("48.00", 12));
    // The first row below splits this payment: 20,000 x 0.10125 / 12 = 168.75 interest, leaving
    // 339.70 for principal and a balance of 19,660.30.
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$508.45", 12));
    // Principal plus total interest, 20,000.00 + 4,405.75. It is not 48 times the rounded payment,
    // which would give 24,405.60.
    QCOMPARE(LabelText(screen_, "AllPayments"), Right("$24,405.75", 12));
    QCOMPARE(LabelText(screen_, "TotSavd"), Right("$.00", 12));
    QCOMPARE(Table()->Text(0, 0), QString("  Payment   No.  Year"));
    QCOMPARE(Table()->Rows(), 52);
    QCOMPARE(GridRow(Table(), 1),
             (QStringList{"   1       1", "168.75", "339.70", "19,660.30", "168.75", "339.70"}));
    QCOMPARE(GridRow(Table(), 50), (QStringList{"Total:", "", "", "$.00", "$4,405.75", "$20,000.00"}));
  }

  void termIsTypedInMonths_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("months");  // as the screen holds the term
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("monthsToFinal");
    // One month over the limit: the message appears, the term becomes 480, and the calculation
    // then uses 480.
    QTest::newRow("over the limit") << "481"
                                    << "Wrong entry, 480 Month limit." << 480.0 << Right("480", 16)
                                    << "480.00";
    QTest::newRow("50 months") << "50"
                               << "" << 50.0 << Right("50", 16) << "50.00";
    QTest::newRow("7 months") << "7"
                              << "" << 7.0 << Right("7", 16) << "7.00";
  }

  void termIsTypedInMonths() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, months);
    QFETCH(QString, shown);
    QFETCH(QString, monthsToFinal);
    TypeTerm(typed);
    // Must be set up before Tab, because the message box opens while that key is being handled. In
    // the rows without a message the text has to stay empty.
    const auto seen = AnswerNextMessageBox();
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(seen->text, message);
    if (!message.isEmpty()) QCOMPARE(seen->title, QString("Help"));
    QCOMPARE(FieldText(screen_, "InTerm"), shown);
    QCOMPARE(EntryOf(HeldPlan(screen_), 3), months);
    Click("Calc2");
    QCOMPARE(LabelText(screen_, "EndMortYear"), Right(monthsToFinal, 12));
  }

  void additionalPaymentRowsSayYears() {
    QVERIFY(SetAdditionalPayments(screen_, {{2, 1000}}));
    Click("Calc2");
    // Worked example: 20,000 at 10.125 %, 48 months, 1,000 more in year 2: paid off in 46 months.
    QCOMPARE(LabelText(screen_, "EndMortYear"), Right("46.00", 12));
    // Row 13 is the first payment of year 2. Its principal part, 375.74, has the additional
    // 1,000.00 added to it.
    QCOMPARE(Table()->Text(13, 2), QString("1,375.74"));
    QCOMPARE(GridRow(Table(), 50), (QStringList{"Additional ", "Payments  ", "Applied  ", "", "", ""}));
    QCOMPARE(GridRow(Table(), 52), (QStringList{"Years    2", "", "1,000.00", "", "", ""}));
  }

  void quickHelpShowsTheLoanText() {
    Click("Help2");
    auto* help = Child<QPlainTextEdit>(screen_, "TxtBox");
    // Returns a description of what is wrong, empty when the help is as expected, so a failure
    // prints the reason.
    const QString fault = QuickHelpFault(screen_, help, Table(),
                                         {"Car, Consumer or Personal loans", "monthly compounding",
                                          "one payment each month", "Payment Dates", "additional payments"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(Child<QPushButton>(screen_, "Help2")->text(), QString("Close &Help"));
    QVERIFY(!Child<QPushButton>(screen_, "Ptr2")->isEnabled());
    QVERIFY(!Table()->isVisible());
  }

  void tabMovesThroughTheControlsAndEndsOnTheDatesButton() {
    QTest::mouseClick(Child<QLineEdit>(screen_, "InPrincipal"), Qt::LeftButton);
    QStringList order{Focused()->objectName()};
    // Thirteen Tabs visit the twelve other stops and return to InPrincipal, which shows that the
    // order wraps after DateNumber.
    for (int i = 0; i < 13; ++i) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      order << Focused()->objectName();
    }
    // Tab enters the option pair at its selected button.
    QCOMPARE(order,
             (QStringList{"InPrincipal", "InRate", "InTerm", "Comperiod", "FreqPmt", "Option1", "AddPrePay",
                          "Calc2", "Help2", "Graphs", "Ptr2", "ExitButt", "DateNumber", "InPrincipal"}));
  }
};

}  // namespace hallbrook::testing

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included here,
// after the class.
HALLBROOK_TEST_MAIN(hallbrook::testing::PersonalLoanTablesTest)
#include "personal_loan_tables_test.moc"
