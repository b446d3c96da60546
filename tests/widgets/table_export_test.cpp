// A grid's table taken elsewhere: the fields it exports, Ctrl+C and the context menu's "Copy table"
// on the clipboard, and "Save as CSV…" through the save dialog, including a file that cannot be
// written.

#include "widgets/table_export.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/widgets/export_support.h"
#include "widgets/date_text.h"
#include "widgets/focus_rules.h"
#include "widgets/grid.h"
#include "widgets/seams.h"

namespace hallbrook::testing {
namespace {

// U+2026 is the single ellipsis character, not three dots. The tests compare this string with the
// menu entry and also choose the entry by it, so the two must match exactly.
const QString kSaveAsCsv = QString("Save as CSV") + QChar(0x2026);

// TextOnly cells are filled through SetText and have no value; TextAndValue cells go through
// SetCell, which takes the shown text and the value together.
enum class Writer { TextAndValue, TextOnly };

// One body cell as a screen writes it, and the field it must export.
struct CellCase {
  const char* name;
  Writer writer;
  QString text;
  // Not used for TextOnly. An empty CellValue with TextAndValue checks the fallback to the text: "
  // Total " must export as "Total".
  CellValue value;
  std::string exported;
};

// Cells as the table screens, the comparison screen and the Additional Payments dialog fill them.
const CellCase kCellCases[] = {
    {"amount shown with symbol and grouping", Writer::TextAndValue, "$123,456.78",
     Money::FromDouble(123456.78), "123456.78"},
    {"a rate's third decimal", Writer::TextAndValue, "10.125", Money::FromUnits(101250), "10.125"},
    {"negative amount", Writer::TextAndValue, "-5.00", Money::FromWhole(-5), "-5.00"},
    {"payment number shown with its year", Writer::TextAndValue, "   3       1", std::int64_t{3}, "3"},
    {"payment date in the short form", Writer::TextAndValue, "20 Jan 2027", FromQDate(QDate(2027, 1, 20)),
     "2027-01-20"},
    {"text that stands for itself", Writer::TextOnly, "Total:", CellValue(), "Total:"},
    {"padded text loses its outer blanks", Writer::TextOnly, "Additional ", CellValue(), "Additional"},
    {"text with no value", Writer::TextAndValue, " Total ", CellValue(), "Total"},
    {"text with a comma and a quote", Writer::TextOnly, "Row \"A\", 2", CellValue(), "Row \"A\", 2"},
    {"empty cell beside a filled one", Writer::TextOnly, "", CellValue(), ""},
};

// A payment table of three rows and a Total, as the table screens lay it out: a blank row before the
// Total and empty rows after it.
void FillThreePayments(Grid& grid) {
  // Nine rows: the heading in 0, payments in 1 to 3, a blank 4, the Total in 5 and blanks in 6 to
  // 8. The expected texts below depend on this layout, so change them together.
  grid.SetCols(3);
  grid.SetRows(9);
  grid.SetText(0, 0, "  Payment   No.  Year");
  grid.SetText(0, 1, "Interest Payment");
  grid.SetText(0, 2, "Remaining\nBalance");
  const double balances[] = {99846.85, 99692.40, 99536.64};
  for (int row = 1; row <= 3; ++row) {
    grid.SetCell(row, 0, QString("   %1       1").arg(row), std::int64_t{row});
    // The shown text is 843.75 in all three rows while the value differs from it: 842.75, 841.75,
    // 840.75. An export that took the text instead of the value would fail the comparison.
    grid.SetCell(row, 1, "843.75", Money::FromDouble(843.75 - row));
    grid.SetCell(row, 2, QString::number(balances[row - 1], 'f', 2), Money::FromDouble(balances[row - 1]));
  }
  // Column 1 of this row is left unset, so the Total line must carry an empty field there to keep
  // the balance in its own column.
  grid.SetText(5, 0, "Total:");
  // The text has a dollar sign and a grouping comma; the value exports as 99536.64, which needs no
  // quoting in the CSV.
  grid.SetCell(5, 2, "$99,536.64", Money::FromDouble(99536.64));
}

// Blank rows 4 and 6 to 8 are gone, and the headings have lost their padding and line break. Lines
// end in a bare line feed here, but in carriage return and line feed in the CSV.
const QString kThreePaymentsTabText =
    "Payment No. Year\tInterest Payment\tRemaining Balance\n"
    "1\t842.75\t99846.85\n"
    "2\t841.75\t99692.40\n"
    "3\t840.75\t99536.64\n"
    "Total:\t\t99536.64\n";

const QByteArray kThreePaymentsCsv =
    "Payment No. Year,Interest Payment,Remaining Balance\r\n"
    "1,842.75,99846.85\r\n"
    "2,841.75,99692.40\r\n"
    "3,840.75,99536.64\r\n"
    "Total:,,99536.64\r\n";

}  // namespace

class TableExportTest : public QObject {
  Q_OBJECT

