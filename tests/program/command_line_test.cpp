// The command line run as a script runs it, its figures checked against the Mortgage Tables screen
// calculating the same loan.

#include <sys/stat.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/table_result.h"
#include "engine/table_text.h"
#include "screens/tables/table_screens.h"
#include "tests/program/program_copy.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/widgets/export_support.h"

namespace hallbrook::testing {
namespace {


// RFC 4180: fields split at commas outside quotes, doubled quotes inside them, lines ended by CR LF.
QList<QStringList> ParseCsv(const QString& text) {
  // A single pass over the characters with one flag, quoted. Inside quotes a comma or a line end
  // is plain text; outside them it ends a field or a row.
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // The doubled quote has to be tested before the single one, or its first half would close
      // the field. So "a""b" gives a"b, and the extra ++i steps over the second quote.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row << field;
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      row << field;
      rows << row;
      row.clear();
      field.clear();
      // Steps over the LF of the pair. A CR or LF standing alone is not a line end here and goes
      // into the field, so output with bare LF would come back as one row and fail the row counts.
      ++i;
    } else {
      field += c;
    }
  }
  // Keeps a last line that has no CR LF. After text that ends in CR LF both row and field are
  // empty, so no empty row is added and rows.back() is the Total row.
  if (!row.isEmpty() || !field.isEmpty()) rows << (row << field);
  return rows;
}

// The grid's value in its plain form rather than the text it paints, which is what the CSV is
// compared with.
QString Plain(const Grid* grid, int row, int column) {
  return QString::fromStdString(PlainValue(grid->Value(row, column)));
}

// A grid row's texts without their blanks and without its empty cells, as the command line's table
// shows them.
QStringList Shown(const Grid* grid, int row) {
  // Dropping the empty cells loses the column positions, so this compares only with a printed line
  // split at its blanks, where an empty column vanishes in the same way.
  QStringList cells;
  for (const QString& cell : GridRow(grid, row)) {
    if (!cell.trimmed().isEmpty()) cells << cell.trimmed();
  }
  return cells;
}

}  // namespace

// Tests that compare with the screen open one in screen_, calculate there, run the program with
// the same loan and compare the two. The others only run the program and look at its status, its
// two outputs and the files in its folder.
class CommandLineTest : public QObject {
  Q_OBJECT

 private:
  // One copy serves all the tests, and a relative path such as offer.pdf lands in its folder. A
  // test that has a report written must remove it, because others check that no offer.pdf exists.
  ProgramCopy hallbrook_;
  std::unique_ptr<TableScreenGuard> guard_;
  // Null in a test that opens no screen, and null again once the widget is gone, so cleanup() can
  // delete it without asking.
  QPointer<QWidget> screen_;

