// The Solve and Break the Term dialogs, opened from a real table screen and driven by their object
// names: each answer put into the screen and calculated, so the screen's own labels and grid prove it,
// and the figures of breaking the term for a worked loan.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/focus_rules.h"

namespace hallbrook::testing {

class SolveDialogsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> screen_;

  void Click(QWidget* window, const char* name) {
    QAbstractButton* button = Child<QAbstractButton>(window, name);
    // On its caption, where a click chooses an option.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  void Type(QWidget* window, const char* name, const QString& keys) {
    QLineEdit* field = Child<QLineEdit>(window, name);
    field->setFocus();
    QTest::keyClicks(field, keys);
  }
  QString Focused() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }
  // The loan of the screen as it opens (100,000 at 10.125 %, 25 years, monthly) with a term.
  void GiveTerm(const QString& years) {
    DriveDialog([&] { Click(screen_, "OpenRenewals"); },
                [&](QDialog* dialog) {
                  WAIT_VERIFY(HoldsTheFocus(dialog));
                  Type(dialog, "InRenewTerm", years);
                  Click(dialog, "UseRenewals");
                });
  }
  // The figures' rows of the Break the Term dialog, caption and text.
  static QStringList Figures(QWidget* dialog) {
    QStringList rows;
    for (int row = 0; auto* caption = dialog->findChild<QLabel*>(QString("FigureCaption%1").arg(row));
         ++row) {
      const QString text = dialog->findChild<QLabel*>(QString("Figure%1").arg(row))->text().trimmed();
      if (!text.isEmpty()) rows << caption->text().trimmed() + " " + text;
    }
    return rows;
  }

 private slots:
  void initTestCase() { InstallFocusRules(*qApp); }

  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    screen_ = CreateMortgageTables({});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
  }
  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  // Each question answered for the screen's loan, its answer put in the screen and calculated: the
  // field the answer went into, and the results that meet the target.
  void answersGoIntoTheScreen_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("yearsToFinal");
    // The screen's loan pays $917.53 a month and is paid off in 25 years.
    QTest::newRow("principal for $1,800.00") << "SolvePrincipal"
                                             << "InSolvePayment"
                                             << "1800"
                                             << "Principal for a payment of $1,800.00: $196,179.73"
                                             << "InPrincipal"
                                             << "     $196,179.73"
                                             << "$1,800.00"
                                             << "25.00";
    QTest::newRow("rate for $800.00") << "SolveRate"
                                      << "InSolvePayment"
                                      << "800"
                                      << "Rate for a payment of $800.00: 8.422%"
                                      << "InRate"
                                      << "          8.422%"
                                      << "$799.98"
                                      << "25.00";
    QTest::newRow("lump sum to pay off by year 15")
        << "SolveLumpSum"
        << "InSolveYear"
        << "15"
        << "Additional payment each year from 1 to 15 to pay off by year 15: $1,888.37"
        << "InPrincipal"
        << "     $100,000.00"
        << "$917.53"
        << "15.00";
    QTest::newRow("raise to pay off by year 15")
        << "SolveRaise"
        << "InSolveYear"
        << "15"
        << "Payment increase each year from year 2 to pay off by year 15: 3.08%"
        << "InRate"
        << "         10.125%"
        << "$917.53"
        << "15.00";
  }
  void answersGoIntoTheScreen() {
    QFETCH(QString, question);
    QFETCH(QString, target);
    QFETCH(QString, keys);
    QFETCH(QString, line);
    QFETCH(QString, field);
    QFETCH(QString, fieldText);
    QFETCH(QString, payment);
    QFETCH(QString, yearsToFinal);
    QString shown;
    DriveDialog([&] { Click(screen_, "OpenSolve"); },
                [&](QDialog* dialog) {
                  WAIT_VERIFY(HoldsTheFocus(dialog));
                  Click(dialog, question.toUtf8());
                  Type(dialog, target.toUtf8(), keys);
                  shown = Child<QLabel>(dialog, "SolveAnswer")->text().trimmed();
                  // Enter takes the person to the command that uses the answer, which a screen
                  // reader hears with it.
                  QTest::keyClick(Child<QLineEdit>(dialog, target.toUtf8()), Qt::Key_Return);
                  QCOMPARE(Focused(), QString("UseAnswer"));
                  QCOMPARE(Child<QPushButton>(dialog, "UseAnswer")->accessibleDescription(), shown);
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                });
    QCOMPARE(shown, line);
    QCOMPARE(FieldText(screen_, field.toUtf8()), fieldText);
    QCOMPARE(LabelText(screen_, "InMonthPI").trimmed(), payment);
    QCOMPARE(LabelText(screen_, "EndMortYear").trimmed(), yearsToFinal);
  }

  // On Personal Loan Tables (20,000 at 10.125 %, 48 months, monthly: $508.45 a month) the principal a
  // payment of $600.00 carries goes into its principal field and is calculated: the payment shown is
  // the one asked for, and the table repays the answer to the cent. By hand, at the screen's periodic
  // rate of 0.00843751, 600.005 x (1 - 1.00843751 ^ -48) / 0.00843751 = 23,601.187: 23,601.18 is the
  // most whose payment still rounds to $600.00.
  void principalOnPersonalLoanTables() {
    delete screen_;
    screen_ = CreatePersonalLoanTables({});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
    QString shown;
    QVERIFY(!DriveDialog([&] { Click(screen_, "OpenSolve"); },
                         [&](QDialog* dialog) {
                           WAIT_VERIFY(HoldsTheFocus(dialog));
                           Click(dialog, "SolvePrincipal");
                           Type(dialog, "InSolvePayment", "600");
                           shown = Child<QLabel>(dialog, "SolveAnswer")->text().trimmed();
                           Click(dialog, "UseAnswer");
                         }));
    QCOMPARE(shown, QString("Principal for a payment of $600.00: $23,601.18"));
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("      $23,601.18"));
    QCOMPARE(LabelText(screen_, "InMonthPI").trimmed(), QString("$600.00"));
    QCOMPARE(LabelText(screen_, "EndMortYear").trimmed(), QString("48.00"));
    const Grid* grid = Child<Grid>(screen_, "Grid2");
    QCOMPARE(GridRow(grid, 1).at(3), QString("23,200.31"));  // 600.00 less 199.13 of interest repaid
    QCOMPARE(GridRow(grid, 48).at(3), QString(".00"));
    QCOMPARE(GridRow(grid, 50).at(5), QString("$23,601.18"));
  }

  // The lump sum goes into the additional payments of years 1 to 15, as their dialog leaves them:
  // the table lists each one applied under its rows.
  void lumpSumIsListedAsAppliedPayments() {
    DriveDialog([&] { Click(screen_, "OpenSolve"); },
                [&](QDialog* dialog) {
                  WAIT_VERIFY(HoldsTheFocus(dialog));
                  Click(dialog, "SolveLumpSum");
                  Type(dialog, "InSolveYear", "15");
                  Click(dialog, "UseAnswer");
                });
    const Grid* grid = Child<Grid>(screen_, "Grid4");
    QStringList applied;
    for (int row = 1; row < grid->Rows(); ++row) {
      if (grid->Text(row, 2) == "1,888.37") applied << grid->Text(row, 0).simplified();
    }
    QCOMPARE(applied.size(), 15);
    QCOMPARE(applied.first(), QString("Year 1"));
    QCOMPARE(applied.last(), QString("Year 15"));
    QCOMPARE(GridRow(grid, 15).at(3), QString(".00"));  // nothing owing after year 15
  }

  // A target with no answer says why in the dialog's line; using it sends the focus back to the field
  // the refusal names, and the screen keeps its loan.
  void noAnswerNamesItsField_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("year beyond the amortization") << "SolveLumpSum"
                                                  << "InSolveYear"
                                                  << "30"
                                                  << "The year must be a whole number from 1 to 25.";
    QTest::newRow("payment below the interest")
        << "SolveRate"
        << "InSolvePayment"
        << "300"
        << "The payment does not repay the principal over the amortization even at 0.001 percent.";
  }
  void noAnswerNamesItsField() {
    QFETCH(QString, question);
    QFETCH(QString, target);
    QFETCH(QString, keys);
    QFETCH(QString, sentence);
    const bool leftOpen =
        DriveDialog([&] { Click(screen_, "OpenSolve"); },
                    [&](QDialog* dialog) {
                      WAIT_VERIFY(HoldsTheFocus(dialog));
                      Click(dialog, question.toUtf8());
                      Type(dialog, target.toUtf8(), keys);
                      QCOMPARE(Child<QLabel>(dialog, "SolveAnswer")->text().trimmed(), sentence);
                      Click(dialog, "UseAnswer");
                      QVERIFY(dialog->isVisible());
                      WAIT_COMPARE(Focused(), target);
                    });
    QVERIFY(leftOpen);
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $100,000.00"));
    QCOMPARE(FieldText(screen_, "InRate"), QString("         10.125%"));
  }

  // Worked by hand: after payment 12 the balance is 99,072.41 (the annual table's first line). Three
  // months' interest = 99,072.41 × 10.125 % × 3 ÷ 12 = 2,507.77; with 48 payments of a five-year term
  // left, the differential at 4.5 % = 99,072.41 × 5.625 % × 48 ÷ 12 = 22,291.29, and none at 12 %.
  void breakingTheTermShowsBothMethods_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("variable");
    QTest::addColumn<QString>("differential");
    QTest::addColumn<QString>("applies");
    QTest::addColumn<QString>("penalty");
    QTest::newRow("fixed, lower comparison rate") << "4.5" << false << "$22,291.29"
                                                  << "Interest-rate differential"
                                                  << "$22,291.29";
    QTest::newRow("variable") << "4.5" << true << "$22,291.29"
                              << "Three months' interest"
                              << "$2,507.77";
    QTest::newRow("fixed, higher comparison rate") << "12" << false << "$.00"
                                                   << "Three months' interest"
                                                   << "$2,507.77";
  }
  void breakingTheTermShowsBothMethods() {
    QFETCH(QString, rate);
    QFETCH(bool, variable);
    QFETCH(QString, differential);
    QFETCH(QString, applies);
    QFETCH(QString, penalty);
    QVERIFY(!Child<QPushButton>(screen_, "OpenBreakTerm")->isEnabled());  // no term yet
    GiveTerm("5");
    QStringList figures;
    DriveDialog([&] { Click(screen_, "OpenBreakTerm"); },
                [&](QDialog* dialog) {
                  WAIT_VERIFY(HoldsTheFocus(dialog));
                  Type(dialog, "InBreakPayment", "12");
                  Type(dialog, "InComparisonRate", rate);
                  if (variable) Click(dialog, "VariableRate");
                  figures = Figures(dialog);
                  Click(dialog, "CloseBreakTerm");
                });
    QCOMPARE(figures,
             QStringList({"Balance after payment 12: $99,072.41", "Contract rate: 10.125%",
                          "Comparison rate: " + QString(rate == "12" ? "12.000%" : "4.500%"),
                          "Payments left in term: 48", "Months left in term: 48",
                          "Three months' interest: $2,507.77", "Interest-rate differential: " + differential,
                          "Rate for the term: " + QString(variable ? "Variable" : "Fixed"),
                          "Method that applies: " + applies, "Penalty: " + penalty}));
  }

  // With dates shown, the day typed counts the payments made by then; a payment outside the term is
  // refused in the dialog's line and Enter keeps the focus in the field it names.
  void breakingTheTermByDateAndItsRefusal() {
    GiveTerm("5");
    DriveDialog([&] { Click(screen_, "DateNumber"); },
                [&](QDialog* dialog) {
                  WAIT_VERIFY(HoldsTheFocus(dialog));
                  Click(dialog, "OkExit");
                });
    QStringList figures;
    QString refusal;
    DriveDialog([&] { Click(screen_, "OpenBreakTerm"); },
                [&](QDialog* dialog) {
                  WAIT_VERIFY(HoldsTheFocus(dialog));
                  Type(dialog, "InComparisonRate", "4.5");
                  // The first payment is on January 20, 2027: the twelfth on December 20.
                  Type(dialog, "InBreakPayment", "2028-01-19");
                  figures = Figures(dialog);
                  Child<QLineEdit>(dialog, "InBreakPayment")->clear();
                  Type(dialog, "InBreakPayment", "2040-01-19");
                  refusal = Child<QLabel>(dialog, "BreakNote")->text().trimmed();
                  QTest::keyClick(Child<QLineEdit>(dialog, "InBreakPayment"), Qt::Key_Return);
                  QCOMPARE(Focused(), QString("InBreakPayment"));
                  Click(dialog, "CloseBreakTerm");
                });
    QCOMPARE(figures.value(0), QString("Balance after payment 12: $99,072.41"));
    QCOMPARE(refusal, QString("The term has ended by that date."));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::SolveDialogsTest)
#include "solve_dialogs_test.moc"
