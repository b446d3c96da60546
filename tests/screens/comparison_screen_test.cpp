// The Mortgage Comparisons screen driven as a user drives it: rows calculated one per click, the
// additional payments they applied in the lower grid, the Quick Help, the guards and the exit.

#include "screens/compare/comparison_screen.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <utility>

#include "engine/table_result.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/grid_cells.h"
#include "tests/support/message_boxes.h"
#include "tests/support/summary_check.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/scaled_layout.h"
#include "widgets/table_export.h"

namespace hallbrook::testing {

class ComparisonScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  // Becomes null when the screen is destroyed, whoever destroys it. The exit test waits for that,
  // and cleanup can then delete a null pointer without effect.
  QPointer<QWidget> screen_;
  // Counts the calls of the callback handed to the screen in Open; leaving by the exit button must
  // make exactly one.
  int menuShown_ = 0;

  void Open() {
    screen_ = CreateMortgageComparisons([this] { ++menuShown_; });
    screen_->show();
  }
  Grid* Rows() { return Child<Grid>(screen_, "Grid1"); }
  Grid* Applied() { return Child<Grid>(screen_, "Grid2"); }
  Grid* Terms() { return Child<Grid>(screen_, "Grid3"); }
  // The Renewals dialog answered as a person answers it: a term, then one year's new rate.
  // The term figures of the table screens' engine for the same loan: 100,000 at 10.125 %, 25 years,
  // monthly compounding, at `frequency`.
  static TermFigures TableTerm(PaymentFrequency frequency, const Renewals& renewals) {
    TableEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    entries.loan.frequency = frequency;
    entries.loan.renewals = renewals;
    const auto result = CalculateTable(entries);
    if (!result->Schedule.Term) qFatal("the table gave no term figures");
    return *result->Schedule.Term;
  }
  void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(screen_, name), Qt::LeftButton); }
  void Choose(const char* list, int index) {
    auto* box = Child<QComboBox>(screen_, list);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  void TypeInto(const char* name, const QString& keys) {
    QWidget* field = Child<QWidget>(screen_, name);
    if (auto* list = qobject_cast<QComboBox*>(field)) field = list->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The screen's additional payments made these, through its dialog.
  void SetAdditionalPayments(std::initializer_list<std::pair<int, double>> amounts) {
    QVERIFY(testing::SetAdditionalPayments(screen_, amounts));
  }

 private slots:
  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    menuShown_ = 0;
    Open();
    // Clicks and keys depend on the focus, which needs an active window.
    QVERIFY(WaitForWindowActive(screen_));
  }

  void cleanup() {
    // The screen goes first, while the guard is still in place; init builds the two in the
    // opposite order.
    delete screen_;
    guard_.reset();
  }

  void loadShowsTheDefaultsAndEmptyGrids() {
    QCOMPARE(screen_->objectName(), QString("MortComp"));
    QCOMPARE(screen_->windowTitle(), QString("Mortgage Comparisons"));
    // The leading blanks are part of the field's text, so these comparisons also cover its right
    // alignment.
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $100,000.00"));
    QCOMPARE(FieldText(screen_, "InRate"), QString("         10.125%"));
    QCOMPARE(FieldText(screen_, "InTerm"), QString("            25"));
    QCOMPARE(FieldText(screen_, "ComPeriod"), QString("      Monthly"));
    QCOMPARE(FieldText(screen_, "FreqPmt"), QString("      Monthly"));
    QCOMPARE(LabelText(screen_, "Label3"), QString(" Annual interest          rate(%)"));
    // One heading row and twelve result rows, the number at which a further calculation is
    // refused.
    QCOMPARE(Rows()->Rows(), 13);
    QCOMPARE(GridRow(Rows(), 0),
             (QStringList{"Row Compound Frequency", "Amorti- zation Period", "Retired at end of Year",
                          "Number Annual Paymts", "  Amount     of    Mortgage", "Annual Interest Rate",
                          " Principal  + Interest  Payment", "Total     Interest  Payments"}));
    QCOMPARE(Applied()->Cols(), 10);
    QCOMPARE(Applied()->Rows(), 10);

    // The default compounding is changed between two screens, since it is the newly opened one
    // that must show it.
    delete screen_;
    Globals().DefaultCompounding = 2;
    Open();
    QCOMPARE(FieldText(screen_, "ComPeriod"), QString("    Quarterly"));
  }

  void calculateAddsOneRowEachTime() {
    // Worked examples on 100,000 at 10.125 %, 25 years, monthly compounding.
    Click("Calc1");
    QCOMPARE(LabelText(screen_, "InDays"), QString("Normal"));
    QCOMPARE(LabelText(screen_, "PeriodicR"), QString("0.00843751"));
    QCOMPARE(GridRow(Rows(), 1), (QStringList{"01 M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125",
                                              "$917.53", "$175,258.07"}));
    QCOMPARE(GraphedRows(screen_), 1);

    Choose("FreqPmt", 4);
    Click("Calc1");
    QCOMPARE(LabelText(screen_, "InDays"), QString("365"));
    QCOMPARE(Rows()->Text(2, 0), QString("02 M b(a)"));
    QCOMPARE(Rows()->Text(2, 2), QString("18.54"));
    QCOMPARE(Rows()->Text(2, 6), QString("$458.76"));
    QCOMPARE(GridRow(Rows(), 1).join("|"),
             QString("01 M 1m  |25|25.00|12 |$100,000.00|10.125|$917.53|$175,258.07"));
    QCOMPARE(GraphedRows(screen_), 2);

    // A screen reader hears the figures.
    QCOMPARE(QAccessible::queryAccessibleInterface(Child<QLabel>(screen_, "InDays"))->text(QAccessible::Name),
             QString("365"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Rows())->text(QAccessible::Name),
             QString("Comparison table"));
  }

  void rowsThatApplyPaymentsTakeTheNextBlock() {
    // Rows 1 and 3 are calculated without additional payments, rows 2 and 4 with them. A block in
    // the lower grid must follow the count of rows that applied payments, not the row number.
    Click("Calc1");
    SetAdditionalPayments({{3, 5000}, {6, 2000}});
    Click("Calc1");
    SetAdditionalPayments({});
    Click("Calc1");
    SetAdditionalPayments({{2, 1000}});
    Click("Calc1");

    // The asterisk before the retirement year marks a row that applied additional payments.
    QVERIFY(Rows()->Text(2, 2).startsWith("*"));
    QVERIFY(!Rows()->Text(3, 2).startsWith("*"));
    QVERIFY(Rows()->Text(4, 2).startsWith("*"));
    // Block 0 belongs to row 2, block 1 to row 4.
    QCOMPARE(Applied()->Text(0, 1), QString("  Row     2"));
    QCOMPARE(Applied()->Text(1, 0), QString("  3"));
    QCOMPARE(Applied()->Text(1, 1), QString("  5,000.00"));
    QCOMPARE(Applied()->Text(2, 0), QString("  6"));
    QCOMPARE(Applied()->Text(2, 1), QString("  2,000.00"));
    QCOMPARE(Applied()->Text(0, 3), QString("  Row     4"));
    QCOMPARE(Applied()->Text(1, 2), QString("  2"));
    QCOMPARE(Applied()->Text(1, 3), QString("  1,000.00"));
    // CutCell's text is empty when it finds no cut cell; otherwise it serves as the failure
    // message.
    QVERIFY2(CutCell(Applied()).isEmpty(), qPrintable(CutCell(Applied())));
  }

  void appliedGridGrowsWithBlocksAndEntries() {
    struct Step {
      int payments;  // 1,000 applied in each of years 1 to this
      int cols;
      int rows;
    };
    // The lower grid keeps at least 10 columns and rows; the sixth block makes it 12 columns wide and
    // the twelfth 24; a row that applied 9 payments makes it 11 rows high, one of 12 fourteen.
    const Step steps[] = {{1, 10, 10}, {2, 10, 10}, {3, 10, 10}, {2, 10, 10}, {1, 10, 10}, {1, 12, 10},
                          {1, 14, 10}, {9, 16, 11}, {1, 18, 11}, {1, 20, 11}, {2, 22, 11}, {12, 24, 14}};
    int row = 0;
    for (const Step& step : steps) {
      ++row;
      std::vector<std::pair<int, double>> payments;
      for (int year = 1; year <= step.payments; ++year) payments.emplace_back(year, 1000);
      QVERIFY(testing::SetAdditionalPayments(screen_, payments));
      Click("Calc1");
      QCOMPARE(QString("row %1: %2x%3").arg(row).arg(Applied()->Cols()).arg(Applied()->Rows()),
               QString("row %1: %2x%3").arg(row).arg(step.cols).arg(step.rows));
    }
    QCOMPARE(Applied()->Text(0, 15), QString("  Row     8"));
    QCOMPARE(Applied()->Text(9, 15), QString("  1,000.00"));
    QCOMPARE(Applied()->Text(10, 15), QString());
    QCOMPARE(Applied()->Text(0, 23), QString("  Row    12"));
    QCOMPARE(Applied()->Text(12, 22), QString(" 12"));
    QCOMPARE(Applied()->Value(12, 22), CellValue{std::int64_t{12}});
    QCOMPARE(Applied()->Text(12, 23), QString("  1,000.00"));
    QVERIFY2(CutCell(Applied()).isEmpty(), qPrintable(CutCell(Applied())));
  }

  void thirteenthCalculateIsRefusedAndKeepsEverything() {
    for (int row = 1; row <= 12; ++row) Click("Calc1");
    const QStringList last = GridRow(Rows(), 12);
    Choose("FreqPmt", 4);  // would give other labels if it ran
    const auto message = AnswerNextMessageBox();
    Click("Calc1");
    QCOMPARE(message->title, QString("Mortgage Comparisons"));
    QCOMPARE(message->text, QString("12 row limit."));
    QCOMPARE(GridRow(Rows(), 12), last);
    QCOMPARE(LabelText(screen_, "InDays"), QString("Normal"));
    QCOMPARE(GraphedRows(screen_), 12);
  }

  // A zero rate or term fails at the payment, once the factor is known: the message comes, no row is
  // added, and the labels show (and keep) that calculation's day count and factor.
  void aFailedRowStillShowsItsLabels_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("factor");
    QTest::newRow("rate of 0") << "InRate"
                               << "0"
                               << "0";
    // The factor of the loaded loan (10.125 %, monthly), as its successful calculation shows it.
    QTest::newRow("term of 0") << "InTerm"
                               << "0"
                               << "0.00843751";
  }

  void aFailedRowStillShowsItsLabels() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, factor);
    TypeInto(field.toLatin1().constData(), typed);
    QCOMPARE(LabelText(screen_, "InDays"), QString());
    const auto message = AnswerNextMessageBox();
    Click("Calc1");
    QCOMPARE(message->title, QString("Help"));
    QCOMPARE(message->text, QString("Wrong entry, try again"));
    QCOMPARE(LabelText(screen_, "InDays"), QString("Normal"));
    QCOMPARE(LabelText(screen_, "PeriodicR"), factor);
    QCOMPARE(Rows()->Text(1, 0), QString());
    QCOMPARE(GraphedRows(screen_), 0);
  }

  void anEntryChangeKeepsTheRowsButNeedsANewCalculate() {
    Click("Calc1");
    TypeInto("InRate", "7");
    QCOMPARE(Rows()->Text(1, 0), QString("01 M 1m  "));
    QCOMPARE(LabelText(screen_, "InDays"), QString("Normal"));
    // The rows are still in the grid, but they no longer belong to the entries shown, so both the
    // graph and the printing refuse until a new calculation. Each has its own title and wording.
    const struct {
      const char* button;
      QString title;
      QString text;
    } guards[] = {{"Graphs1", "Advisory", "No Data to work with. Calculate."},
                  {"Prt1", "Help", " No data to Print. Calculate."}};
    for (const auto& guard : guards) {
      const auto message = AnswerNextMessageBox();
      Click(guard.button);
      QCOMPARE(message->title, guard.title);
      QCOMPARE(message->text, guard.text);
    }
    // Row 2 carries the new rate, which shows that the typed 7 was kept through the two refusals.
    Click("Calc1");
    QCOMPARE(Rows()->Text(2, 5), QString("7.000"));
  }

  void quickHelpStaysOpenWhileTypingAndCalculateClosesIt() {
    Click("Calc1");
    Click("Help1");
    auto* help = Child<QPlainTextEdit>(screen_, "HlpTxtBox");
    QVERIFY(help->isVisible());
    // The help takes the place of the grid, so the two are checked as a pair: one visible, the
    // other hidden.
    QVERIFY(!Rows()->isVisible());
    QVERIFY(!Child<QPushButton>(screen_, "Prt1")->isEnabled());
    QCOMPARE(Child<QPushButton>(screen_, "Help1")->text(), QString("Close &Help"));
    const QString fault = QuickHelpFault(screen_, help, Rows(),
                                         {"pre-programmed numbers", "Additional Payments", "lower grid",
                                          "payment frequencies", "Accelerated"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The amount is typed while the help is open, and row 2 must use it. This shows that the
    // fields stay live behind the help.
    TypeInto("InPrincipal", "200000");
    QVERIFY(help->isVisible());
    Click("Calc1");
    QVERIFY(!help->isVisible());
    QVERIFY(Rows()->isVisible());
    QCOMPARE(Rows()->Text(2, 4), QString("$200,000.00"));
    QCOMPARE(Child<QPushButton>(screen_, "Help1")->text(), QString("Quick &Help"));
  }

  void termChosenFromTheListKeepsTheAdditionalPayments() {
    SetAdditionalPayments({{3, 5000}});
    QWidget* term = Child<QWidget>(screen_, "InTerm");
    term->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(term, Qt::Key_Down);
    QCOMPARE(FieldText(screen_, "InTerm"), QString("30"));
    QCOMPARE(ShownAdditionalPayments(screen_), QStringList{"3: 5,000.00"});
    Click("Calc1");
    QCOMPARE(Rows()->Text(1, 1), QString("30"));
    QVERIFY(Rows()->Text(1, 2).startsWith("*"));
  }

  // The graph of the total interest of each row; leaving it brings the screen back as it was.
  void graphShowsTheRowsAndLeavesThemIntact() {
    Click("Calc1");
    Choose("FreqPmt", 4);
    Click("Calc1");
    const QStringList second = GridRow(Rows(), 2);
    Click("Graphs1");
    QWidget* graphs = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "Graphics" && window->isVisible()) graphs = window;
    }
    QVERIFY(graphs);
    QVERIFY(!screen_->isVisible());
    auto* graph = graphs->findChild<QWidget*>("Graph1");
    const QString heard = QAccessible::queryAccessibleInterface(graph)->text(QAccessible::Description);
    QVERIFY2(heard.startsWith("Total mortgage interest paid.") &&
                 heard.contains("2 bars: Row 1 $175,258.07; Row 2 $"),
             qPrintable(heard));
    QTest::mouseClick(graphs->findChild<QAbstractButton*>("ExitBut"), Qt::LeftButton);
    WAIT_VERIFY(screen_->isVisible());
    QCOMPARE(GridRow(Rows(), 2), second);
    QCOMPARE(GraphedRows(screen_), 2);
  }

  // Renewals stay in force for the rows that follow, as additional payments do. A row calculated with a
  // term lists its figures, those of the same loan on the table screens, in the term grid, in what a
  // screen reader hears and in the grid's CSV; a row without one lists nothing.
  void rowsWithATermListTheirFigures() {
    QCOMPARE(Terms()->Rows(), 13);
    QCOMPARE(GridRow(Terms(), 0),
             (QStringList{"Row", "Term", "Balance at end of term", "Interest paid in term",
                          "Principal paid in term", "Payment at end of term"}));
    QCOMPARE(CutCell(Terms()), QString());
    Click("Calc1");  // row 1: no term
    QCOMPARE(GridRow(Terms(), 1).join(""), QString());
    const Renewals renewals{5, {{6, Money::FromWhole(7)}}, {}};
    QVERIFY(SetRenewals(screen_, renewals));
    QCOMPARE(LabelText(screen_, "RenewalsInForce"),
             QString("Term of 5 years; Year 6 rate changed to 7.000%"));
    Click("Calc1");  // row 2
    Choose("FreqPmt", 4);
    Click("Calc1");  // row 3: the renewals still in force

    struct Case {
      int line;
      int row;
      PaymentFrequency frequency;
    };
    for (const Case& c :
         {Case{1, 2, PaymentFrequency::Monthly}, Case{2, 3, PaymentFrequency::BiweeklyAccelerated}}) {
      const TermFigures figures = TableTerm(c.frequency, renewals);
      const TermRowCells expected = TermCells(c.row, figures, "$");
      QStringList texts;
      for (const ResultCell& cell : expected) texts << QString::fromStdString(cell.text);
      QCOMPARE(GridRow(Terms(), c.line), texts);
      QVERIFY(!figures.PaidOff);
      const QString heard = QAccessible::queryAccessibleInterface(Terms())->text(QAccessible::Description);
      QVERIFY2(heard.contains(QString::fromStdString(TermSentence(c.row, figures, "$"))), qPrintable(heard));
      // The CSV gives the figures as plain numbers: the balance to the cent.
      const QString balance = QString::number(std::round(figures.Balance.ToDouble() * 100) / 100, 'f', 2);
      const QString csv = QString::fromStdString(TableAsCsv(*Terms()));
      QVERIFY2(csv.contains(QString("\n%1,%2,%3,").arg(c.row).arg(5).arg(balance)), qPrintable(csv));
    }
    QCOMPARE(GridRow(Terms(), 3).join(""), QString());

    // A loan paid off within its term says so, and the text fits its cells.
    QVERIFY(SetRenewals(screen_, {25, {}, {{2, Money::FromWhole(50)}}}));
    Click("Calc1");  // row 4
    QCOMPARE(Terms()->Text(3, 0), QString("04"));
    QVERIFY2(Terms()->Text(3, 2).startsWith("Paid off in year "), qPrintable(Terms()->Text(3, 2)));
    QCOMPARE(Terms()->Text(3, 5), Terms()->Text(3, 2));
    QCOMPARE(CutCell(Terms()), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(Terms())->text(QAccessible::Name),
             QString("Term figures"));
  }

  // A term and seven changes in force: the box under the Renewals button is read whole, or shortened
  // and given whole to the tool tip and a screen reader, at scale 1 and 2.
  void renewalsInForceAreReadWhole() {
    const Renewals renewals = TermAndSevenChanges();
    QVERIFY(SetRenewals(screen_, renewals));
    auto* inForce = Child<QLabel>(screen_, "RenewalsInForce");
    const QString named = QString::fromStdString(RenewalsInOneLine(renewals));
    const QSize design = screen_->size();
    for (const double scale : {1.0, 2.0, 3.0}) {
      screen_->resize(design * scale);
      WAIT_COMPARE(ScaleOf(screen_), scale);
      const QString fault = SummaryFault(inForce, named);
      QVERIFY2(fault.isEmpty(), qPrintable(QString("at %1: %2").arg(scale).arg(fault)));
    }
  }

  void exitDiscardsEverythingAndReopensEmpty() {
    TypeInto("InPrincipal", "250000");
    Click("Calc1");
    Click("Exitbut1");
    WAIT_VERIFY(!screen_);
    QCOMPARE(menuShown_, 1);
    Open();
    QVERIFY(WaitForWindowActive(screen_));
    QCOMPARE(GridRow(Rows(), 1).join(""), QString());
    QCOMPARE(FieldText(screen_, "InPrincipal"), QString("   $100,000.00"));
    QCOMPARE(GraphedRows(screen_), 0);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::ComparisonScreenTest)
#include "comparison_screen_test.moc"
