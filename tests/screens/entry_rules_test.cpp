// The entry fields of the two table screens where an entry reaches them by other ways than typing
// one key after another: a typed term that matches an item of the list, a pasted entry, a currency
// symbol that is itself a digit or a point. Driven through the widgets; what a calculation would use
// is read from LoanInputs and the additional payments.

#include <QAbstractItemView>
#include <QClipboard>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/waiting.h"
#include "tests/support/working_state.h"

namespace hallbrook::testing {
namespace {

enum class Screen { Mortgage, PersonalLoan };
enum class LeaveTerm { ListOpenedAndClosed, AnotherWindowActivated };
enum class Pick { Mouse, Keyboard };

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
    return WaitForWindowActive(screen_);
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
    return ScreenEntries().ResultRowCount == 0;
  }

  // What the user entered earlier in the Additional Payments dialog: 1,000 more in year 3.
  static void SetAdditionalPayment() {
    ScreenEntries().ExtraPaymentsTable->at(3, 2) = Money::FromWhole(1000);
    ScreenEntries().ExtraPaymentCount = 1;
  }

  // Starts a new entry without touching the fields: an item chosen in the compounding list.
  void ChooseCompounding() {
    QWidget* compounding = Child<QWidget>(screen_, "Comperiod");
    compounding->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(compounding, Qt::Key_Down);
  }

