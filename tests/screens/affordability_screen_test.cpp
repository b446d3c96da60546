// The Affordability screen driven as a person drives it: typing a household, calculating, reading the
// figures, meeting a refusal, and taking the loan to Mortgage Tables; opened from the menu by its key.

#include "screens/afford/affordability_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/main_menu.h"
#include "app/plan_files.h"
#include "program/register_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"

namespace hallbrook::testing {
namespace {

QWidget* Focused() { return QApplication::focusWidget(); }

// Clicks into a field and types an entry in it, then leaves it by Tab, as a person does.
void TypeInto(QWidget* screen, const char* name, const QString& keys) {
  QTest::mouseClick(Child<QLineEdit>(screen, name), Qt::LeftButton);
  QTest::keyClicks(Focused(), keys);
  QTest::keyClick(Focused(), Qt::Key_Tab);
}

// Worked example by hand from the lending rules: 100,000 a year, 3,600 property tax, 150 heating, no
// condo fees or debts, 5 % over 25 years compounded semi-annually, 50,000 down, in Ontario. The
// qualifying rate is 7 %; GDS allows 39,000 a year of housing costs, so the payment may be
// 2,800.00, which 399,763 keeps and 399,764 passes. The largest price is 437,743: 387,743 lent is
// 88.58 % of it, so 3.10 % premium (12,020.03), 8 % Ontario tax on it (961.60), 399,763.03 in all, whose
// payment still rounds to 2,800.00; at 437,744 it would not. At 5 % the total loan pays 2,325.04.
void TypeHousehold(QWidget* screen) {
  TypeInto(screen, "InIncome", "100000");
  TypeInto(screen, "InPropertyTax", "3600");
  TypeInto(screen, "InRate", "5");
  TypeInto(screen, "InDownPayment", "50000");
}

}  // namespace

class AffordabilityScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShellGuard> guard_;
  QPointer<QWidget> screen_;