 private:
  // Owned here rather than by a test, so cleanup can destroy it even when a check has ended the
  // test early. The pointer ShownGrid returns is borrowed and valid until then.
  std::unique_ptr<Grid> grid_;

  // The grid in a window of its own with the focus, as a user who clicked into it leaves it.
  Grid* ShownGrid() {
    grid_ = std::make_unique<Grid>(nullptr, "Grid4", "Payment table");
    // The failed-write test expects this title on its message box.
    grid_->setWindowTitle("Mortgage Tables");
    grid_->resize(500, 300);
    FillThreePayments(*grid_);
    grid_->show();
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer, so
    // failure is reported as null and each caller checks it.
    if (!WaitForWindowActive(grid_.get())) return nullptr;
    grid_->setFocus(Qt::MouseFocusReason);
    return grid_.get();
  }

 private slots:
  void initTestCase() { InstallFocusRules(*qApp); }

  void init() {
    // Fixes the date that appears in the suggested file name, 2027-01-20.
    SetToday([] { return QDate(2027, 1, 20); });
    // A copy that does nothing leaves this text behind, so the comparison fails instead of passing
    // on what an earlier test copied.
    QGuiApplication::clipboard()->setText("left from before");
  }

  void cleanup() {
    grid_.reset();
    SetToday({});
  }

  void cellsExportTheirValues_data() {
    QTest::addColumn<int>("index");
    // Each data row carries just an index into kCellCases, so CellCase itself need not pass
    // through Qt Test's data table.
    for (int i = 0; i < static_cast<int>(std::size(kCellCases)); ++i) QTest::newRow(kCellCases[i].name) << i;
  }

  void cellsExportTheirValues() {
    QFETCH(int, index);
    const CellCase& cell = kCellCases[index];
    Grid grid(nullptr, "Grid1", "Comparison table");
    grid.SetCols(2);
    grid.SetRows(3);
    grid.SetText(0, 0, "Heading");
    grid.SetText(0, 1, "Other");
    if (cell.writer == Writer::TextOnly) {
      grid.SetText(1, 0, cell.text);
    } else {
      grid.SetCell(1, 0, cell.text, cell.value);
    }
    grid.SetText(1, 1, "x");  // keeps the row when the cell under test is empty
    const auto rows = ExportedRows(grid);
    // Three grid rows give two exported ones: the heading and the row under test, with the
    // untouched last row dropped. A mismatch ends the test here, before rows[1] is read.
    QCOMPARE(rows.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(rows[1][0]), QString::fromStdString(cell.exported));
  }

  // Headings as the screens wrap them: by runs of blanks in a narrow column, or by a line break.
  void headingsComeOnOneLine_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("exported");
    QTest::newRow("comparison's spaced heading") << "  Amount     of    Mortgage"
                                                 << "Amount of Mortgage";
    QTest::newRow("line break") << "Remaining\nBalance"
                                << "Remaining Balance";
    // Joining closes up blanks but does not mend words: the hyphen and the single blank after it
    // both stay.
    QTest::newRow("hyphen kept") << "Amorti- zation Period"
                                 << "Amorti- zation Period";
    QTest::newRow("empty heading") << ""
                                   << "";
  }

  void headingsComeOnOneLine() {
    QFETCH(QString, heading);
    QFETCH(QString, exported);
    Grid grid(nullptr, "Grid1", "Comparison table");
    grid.SetCols(1);
    grid.SetText(0, 0, heading);
    const auto rows = ExportedRows(grid);
    // One row is expected for the empty heading too: a blank heading row is kept, unlike a blank
    // body row.
    QCOMPARE(rows.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(rows[0][0]), exported);
  }

  void tableSkipsEmptyRowsAndKeepsTheTotalLast() {
    Grid grid(nullptr, "Grid4", "Payment table");
    FillThreePayments(grid);
    QCOMPARE(QString::fromStdString(TableAsTabText(grid)), kThreePaymentsTabText);
    QCOMPARE(QByteArray::fromStdString(TableAsCsv(grid)), kThreePaymentsCsv);
  }

