// The Mortgage Tables screen driven as a user drives it: typing into its fields, choosing from its
// lists, clicking its commands, and reading the labels, the grid and the message boxes.

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <utility>

#include "engine/result_texts.h"
#include "engine/table_result.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/summary_check.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/scaled_layout.h"

namespace hallbrook::testing {
namespace {

// The labels that Calculate fills, without their captions. ResultsCleared() expects these to be
// empty, so a result label added to the screen needs its name here to be covered.
const char* const kMortgageResultLabels[] = {"InDays",    "PeriodicR",   "NumPmtsYear", "EndMortYear",
                                             "InMonthPI", "AllPayments", "TotSavd"};

}  // namespace

// Each test starts from a newly opened, active screen with the default loan of 100,000 at 10.125 %
// over 25 years. What the user would see is read from the widgets, and what the next calculation
// would use is read from the held plan, where entry 1 is the principal, 2 the rate and 3 the term.
class MortgageTablesTest : public QObject {
  Q_OBJECT

 private:
  // Counts the beeps of refused keys. It is made anew for each test, which is why the tests can
  // compare the count with plain numbers.
  std::unique_ptr<TableScreenGuard> guard_;
  // Turns null when the screen is deleted, which the reopening test checks after Exit and which
  // lets cleanup() delete whatever is left.
  QPointer<QWidget> screen_;
  // How often the screen has called the function it was given for going back to the menu.
  int menuShown_ = 0;

  // Replaces screen_ without deleting what it pointed to, so a test that opens a second screen
  // must get rid of the first. It does not wait for the window to become active; a caller that
  // goes on to use the keyboard does that itself.
  QWidget* Open() {
    screen_ = CreateMortgageTables([this] { ++menuShown_; });
    screen_->show();
    return screen_;
  }
  Grid* Table() { return Child<Grid>(screen_, "Grid4"); }
  QWidget* Focused() { return QApplication::focusWidget(); }
  QString FocusedName() { return Focused() ? Focused()->objectName() : QString(); }

