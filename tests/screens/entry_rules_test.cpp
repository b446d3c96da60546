// The entry fields of the two table screens where an entry reaches them by other ways than typing
// one key after another: a pasted entry. Driven through the widgets; what a calculation would use is
// read from LoanInputs.

#include <QClipboard>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"

namespace hallbrook::testing {
namespace {

enum class Screen { Mortgage, PersonalLoan };

const char* const kResultLabels[] = {"InDays",    "PeriodicR",   "NumPmtsYear", "EndMortYear",
                                     "InMonthPI", "AllPayments", "TotSavd"};

}  // namespace

class EntryRulesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> screen_;

  bool Open(Screen screen) {
    delete screen_;
    screen_ = screen == Screen::Mortgage ? CreateMortgageTables([] {}) : CreatePersonalLoanTables([] {});
    screen_->show();
    return QTest::qWaitForWindowActive(screen_);
  }

  QWidget* Focused() { return QApplication::focusWidget(); }
  QComboBox* Term() { return Child<QComboBox>(screen_, "InTerm"); }

  void Calculate() {
    const char* name = screen_->objectName() == "Loans" ? "Calc2" : "Calc4";
    QTest::mouseClick(Child<QPushButton>(screen_, name), Qt::LeftButton);
  }

  // Clicks into a field, as a user starts working in it.
  void ClickInto(const char* name) {
    QWidget* field = Child<QWidget>(screen_, name);
    if (auto* list = qobject_cast<QComboBox*>(field)) field = list->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton);
  }

  void Leave() { QTest::keyClick(Focused(), Qt::Key_Tab); }

  bool ResultsCleared() {
    for (const char* name : kResultLabels) {
      if (!LabelText(screen_, name).isEmpty()) return false;
    }
    return Globals().ResultRowCount == 0;
  }

 private slots:
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }

  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  void pastedEntryFollowsTheTypingRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");  // before the field is left
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("display");
    QTest::newRow("principal") << "InPrincipal"
                               << "250000"
                               << "250000" << 0 << 1 << 250000.0 << Right("$250,000.00", 16);
    QTest::newRow("principal with letters and a separator")
        << "InPrincipal"
        << "12a,34.5x"
        << "1234.5" << 3 << 1 << 1234.5 << Right("$1,234.50", 16);
    QTest::newRow("rate with a percent sign") << "InRate"
                                              << "8.5%"
                                              << "8.5" << 1 << 2 << 8.5 << QString("          8.500%");
    QTest::newRow("term with a point") << "InTerm"
                                       << "2.0"
                                       << "20" << 1 << 3 << 20.0 << Right("20", 16);
  }

  void pastedEntryFollowsTheTypingRules() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(int, cell);
    QFETCH(double, stored);
    QFETCH(QString, display);
    QVERIFY(Open(Screen::Mortgage));
    Calculate();
    QVERIFY(!ResultsCleared());
    const QByteArray name = field.toLatin1();

    ClickInto(name.constData());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FieldText(screen_, name.constData()), shown);
    QCOMPARE(guard_->beeps, beeps);
    QVERIFY(ResultsCleared());

    Leave();
    QCOMPARE(LoanInput(cell), stored);
    QCOMPARE(FieldText(screen_, name.constData()), display);
  }

  // A drop would change a field without the focus, and no check would ever store it.
  void entryFieldsTakeNoDrops() {
    QVERIFY(Open(Screen::Mortgage));
    QVERIFY(!Child<QLineEdit>(screen_, "InPrincipal")->acceptDrops());
    QVERIFY(!Child<QComboBox>(screen_, "InRate")->lineEdit()->acceptDrops());
    QVERIFY(!Term()->lineEdit()->acceptDrops());
  }
};

}  // namespace hallbrook::testing

QTEST_MAIN(hallbrook::testing::EntryRulesTest)
#include "entry_rules_test.moc"
