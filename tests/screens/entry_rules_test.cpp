// The entry fields of the two table screens where an entry reaches them by other ways than typing
// one key after another: a typed term that matches an item of the list, a pasted entry, a currency
// symbol that is itself a digit or a point. Driven through the widgets; what a calculation would use
// is read from the plan the screen saves.

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"

namespace hallbrook::testing {
namespace {

enum class Screen { Mortgage, PersonalLoan };
// Both ways take the focus from a term that has been typed but not yet completed, and then give it
// back. Neither is a choice from the list.
enum class LeaveTerm { ListOpenedAndClosed, AnotherWindowActivated };
enum class Pick { Mouse, Keyboard };

// The labels a calculation fills. ResultsCleared goes through them, so a result label added to the
// screens belongs here as well.
const char* const kResultLabels[] = {"InDays",    "PeriodicR",   "NumPmtsYear", "EndMortYear",
                                     "InMonthPI", "AllPayments", "TotSavd"};

}  // namespace

class EntryRulesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> screen_;

  // Replaces any screen still open. The result tells whether the new window became active, and the
  // tests assert it because their clicks and keys need the focus.
  bool Open(Screen screen) {
    delete screen_;
    screen_ = screen == Screen::Mortgage ? CreateMortgageTables([] {}) : CreatePersonalLoanTables([] {});
    screen_->show();
    return WaitForWindowActive(screen_);
  }

  // Asked for at each use, since the focus moves during a test.
  QWidget* Focused() { return QApplication::focusWidget(); }
  QComboBox* Term() { return Child<QComboBox>(screen_, "InTerm"); }

  void Calculate() {
    // The two screens name their calculate button differently, and the window's object name
    // decides which one is clicked. Any window not named "Loans" is taken to have Calc4.
    const char* name = screen_->objectName() == "Loans" ? "Calc2" : "Calc4";
    QTest::mouseClick(Child<QPushButton>(screen_, name), Qt::LeftButton);
  }