  void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(screen_, name), Qt::LeftButton); }

  // Clicks into a field, as a user starts typing in it.
  void ClickInto(const char* name) {
    QWidget* field = Child<QWidget>(screen_, name);
    // An editable list takes its typing in the line edit inside it, so the click has to land there
    // for the keys to arrive.
    if (auto* list = qobject_cast<QComboBox*>(field); list && list->isEditable()) field = list->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton);
  }

  // The keys go to the widget that took the focus from the click. The first of them replaces the
  // figure on show, so the text typed is the whole new entry and not an addition to the old one.
  void Type(const char* name, const QString& keys) {
    ClickInto(name);
    QTest::keyClicks(Focused(), keys);
  }

  // Leaving a field is what checks its entry, stores it and brings back the display form. A
  // message about a wrong entry comes up during this call, so AnswerNextMessageBox() has to be set
  // before it.
  void Leave() { QTest::keyClick(Focused(), Qt::Key_Tab); }

  // True when the result labels, the table below its heading and the graph are all empty. The
  // entry fields are not looked at, as clearing a result must leave them alone.
  bool ResultsCleared() {
    for (const char* name : kMortgageResultLabels) {
      if (!LabelText(screen_, name).isEmpty()) return false;
    }
    // Row 0 is the heading, which stays when the results go. A cell holding nothing but blanks
    // would still count as filled.
    for (int row = 1; row < Table()->Rows(); ++row) {
      if (!GridRow(Table(), row).join("").isEmpty()) return false;
    }
    return GraphBars(screen_) == 0;
  }

 private slots:
  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    menuShown_ = 0;
    Open();
    // The tests find their target through the application's focus widget, which is set only while
    // a window is active.
    QVERIFY(WaitForWindowActive(screen_));
  }

  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  void loadShowsTheDefaultLoan() {
    QCOMPARE(screen_->objectName(), QString("CdnMort"));
    QCOMPARE(screen_->windowTitle(), QString("Mortgage Tables"));
    // The leading blanks right-align the figure and are part of what is compared.
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $100,000.00"));
    QCOMPARE(FieldText(screen_, "InRate"), QString("         10.125%"));
    QCOMPARE(FieldText(screen_, "InTerm"), QString("            25"));
    QCOMPARE(FieldText(screen_, "Comperiod"), QString("      Monthly"));
    QCOMPARE(FieldText(screen_, "FreqPmt"), QString("      Monthly"));
    QVERIFY(Child<QRadioButton>(screen_, "Option2")->isChecked());
    // The heading and 25 empty rows, before anything is calculated.
    QCOMPARE(Table()->Rows(), 26);
    QCOMPARE(Table()->Text(0, 0), QString(" Year Number"));
    QCOMPARE(Child<QPushButton>(screen_, "DateNumber")->text(), QString("&View Payment dates"));
    QVERIFY(ResultsCleared());
  }

  void compoundingOpensOnTheDefaultChoice() {
    // The choice is read when a screen is made, so the one from init() has to go and another be
    // opened after the setting changes. Here 3 brings up Semiannual instead of Monthly.
    delete screen_;
    Globals().DefaultCompounding = 3;
    Open();
    QCOMPARE(FieldText(screen_, "Comperiod"), QString("   Semiannual"));
  }

  void calculateFillsLabelsAndTable_data() {
    QTest::addColumn<bool>("allPayments");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("bars");  // the graph's: the principal, then each year's start
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<int>("totalRow");
    // Worked example: 100,000 at 10.125 %, 25 years, monthly compounding and payments.
    QTest::newRow("annual") << false << " Payment  Year" << 29 << 25
                            << QStringList{"   1", "10,082.75", "927.59", "99,072.41", "10,082.75", "927.59"}
                            << 27;
    // One row a payment: 300 + 4 = 304, with the Total in row 302. The first month's interest is
    // 100,000 x 10.125 % / 12 = 843.75, and with 73.78 of principal it makes the payment of
    // 917.53. The graph goes by years, so it keeps its 25 bars.
    QTest::newRow("all payments") << true << "  Payment   No.  Year" << 304 << 25
                                  << QStringList{"   1       1", "843.75", "73.78",
                                                 "99,926.22",    "843.75", "73.78"}
                                  << 302;
  }

  void calculateFillsLabelsAndTable() {
    QFETCH(bool, allPayments);
    // The annual view needs no click, as the screen opens on it.
    if (allPayments) Click("Option1");
    Click("Calc4");

    QCOMPARE(LabelText(screen_, "InDays"), QString("Normal"));
    QCOMPARE(LabelText(screen_, "PeriodicR"), QString("0.00843751"));
    QCOMPARE(LabelText(screen_, "NumPmtsYear"), Right("12", 12));
    QCOMPARE(LabelText(screen_, "EndMortYear"), Right("25.00", 12));
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$917.53", 12));
    // The principal and the interest together: 100,000.00 + 175,258.07, the latter being the Total
    // row's cumulative interest.
    QCOMPARE(LabelText(screen_, "AllPayments"), Right("$275,258.07", 12));
    QCOMPARE(LabelText(screen_, "TotSavd"), Right("$.00", 12));

    QFETCH(QString, heading);
    QFETCH(int, rows);
    QFETCH(int, bars);
    QFETCH(QStringList, firstRow);
    QFETCH(int, totalRow);
    QCOMPARE(Table()->Text(0, 0), heading);
    QCOMPARE(Table()->Rows(), rows);
    QCOMPARE(GridRow(Table(), 1), firstRow);
    QCOMPARE(GridRow(Table(), totalRow),
             (QStringList{"Total:", "", "", "$.00", "$175,258.07", "$100,000.00"}));
    // The empty row that sets the Total apart from the last payment.
    QCOMPARE(GridRow(Table(), totalRow - 1).join(""), QString());
    QCOMPARE(GraphBars(screen_), bars);
  }

  // A screen reader hears a result label's figure, then its caption; never the object name.
  void resultsAreHeardByTheirFigures() {
    Click("Calc4");
    // Pairs each result label with the label that captions it on the screen.
    const struct {
      const char* label;
      const char* caption;
    } results[] = {
        {"InDays", "Label15"},      {"PeriodicR", "Label14"}, {"NumPmtsYear", "Label9"},
        {"EndMortYear", "Label11"}, {"InMonthPI", "Label4"},  {"AllPayments", "Label8"},
        {"TotSavd", "Label5"},
    };
    for (const auto& result : results) {
      QAccessibleInterface* heard =
          QAccessible::queryAccessibleInterface(Child<QLabel>(screen_, result.label));
      QVERIFY(heard);
      // The figure without the blanks that right-align it in its label.
      QCOMPARE(heard->text(QAccessible::Name), LabelText(screen_, result.label).trimmed());
      // simplified() also joins a caption broken over lines or padded inside, so the description
      // must be the caption in single-spaced words.
      QCOMPARE(heard->text(QAccessible::Description), LabelText(screen_, result.caption).simplified());
    }
    // The loop compares what is heard with the label itself; this holds one of them to a known
    // figure.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Child<QLabel>(screen_, "InMonthPI"))->text(QAccessible::Name),
        QString("$917.53"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Table())->text(QAccessible::Name),
             QString("Payment table"));
  }

  void allPaymentsRowShowsPaymentThenYear() {
    Click("Option1");
    Click("Calc4");
    // With the heading in row 0, a payment's row is its number. At 12 payments a year, payment 13
    // is the first of year 2 and payment 300 the last of year 25.
    QCOMPARE(Table()->Text(13, 0), QString("  13       2"));
    QCOMPARE(Table()->Text(300, 0), QString(" 300      25"));
  }

  // Typing 8, point, 5 into the rate after a result: the first key starts a new entry and clears the
  // results; leaving the field stores 8.5 and shows its display form.
  void typedRateStartsANewEntry() {
    Click("Calc4");
    ClickInto("InRate");
    // One key by itself, so that the field and the results can be read before the rest of the
    // number is typed.
    QTest::keyClick(Focused(), Qt::Key_8);
    QCOMPARE(FieldText(screen_, "InRate"), QString("8"));
    QVERIFY(ResultsCleared());
    QTest::keyClicks(Focused(), ".5");
    Leave();
    QCOMPARE(FieldText(screen_, "InRate"), QString("          8.500%"));
    QCOMPARE(guard_->beeps, 0);
    // The plan holds the number typed, while the field shows it with three decimals and the
    // percent sign.
    QCOMPARE(EntryOf(HeldPlan(screen_), 2), 8.5);
  }

  void letterAsFirstKeyBeepsAndStillStartsANewEntry() {
    Click("Calc4");
    Type("InPrincipal", "x");
    // The letter is refused with a beep, yet as the first key it has already emptied the field and
    // cleared the result.
    QCOMPARE(guard_->beeps, 1);
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString());
    QVERIFY(ResultsCleared());
    // In the middle of an entry a refused letter is just left out: 2 and 5 stay, and the second
    // beep is for the a.
    QTest::keyClicks(Focused(), "2a5");
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("25"));
    QCOMPARE(guard_->beeps, 2);
  }

  void termRefusesPointsAndKeepsTheFortyYearLimit() {
    // The point is refused with a beep, so 4.5 arrives as 45. That is over the limit of 40, but
    // the limit is checked when the field is left, not while typing.
    Type("InTerm", "4.5");
    QCOMPARE(FieldText(screen_, "InTerm"), QString("45"));
    QCOMPARE(guard_->beeps, 1);
    const auto message = AnswerNextMessageBox();
    Leave();
    QCOMPARE(message->title, QString("Help"));
    QCOMPARE(message->text, QString("Wrong entry, 40 Years limit."));
    QCOMPARE(FieldText(screen_, "InTerm"), Right("40", 16));
    // Tab went on to the compounding list, and the keyboard still reaches it after the message.
    WAIT_COMPARE(FocusedName(), QString("Comperiod"));
    // The limit itself is stored in place of the 45, in step with what the field now shows.
    QCOMPARE(EntryOf(HeldPlan(screen_), 3), 40.0);
  }

  void termOfZeroShowsEmpty() {
    Type("InTerm", "0");
    Leave();
    QCOMPARE(FieldText(screen_, "InTerm"), Right("", 16));
  }

  void enterMovesThroughTheFieldsToCalculateWithoutComputing() {
    ClickInto("InPrincipal");
    // Enter acts as Tab does here, through the fields in order and on to the Calculate button.
    // Getting there must not press it, which is why the results are checked to be empty before the
    // next Enter.
    for (const char* next : {"InRate", "InTerm", "Comperiod", "FreqPmt", "Calc4"}) {
      QTest::keyClick(Focused(), Qt::Key_Return);
      QCOMPARE(FocusedName(), QString(next));
    }
    QVERIFY(ResultsCleared());
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $100,000.00"));
    // Enter on the focused button presses it.
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$917.53", 12));
  }

  void acceleratorChecksTheFieldBeforeCalculating() {
    Type("InRate", "8.5");
    // Through the window, as the platform delivers keys, so the accelerator map sees it.
    QTest::keyClick(screen_->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // The rate was still as typed when the accelerator was pressed. The focus going to Calculate
    // leaves the field, so 8.5 is stored before the button's click uses it.
    QCOMPARE(FieldText(screen_, "InRate"), QString("          8.500%"));
    QCOMPARE(FocusedName(), QString("Calc4"));
    // The button's click follows its accelerator after a short press animation.
    // Published rule: 8.5 % compounded monthly gives a factor of 0.00708330 and 805.22 a month.
    WAIT_COMPARE(LabelText(screen_, "PeriodicR"), QString("0.0070833"));
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$805.22", 12));
    QCOMPARE(LabelText(screen_, "AllPayments"), Right("$241,567.51", 12));
  }

  void choicesClearTheResultsButKeepTheInputs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");  // 0: a click
    QTest::newRow("All option") << "Option1" << 0;
    // This option is already chosen when it is clicked, and the click clears the result all the
    // same.
    QTest::newRow("Annual option") << "Option2" << 0;
    QTest::newRow("rate item") << "InRate" << int(Qt::Key_Down);
    QTest::newRow("compounding item") << "Comperiod" << int(Qt::Key_Down);
    QTest::newRow("frequency item") << "FreqPmt" << int(Qt::Key_Down);
    QTest::newRow("letter in a list") << "FreqPmt" << int(Qt::Key_M);
    // Delete clears the result, yet the held principal must still be 100,000.
    QTest::newRow("Delete in the principal") << "InPrincipal" << int(Qt::Key_Delete);
  }

  void choicesClearTheResultsButKeepTheInputs() {
    QFETCH(QString, control);
    QFETCH(int, key);
    Click("Calc4");
    // Makes sure there is a result to clear, or the check after the change would prove nothing.
    QVERIFY(!ResultsCleared());
    const QByteArray name = control.toLatin1();
    if (key == 0) {
      Click(name.constData());
    } else {
      QWidget* widget = Child<QWidget>(screen_, name.constData());
      // The focus is set directly because a click could drop a list down, and the key would then
      // go to the open list.
      widget->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(widget, Qt::Key(key));
    }
    QVERIFY(ResultsCleared());
    const TablePlan held = HeldPlan(screen_);
    // The rate is left out, since one of the rows changes it on purpose.
    QCOMPARE(EntryOf(held, 1), 100000.0);
    QCOMPARE(EntryOf(held, 3), 25.0);
  }

  void viewOptionDecidesTheNextTable() {
    Click("Calc4");
    Click("Option1");
    // The held plan takes the new view at the click, but the rows for it come with the next
    // Calculate: 304 for all payments, 29 for the annual table.
    QCOMPARE(HeldPlan(screen_).view, TableView::AllPayments);
    Click("Calc4");
    QCOMPARE(Table()->Rows(), 304);
    Click("Option2");
    Click("Calc4");
    QCOMPARE(Table()->Rows(), 29);
  }

  // A field still showing its display form (the reset came from a list choice) is read as it shows:
  // the principal's "$100,000.00" stays 100,000, never 0.
  void fieldsInDisplayFormAreReadAsShown() {
    QWidget* compounding = Child<QWidget>(screen_, "Comperiod");
    compounding->setFocus(Qt::MouseFocusReason);
    // Down and then Up end on the compounding the screen opened with, but the entry still counts
    // as changed while the other fields show their display forms. The check of EntryChanged below
    // confirms that state before the principal is entered and left without typing.
    QTest::keyClick(compounding, Qt::Key_Down);
    QTest::keyClick(compounding, Qt::Key_Up);
    QVERIFY(Globals().EntryChanged);
    ClickInto("InPrincipal");
    Leave();
    QCOMPARE(FieldText(screen_, "InPrincipal"), Right("$100,000.00", 16));
    QCOMPARE(EntryOf(HeldPlan(screen_), 1), 100000.0);
    Click("Calc4");
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$917.53", 12));
  }

  void numberBeyondTheMoneyRangeIsRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("principal") << "InPrincipal" << Right("$100,000.00", 16);
    QTest::newRow("rate") << "InRate" << QString("         10.125%");
  }

  void numberBeyondTheMoneyRangeIsRefused() {
    QFETCH(QString, field);
    QFETCH(QString, shown);
    const QByteArray name = field.toLatin1();
    // Twenty digits are accepted one by one without a message. The refusal comes when the field is
    // left and the text is turned into an amount.
    Type(name.constData(), "99999999999999999999");
    const auto message = AnswerNextMessageBox();
    Leave();
    QCOMPARE(message->title, QString("Help"));
    QCOMPARE(message->text, QString("Wrong entry, try again"));
    // The figure from before the typing comes back in its display form, and the entry no longer
    // counts as changed.
    QCOMPARE(FieldText(screen_, name.constData()), shown);
    QVERIFY(!Globals().EntryChanged);
    const TablePlan held = HeldPlan(screen_);
    // Both entries are checked for either field, so a refused number must not disturb its
    // neighbour.
    QCOMPARE(EntryOf(held, 1), 100000.0);
    QCOMPARE(EntryOf(held, 2), 10.125);
  }

  void millionsAreShownWholeInTheResultLabels() {
    Type("InPrincipal", "1000000");
    Leave();
    Click("Calc4");
    // Worked example: 1,000,000 at 10.125 %, 25 years, paid monthly.
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$9,175.29", 12));
    // Thirteen characters, one more than the 12 used for the shorter figures, so the text is
    // compared as it stands: 1,000,000.00 + 1,752,580.68.
    QCOMPARE(LabelText(screen_, "AllPayments"), QString("$2,752,580.68"));
    // Row 27 is the Total of the 25-year annual table, and column 4 its cumulative interest.
    QCOMPARE(Table()->Text(27, 4), QString("$1,752,580.68"));
  }

  void quickHelpOpensAndClosesByItsRules() {
    Click("Calc4");
    Click("Help4");
    auto* help = Child<QPlainTextEdit>(screen_, "TxtBox");
    QCOMPARE(Child<QPushButton>(screen_, "Help4")->text(), QString("Close &Help"));
    QVERIFY(help->isVisible());
    QVERIFY(!Table()->isVisible());
    // The help must contain these phrases, one for each subject a user would look up.
    const QString fault = QuickHelpFault(screen_, help, Table(),
                                         {"Calculate", "compound interest", "payment frequencies",
                                          "Accelerated", "Payment Dates", "Additional Payments"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The printer and graph commands are off while the help covers the table, and closing the help
    // turns the printer button on again.
    QVERIFY(!Child<QPushButton>(screen_, "Ptr3")->isEnabled());
    QVERIFY(!Child<QPushButton>(screen_, "Graphs")->isEnabled());
    QCOMPARE(Focused(), help);

    // A letter typed into the help is refused with a beep. Enter goes back to the first field
    // without closing the help.
    QTest::keyClick(help, Qt::Key_A);
    QCOMPARE(guard_->beeps, 1);
    QTest::keyClick(help, Qt::Key_Return);
    QCOMPARE(FocusedName(), QString("InPrincipal"));

    // Typing into a field while the help is up leaves the help up.
    QTest::keyClicks(Focused(), "5");
    QVERIFY(help->isVisible());
    QCOMPARE(Child<QPushButton>(screen_, "Help4")->text(), QString("Close &Help"));

    Click("Help4");
    QVERIFY(!help->isVisible());
    QVERIFY(Table()->isVisible());
    QCOMPARE(Child<QPushButton>(screen_, "Help4")->text(), QString("Quick &Help"));
    QVERIFY(Child<QPushButton>(screen_, "Ptr3")->isEnabled());
    // Empty because of the 5 typed into the principal above, which started a new entry.
    QVERIFY(ResultsCleared());

    // Calculate closes the help too.
    Click("Help4");
    Click("Calc4");
    QVERIFY(!help->isVisible());
    QVERIFY(Table()->isVisible());
    QCOMPARE(Child<QPushButton>(screen_, "Help4")->text(), QString("Quick &Help"));
    // The principal is now 5: 917.53 x 5 / 100,000 = 0.046, shown as $.05. That the figure is so
    // small shows that the 5 typed beside the open help was taken.
    QCOMPARE(LabelText(screen_, "InMonthPI"), Right("$.05", 12));
  }

  void failuresShowTheirMessages_data() {
    QTest::addColumn<QString>("rate");  // typed first, when not empty
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("graph without a result") << ""
                                            << "Graphs"
                                            << "Advisory"
                                            << "No Data to work with. Calculate.";
    // The blank at the start of the message is part of the text the box shows.
    QTest::newRow("printer without a result") << ""
                                              << "Ptr3"
                                              << "Help"
                                              << " No data to Print. Calculate.";
    // A rate of 0 is accepted when the field is left and refused by Calculate.
    QTest::newRow("zero rate") << "0"
                               << "Calc4"
                               << "Help"
                               << "Wrong entry, try again";
  }

  void failuresShowTheirMessages() {
    QFETCH(QString, rate);
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (!rate.isEmpty()) {
      Type("InRate", rate);
      Leave();
    }
    // Set after the rate is entered, so the message caught is the command's own.
    const auto message = AnswerNextMessageBox();
    Click(command.toLatin1().constData());
    QCOMPARE(message->title, title);
    QCOMPARE(message->text, text);
    QVERIFY(ResultsCleared());
  }

  // The rates are known before the schedule runs, so they stay up when the schedule then fails: at 99 %
  // a principal of 14 digits runs past the money range in its first year.
  void scheduleBeyondTheMoneyRangeKeepsTheRates() {
    Type("InPrincipal", "99999999999999");
    Leave();
    Type("InRate", "99");
    Leave();
    const auto message = AnswerNextMessageBox();
    Click("Calc4");
    QCOMPARE(message->title, QString("Help"));
    QCOMPARE(message->text, QString("Wrong entry, try again"));
    // A label filled from the rates, before the schedule failed. The table and the graph, which
    // need the schedule, must show nothing of the part that was worked out.
    QCOMPARE(LabelText(screen_, "NumPmtsYear"), Right("12", 12));
    QCOMPARE(GridRow(Table(), 1).join(""), QString());
    QCOMPARE(GraphBars(screen_), 0);
  }

  void graphAndPrinterWithAResultShowNoMessage() {
    Click("Calc4");
    for (const char* command : {"Graphs"}) {
      const auto message = AnswerNextMessageBox();
      Click(command);
      QCoreApplication::processEvents();  // a box queued by the click would come up here
      // An empty text means that no box came up to be answered.
      QCOMPARE(message->text, QString());
    }
    // The printer button asks for the report's header instead; Cancel there prints nothing.
    const auto message = AnswerNextMessageBox();
    // True would mean that the dialog was still open after its button was clicked.
    const bool leftOpen =
        DriveDialog([this] { Click("Ptr3"); },
                    [](QDialog* dialog) {
                      QCOMPARE(dialog->objectName(), QString("NamInput"));
                      QTest::mouseClick(dialog->findChild<QPushButton*>("NAcept"), Qt::LeftButton);
                    });
    QVERIFY(!leftOpen);
    QCOMPARE(message->text, QString());
    // The last year's row and the graph show that the result outlives both commands.
    QCOMPARE(GridRow(Table(), 25).first(), QString("  25"));
    QCOMPARE(GraphBars(screen_), 25);
  }

  void additionalPaymentFromTheDialogIsAppliedAndListed() {
    QVERIFY(SetAdditionalPayments(screen_, {{3, 1000}}));
    QCOMPARE(ShownAdditionalPayments(screen_), QStringList{"3: 1,000.00"});
    Click("Option1");
    Click("Calc4");
    // Worked example: 100,000 at 10.125 %, 25 years, 1,000 more in year 3: added to payment 25,
    // the loan ends at payment 290.
    QCOMPARE(Table()->Text(25, 2), QString("1,090.26"));
    // 290 payments at 12 a year are 24.17 years.
    QCOMPARE(LabelText(screen_, "EndMortYear"), Right("24.17", 12));
    QCOMPARE(LabelText(screen_, "AllPayments"), Right("$266,578.37", 12));
    QCOMPARE(LabelText(screen_, "TotSavd"), Right("$8,680.19", 12));
    // The 290 payments and the usual four rows, then one row for the listed payment and four
    // around it. The list's heading is in row 294, straight after the usual rows, and the payment
    // two rows below it.
    QCOMPARE(Table()->Rows(), 290 + 4 + 1 + 4);
    QCOMPARE(GridRow(Table(), 294), (QStringList{"Additional ", "Payments  ", "Applied  ", "", "", ""}));
    QCOMPARE(GridRow(Table(), 296), (QStringList{"Year    3", "", "1,000.00", "", "", ""}));
  }

  // The annual table marks the years where a change took effect: the row is tinted and its note is
  // the tool tip and what a screen reader hears of each cell. Worked example: 100,000 at 10.125 %, 25
  // years, 2,000 more in year 3, a term of 5 years, 10 % more in year 2 (917.53 x 1.10 = 1,009.28), 7 %
  // from year 6: the printed report's balance at the end of year 5, 86,182.26, over 240 months at 7/12 %
  // is 668.17 a month.
  void annualTableMarksTheYearsOfTheChanges() {
    QVERIFY(SetAdditionalPayments(screen_, {{3, 2000}}));
    QVERIFY(SetRenewals(screen_, {5, {{6, Money::FromWhole(7)}}, {{2, Money::FromWhole(10)}}}));
    Click("Calc4");
    QVERIFY(Child<QRadioButton>(screen_, "Option2")->isChecked());
    QCOMPARE(LabelText(screen_, "EndMortYear"), Right("25.00", 12));
    // Year 3 is missing on purpose: its additional payment is not a change of rate or of the
    // regular payment, and gets no mark.
    const QMap<int, QString> expected{{2, "Payment raised 10.00%: payment $1,009.28"},
                                      {6, "Rate changed to 7.000%: payment $668.17"}};
    QMap<int, QString> noted;
    QMap<int, QString> tinted;
    QMap<int, QString> heard;
    const QAbstractItemModel* cells = Table()->model();
    for (int row = 1; row < Table()->Rows(); ++row) {
      if (!Table()->RowNote(row).isEmpty())
        noted[row] = Table()->Text(row, 0).trimmed() + ": " + Table()->RowNote(row);
      for (int column = 0; column < Table()->Cols(); ++column) {
        // The model does not count the heading, so the grid's row 1 is the model's row 0.
        const QModelIndex cell = cells->index(row - 1, column);
        // A tint has no text of its own, so it borrows the one expected for its row. A row tinted
        // by mistake gets an empty text and makes the maps differ.
        if (cell.data(Qt::BackgroundRole).isValid()) tinted[row] = expected.value(row);
        const QString tip = cell.data(Qt::ToolTipRole).toString();
        const QString described = cell.data(Qt::AccessibleDescriptionRole).toString();
        // The tool tip and the spoken description should be the same text; if they differ, both go
        // into the map and the comparison fails showing them.
        if (!tip.isEmpty() || !described.isEmpty())
          heard[row] = tip == described ? tip : tip + " | " + described;
      }
    }
    QMap<int, QString> yearsNoted;
    for (auto note = expected.begin(); note != expected.end(); ++note) {
      // The expected notes in the form gathered above, such as "2: Payment raised 10.00%: payment
      // $1,009.28".
      yearsNoted[note.key()] = QString::number(note.key()) + ": " + note.value();
    }
    QCOMPARE(noted, yearsNoted);
    QCOMPARE(heard, expected);
    QCOMPARE(tinted, expected);
  }

  // A term and seven changes: the strip names them before Calculate and gives the term figures after
  // it, each read whole (or shortened and given whole to the tool tip and a screen reader), at scale 1
  // and 2.
  void renewalsSummaryIsReadWhole() {
    const Renewals renewals = TermAndSevenChanges();
    QVERIFY(SetRenewals(screen_, renewals));
    auto* summary = Child<QLabel>(screen_, "TermFigures");
    const QString named = QString::fromStdString(RenewalsInOneLine(renewals));

    // The same loan through the engine: 100,000 at 10.125 %, 25 years, monthly.
    TableEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    entries.loan.renewals = renewals;
    // The expected texts come from the engine for the same loan and changes, so this test is about
    // how the strip shows them and not about the figures. The loan must have a term, or there
    // would be no term figures to read.
    const TermFigureTexts figures = TermTexts(*CalculateTable(entries)->Schedule.Term, "$");

    // Taken before the first resize. Both loops multiply this size, so the scales do not build on
    // each other.
    const QSize design = screen_->size();
    for (const double scale : {1.0, 2.0}) {
      screen_->resize(design * scale);
      // The scale follows the new size with a delay, and the strip can be judged once it has
      // arrived.
      WAIT_COMPARE(ScaleOf(screen_), scale);
      const QString fault = SummaryFault(summary, named);
      QVERIFY2(fault.isEmpty(), qPrintable(QString("at %1: %2").arg(scale).arg(fault)));
    }
    Click("Calc4");
    // Starts at 2, where the first loop ended, and shrinks back, so the strip is also checked when
    // it has to give up room.
    for (const double scale : {2.0, 1.0}) {
      screen_->resize(design * scale);
      WAIT_COMPARE(ScaleOf(screen_), scale);
      // A tool tip is there when the strip had to be shortened; without one the text on show is
      // already the whole.
      const QString whole = summary->toolTip().isEmpty() ? summary->text() : summary->toolTip();
      for (const std::string& figure :
           {figures.Term, figures.Balance, figures.InterestPaid, figures.PrincipalPaid, figures.Payment}) {
        QVERIFY2(whole.contains(QString::fromStdString(figure)), qPrintable(whole));
      }
      const QString fault = SummaryFault(summary, whole);
      QVERIFY2(fault.isEmpty(), qPrintable(QString("at %1: %2").arg(scale).arg(fault)));
    }
  }

  void termChosenFromTheListDiscardsAdditionalPaymentsButATypedOneKeepsThem() {
    QVERIFY(SetAdditionalPayments(screen_, {{3, 1000}}));
    Type("InTerm", "20");
    Leave();
    Click("Calc4");
    // Worked example: 100,000 at 10.125 %, 20 years, 1,000 more in year 3.
    QCOMPARE(Table()->Rows(), 20 + 4 + 1 + 4);
    QCOMPARE(GridRow(Table(), 26), (QStringList{"Year    3", "", "1,000.00", "", "", ""}));
    QCOMPARE(LabelText(screen_, "AllPayments"), Right("$228,638.22", 12));

    QWidget* term = Child<QWidget>(screen_, "InTerm");
    term->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(term, Qt::Key_Down);
    QCOMPARE(FieldText(screen_, "InTerm"), QString("30"));
    // Choosing a term from the list drops the additional payments at once, before the next
    // Calculate.
    QCOMPARE(ShownAdditionalPayments(screen_), QStringList());
    Click("Calc4");
    QCOMPARE(Table()->Rows(), 30 + 4);  // no rows of additional payments
  }

  void datesAreShownFromTheFirstPaymentDate() {
    Click("Option1");
    QWidget* frequency = Child<QWidget>(screen_, "FreqPmt");
    frequency->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(frequency, Qt::Key_Down);
    QCOMPARE(FieldText(screen_, "FreqPmt"), QString("  Semimonthly"));
    // The dialog is accepted with the date it opens on, January 20, 2027.
    DriveDialog([this] { Click("DateNumber"); },
                [](QDialog* dialog) {
                  QTest::mouseClick(dialog->findChild<QPushButton*>("OkExit"), Qt::LeftButton);
                });
    // The caption names what the next click would bring, so with dates in force it offers the
    // payment numbers.
    QCOMPARE(Child<QPushButton>(screen_, "DateNumber")->text(), QString("&View Payment No."));

    Click("Calc4");
    QCOMPARE(Table()->Text(0, 0), QString(" Payment  Date"));
    QCOMPARE(LabelText(screen_, "InDays"), QString("365"));
    // Semimonthly from January 20: the same day each month, and 14 days after it.
    const QDate expected[] = {{2027, 1, 20}, {2027, 2, 3}, {2027, 2, 20}, {2027, 3, 6}, {2027, 3, 20}};
    for (int row = 1; row <= 5; ++row) QCOMPARE(Table()->Text(row, 0), FormatShortDate(expected[row - 1]));

    Click("Option2");
    Click("Calc4");
    // In the annual table a row's date is that of the year's first payment, so year 2 starts one
    // year after January 20, 2027.
    QCOMPARE(Table()->Text(2, 0), FormatShortDate(QDate(2028, 1, 20)));

    // Going back to numbers needs no dialog: the second click switches the dates off by itself.
    Click("DateNumber");
    QCOMPARE(Child<QPushButton>(screen_, "DateNumber")->text(), QString("&View Payment dates"));
    Click("Calc4");
    QCOMPARE(Table()->Text(0, 0), QString(" Payment  Year"));
    QCOMPARE(Table()->Text(2, 0), QString("   2"));
  }

  void leavingAndReopeningBringsTheMenuBackTheSame() {
    // Three rounds, so that something left behind by one visit would show in the next. The count
    // from init() is 0, so after each Exit it must equal the round: one call for each.
    for (int round = 1; round <= 3; ++round) {
      Type("InPrincipal", "5000");
      Click("Option1");
      Click("Calc4");
      Click("ExitButt");
      QCOMPARE(menuShown_, round);
      // A deletion put off with deleteLater() waits for the event loop, which does not run between
      // these lines. Sending the event here lets the next check see that the screen is really
      // gone.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(screen_.isNull());

      // Nothing of the left loan, its result or its view comes back.
      Open();
      QVERIFY(WaitForWindowActive(screen_));
      QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $100,000.00"));
      QCOMPARE(Table()->Rows(), 26);
      QVERIFY(Child<QRadioButton>(screen_, "Option2")->isChecked());
      QCOMPARE(GraphBars(screen_), 0);
    }
  }

  void screenIsLeftOnlyThroughExit() {
    // A plain request to close the window, as from its title bar, is refused: the screen stays up
    // and the menu is not called.
    screen_->close();
    QVERIFY(screen_->isVisible());
    QCOMPARE(menuShown_, 0);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::MortgageTablesTest)
#include "mortgage_tables_test.moc"