  void ctrlCCopiesTheWholeTable() {
    Grid* grid = ShownGrid();
    QVERIFY(grid);
    grid->SetSelectionEnd(2, 1);  // the view's own copy would take this one cell
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kThreePaymentsTabText);
  }

  void contextMenuOffersCopyAndSave_data() {
    QTest::addColumn<bool>("onHeading");
    QTest::newRow("over the cells") << false;
    QTest::newRow("over the heading row") << true;
  }

  void contextMenuOffersCopyAndSave() {
    QFETCH(bool, onHeading);
    Grid* grid = ShownGrid();
    QVERIFY(grid);
    // The header is a widget with a viewport of its own, so a right click there does not reach the
    // grid's viewport and the menu has to work from both.
    QWidget* target = onHeading ? grid->horizontalHeader()->viewport() : grid->viewport();
    QMenu* menu = OpenContextMenu(target, QPoint(20, 5));
    QVERIFY(menu);
    // Compares the whole list, so an extra entry or a changed order fails. It also makes sure that
    // the first action, whose shortcut is checked next, is "Copy table".
    QCOMPARE(ActionTexts(menu), QStringList({"Copy table", kSaveAsCsv}));
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QKeySequence::Copy));
    QVERIFY(ChooseFromMenu(menu, "Copy table"));
    QCOMPARE(QGuiApplication::clipboard()->text(), kThreePaymentsTabText);
  }

  // The name the user types, and the file that is written.
  void saveAsCsvWritesTheChosenFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("name without suffix") << "payments"
                                         << "payments.csv";
    QTest::newRow("name with .csv") << "payments.csv"
                                    << "payments.csv";
    QTest::newRow("other suffix kept") << "payments.txt"
                                       << "payments.txt";
    // The dot in the folder's name must not be taken for a suffix, so .csv is still added to the
    // bare name.
    QTest::newRow("dotted folder, bare name") << "v1.2/payments"
                                              << "v1.2/payments.csv";
  }

  void saveAsCsvWritesTheChosenFile() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("v1.2"));
    Grid* grid = ShownGrid();
    QVERIFY(grid);
    // Set up before the menu entry is chosen, because choosing it is what asks for the file name.
    SaveDialogAnswer answer(folder.filePath(typed));
    QMenu* menu = OpenContextMenu(grid->viewport(), QPoint(20, 5));
    QVERIFY(menu);
    QVERIFY(ChooseFromMenu(menu, kSaveAsCsv));
    QCOMPARE(answer.asked, 1);
    QCOMPARE(QFileInfo(answer.suggested).fileName(), QString("Hallbrook payment table 2027-01-20.csv"));
    QCOMPARE(answer.offered, QStringList({"CSV file (*.csv)"}));
    // Compares raw bytes, so the line endings count as well.
    QCOMPARE(FileBytes(folder.filePath(written)), kThreePaymentsCsv);
  }

  void saveReplacesAnOlderFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("payments.csv");
    QFile older(path);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write(QByteArray(5000, 'x'));  // longer than the table, so leftovers would show
    older.close();
    Grid* grid = ShownGrid();
    QVERIFY(grid);
    SaveDialogAnswer answer(path);
    QVERIFY(grid->SaveAsCsv());
    QCOMPARE(FileBytes(path), kThreePaymentsCsv);
  }

  void cancelWritesNothingAndSaysNothing() {
    QTemporaryDir folder;
    Grid* grid = ShownGrid();
    QVERIFY(grid);
    // Braces, because answer(QString()) would declare a function instead of an object.
    SaveDialogAnswer answer(QString{});
    const auto seen = AnswerNextMessageBox();
    QVERIFY(!grid->SaveAsCsv());
    QCoreApplication::processEvents();  // a box queued by the cancel would come up here
    QCOMPARE(seen->seen, false);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
  }

  void failedWriteIsShownAndLeavesNoFile() {
    QTemporaryDir folder;
    // The parent folder does not exist, so the write fails whatever rights the user running the
    // test has.
    const QString path = folder.filePath("no such folder/payments.csv");
    Grid* grid = ShownGrid();
    QVERIFY(grid);
    SaveDialogAnswer answer(path);
    // Must be armed before SaveAsCsv, which would otherwise wait on a message box that nobody
    // answers.
    const auto seen = AnswerNextMessageBox();
    QCOMPARE(grid->SaveAsCsv(), false);
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Mortgage Tables"));
    QCOMPARE(seen->text, "The table could not be saved: the file\n" + QDir::toNativeSeparators(path) +
                             "\ncould not be written.");
    QCOMPARE(QFileInfo::exists(path), false);
  }
};

}  // namespace hallbrook::testing

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
HALLBROOK_TEST_MAIN(hallbrook::testing::TableExportTest)
#include "table_export_test.moc"
