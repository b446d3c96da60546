// Tables taken from the screens as a user takes them: "Save as CSV…" from the context menu of the
// Mortgage Tables grid and of the comparison grid, read back as a spreadsheet reads CSV.

#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/number_format.h"
#include "engine/table_result.h"
#include "engine/tables.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/widgets/export_support.h"
#include "widgets/focus_rules.h"

namespace hallbrook::testing {
namespace {

const QString kSaveAsCsv = QString("Save as CSV") + QChar(0x2026);

// An amount as the screen shows it, without grouping: the engine's own formatter.
QString Cents(Money amount) { return QString::fromStdString(FormatNumber(amount, "###.00")); }

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> screen_;
  QTemporaryDir folder_;

  bool Show(QWidget* screen) {
    screen_ = screen;
    screen_->show();
    return WaitForWindowActive(screen_);
  }
  void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(screen_, name), Qt::LeftButton); }

  // Right-clicks the grid and chooses "Save as CSV…"; the save dialog answers `path`.
  bool SaveFromMenu(const char* grid, const QString& path) {
    SaveDialogAnswer answer(path);
    QMenu* menu = OpenContextMenu(Child<Grid>(screen_, grid)->viewport(), QPoint(30, 10));
    return menu && ChooseFromMenu(menu, kSaveAsCsv) && answer.asked == 1;
  }

  // The Mortgage Tables screen with every payment of the default loan, shown with dates.
  void CalculateAllPaymentsWithDates() {
    QVERIFY(Show(CreateMortgageTables([] {})));
    Click("Option1");
    DriveDialog([this] { Click("DateNumber"); },
                [](QDialog* dialog) {
                  QTest::mouseClick(dialog->findChild<QPushButton*>("OkExit"), Qt::LeftButton);
                });
    Click("Calc4");
    QVERIFY(!Child<Grid>(screen_, "Grid4")->Text(1, 3).isEmpty());
  }

 private slots:
  void initTestCase() {
    InstallFocusRules(*qApp);
    QVERIFY(folder_.isValid());
  }

  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    QGuiApplication::clipboard()->setText("left from before");
  }

  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  // Worked example: 100,000 at 10.125 %, 25 years, monthly, all payments from January 20, 2027.
  void allPaymentsWithDatesAsCsv() {
    CalculateAllPaymentsWithDates();
    const QString path = folder_.filePath("payments");
    QVERIFY(SaveFromMenu("Grid4", path));
    const std::vector<QStringList> records = ReadCsv(FileBytes(path + ".csv"));

    // The same loan through the engine.
    TableEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    entries.settings.dayCount = Globals().Days();
    entries.settings.view = TableView::AllPayments;
    entries.settings.showDates = true;
    entries.settings.firstPaymentDate = FromQDate(QDate(2027, 1, 20));
    const std::shared_ptr<const TableResult> calculated = CalculateTable(entries);
    const TableResult& result = *calculated;
    QCOMPARE(result.Schedule.PaymentCount, 300);
    QCOMPARE(records.size(), std::size_t{1 + 300 + 1});  // heading, payments, Total
    QCOMPARE(records.front(),
             QStringList({"Payment Date", "Interest Payment", "Principal Payment", "Remaining Balance",
                          "Cumulative Interest", "Cumulative Principal"}));
    for (const QStringList& record : records) QCOMPARE(record.size(), 6);

    QCOMPARE(records[1][0], QString("2027-01-20"));
    QCOMPARE(records[2][0], QString("2027-02-20"));
    QCOMPARE(records[13][0], QString("2028-01-20"));
    QCOMPARE(records[300][0], QString("2051-12-20"));

    // Payment 120's figures are the schedule's own, in the cents the screen shows, as plain decimals.
    const QStringList& payment120 = records[120];
    QCOMPARE(payment120[3], Cents(result.Rows.at(120, column::kBalance)));
    QCOMPARE(payment120[4], Cents(result.Rows.at(120, column::kCumulativeInterest)));
    const QRegularExpression plainDecimal(R"(^-?\d+\.\d\d$)");
    for (int column = 1; column < 6; ++column) {
      QVERIFY2(plainDecimal.match(payment120[column]).hasMatch(), qPrintable(payment120[column]));
    }

    const QStringList& total = records.back();
    QCOMPARE(total[0], QString("Total:"));
    QCOMPARE(total[1], QString());
    QCOMPARE(total[4], Cents(result.Rows.at(300, column::kCumulativeInterest)));
    QCOMPARE(total[5], QString("100000.00"));
  }

  // Worked example: two alternatives of 100,000 at 10.125 %, 25 years; the grid has 13 rows.
  void comparisonCsvLeavesOutItsEmptyRows() {
    QVERIFY(Show(CreateMortgageComparisons([] {})));
    const QString path = folder_.filePath("comparison.csv");
    QVERIFY(SaveFromMenu("Grid1", path));
    const std::vector<QStringList> before = ReadCsv(FileBytes(path));
    QCOMPARE(before.size(), std::size_t{1});  // the heading alone

    Click("Calc1");
    auto* frequency = Child<QComboBox>(screen_, "FreqPmt");
    frequency->setCurrentIndex(4);
    emit frequency->activated(4);
    Click("Calc1");
    QCOMPARE(Child<Grid>(screen_, "Grid1")->Rows(), 13);
    QVERIFY(SaveFromMenu("Grid1", path));
    const std::vector<QStringList> records = ReadCsv(FileBytes(path));
    QCOMPARE(records.size(), std::size_t{3});
    QCOMPARE(records[0],
             QStringList({"Row Compound Frequency", "Amorti- zation Period", "Retired at end of Year",
                          "Number Annual Paymts", "Amount of Mortgage", "Annual Interest Rate",
                          "Principal + Interest Payment", "Total Interest Payments"}));
    QCOMPARE(records[1][4], QString("100000.00"));
    QCOMPARE(records[1][5], QString("10.125"));
    QCOMPARE(records[1][7], QString("175258.07"));
    QCOMPARE(records[1][0], QString("01 M 1m"));  // the row keeps its choices
    QCOMPARE(records[2][0], QString("02 M b(a)"));
    QCOMPARE(records[2][2], QString("18.54"));
  }

  // Worked example: 100,000 at 10.125 %, 25 years, annual table. Ctrl+C on the grid copies the table, and
  // the screen's accelerators still work from the grid.
  void ctrlCOnTheGridCopiesTheTableAndLeavesTheKeysAlone() {
    QVERIFY(Show(CreateMortgageTables([] {})));
    Click("Calc4");
    auto* grid = Child<Grid>(screen_, "Grid4");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(QApplication::focusWidget(), grid);
    // Keys through the window, as the platform delivers them, so the window's shortcuts see them first.
    QTest::keyClick(screen_->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 1 + 25 + 1 + 1);  // heading, years, Total, and the end of the last line
    QCOMPARE(lines[0], QString("Payment Year\tInterest Payment\tPrincipal Payment\tRemaining Balance\t"
                               "Cumulative Interest\tCumulative Principal"));
    QCOMPARE(lines[26], QString("Total:\t\t\t0.00\t175258.07\t100000.00"));
    QCOMPARE(lines[27], QString());

    auto* principal = Child<QLineEdit>(screen_, "InPrincipal");
    QTest::mouseClick(principal, Qt::LeftButton);
    QTest::keyClicks(principal, "50000");  // a new entry clears the table
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(grid->Text(1, 3), QString());
    QTest::keyClick(screen_->windowHandle(), Qt::Key_C, Qt::AltModifier);  // Calculate's accelerator
    WAIT_VERIFY(!grid->Text(1, 3).isEmpty());
    // Worked example: 50,000 at 10.125 %, 25 years: half the interest of 100,000, to the cent.
    QCOMPARE(GridRow(grid, 27), (QStringList{"Total:", "", "", "$.00", "$87,629.03", "$50,000.00"}));
  }

  void failedWriteIsShownAndLeavesNoFile() {
    CalculateAllPaymentsWithDates();
    const QString path = folder_.filePath("no such folder/payments.csv");
    const auto seen = AnswerNextMessageBox();
    QVERIFY(SaveFromMenu("Grid4", path));
    WAIT_VERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Mortgage Tables"));
    QCOMPARE(seen->text, "The table could not be saved: the file\n" + QDir::toNativeSeparators(path) +
                             "\ncould not be written.");
    QCOMPARE(QFileInfo::exists(path), false);
    QCOMPARE(QFileInfo::exists(QFileInfo(path).path()), false);
    QVERIFY(screen_->isVisible());
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::ExportTest)
#include "export_test.moc"