  // Clicks into a field, as a user starts working in it.
  void ClickInto(const char* name) {
    QWidget* field = Child<QWidget>(screen_, name);
    // In an editable list the click must land on the line edit inside it, where a user would start
    // typing.
    if (auto* list = qobject_cast<QComboBox*>(field)) field = list->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton);
  }

  // Tab goes to the widget that has the focus. The tests read the stored value after this step,
  // because leaving the field completes the entry.
  void Leave() { QTest::keyClick(Focused(), Qt::Key_Tab); }

  bool ResultsCleared() {
    for (const char* name : kResultLabels) {
      if (!LabelText(screen_, name).isEmpty()) return false;
    }
    return GraphBars(screen_) == 0;
  }

  // What the user entered earlier in the Additional Payments dialog: 1,000 more in year 3.
  bool SetAdditionalPayment() { return SetAdditionalPayments(screen_, {{3, 1000}}); }

  // Starts a new entry without touching the fields: an item chosen in the compounding list.
  void ChooseCompounding() {
    QWidget* compounding = Child<QWidget>(screen_, "Comperiod");
    compounding->setFocus(Qt::MouseFocusReason);
    // Down on the closed list moves to the next item at once, as a choice by the user, without
    // opening the list.
    QTest::keyClick(compounding, Qt::Key_Down);
  }

 private slots:
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }

  void cleanup() {
    // Deleted before the guard is released, so that the screen does not outlive it.
    delete screen_;
    guard_.reset();
  }

  void typedTermKeepsTheAdditionalPayments_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("typed");  // equal to an item of the list other than the current one
    QTest::addColumn<double>("term");    // as the screen holds it, in the field's unit
    QTest::addColumn<LeaveTerm>("leave");
    const std::pair<LeaveTerm, const char*> ways[] = {
        {LeaveTerm::ListOpenedAndClosed, "list opened and closed"},
        {LeaveTerm::AnotherWindowActivated, "another window"}};
    for (const auto& [leave, way] : ways) {
      QTest::addRow("mortgage, 30 years, %s", way) << Screen::Mortgage << "30" << 30.0 << leave;
      QTest::addRow("personal loan, 36 months, %s", way) << Screen::PersonalLoan << "36" << 36.0 << leave;
    }
  }

  void typedTermKeepsTheAdditionalPayments() {
    QFETCH(Screen, screen);
    QFETCH(QString, typed);
    QFETCH(double, term);
    QFETCH(LeaveTerm, leave);
    QVERIFY(Open(screen));
    QVERIFY(SetAdditionalPayment());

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
    const TablePlan held = HeldPlan(screen_);
    QCOMPARE(EntryOf(held, 3), term);
    QCOMPARE(PaymentsOf(held.loan), QStringList{"3: 1000"});
  }

  void termPickedFromTheListDiscardsTheAdditionalPayments_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QString>("item");  // the item after the current one
    QTest::addColumn<double>("term");   // as the screen holds it, in the field's unit
    QTest::newRow("mortgage, by mouse") << Screen::Mortgage << Pick::Mouse << "30" << 30.0;
    QTest::newRow("mortgage, by keyboard") << Screen::Mortgage << Pick::Keyboard << "30" << 30.0;
    QTest::newRow("personal loan, by mouse") << Screen::PersonalLoan << Pick::Mouse << "36" << 36.0;
    QTest::newRow("personal loan, by keyboard") << Screen::PersonalLoan << Pick::Keyboard << "36" << 36.0;
  }

  void termPickedFromTheListDiscardsTheAdditionalPayments() {
    QFETCH(Screen, screen);
    QFETCH(Pick, pick);
    QFETCH(QString, item);
    QFETCH(double, term);
    QVERIFY(Open(screen));
    QVERIFY(SetAdditionalPayment());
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
    Leave();
    const TablePlan held = HeldPlan(screen_);
    QCOMPARE(PaymentsOf(held.loan), QStringList());
    QCOMPARE(EntryOf(held, 3), term);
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
    QVERIFY(SetAdditionalPayment());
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
    QCOMPARE(PaymentsOf(HeldPlan(screen_).loan), QStringList{"3: 1000"});
  }

  void pastedEntryFollowsTheTypingRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");  // before the field is left
    // The cell numbers follow the inputs table: 1 is the principal, 2 the rate and 3 the term.
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("limitMessage");  // the field's limit message when it is left
    QTest::newRow("principal") << "InPrincipal"
                               << "250000"
                               << "250000" << 1 << 250000.0 << Right("$250,000.00", 16) << false;
    // One text passes through three forms: "  $1,234.50 " is pasted, the field shows the bare
    // 1234.50 while it has the focus, and leaving it stores 1234.5 and brings the symbol and comma
    // back.
    QTest::newRow("principal as the field shows it")
        << "InPrincipal"
        << "  $1,234.50 "
        << "1234.50" << 1 << 1234.5 << Right("$1,234.50", 16) << false;
    QTest::newRow("rate with a percent sign") << "InRate"
                                              << "8.5%"
                                              << "8.5" << 2 << 8.5 << QString("          8.500%") << false;
    QTest::newRow("term") << "InTerm"
                          << "20"
                          << "20" << 3 << 20.0 << Right("20", 16) << false;
    // Beyond the field's limit: the term's check on leaving applies, as to a typed 45.
    QTest::newRow("term beyond 40 years") << "InTerm"
                                          << "45"
                                          << "45" << 3 << 40.0 << Right("40", 16) << true;
  }

  void pastedEntryFollowsTheTypingRules() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, cell);
    QFETCH(double, stored);
    QFETCH(QString, display);
    QFETCH(bool, limitMessage);
    QVERIFY(Open(Screen::Mortgage));
    Calculate();
    QVERIFY(!ResultsCleared());
    const QByteArray name = field.toLatin1();

    ClickInto(name.constData());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FieldText(screen_, name.constData()), shown);
    QCOMPARE(guard_->beeps, 0);
    QVERIFY(ResultsCleared());

    const auto limit = AnswerNextMessageBox();
    Leave();
    QCOMPARE(limit->seen, limitMessage);
    QCOMPARE(FieldText(screen_, name.constData()), display);
    QCOMPARE(EntryOf(HeldPlan(screen_), cell), stored);
  }

  // A pasted text is read whole in the field's own form (digits, one point where the field takes
  // decimals, commas between thousands, the currency symbol or percent sign, blanks at the ends). Any
  // other text leaves the field and the results as they were, with a beep, and a message naming what
  // was not understood when it holds a digit. The first rows are the texts a user pasted and got a
  // different amount from.
  void pastedTextIsTakenWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");    // the field's text after the paste; empty: as it was
    QTest::addColumn<QString>("message");  // a part of the message; empty: no message
    QTest::addColumn<int>("beeps");
    // Two names for equal strings, so that a row shows which is meant: a field left as it was, or
    // a paste without a message.
    const QString asItWas;
    const QString none;
    // Keeping the digits and dropping the rest would turn this text into 1200050, about a hundred
    // times the amount meant, so the whole text is refused.
    QTest::newRow("principal, blank grouping and decimal comma")
        << "InPrincipal"
        << " 12 000,50 " << asItWas << "the comma is read here as a grouping separator" << 1;
    // Without its letter this would read as 1308, a believable amount that nobody entered.
    QTest::newRow("principal, exponent") << "InPrincipal"
                                         << "1e308" << asItWas << "an exponent" << 1;
    QTest::newRow("principal, sign") << "InPrincipal"
                                     << "-5,000" << asItWas << "a sign is not read" << 1;
    QTest::newRow("principal, plain") << "InPrincipal"
                                      << "12000.50"
                                      << "12000.50" << none << 0;
    QTest::newRow("principal, grouped") << "InPrincipal"
                                        << "1,250,000"
                                        << "1250000" << none << 0;
    QTest::newRow("principal, currency symbol") << "InPrincipal"
                                                << "$12,000.50"
                                                << "12000.50" << none << 0;
    QTest::newRow("principal, blanks and a line break at the ends") << "InPrincipal"
                                                                    << "\t 75,000 \n"
                                                                    << "75000" << none << 0;
    // Commas are accepted only between groups of three digits. Here one digit follows, so the text
    // could mean 12.5 and is refused instead of being read as 125.
    QTest::newRow("principal, decimal comma") << "InPrincipal"
                                              << "12,5" << asItWas << "decimal comma" << 1;
    QTest::newRow("principal, point grouping")
        << "InPrincipal"
        << "1.250.000" << asItWas << "the point is read here as the decimal point" << 1;
    QTest::newRow("principal, point grouping and decimal comma")
        << "InPrincipal"
        << "12.000,50" << asItWas << "grouping separator" << 1;
    QTest::newRow("principal, commas in the wrong places")
        << "InPrincipal"
        << "1,20,000" << asItWas << "grouping separator" << 1;
    // Unicode counts these as digits too, so a check by character class would let them through.
    // The field takes only 0 to 9.
    QTest::newRow("principal, full-width digits") << "InPrincipal" << QString::fromUtf8("\uff11\uff12\uff13")
                                                  << asItWas << "only the digits 0 to 9" << 1;
    // These digits lie outside the basic plane, so each takes two QChars in the string. They must
    // be reported like the full-width ones and not as unknown halves.
    QTest::newRow("principal, mathematical digits")
        << "InPrincipal" << QString::fromUtf8("\U0001D7CF\U0001D7D0") << asItWas << "only the digits 0 to 9"
        << 1;
    // Two faults in one text, both named in the same message and separated by a semicolon. The
    // emoji also takes two QChars and must be quoted in one piece.
    QTest::newRow("principal, a blank and a money bag after it")
        << "InPrincipal" << QString::fromUtf8("500 \U0001F4B0") << asItWas
        << QString::fromUtf8(
               "a blank inside the number is not read here; the character \"\U0001F4B0\" is not read")
        << 1;
    QTest::newRow("principal, another currency")
        << "InPrincipal" << QString::fromUtf8("\u20ac500") << asItWas << QString::fromUtf8("\"\u20ac\"") << 1;
    // With no digit in the text there is nothing to explain about a number, so the refusal is a
    // beep alone.
    QTest::newRow("principal, no number") << "InPrincipal"
                                          << "hello" << asItWas << none << 1;
    QTest::newRow("principal, blanks only") << "InPrincipal"
                                            << "   " << asItWas << none << 1;
    QTest::newRow("rate, plain") << "InRate"
                                 << "6.75"
                                 << "6.75" << none << 0;
    QTest::newRow("rate, percent sign and blanks") << "InRate"
                                                   << " 6.75 % "
                                                   << "6.75" << none << 0;
    QTest::newRow("rate, decimal comma") << "InRate"
                                         << "6,75" << asItWas << "decimal comma" << 1;
    QTest::newRow("rate, sign") << "InRate"
                                << "+6.75" << asItWas << "a sign is not read" << 1;
    QTest::newRow("rate, exponent") << "InRate"
                                    << "6.75E0" << asItWas << "an exponent" << 1;
    // The symbol belongs to the principal's form only. In the rate it is an unread character like
    // any other, just as the percent sign is the rate's own.
    QTest::newRow("rate, currency symbol") << "InRate"
                                           << "$6" << asItWas << "\"$\"" << 1;
    QTest::newRow("term, plain") << "InTerm"
                                 << "30"
                                 << "30" << none << 0;
    QTest::newRow("term, blanks at the ends") << "InTerm"
                                              << " 15 "
                                              << "15" << none << 0;
    // Equal to a whole number in value, but the term takes no point at all, so it is refused by
    // its form.
    QTest::newRow("term, a point") << "InTerm"
                                   << "2.0" << asItWas << "whole numbers only" << 1;
    QTest::newRow("term, sign") << "InTerm"
                                << "-30" << asItWas << "a sign is not read" << 1;
    QTest::newRow("term, blank inside") << "InTerm"
                                        << "3 0" << asItWas << "a blank inside the number" << 1;
    QTest::newRow("term, full-width digits")
        << "InTerm" << QString::fromUtf8("\uff13\uff10") << asItWas << "only the digits 0 to 9" << 1;
    QTest::newRow("term, words") << "InTerm"
                                 << "thirty" << asItWas << none << 1;
  }

  void pastedTextIsTakenWholeOrNotAtAll() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    QVERIFY(Open(Screen::Mortgage));
    Calculate();
    QVERIFY(!ResultsCleared());
    const QByteArray name = field.toLatin1();
    ClickInto(name.constData());
    // Read after the click, because a refused paste must leave the field as it stood at that
    // moment, focus included.
    const QString before = FieldText(screen_, name.constData());

    QGuiApplication::clipboard()->setText(pasted);
    // Set up before the key, since a refusal opens its message box while the paste is being
    // handled.
    const auto seen = AnswerNextMessageBox();
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(FieldText(screen_, name.constData()), shown.isEmpty() ? before : shown);
    QCOMPARE(guard_->beeps, beeps);
    // Compared in both directions: a message must come where the row names one, and must not come
    // where it names none.
    QCOMPARE(seen->seen, !message.isEmpty());
    if (seen->seen) {
      QCOMPARE(seen->title, QString("Entry error"));
      // The message must open with the pasted text itself, so the user sees what was refused. The
      // reason after it is checked by a part of its wording.
      QVERIFY2(
          seen->text.startsWith("The pasted text \"" + pasted + "\" is not a number in this field's form: "),
          qPrintable(seen->text));
      QVERIFY2(seen->text.contains(message), qPrintable(seen->text));
    }
    // The results go exactly when the paste is taken. A refused paste changes no entry, so the
    // results still match the fields.
    QCOMPARE(ResultsCleared(), !shown.isEmpty());
    WAIT_COMPARE(Focused(), Child<QWidget>(screen_, name.constData()));
  }

  // A drop would change a field without the focus, and no check would ever store it.
  void entryFieldsTakeNoDrops() {
    QVERIFY(Open(Screen::Mortgage));
    QVERIFY(!Child<QLineEdit>(screen_, "InPrincipal")->acceptDrops());
    // In an editable list the line edit inside it is what would take dropped text, so that is the
    // widget checked for the rate and the term.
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
    // Removing a leading symbol from typed text would leave 00000 here and store 0. The display
    // puts the symbol in front of the amount, which gives the odd looking 1100,000.00.
    QTest::newRow("principal, symbol 1") << "1"
                                         << "InPrincipal"
                                         << "100000" << 1 << 100000.0 << Right("1100,000.00", 16);
    // With the symbol removed from the typed text, .75 would become 75, a hundred times too much.
    QTest::newRow("principal, symbol point") << "."
                                             << "InPrincipal"
                                             << ".75" << 1 << 0.75 << Right("..75", 16);
    QTest::newRow("rate, symbol point") << "."
                                        << "InRate"
                                        << ".5" << 2 << 0.5 << Right(".500", 15) + "%";
    QTest::newRow("rate, symbol 1") << "1"
                                    << "InRate"
                                    << "12" << 2 << 12.0 << Right("12.000", 15) + "%";
    // The term shows no symbol, but its first digit equals it; losing that digit would store 5
    // years instead of 25.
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

    QCOMPARE(FieldText(screen_, name.constData()), display);
    QCOMPARE(EntryOf(HeldPlan(screen_), cell), stored);
  }

  // The display form is cut to the field's 16 characters only where the cut drops the point and
  // decimals; an amount whose cut would drop a digit before the point is shown whole, from its start
  // (its end alone would read as a smaller amount), and the field scrolls. The field and what a
  // screen reader reads in it are the amount in use.
  void longPrincipalShowsTheAmountInUse_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("fromStart");
    // The annual table's total principal, once calculated; empty: not compared, as at 14 digits the
    // schedule's running figures (doubles) are no longer exact to the cent.
    QTest::addColumn<QString>("repaid");
    // What a saved plan keeps, in ten-thousandths: the amount typed, exactly.
    QTest::addColumn<qint64>("held");
    QTest::newRow("14 digits") << "99999999999999"
                               << "$99,999,999,999,999.00" << true << QString() << qint64(999999999999990000);
    QTest::newRow("13 digits and a half") << "1000000000000.5"
                                          << "$1,000,000,000,000.50" << true << "$1,000,000,000,000.50"
                                          << qint64(10000000000005000);
    QTest::newRow("12 digits, cut at the point") << "123456789012.34"
                                                 << "$123,456,789,012" << false << "$123,456,789,012.34"
                                                 << qint64(1234567890123400);
    QTest::newRow("10 digits, cut in the decimals") << "1234567890.12"
                                                    << "$1,234,567,890.1" << false << "$1,234,567,890.12"
                                                    << qint64(12345678901200);
  }

  void longPrincipalShowsTheAmountInUse() {
    QFETCH(QString, typed);
    QFETCH(QString, display);
    QFETCH(bool, fromStart);
    QFETCH(QString, repaid);
    QFETCH(qint64, held);
    QVERIFY(Open(Screen::Mortgage));

    ClickInto("InPrincipal");
    QTest::keyClicks(Focused(), typed);
    Leave();

    QCOMPARE(FieldText(screen_, "InPrincipal"), display);
    QAccessibleInterface* heard =
        QAccessible::queryAccessibleInterface(Child<QLineEdit>(screen_, "InPrincipal"));
    QVERIFY(heard);
    QCOMPARE(heard->text(QAccessible::Value), display);
    QCOMPARE(Child<QLineEdit>(screen_, "InPrincipal")->cursorPosition() == 0, fromStart);
    QCOMPARE(qint64(HeldPlan(screen_).loan.principal.Units()), held);
    if (repaid.isEmpty()) return;
    Calculate();
    QCOMPARE(Child<Grid>(screen_, "Grid4")->Text(27, 5), repaid);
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

    QCOMPARE(FieldText(screen_, name.constData()), display);
    QCOMPARE(EntryOf(HeldPlan(screen_), cell), stored);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::EntryRulesTest)
#include "entry_rules_test.moc"