  // The screen as the menu's command opens it.
  void OpenFromMenu() {
    RegisterScreens();
    StartHallbrook(directory_.path());
    QVERIFY(WaitForWindowActive(MainMenu()));
    QTest::keyClick(MainMenu(), Qt::Key_B, Qt::AltModifier);
    WAIT_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->objectName() == "Afford");
    screen_ = QApplication::activeWindow();
    Child<QComboBox>(screen_, "Comperiod")->setCurrentIndex(3);  // Semiannual
  }

  QTemporaryDir directory_;

 private slots:
  void init() {
    guard_ = std::make_unique<ShellGuard>();
    OpenFromMenu();
  }
  void cleanup() { guard_.reset(); }

  void calculateShowsEveryFigureOfTheHousehold() {
    TypeHousehold(screen_);
    QCOMPARE(FieldText(screen_, "InIncome"), QString("     $100,000.00"));
    QTest::keyClick(screen_, Qt::Key_C, Qt::AltModifier);
    const std::pair<const char*, QString> expected[] = {
        {"QualRate", "7.000%"},           {"MaxMortgage", "$399,763.00"}, {"Binding", "GDS"},
        {"MaxPrice", "$437,743.00"},      {"AtPrice", "$437,743.00"},     {"Qualifies", "Yes"},
        {"MinDown", "$21,887.15"},        {"LoanToValue", "88.58%"},      {"PremiumRate", "3.10%"},
        {"Premium", "$12,020.03"},        {"PremiumTax", "$961.60"},      {"TotalLoan", "$399,763.03"},
        {"QualPayment", "$2,800.00"},     {"GdsRatio", "39.00%"},         {"TdsRatio", "39.00%"},
        {"ContractPayment", "$2,325.04"}, {"RulesDate", "2024-12-15"},
    };
    for (const auto& [name, text] : expected) QCOMPARE(LabelText(screen_, name).trimmed(), text);
    // A screen reader hears the figure, with its caption as the description.
    QCOMPARE(Child<QLabel>(screen_, "MaxPrice")->accessibleDescription(), QString("Maximum price"));

    // A new entry clears the figures: none stays up beside entries it was not calculated from.
    TypeInto(screen_, "InDebts", "400");
    QCOMPARE(LabelText(screen_, "MaxMortgage"), QString());
  }

  void aRefusalNamesItsFieldAndPutsTheFocusThere_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no income") << "InIncome"
                               << "0"
                               << "Wrong entry, yearly income needed.";
    QTest::newRow("an amortization over 30") << "InYears"
                                             << "31"
                                             << "Wrong entry, 30 Years limit.";
    QTest::newRow("a price the down payment is too small for")
        << "InPrice"
        << "1000000"
        << "Wrong entry, price too high for the down payment.";
  }

  void aRefusalNamesItsFieldAndPutsTheFocusThere() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TypeHousehold(screen_);
    TypeInto(screen_, qPrintable(field), typed);
    const auto seen = AnswerNextMessageBox();
    QTest::keyClick(screen_, Qt::Key_C, Qt::AltModifier);
    WAIT_VERIFY(seen->seen);
    QCOMPARE(seen->text, message);
    WAIT_COMPARE(Focused() ? Focused()->objectName() : QString(), field);
    // Nothing was calculated.
    QCOMPARE(LabelText(screen_, "MaxMortgage"), QString());
    QCOMPARE(LabelText(screen_, "QualRate"), QString());
  }

  void openInMortgageTablesShowsTheTotalLoanCalculated() {
    TypeHousehold(screen_);
    QTest::keyClick(screen_, Qt::Key_T, Qt::AltModifier);
    WAIT_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->objectName() == "CdnMort");
    QWidget* tables = QApplication::activeWindow();
    QCOMPARE(FieldText(tables, "InPrincipal"), QString("     $399,763.03"));
    QCOMPARE(FieldText(tables, "InRate"), QString("          5.000%"));
    QCOMPARE(FieldText(tables, "InTerm").trimmed(), QString("25"));
    QCOMPARE(FieldText(tables, "Comperiod").trimmed(), QString("Semiannual"));
    QCOMPARE(LabelText(tables, "InMonthPI").trimmed(), QString("$2,325.04"));
    QCOMPARE(tables->windowTitle(), QString("Mortgage Tables"));
    WAIT_VERIFY(!screen_);  // the Affordability screen was left for it
  }

  // A plan saved from the screen opens it again, its entries in their fields and its figures shown.
  void aSavedPlanOpensTheScreenWithItsFigures() {
    TypeHousehold(screen_);
    Child<QCheckBox>(screen_, "FirstTime")->setChecked(true);
    const QString path = directory_.filePath("household.hallbrook");
    SetPlanPathSeam([path](PlanDialog, const QString&) { return path; });
    QTest::keyClick(screen_, Qt::Key_S, Qt::ControlModifier);
    WAIT_VERIFY(QFileInfo::exists(path));
    QTest::mouseClick(Child<QPushButton>(screen_, "ExitButt"), Qt::LeftButton);
    WAIT_VERIFY(!screen_);

    QWidget* opened = OpenPlanFile(MainMenu(), "Hallbrook", path, [] { return true; });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QString("Afford"));
    QCOMPARE(opened->windowTitle(), QString("Affordability \u2014 household.hallbrook"));
    QCOMPARE(FieldText(opened, "InDownPayment"), QString("      $50,000.00"));
    QCOMPARE(FieldText(opened, "Comperiod").trimmed(), QString("Semiannual"));
    QVERIFY(Child<QCheckBox>(opened, "FirstTime")->isChecked());
    QCOMPARE(LabelText(opened, "MaxPrice").trimmed(), QString("$437,743.00"));
    SetPlanPathSeam({});
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::AffordabilityScreenTest)
#include "affordability_screen_test.moc"
