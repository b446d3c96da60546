// The Graphs screen driven as a user drives it: Show Graph on a table screen after Calculate, the 2D
// and 3D commands, the printing questions, and the way back to the screen that opened it.

#include "graphs/graph_screen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/app_globals.h"
#include "engine/comparison.h"
#include "engine/engine_error.h"
#include "engine/tables.h"
#include "graphs/bar_graph.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/print_step.h"

namespace hallbrook::testing {
namespace {

// Replaces the print dialog for a test: counts the printouts and writes them to a PDF in a temporary
// folder, recording how the graph looked while it was printed.
class PrintRecorder {
 public:
  PrintRecorder() {
    SetPrinterChoiceSeam([this](QPrinter& printer) {
      ++choices;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(folder_.filePath(QString("graph %1.pdf").arg(choices)));
      return true;
    });
  }
  ~PrintRecorder() { SetPrinterChoiceSeam({}); }
  PrintRecorder(const PrintRecorder&) = delete;
  PrintRecorder& operator=(const PrintRecorder&) = delete;

  QString File(int printout) const { return folder_.filePath(QString("graph %1.pdf").arg(printout)); }
  int choices = 0;

 private:
  QTemporaryDir folder_;
};

QStringList Labels(const GraphContent& content) {
  QStringList labels;
  for (const GraphPoint& point : content.points) labels << point.label;
  return labels;
}

QStringList Legends(const GraphContent& content) {
  QStringList legends;
  for (const GraphPoint& point : content.points) legends << point.legend;
  return legends;
}

QList<double> Values(const GraphContent& content) {
  QList<double> values;
  for (const GraphPoint& point : content.points) values << point.value;
  return values;
}

// The balances the graph must show: the principal, then the balance after the last payment of each
// year, of the loan the screen holds calculated afresh.
QList<double> BalancesAtYearStarts(const TablePlan& plan, int years) {
  const std::shared_ptr<const TableResult> result = CalculateTable(TableEntriesOf(plan));
  const int perYear = plan.view == TableView::AllPayments ? result->Terms.PaymentsPerYear : 1;
  QList<double> values{plan.loan.principal.ToDouble()};
  for (int year = 1; year < years; ++year) {
    values << result->Rows.at(year * perYear, column::kBalance).ToDouble();
  }
  return values;
}

// A widget's place in the window's coordinates, wherever it sits among the window's children.
QRect PlaceIn(const QWidget* window, const QWidget* widget) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// What is wrong with the Graphs screen as a person sees it, or an empty text: the graph fills most of
// the window, it and every shown button lie inside the window, none covers another, and each caption
// fits its button.
QString LayoutFault(const QWidget* window) {
  const auto* graph = window->findChild<QWidget*>("Graph1");
  if (!graph || !graph->isVisible()) return "no graph shown";
  if (graph->width() < window->width() / 2 || graph->height() < window->height() / 2) {
    return "the graph is squeezed into a corner";
  }
  QList<const QWidget*> parts{graph};
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    if (!button->isVisible()) continue;
    parts << button;
    QString caption = button->text();
    caption.remove('&');
    // Room for the frame on both sides.
    if (button->fontMetrics().horizontalAdvance(caption) + 8 > button->width()) return caption + " is cut";
  }
  for (int i = 0; i < parts.size(); ++i) {
    const QRect place = PlaceIn(window, parts[i]);
    if (!window->rect().contains(place)) return parts[i]->objectName() + " reaches past the window's edge";
    for (int j = i + 1; j < parts.size(); ++j) {
      if (place.intersects(PlaceIn(window, parts[j]))) {
        return parts[i]->objectName() + " overlaps " + parts[j]->objectName();
      }
    }
  }
  return {};
}

}  // namespace

class GraphScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> source_;
  QPointer<QWidget> graphs_;

  void OpenTableScreen(bool personalLoan) {
    source_ = personalLoan ? CreatePersonalLoanTables({}) : CreateMortgageTables({});
    source_->show();
    QVERIFY(WaitForWindowActive(source_));
  }

  void Click(QWidget* screen, const char* name) {
    auto* button = Child<QAbstractButton>(screen, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void TypeTerm(const QString& term) {
    QTest::mouseClick(Child<QComboBox>(source_, "InTerm")->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), term);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }

  // Clicks Show Graph and finds the Graphs screen it opened.
  void ShowGraph() {
    Click(source_, "Graphs");
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "Graphics" && window->isVisible()) graphs_ = window;
    }
    QVERIFY(graphs_);
    QVERIFY(WaitForWindowActive(graphs_));
  }

  const GraphContent& Shown() { return Child<BarGraph>(graphs_, "Graph1")->Shown(); }
  QPushButton* Button(const char* name) { return Child<QPushButton>(graphs_, name); }

  // The comparison's graph of `rows` rows: row n labelled "Row  n" with its total interest.
  static ResultGraph ComparisonRows(int rows) {
    ComparisonState state;
    for (int n = 1; n <= rows; ++n) {
      ComparisonRowFigures& row = state.Rows.emplace_back();
      row.figures.rowNumber = n;
      row.graphValue = 150000.0 + 1000.5 * n;
    }
    return ComparisonGraphContent(state, "$");
  }

 private slots:
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }

  void cleanup() {
    delete graphs_;
    delete source_;
    guard_.reset();
  }

  void balanceGraphOfTheMortgageTables() {
    OpenTableScreen(false);
    Click(source_, "Calc4");
    const TablePlan held = HeldPlan(source_);
    ShowGraph();
    QVERIFY(!source_->isVisible());
    QCOMPARE(graphs_->windowTitle(), QString("Graphs"));
    const QString fault = LayoutFault(graphs_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QStringList years;
    for (int year = 1; year <= 25; ++year) years << QString::number(year);
    QCOMPARE(Labels(Shown()), years);
    QCOMPARE(Shown().title, QString("Mortgage balance at start of each Year"));
    QCOMPARE(Shown().leftTitle, QString());
    QCOMPARE(Shown().type, GraphType::Bar2D);
    QCOMPARE(Values(Shown()).first(), 100000.0);
    QCOMPARE(Values(Shown()), BalancesAtYearStarts(held, 25));
    QVERIFY(Child<QWidget>(graphs_, "Graph1")
                ->accessibleDescription()
                .startsWith("Mortgage balance at start of each Year. 25 bars: 1 $100,000.00; 2 $"));
  }

  // With renewals the bars of the years whose rate changed stand apart, and a screen reader hears
  // which years they are; the graph shows the balances of the schedule as renewed.
  void balanceGraphNamesTheYearsWhoseRateChanged() {
    OpenTableScreen(false);
    Renewals renewals;
    renewals.RateChanges = {{6, Money::FromWhole(7)}, {11, Money::FromWhole(9)}};
    QVERIFY(SetRenewals(source_, renewals));
    Click(source_, "Calc4");
    const TablePlan held = HeldPlan(source_);
    QCOMPARE(held.loan.renewals, renewals);
    ShowGraph();
    const QString fault = LayoutFault(graphs_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(Shown().note, QString("Rate changed in years 6, 11"));
    QStringList marked;
    for (const GraphPoint& point : Shown().points) {
      if (point.marked) marked << point.label;
    }
    QCOMPARE(marked, (QStringList{"6", "11"}));
    QCOMPARE(Values(Shown()), BalancesAtYearStarts(held, 25));
    TablePlan alone = held;
    alone.loan.renewals = {};
    QVERIFY(Values(Shown()) != BalancesAtYearStarts(alone, 25));
    const QString heard = Child<QWidget>(graphs_, "Graph1")->accessibleDescription();
    QVERIFY2(heard.startsWith("Mortgage balance at start of each Year. 25 bars: 1 $100,000.00; 2 $") &&
                 heard.endsWith(". Rate changed in years 6, 11."),
             qPrintable(heard));
  }

  void buttonsAsTheScreenOpens() {
    OpenTableScreen(false);
    Click(source_, "Calc4");
    ShowGraph();
    struct Expected {
      const char* name;
      QString caption;
      bool visible;
      bool enabled;
    };
    const Expected buttons[] = {
        {"ExitBut", "E&xit to Menu", true, true},
        {"Ptr", "&To Printer", true, true},
        {"Sav2D", "Show Graph in &2D", true, false},
        {"ThreeDee", "Show Graph in &3D", true, true},
    };
    for (const Expected& expected : buttons) {
      QPushButton* button = Button(expected.name);
      QVERIFY2(button, expected.name);
      QCOMPARE(button->text(), expected.caption);
      QCOMPARE(button->isVisible(), expected.visible);
      QCOMPARE(button->isEnabled(), expected.enabled);
      QVERIFY(button->font().bold());
    }
    const QString fault = LayoutFault(graphs_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // Points of the personal loan: the term is in months, and a year's balance is its last payment's.
  void balanceGraphOfAPersonalLoan_data() {
    QTest::addColumn<QString>("months");
    QTest::addColumn<int>("points");
    QTest::newRow("12 months: two bars, the principal and the last balance") << "12" << 2;
    QTest::newRow("30 months: three points") << "30" << 3;
  }

  void balanceGraphOfAPersonalLoan() {
    QFETCH(QString, months);
    QFETCH(int, points);
    OpenTableScreen(true);
    TypeTerm(months);
    Click(source_, "Calc2");
    const TablePlan held = HeldPlan(source_);
    ShowGraph();
    QCOMPARE(int(Shown().points.size()), points);
    QCOMPARE(Shown().title, QString("Personal Loan balance at start of each Year"));
    QCOMPARE(Values(Shown()).first(), 20000.0);
    QCOMPARE(Values(Shown()), BalancesAtYearStarts(held, points));
    QStringList labels;
    for (int r = 1; r <= points; ++r) labels << QString::number(r);
    QCOMPARE(Labels(Shown()), labels);
    // Showing the graph keeps the table's result: back on the screen, the graph is there again.
    Click(graphs_, "ExitBut");
    WAIT_VERIFY(!graphs_);
    QVERIFY(WaitForWindowActive(source_));
    QCOMPARE(GraphBars(source_), points);
  }

  void comparisonGraph_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("legends");
    QTest::newRow("three rows") << 3 << QStringList{"Row  1", "Row  2", "Row  3"};
    QTest::newRow("one row: a second, empty bar") << 1 << QStringList{"Row  1", ""};
  }

  void comparisonGraph() {
    QFETCH(int, rows);
    QFETCH(QStringList, legends);
    source_ = new QWidget;
    source_->setObjectName("MortComp");
    graphs_ = OpenGraphs(source_, [rows] { return ComparisonRows(rows); });
    QVERIFY(graphs_);
    QCOMPARE(Legends(Shown()), legends);
    QCOMPARE(Shown().leftTitle, QString("Value $"));
    QCOMPARE(Shown().title, QString(" Total mortgage interest paid"));
    QList<double> values;
    for (int n = 1; n <= legends.size(); ++n) values << (n <= rows ? 150000.0 + 1000.5 * n : 0.0);
    QCOMPARE(Values(Shown()), values);

    // In 3D the comparison graph keeps its 3D command disabled until 2D is chosen again.
    Click(graphs_, "ThreeDee");
    QCOMPARE(Shown().type, GraphType::Bar3D);
    QVERIFY(!Button("ThreeDee")->isEnabled());
    Click(graphs_, "Sav2D");
    QCOMPARE(Shown().type, GraphType::Bar2D);
    QCOMPARE(Legends(Shown()), legends);
  }

  // 3D and 2D again show the points the screen opened with.
  void threeDeeThenTwoDeeShowTheSamePoints() {
    OpenTableScreen(false);
    Click(source_, "Calc4");
    ShowGraph();
    const QList<double> prepared = Values(Shown());
    Click(graphs_, "ThreeDee");
    QCOMPARE(Shown().type, GraphType::Bar3D);
    QCOMPARE(Values(Shown()), prepared);
    QCOMPARE(Labels(Shown()).size(), 25);
    QVERIFY(Button("Sav2D")->isEnabled());
    QVERIFY(!Button("ThreeDee")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Button("Sav2D")));

    Click(graphs_, "Sav2D");
    QCOMPARE(Shown().type, GraphType::Bar2D);
    QCOMPARE(Values(Shown()), prepared);
    QVERIFY(!Button("Sav2D")->isEnabled());
    QVERIFY(Button("ThreeDee")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Button("ThreeDee")));
  }

  // Points that cannot be prepared: the message, and the source stays as it was.
  void unpreparedPointsOpenNothing() {
    source_ = new QWidget;
    source_->show();
    QVERIFY(WaitForWindowActive(source_));
    const auto seen = AnswerNextMessageBox();
    graphs_ = OpenGraphs(source_, []() -> ResultGraph { throw EngineError::Arithmetic(); });
    QVERIFY(!graphs_);
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Graphs"));
    QCOMPARE(seen->text, QString::fromStdString(EngineError::Arithmetic().what()));
    QVERIFY(source_->isVisible());
  }

  void printQuestions_data() {
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("printouts");
    QTest::addColumn<int>("printStyle");
    const QString proceed = "Printer: Continue with Printout.";
    const QString colour = "Printer: Print in Color.";
    QTest::newRow("No prints nothing") << QList<QMessageBox::StandardButton>{QMessageBox::No}
                                       << QStringList{proceed} << 0 << int(GraphStyle::Monochrome);
    QTest::newRow("Yes, then No: monochrome")
        << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}
        << QStringList{proceed, colour} << 1 << int(GraphStyle::Monochrome);
    QTest::newRow("Yes, then Yes: colour")
        << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Yes}
        << QStringList{proceed, colour} << 1 << int(GraphStyle::Colour);
  }

  void printQuestions() {
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(int, printouts);
    OpenTableScreen(false);
    Click(source_, "Calc4");
    ShowGraph();
    Click(graphs_, "ThreeDee");
    const QList<double> shown = Values(Shown());
    const QSize windowSize = graphs_->size();
    const QRect graphPlace = Child<QWidget>(graphs_, "Graph1")->geometry();
    PrintRecorder printer;
    QuestionAnswerer answerer(answers);
    Click(graphs_, "Ptr");
    QTEST(answerer.asked, "asked");
    QCOMPARE(printer.choices, printouts);
    QTEST(int(Shown().printStyle), "printStyle");
    if (printouts > 0) QVERIFY(QFileInfo(printer.File(1)).size() > 0);
    // The view printed is the one shown, and the screen is as it was.
    QCOMPARE(Shown().type, GraphType::Bar3D);
    QCOMPARE(Values(Shown()), shown);
    QCOMPARE(graphs_->size(), windowSize);
    QCOMPARE(Child<QWidget>(graphs_, "Graph1")->geometry(), graphPlace);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // Whatever its caption says, Exit goes back to the screen that opened the graph, as it was.
  void exitReturnsToTheSourceIntact() {
    OpenTableScreen(false);
    Click(source_, "Calc4");
    const Grid* grid = Child<Grid>(source_, "Grid4");
    QList<QStringList> rows;
    for (int row = 0; row < grid->Rows(); ++row) rows << GridRow(grid, row);
    QStringList labels;
    for (const char* name : {"InDays", "PeriodicR", "NumPmtsYear", "EndMortYear", "InMonthPI", "AllPayments",
                             "TotSavd", "InPrincipal"}) {
      labels << (Child<QLabel>(source_, name) ? LabelText(source_, name) : FieldText(source_, name));
    }
    ShowGraph();
    Click(graphs_, "ThreeDee");
    Click(graphs_, "ExitBut");
    WAIT_VERIFY(!graphs_);  // closed and deleted
    QVERIFY(source_->isVisible());
    QVERIFY(WaitForWindowActive(source_));
    QList<QStringList> rowsAfter;
    for (int row = 0; row < grid->Rows(); ++row) rowsAfter << GridRow(grid, row);
    QCOMPARE(rowsAfter, rows);
    QStringList labelsAfter;
    for (const char* name : {"InDays", "PeriodicR", "NumPmtsYear", "EndMortYear", "InMonthPI", "AllPayments",
                             "TotSavd", "InPrincipal"}) {
      labelsAfter << (Child<QLabel>(source_, name) ? LabelText(source_, name) : FieldText(source_, name));
    }
    QCOMPARE(labelsAfter, labels);

    // The graph can be shown again from the same result.
    ShowGraph();
    QCOMPARE(int(Shown().points.size()), 25);
    QCOMPARE(Shown().type, GraphType::Bar2D);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::GraphScreenTest)
#include "graph_screen_test.moc"