 private slots:
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }

  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  void typedTermKeepsTheAdditionalPayments_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("typed");  // equal to an item of the list other than the current one
    QTest::addColumn<double>("years");
    QTest::addColumn<LeaveTerm>("leave");
    const std::pair<LeaveTerm, const char*> ways[] = {
        {LeaveTerm::ListOpenedAndClosed, "list opened and closed"},
        {LeaveTerm::AnotherWindowActivated, "another window"}};
    for (const auto& [leave, way] : ways) {
      QTest::addRow("mortgage, 30 years, %s", way) << Screen::Mortgage << "30" << 30.0 << leave;
      QTest::addRow("personal loan, 36 months, %s", way) << Screen::PersonalLoan << "36" << 3.0 << leave;
    }
  }

  void typedTermKeepsTheAdditionalPayments() {
    QFETCH(Screen, screen);
    QFETCH(QString, typed);
    QFETCH(double, years);
    QFETCH(LeaveTerm, leave);
    QVERIFY(Open(screen));
    SetAdditionalPayment();

    ClickInto("InTerm");
    QTest::keyClicks(Focused(), typed);
    switch (leave) {
      case LeaveTerm::ListOpenedAndClosed:
        QTest::keyClick(Term(), Qt::Key_F4);
        WAIT_VERIFY(Term()->view()->isVisible());
        QTest::keyClick(Term()->view(), Qt::Key_Escape);
        WAIT_VERIFY(!Term()->view()->isVisible());
        break;
      case LeaveTerm::AnotherWindowActivated: {
        QWidget other;
        other.show();
        QVERIFY(WaitForWindowActive(&other));
        screen_->activateWindow();
        QVERIFY(WaitForWindowActive(screen_));
        break;
      }
    }
    QCOMPARE(Focused(), Term());
    Leave();

    QCOMPARE(FieldText(screen_, "InTerm"), Right(typed, 16));
    QCOMPARE(LoanInput(3), years);
    QCOMPARE(ScreenEntries().ExtraPaymentCount, std::int16_t{1});
    QCOMPARE(ScreenEntries().ExtraPaymentsTable->at(3, 2), Money::FromWhole(1000));
  }

  void termPickedFromTheListDiscardsTheAdditionalPayments_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QString>("item");  // the item after the current one
    QTest::addColumn<double>("years");
    QTest::newRow("mortgage, by mouse") << Screen::Mortgage << Pick::Mouse << "30" << 30.0;
    QTest::newRow("mortgage, by keyboard") << Screen::Mortgage << Pick::Keyboard << "30" << 30.0;
    QTest::newRow("personal loan, by mouse") << Screen::PersonalLoan << Pick::Mouse << "36" << 3.0;
    QTest::newRow("personal loan, by keyboard") << Screen::PersonalLoan << Pick::Keyboard << "36" << 3.0;
  }

  void termPickedFromTheListDiscardsTheAdditionalPayments() {
    QFETCH(Screen, screen);
    QFETCH(Pick, pick);
    QFETCH(QString, item);
    QFETCH(double, years);
    QVERIFY(Open(screen));
    SetAdditionalPayment();
    Calculate();
    QVERIFY(!ResultsCleared());

    ClickInto("InTerm");
    QTest::keyClick(Term(), Qt::Key_F4);
    QAbstractItemView* view = Term()->view();
    WAIT_VERIFY(view->isVisible());
    const QModelIndex next = Term()->model()->index(Term()->currentIndex() + 1, 0);
    QCOMPARE(next.data().toString(), item);
    if (pick == Pick::Mouse) {
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(next).center());
    } else {
      QTest::keyClick(view, Qt::Key_Down);
      QTest::keyClick(view, Qt::Key_Return);
    }
    WAIT_VERIFY(!view->isVisible());

    QCOMPARE(FieldText(screen_, "InTerm"), item);
    QVERIFY(ResultsCleared());
    QCOMPARE(ScreenEntries().ExtraPaymentCount, std::int16_t{0});
    QCOMPARE(ScreenEntries().ExtraPaymentsTable->at(3, 2), Money());
    Leave();
    QCOMPARE(LoanInput(3), years);
  }

  // The wheel would step an editable list the focus is not in: its new text would never be stored.
  void wheelOverAListWithoutTheFocusChangesNothing_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rate") << "InRate" << QString("         10.125%");
    QTest::newRow("term") << "InTerm" << QString("            25");
  }

  void wheelOverAListWithoutTheFocusChangesNothing() {
    QFETCH(QString, list);
    QFETCH(QString, shown);
    QVERIFY(Open(Screen::Mortgage));
    SetAdditionalPayment();
    Calculate();
    ClickInto("InPrincipal");
    const QByteArray name = list.toLatin1();
    QComboBox* box = Child<QComboBox>(screen_, name.constData());

    const QPointF inside(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent wheel(inside, box->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);

    QCOMPARE(FieldText(screen_, name.constData()), shown);
    QVERIFY(!ResultsCleared());
    QCOMPARE(ScreenEntries().ExtraPaymentCount, std::int16_t{1});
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

  void typedNumberKeepsASymbolThatIsADigitOrAPoint_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("display");
    QTest::newRow("principal, symbol 1") << "1"
                                         << "InPrincipal"
                                         << "100000" << 1 << 100000.0 << Right("1100,000.00", 16);
    QTest::newRow("principal, symbol point") << "."
                                             << "InPrincipal"
                                             << ".75" << 1 << 0.75 << Right("..75", 16);
    QTest::newRow("rate, symbol point") << "."
                                        << "InRate"
                                        << ".5" << 2 << 0.5 << Right(".500", 15) + "%";
    QTest::newRow("rate, symbol 1") << "1"
                                    << "InRate"
                                    << "12" << 2 << 12.0 << Right("12.000", 15) + "%";
    QTest::newRow("term, symbol 2") << "2"
                                    << "InTerm"
                                    << "25" << 3 << 25.0 << Right("25", 16);
  }

  void typedNumberKeepsASymbolThatIsADigitOrAPoint() {
    QFETCH(QString, symbol);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, cell);
    QFETCH(double, stored);
    QFETCH(QString, display);
    Globals().CurrencySymbol = symbol.toStdString();
    QVERIFY(Open(Screen::Mortgage));
    const QByteArray name = field.toLatin1();

    ClickInto(name.constData());
    QTest::keyClicks(Focused(), typed);
    Leave();

    QCOMPARE(LoanInput(cell), stored);
    QCOMPARE(FieldText(screen_, name.constData()), display);
  }

  // A field that still shows what the program wrote is read as it shows, symbol and all.
  void untouchedDisplayFormReadsAsShown_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("display");
    QTest::newRow("principal, symbol 1") << "1"
                                         << "InPrincipal" << 1 << 100000.0 << Right("1100,000.00", 16);
    QTest::newRow("principal, symbol point") << "."
                                             << "InPrincipal" << 1 << 100000.0 << Right(".100,000.00", 16);
    QTest::newRow("rate, symbol 1") << "1"
                                    << "InRate" << 2 << 10.125 << QString("         10.125%");
  }

  void untouchedDisplayFormReadsAsShown() {
    QFETCH(QString, symbol);
    QFETCH(QString, field);
    QFETCH(int, cell);
    QFETCH(double, stored);
    QFETCH(QString, display);
    Globals().CurrencySymbol = symbol.toStdString();
    QVERIFY(Open(Screen::Mortgage));
    const QByteArray name = field.toLatin1();

    ChooseCompounding();
    QVERIFY(Globals().EntryChanged);
    ClickInto(name.constData());
    Leave();

    QCOMPARE(LoanInput(cell), stored);
    QCOMPARE(FieldText(screen_, name.constData()), display);
  }
};

}  // namespace hallbrook::testing

QTEST_MAIN(hallbrook::testing::EntryRulesTest)
#include "entry_rules_test.moc"