  // Each setting is written NAME=value. With an empty list the program inherits the environment of
  // the test run unchanged.
  Run Hallbrook(const QStringList& arguments, const QStringList& locale = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
      // All three go first, because LC_ALL outranks LC_PAPER, which outranks LANG: one left over
      // from the test run would override the setting under test.
      for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) environment.remove(variable);
      for (const QString& setting : locale) {
        // Splits at the first = only: "LANG=en_CA.UTF-8" gives LANG and en_CA.UTF-8, and a value
        // that holds an = itself would stay whole.
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
      }
    }
    return Hallbrook(arguments, environment);
  }

  // For tests that change more than the locale; the environment is passed on exactly as given.
  Run Hallbrook(const QStringList& arguments, const QProcessEnvironment& environment) {
    return hallbrook_(arguments, environment);
  }

  // Looked up at each call, since each test that needs the grid opens a new screen.
  Grid* Table() { return Child<Grid>(screen_, "Grid4"); }

  // The payment rows of the table the screen shows: the engine's, for the loan the screen holds.
  int ShownPaymentCount() { return CalculateTable(TableEntriesOf(HeldPlan(screen_)))->Schedule.PaymentCount; }

  // Opens the screen and calculates its opening loan without typing anything, so the callers must
  // give the program the same figures: 100,000 at 10.125 % over 25 years.
  void Calculate(bool allPayments) {
    screen_ = CreateMortgageTables([] {});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
    // The view is chosen before Calc4 is clicked, so that the calculation is made for all
    // payments. Without this click the screen stays with its annual table.
    if (allPayments) QTest::mouseClick(Child<QAbstractButton>(screen_, "Option1"), Qt::LeftButton);
    QTest::mouseClick(Child<QAbstractButton>(screen_, "Calc4"), Qt::LeftButton);
    // Bars in the graph are the sign that the click did calculate; without this check an empty
    // table could be what gets compared.
    QVERIFY(GraphBars(screen_) > 0);
  }

 private slots:
  // A copy of the program in a folder of its own, so that no settings file lying beside the built
  // program changes what it prints.
  void initTestCase() {
    // Qt Test runs this once before the other tests and runs none of them if it fails, so they can
    // rely on the copy being there.
    QVERIFY(hallbrook_.Make());
  }

  // Runs before each test and before each row of a test with data, so no two rows share a guard.
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }

  void cleanup() {
    // The screen goes before the guard, so the guard covers the screen's whole life, its
    // destruction included. Qt Test calls cleanup() after a failed test too.
    delete screen_;
    guard_.reset();
  }

  // The screen's loan as it opens: 100,000 at 10.125 %, 25 years, monthly, the annual table.
  void textAgreesWithTheScreen() {
    Calculate(false);
    const Run run = Hallbrook({"schedule", "--principal", "100000", "--rate", "10.125", "--years", "25",
                               "--compounding", "monthly", "--frequency", "monthly"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split('\n');

    // The caption that opens the printed line, then the name of the screen's label that shows the
    // same figure.
    const std::pair<const char*, const char*> summary[] = {
        {"Days in year", "InDays"},
        {"Interest rate factor", "PeriodicR"},
        {"No. of payments each year", "NumPmtsYear"},
        {"No. of years to final payment", "EndMortYear"},
        {"Principal+Interest payment", "InMonthPI"},
        {"Total paid over life of mortgage", "AllPayments"},
        {"Total interest savings", "TotSavd"},
    };
    for (const auto& [caption, label] : summary) {
      // The captions hold characters with a meaning in a pattern: unescaped, the + in
      // "Principal+Interest payment" would ask for repeated letters and find nothing. The blank
      // after the caption keeps out a longer word that begins the same way.
      const QStringList found = lines.filter(QRegularExpression(QString("^%1 ").arg(QRegularExpression::escape(caption))));
      QCOMPARE(found.size(), 1);
      // What is left after the caption is the figure with its padding. Trimming both sides
      // compares the figure as formatted, whatever the width of the column.
      QCOMPARE(found.front().mid(QString(caption).size()).trimmed(), LabelText(screen_, label).trimmed());
    }

    // QStringList matches the pattern against the whole line, so it has to end in .* to cover the
    // remaining headings.
    const qsizetype heading = lines.indexOf(QRegularExpression("Payment Year +Interest Payment.*"));
    // indexOf() gives -1 when nothing matches, and the rows below are addressed from this index,
    // so it is checked before it is used.
    QVERIFY(heading > 0);
    const int count = ShownPaymentCount();
    QCOMPARE(count, 25);
    // Columns are at least two blanks apart, while a single blank may belong to a cell's own text.
    const QRegularExpression columns(" {2,}");
    for (int row = 1; row <= count; ++row) {
      // The grid's row 0 holds its headings, so row n of the grid and the n-th line under the
      // printed heading are the same payment year.
      QCOMPARE(lines[heading + row].trimmed().split(columns), Shown(Table(), row));
    }
    QCOMPARE(lines[heading + count + 1], QString());
    // Both tables leave one empty row before the total. With 25 rows, the line at heading + 26 is
    // empty and the total is at heading + 27, as it is in row 27 of the grid.
    QCOMPARE(lines[heading + count + 2].trimmed().split(columns), Shown(Table(), count + 2));
  }

  // Every cell of the all-payments table, as the grid holds its value.
  void csvAgreesWithTheScreen() {
    Calculate(true);
    // Compounding and frequency are left out, so this also holds the program's defaults to what
    // the screen opens with.
    const Run run = Hallbrook({"schedule", "--principal", "100000", "--rate", "10.125", "--years", "25",
                               "--view", "all", "--format", "csv"});
    QCOMPARE(run.status, 0);
    const QList<QStringList> rows = ParseCsv(run.out);
    const int count = ShownPaymentCount();
    QCOMPARE(count, 300);
    // The headings, 25 x 12 = 300 payments and the Total row make 302. The empty row that the grid
    // keeps before its total is not written to the CSV.
    QCOMPARE(rows.size(), count + 2);
    QCOMPARE(rows.front(), QStringList({"Payment No. Year", "Interest Payment", "Principal Payment",
                                        "Remaining Balance", "Cumulative Interest", "Cumulative Principal"}));
    for (int row = 1; row <= count; ++row) {
      QStringList values;
      for (int column = 0; column < 6; ++column) values << Plain(Table(), row, column);
      QCOMPARE(rows[row], values);
    }
    QStringList total;
    // The total is in row 302 of the grid but in rows[301] of the CSV, because of that empty row.
    for (int column = 0; column < 6; ++column) total << Plain(Table(), count + 2, column);
    QCOMPARE(rows.back(), total);
    QCOMPARE(rows.back().front(), QString("Total:"));
  }

  // One loan with an additional payment in year 3, every payment: the screen's "Save as CSV…" and
  // the command line's CSV are the same bytes, the Total row last in both.
  void screenCsvFileIsTheCommandLinesCsv() {
    screen_ = CreateMortgageTables([] {});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
    // The first function makes the click that opens the dialog, the second works the dialog once
    // it is there.
    DriveDialog([this] { QTest::mouseClick(Child<QAbstractButton>(screen_, "AddPrePay"), Qt::LeftButton); },
                [](QDialog* dialog) {
                  auto* year = dialog->findChild<QLineEdit*>("InYear");
                  auto* amount = dialog->findChild<QLineEdit*>("InPayment");
                  QVERIFY(year && amount);
                  // The keys are held back until the dialog has put the focus in its first field,
                  // as it would be for a user who starts typing.
                  WAIT_VERIFY(year->hasFocus());
                  QTest::keyClicks(year, "3");
                  QTest::keyClick(year, Qt::Key_Return);
                  QTest::keyClicks(amount, "5000");
                  QTest::keyClick(amount, Qt::Key_Return);
                  QTest::mouseClick(dialog->findChild<QAbstractButton*>("UsePrePay"), Qt::LeftButton);
                });
    // The dialog took the activation, so the screen must have it back before the next clicks.
    QVERIFY(WaitForWindowActive(screen_));
    QTest::mouseClick(Child<QAbstractButton>(screen_, "Option1"), Qt::LeftButton);
    QTest::mouseClick(Child<QAbstractButton>(screen_, "Calc4"), Qt::LeftButton);
    // Makes sure that the dialog's entry reached the loan, so that a difference in the files below
    // cannot come from a payment that was never entered.
    QCOMPARE(PaymentsOf(HeldPlan(screen_).loan), QStringList{"3: 5000"});
    const QString path = hallbrook_.FilePath("screen.csv");
    {
      // The answer has to exist before SaveAsCsv() opens its dialog, and the block ends it as soon
      // as the file is saved.
      SaveDialogAnswer answer(path);
      QVERIFY(Table()->SaveAsCsv());
    }

    const Run run = Hallbrook({"schedule", "--principal", "100000", "--rate", "10.125", "--years", "25",
                               "--view", "all", "--extra", "3=5000", "--format", "csv"});
    QCOMPARE(run.status, 0);
    const QByteArray fromScreen = FileBytes(path);
    // The output was read into a QString, so it is encoded again to be compared byte for byte,
    // line ends and quotes included.
    QCOMPARE(fromScreen, run.out.toUtf8());
    const QList<QStringList> rows = ParseCsv(run.out);
    // The full 25 years would give 302 rows. More than 2 means that there is at least one payment
    // between the headings and the total.
    QVERIFY(rows.size() > 2 && rows.size() < 300);  // paid off early by the additional payment
    QCOMPARE(rows.back().front(), QString("Total:"));
    // Column 5 is the cumulative principal: the regular payments and the additional 5,000 together
    // repay exactly the loan.
    QCOMPARE(rows.back()[5], QString("100000.00"));
  }

  // No view of dates is asked for: --first-payment alone turns the payment numbers of the first
  // column into dates.
  void csvWithDates() {
    const Run run = Hallbrook({"schedule", "--principal", "12000", "--rate", "6", "--years", "1", "--view",
                               "all", "--first-payment", "2027-01-31", "--format", "csv"});
    QCOMPARE(run.status, 0);
    const QList<QStringList> rows = ParseCsv(run.out);
    QCOMPARE(rows.size(), 14);  // the headings, twelve payments, the Total row
    QCOMPARE(rows[0][0], QString("Payment Date"));
    QCOMPARE(rows[1][0], QString("2027-01-31"));
    // 2027 is no leap year, so the 31st falls back to 28 February.
    QCOMPARE(rows[2][0], QString("2027-02-28"));
    // December is on the 31st again: the short month does not carry over, so a payment's day
    // follows from the first date and not from the payment before it.
    QCOMPARE(rows[12][0], QString("2027-12-31"));
    QCOMPARE(rows[12][3], QString("0.00"));       // paid off
    QCOMPARE(rows[13][5], QString("12000.00"));   // all the principal
  }

  // A renewal and an increase typed into the screen's Renewals dialog, and the same on the command
  // line: the same rows, the same term figures, and the changed year marked on the screen.
  void renewalsAgreeWithTheScreen() {
    screen_ = CreateMortgageTables([] {});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
    QTest::mouseClick(Child<QAbstractButton>(screen_, "Option1"), Qt::LeftButton);
    DriveDialog([this] { QTest::mouseClick(Child<QAbstractButton>(screen_, "OpenRenewals"), Qt::LeftButton); },
                [](QDialog* dialog) {
                  // Finds the field by its object name and types into it, which leaves the
                  // calculation of nothing but text to the dialog's own readers.
                  const auto type = [dialog](const char* field, const char* text) {
                    QTest::keyClicks(dialog->findChild<QLineEdit*>(field), text);
                  };
                  type("InRenewTerm", "5");
                  type("InRenewYear", "6");
                  type("InRenewRate", "12.5");
                  type("InRaise", "3");
                  // One click adds both the new rate and the increase, which share the year field;
                  // UseRenewals then hands the list to the screen.
                  QTest::mouseClick(dialog->findChild<QAbstractButton*>("AddRenewal"), Qt::LeftButton);
                  QTest::mouseClick(dialog->findChild<QAbstractButton*>("UseRenewals"), Qt::LeftButton);
                });
    QTest::mouseClick(Child<QAbstractButton>(screen_, "Calc4"), Qt::LeftButton);
    QVERIFY(GraphBars(screen_) > 0);

    // On the command line each change carries its own year, so the one entry of the dialog becomes
    // two options, 6=12.5 and 6=3.
    const Run run = Hallbrook({"schedule", "--principal", "100000", "--rate", "10.125", "--years", "25",
                               "--compounding", "monthly", "--view", "all", "--term", "5", "--renew", "6=12.5",
                               "--raise", "6=3"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n');
    // A single label holds all the term figures, so each is looked for inside it as its caption,
    // one blank and the figure.
    const QString shown = LabelText(screen_, "TermFigures");
    for (const char* caption : {"Balance at end of term", "Interest paid in term", "Principal paid in term",
                                "Payment at end of term"}) {
      const QStringList found = lines.filter(QRegularExpression(QString("^%1 ").arg(caption)));
      QCOMPARE(found.size(), 1);
      const QString figure = found.front().mid(QString(caption).size()).trimmed();
      QVERIFY2(shown.contains(QString("%1 %2").arg(caption, figure)), qPrintable(shown + " / " + figure));
    }
    // contains() compares whole lines, so the padding counts: captions of 21 and 26 characters are
    // both filled up to 34 before the figure.
    QVERIFY(lines.contains("Rate change in year 6             12.500%"));
    QVERIFY(lines.contains("Payment increase in year 6        3.00%"));

    // The match must again cover the whole line, and this heading may have text or blanks on both
    // sides, hence the .* at each end.
    const qsizetype heading = lines.indexOf(QRegularExpression(".*Payment +No\\. +Year +Interest.*"));
    QVERIFY(heading > 0);
    const QRegularExpression columns(" {2,}");
    const int count = ShownPaymentCount();
    QCOMPARE(count, 274);  // the raised payment ends the loan two years early
    // Both sides are reduced to words one blank apart, so the values and their order count here
    // but not the width of the columns.
    for (int row = 1; row <= count; ++row) QCOMPARE(lines[heading + row].simplified(), Shown(Table(), row).join(' ').simplified());
    // Payment 61 opens year 6: the only row marked, with what changed there.
    QCOMPARE(Table()->RowNote(60), QString());
    // Only the beginning is compared; the amount of the new payment follows and is left open.
    QVERIFY2(Table()->RowNote(61).startsWith("Rate changed to 12.500%, payment raised 3.00%: payment $"),
             qPrintable(Table()->RowNote(61)));
    // Payment 73 opens year 7 (6 x 12 + 1): a year that changes nothing gets no note.
    QCOMPARE(Table()->RowNote(73), QString());
  }

  void badValueWritesNothing() {
    const Run run = Hallbrook(
        {"report", "--principal", "100000", "--rate", "ten", "--years", "25", "--pdf", "offer.pdf"});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString("hallbrook: --rate: \"ten\" is not a rate in percent\n"));
    // The bad rate must stop the run before the file is created, not leave an empty or partial
    // one.
    QVERIFY(!QFile::exists(hallbrook_.FilePath("offer.pdf")));
  }

  // What the program does not know is refused on the line rather than starting the windows; Qt's own
  // options beside it change nothing.
  void unknownArgumentIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("an unknown option") << QStringList{"--no-such-option"}
                                       << "hallbrook: unknown option \"--no-such-option\" (try hallbrook --help)\n";
    // The message names the option without its =3, and the -platform pair after it is not what
    // gets reported.
    QTest::newRow("with a value") << QStringList{"--no-such-option=3", "-platform", "offscreen"}
                                  << "hallbrook: unknown option \"--no-such-option\" (try hallbrook --help)\n";
    QTest::newRow("one dash") << QStringList{"-x"} << "hallbrook: unknown option \"-x\" (try hallbrook --help)\n";
    // A known option in the wrong place gets a message of its own rather than being called
    // unknown.
    QTest::newRow("a loan option before the command")
        << QStringList{"--principal", "250000", "schedule"}
        << "hallbrook: --principal: comes after the command (hallbrook schedule|report|compare|solve|penalty ...)\n";
    QTest::newRow("written with =, after a Qt option")
        << QStringList{"-reverse", "--rate=5", "schedule"}
        << "hallbrook: --rate: comes after the command (hallbrook schedule|report|compare|solve|penalty ...)\n";
    QTest::newRow("no file of that name") << QStringList{"offer.txt"}
                                          << "hallbrook: unknown command \"offer.txt\" (try hallbrook --help)\n";
  }

  void unknownArgumentIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Should the program go on to its windows after all, it would need no display, and the checks
    // below would report it.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const Run run = Hallbrook(arguments, environment);
    // The same status as for a bad value, so a script can tell a refused line from a finished run
    // by the number 2.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, message);
  }

  // A report prints nothing on a shell's terminal, wherever the user's runtime folder is missing or
  // unfit for Qt, and leaves no folder of its own behind.
  void reportIsQuiet_data() {
    QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR: "unset", or a folder's mode
    QTest::newRow("unset") << "unset";
    QTest::newRow("empty") << "";
    QTest::newRow("open to all") << "0755";
    QTest::newRow("private") << "0700";
  }

  void reportIsQuiet() {
    QFETCH(QString, runtime);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A setting for the tests' own windows must not help the program here: on a user's terminal
    // the report has to manage without it.
    environment.remove("QT_QPA_PLATFORM");
    // An empty folder of the test's own, so that whatever the run leaves among the temporary files
    // shows up in the listing at the end.
    environment.insert("TMPDIR", temporary.path());
    // Removed in every case and put back where the row asks for it. A variable set to nothing is a
    // different case from one that is unset.
    environment.remove("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) environment.insert("XDG_RUNTIME_DIR", "");
    if (runtime.startsWith('0')) {
      const QString folder = temporary.filePath("runtime");
      QVERIFY(QDir().mkdir(folder));
      // The text is read in base 8: "0755" becomes 493, rwxr-xr-x. mkdir() is subject to the
      // umask, so the exact mode is set afterwards.
      QCOMPARE(chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(runtime.toUInt(nullptr, 8))), 0);
      environment.insert("XDG_RUNTIME_DIR", folder);
    }
    const Run run = Hallbrook({"report", "--principal", "100000", "--rate", "10.125", "--years", "25", "--pdf",
                               "offer.pdf"},
                              environment);
    // The error output is compared first, so that a failure shows the message itself and not just
    // a status.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, 0);
    // Removing the file also proves that the quiet run did write it.
    QVERIFY(QFile::remove(hallbrook_.FilePath("offer.pdf")));
    const QStringList left = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The runtime folder made above is the one entry allowed, and just in the rows that make it.
    QCOMPARE(left, runtime.startsWith('0') ? QStringList{"runtime"} : QStringList());
  }

  void reportWritesPdf() {
    const Run run = Hallbrook({"report", "--principal", "100000", "--rate", "10.125", "--years", "25", "--pdf",
                               "offer.pdf", "--header", "Offer A"});
    QCOMPARE(run.status, 0);
    QFile pdf(hallbrook_.FilePath("offer.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The signature that opens a PDF file; the size below is a floor that rules out an empty
    // shell, not an expected figure.
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QVERIFY(pdf.size() > 5000);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(hallbrook_.Folder()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList{"offer.pdf"});
    QVERIFY(QFile::remove(pdf.fileName()));
  }

  // The report's paper: the locale's country's (the locales need not be installed), or --paper's.
  void reportPaperFollowsTheCountryOrTheOption_data() {
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("paperOption");
    QTest::addColumn<QString>("paper");  // as pdfinfo names it
    QTest::newRow("LANG en_CA: Letter") << QStringList{"LANG=en_CA.UTF-8"} << QStringList() << "letter";
    // Here and in the LC_ALL row for de_DE, LANG names the other country, so the right paper shows
    // that LC_ALL wins.
    QTest::newRow("LC_ALL en_CA: Letter") << QStringList{"LC_ALL=en_CA.UTF-8", "LANG=de_DE.UTF-8"}
                                           << QStringList() << "letter";
    QTest::newRow("LANG de_DE: A4") << QStringList{"LANG=de_DE.UTF-8"} << QStringList() << "A4";
    QTest::newRow("LC_ALL de_DE: A4") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=en_CA.UTF-8"}
                                       << QStringList() << "A4";
    // The C locale names no country, and A4 is what remains.
    QTest::newRow("the C locale: A4") << QStringList{"LANG=C.UTF-8"} << QStringList() << "A4";
    QTest::newRow("en_CA with --paper a4") << QStringList{"LANG=en_CA.UTF-8"} << QStringList{"--paper", "a4"}
                                           << "A4";
    // Takes the other spelling of the option, with = and a capital letter, and overrides the
    // country in the opposite direction.
    QTest::newRow("de_DE with --paper=Letter") << QStringList{"LC_ALL=de_DE.UTF-8"}
                                               << QStringList{"--paper=Letter"} << "letter";
  }

  void reportPaperFollowsTheCountryOrTheOption() {
    QFETCH(QStringList, locale);
    QFETCH(QStringList, paperOption);
    QFETCH(QString, paper);
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // The paper can be read back only with this tool, so without it the row is reported as skipped
    // rather than failed.
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
    const Run run = Hallbrook(QStringList{"report", "--principal", "100000", "--rate", "10.125", "--years", "25",
                                          "--view", "all", "--pdf", "offer.pdf"} +
                                  paperOption,
                              locale);
    QCOMPARE(run.status, 0);
    QProcess info;
    info.start(pdfinfo, {hallbrook_.FilePath("offer.pdf")});
    QVERIFY(info.waitForFinished(kEventWaitMs));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo puts the paper's name in brackets after the measurements. The dot does not match a
    // line end, so the capture stays on that line.
    QCOMPARE(QRegularExpression("Page size:.*\\((.*)\\)").match(output).captured(1), paper);
    // Every payment of the 25 years, 55 lines a page, on either paper.
    QCOMPARE(QRegularExpression("Pages:\\s+(\\d+)").match(output).captured(1), QString("7"));
    QVERIFY(QFile::remove(hallbrook_.FilePath("offer.pdf")));
  }

  void badPaperIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("legal") << QStringList{"report", "--paper", "legal", "--pdf", "offer.pdf"}
                           << "hallbrook: --paper: \"legal\" is not one of letter, a4\n";
    // The option must be the very last word for its value to be missing; anything after it would
    // be taken as the value.
    QTest::newRow("no value") << QStringList{"report", "--pdf", "offer.pdf", "--paper"}
                              << "hallbrook: --paper: needs a value\n";
    QTest::newRow("the schedule prints no paper") << QStringList{"schedule", "--paper", "a4"}
                                                  << "hallbrook: --paper: belongs to the report command\n";
  }

  void badPaperIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QStringList loan{"--principal", "100000", "--rate", "10.125", "--years", "25"};
    // The loan goes in right after the command and the row's own options follow, so a trailing
    // --paper stays last and the refusal is about the paper, not about a missing loan.
    const Run run = Hallbrook(QStringList{arguments.front()} + loan + arguments.mid(1));
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, message);
    QVERIFY(!QFile::exists(hallbrook_.FilePath("offer.pdf")));
  }
};

}  // namespace hallbrook::testing

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// below, after the class.
HALLBROOK_TEST_MAIN(hallbrook::testing::CommandLineTest)
#include "command_line_test.moc"
