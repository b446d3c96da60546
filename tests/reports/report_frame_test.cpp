// The report frame driven as a user drives it: the printer buttons, the header dialog, the print step
// answered by a seam that prints to a PDF file, and that file read back with poppler's tools.

#include "reports/report_frame.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/comparison.h"
#include "reports/comparison_report.h"
#include "reports/report_dates.h"
#include "reports/report_painter.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/waiting.h"
#include "widgets/print_step.h"

namespace hallbrook::testing {
namespace {

// A word of a PDF page as `pdftotext -bbox` finds it, in points from the page's top left.
struct PdfWord {
  QString text;
  // The coordinates grow to the right and downwards, so a smaller yMin means a higher line.
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
};

// Gives the program's standard output, or an empty text when it cannot be started, takes longer
// than the wait allows or ends with an error code. Callers cannot tell these apart from an empty
// output; they see no words or no page count.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(kEventWaitMs) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads page 1 only, as the -f and -l arguments say; the final "-" sends the result to standard
// output, where Run picks it up.
std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  // The raw string needs its own delimiter because the pattern contains a closing bracket followed
  // by a quote, which would end a plain raw string. The groups are the four edges in the order of
  // PdfWord's fields, then the text.
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    QString text = m.captured(5);
    // The tool writes HTML, so its entities are turned back into characters before the words are
    // compared with plain text.
    text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
  }
  // pdftotext reads aligned columns as blocks; line by line, left to right is the page's own order.
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    // Tops within half a point count as the same line: words at 100.0 and 100.3 are ordered by
    // xMin. This relies on the lines of a page being much further apart than that.
    if (std::abs(a.yMin - b.yMin) > 0.5) return a.yMin < b.yMin;
    return a.xMin < b.xMin;
  });
  return words;
}

// Gives -1 when pdfinfo fails or names no page count, so a failure can't be mistaken for a number
// of pages.
int PdfPages(const QString& pdf) {
  const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {pdf}));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The words of a text page with their line (from 1) and the column of their first character.
struct TextWord {
  QString text;
  int line = 0;
  int column = 0;
};

// Splits at white space and turns the positions, which start at 0, into columns that start at 1.
// In "  Total: 5" on the first line, "Total:" is at column 3 and "5" at column 10.
std::vector<TextWord> TextWords(const QStringList& lines) {
  std::vector<TextWord> words;
  for (int l = 0; l < lines.size(); ++l) {
    static const QRegularExpression run("\\S+");
    for (auto match = run.globalMatch(lines[l]); match.hasNext();) {
      const QRegularExpressionMatch m = match.next();
      words.push_back({m.captured(), l + 1, static_cast<int>(m.capturedStart()) + 1});
    }
  }
  return words;
}

// A file that cannot be opened gives an empty list. Form feeds get no special treatment, so this
// suits golden files of a single page.
QStringList GoldenPage(const char* name) {
  QFile file(QString(HALLBROOK_GOLDEN_DIR) + "/" + name + ".txt");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  // The newline at the end of the file leaves an empty last piece after the split: "a\nb\n" would
  // otherwise count as three lines.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// Makes one text of a report so that two reports can be compared at once. The form feed keeps page
// breaks in the comparison: the same lines divided differently over the pages do not match.
QString PagesText(const ReportPages& report) {
  QStringList pages;
  for (const std::vector<std::string>& page : report.pages) {
    QStringList lines;
    for (const std::string& line : page) lines << QString::fromStdString(line);
    pages << lines.join('\n');
  }
  return pages.join("\n\f\n");
}

}  // namespace

// Each test, and each data row of a test, starts with init and ends with cleanup, so it has its
// own folder, PDF path and counter. The print step is always answered by the seam installed in
// init; the tests differ in how they reach it, through a screen's button or by calling the print
// function directly.
class ReportFrameTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  // A QPointer turns null when the screen is deleted elsewhere, so the delete in cleanup is
  // harmless when there is no screen left or none was opened.
  QPointer<QWidget> screen_;
  std::unique_ptr<QTemporaryDir> folder_;
  // The seam reads this path at the moment of printing, so a test may still change it after init.
  QString pdf_;
  // Counts how often the print step asked for a printer; 0 shows that a printout was given up
  // before that point.
  int printerChoices_ = 0;

  // Keeps the screen in screen_, where Click and PrintFromScreen look for it and cleanup deletes
  // it.
  QWidget* OpenMortgageTables() {
    screen_ = CreateMortgageTables({});
    screen_->show();
    return screen_;
  }
  void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(screen_, name), Qt::LeftButton); }

  // Clicks the screen's printer button and answers the header dialog with `header` and Continue
  // Printout (or Cancel).
  void PrintFromScreen(const QString& header, bool cancel = false, const char* printer = "Ptr3") {
    // The click opens the header dialog and comes back only after the dialog is closed, so the
    // printing is normally over when this returns. The screen must hold a calculation first, or
    // the button shows a message box and no dialog.
    DriveDialog([&] { Click(printer); },
                [&](QDialog* dialog) {
                  QTest::keyClicks(Child<QLineEdit>(dialog, "InFName"), header);
                  QTest::mouseClick(Child<QPushButton>(dialog, cancel ? "NAcept" : "Acept"), Qt::LeftButton);
                });
  }

 private slots:
  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    folder_ = std::make_unique<QTemporaryDir>();
    pdf_ = folder_->filePath("report.pdf");
    printerChoices_ = 0;
    // Stands in for the user's choice of a printer: it directs the output to the PDF and returns
    // true to let the printing go on.
    SetPrinterChoiceSeam([this](QPrinter& printer) {
      ++printerChoices_;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf_);
      return true;
    });
  }

  // Undoes init in reverse. The screen goes while its guard is still in place, and the seam, which
  // holds a pointer to this test, is removed before the folder it prints into.
  void cleanup() {
    delete screen_;
    SetPrinterChoiceSeam({});
    folder_.reset();
    guard_.reset();
  }

  void printerButtonWithNothingCalculatedAsksForACalculation() {
    OpenMortgageTables();
    QVERIFY(WaitForWindowActive(screen_));
    // The answer is arranged before the click because the message box holds up the click until it
    // is closed.
    const auto seen = AnswerNextMessageBox();
    Click("Ptr3");
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Help"));
    QCOMPARE(seen->text, QString(" No data to Print. Calculate."));
    QCOMPARE(printerChoices_, 0);
    QVERIFY(!QFile::exists(pdf_));
  }

  void headerDialogTakesOneLineAndEnterMovesToContinue() {
    OpenMortgageTables();
    QVERIFY(WaitForWindowActive(screen_));
    std::optional<std::string> result;
    const bool leftOpen = DriveDialog(
        [&] { result = AskReportHeader(screen_); },
        [](QDialog* dialog) {
          QCOMPARE(dialog->objectName(), QString("NamInput"));
          QCOMPARE(dialog->windowTitle(), QString("Input"));
          QCOMPARE(Child<QLabel>(dialog, "FName")->text(), QString(" Type in one line header information."));
          QCOMPARE(Child<QPushButton>(dialog, "Acept")->text(), QString("Continue &Printout"));
          QCOMPARE(Child<QPushButton>(dialog, "NAcept")->text(), QString("&Cancel"));
          auto* box = Child<QLineEdit>(dialog, "InFName");
          // Focus arrives through the event loop after the dialog is shown, so it is waited for
          // and not compared at once.
          WAIT_COMPARE(QApplication::focusWidget(), box);
          QCOMPARE(box->text(), QString());
          QTest::keyClicks(box, "Smith, 12 Elm St.");
          QTest::keyClick(box, Qt::Key_Return);
          // The first Return only moves the focus on to the button and leaves the dialog open; the
          // second one, sent to the button, accepts.
          QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, "Acept"));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    QVERIFY(!leftOpen);
    QCOMPARE(QString::fromStdString(result.value_or("(cancelled)")), QString("Smith, 12 Elm St."));
  }

  // Cancel prints nothing; any text typed, "1" and nothing too, is printed as the page's second line.
  void headerDialogDecidesThePrintout_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("firstWord");  // of the printed page
    QTest::newRow("Cancel") << QString("typed, then cancelled") << true << QString();
    QTest::newRow("a header of exactly 1") << QString("1") << false << QString("1");
    // With no header the second line holds no word, so the first word found on the page is the one
    // that opens the title.
    QTest::newRow("an empty header") << QString() << false << QString("Mortgage");
  }

  void headerDialogDecidesThePrintout() {
    QFETCH(QString, header);
    QFETCH(bool, cancel);
    QFETCH(QString, firstWord);
    // Only the rows that print read a PDF back, so the cancelled row runs without the tools.
    if (!cancel && QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("poppler-utils (pdftotext) is not installed");
    }
    OpenMortgageTables();
    QVERIFY(WaitForWindowActive(screen_));
    Click("Calc4");
    PrintFromScreen(header, cancel);
    QCOMPARE(printerChoices_, cancel ? 0 : 1);
    QCOMPARE(QFile::exists(pdf_), !cancel);
    if (cancel) return;
    const std::vector<PdfWord> words = PdfWords(pdf_);
    QVERIFY(!words.empty());
    // PdfWords sorts from the top down, so the first word is the first of the highest line that
    // has any.
    QCOMPARE(words.front().text, firstWord);
  }

  void tableReportPrintsTheResultUnderTheHeader() {
    TableEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    // Goes straight to the print function with no parent window, so neither a screen nor the
    // header dialog takes part.
    const std::optional<ReportPages> printed =
        PrintTableReport(nullptr, *CalculateTable(entries), "A header");
    QVERIFY(printed.has_value());
    QCOMPARE(printerChoices_, 1);
    // Lines count from 0: this is the second line of the page, with the header set in by one
    // space.
    QCOMPARE(QString::fromStdString(printed->pages.at(0).at(1)), QString(" A header"));
    // The fourth line has 31 spaces and the one that opens the title, so "Mortgage" starts at
    // column 33.
    QCOMPARE(QString::fromStdString(printed->pages.at(0).at(3)), QString(31, ' ') + " Mortgage Table");
    QCOMPARE(PdfPages(pdf_), 1);
  }

  // One real PDF through the back end: the screen's printer button recalculates and prints the
  // mortgage at its load values, the page of the golden file, every word at its column and line.
  void printerButtonPrintsEveryCharacterAtItsColumn() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
      QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    }
    OpenMortgageTables();
    QVERIFY(WaitForWindowActive(screen_));
    Click("Calc4");
    // Nothing is expected to pop up. If a message box did, its text would be caught here and the
    // empty comparison after the printout would fail, showing what it said.
    const auto message = AnswerNextMessageBox();
    PrintFromScreen("Hallbrook report test");
    QCOMPARE(message->text, QString());
    QCOMPARE(printerChoices_, 1);
    QCOMPARE(PdfPages(pdf_), 1);

    const std::vector<TextWord> expected = TextWords(GoldenPage("mortgage_25_years_annual"));
    const std::vector<PdfWord> found = PdfWords(pdf_);
    // The loop below pairs the words by index, which makes sense only when both lists are the same
    // length.
    QCOMPARE(found.size(), expected.size());
    // The first rule (line 5, column 2, 75 underscores) gives the character width and the origin; the
    // second (line 12) the line spacing.
    const auto rule =
        std::find_if(found.begin(), found.end(), [](const PdfWord& w) { return w.text.startsWith("___"); });
    const auto secondRule =
        std::find_if(rule + 1, found.end(), [](const PdfWord& w) { return w.text.startsWith("___"); });
    QVERIFY(secondRule != found.end());
    // The rule has 75 characters from column 2 on, so column 1 begins one width to its left. A
    // rule from 78 to 528 points would give a width of 6 and a left edge of 72.
    const double width = (rule->xMax - rule->xMin) / 75;
    const double left = rule->xMin - width;
    const double pitch = (secondRule->yMin - rule->yMin) / 7;
    const double top = rule->yMin - 4 * pitch;
    // Guards the measurement itself: a width taken from the wrong word would make the positions
    // below meaningless.
    QVERIFY(width > 4 && width < 8);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const QString where = QString("line %1, column %2").arg(expected[i].line).arg(expected[i].column);
      // The same place is added to both sides so that a failure names the line and column.
      QCOMPARE(found[i].text + " at " + where, expected[i].text + " at " + where);
      // With a width of 6 and a left edge of 72, a word at column 10 must start at 72 + 9 * 6 =
      // 126 points. The tolerance is a hundredth of a point, so even a small drift along the line
      // is caught.
      QVERIFY2(std::abs(found[i].xMin - (left + (expected[i].column - 1) * width)) < 0.01, qPrintable(where));
      QVERIFY2(std::abs(found[i].yMin - (top + (expected[i].line - 1) * pitch)) < 0.01, qPrintable(where));
    }
  }

  // The fullest page a report can have, 62 lines of 80 characters, fits on Letter (shorter than A4)
  // and on A4, in either face: every line there, the last character of each line inside the page.
  void aFullPageFitsOnLetterAndA4_data() {
    // Paper and font travel as plain integers and are cast back to their enumerations in the test.
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("font");
    QTest::newRow("Letter, standard font") << int(QPageSize::Letter) << int(ReportFont::Standard);
    QTest::newRow("Letter, Courier New 11") << int(QPageSize::Letter) << int(ReportFont::CourierNew11);
    QTest::newRow("A4, standard font") << int(QPageSize::A4) << int(ReportFont::Standard);
    QTest::newRow("A4, Courier New 11") << int(QPageSize::A4) << int(ReportFont::CourierNew11);
  }

  void aFullPageFitsOnLetterAndA4() {
    QFETCH(int, paper);
    QFETCH(int, font);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("poppler-utils (pdftotext) are not installed");
    }
    ReportPages pages;
    pages.font = static_cast<ReportFont>(font);
    pages.pages.emplace_back();
    for (int line = 1; line <= 62; ++line) {
      // "L<n>" at column 1, then a word that ends at column 80.
      const std::string number = "L" + std::to_string(line);
      pages.pages[0].push_back(number + std::string(80 - number.size() - 4, ' ') + "E" +
                               std::to_string(line % 10) + "xy");
    }
    const QString file = folder_->filePath("full.pdf");
    {
      // The printer lives in a block of its own so that it is destroyed, and the file finished,
      // before pdftotext reads it.
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
      QVERIFY(PaintReport(printer, pages));
    }
    // Taken in points, the unit in which pdftotext gives its boxes.
    const QSizeF page = QPageSize(static_cast<QPageSize::PageSizeId>(paper)).size(QPageSize::Point);
    const std::vector<PdfWord> words = PdfWords(file);
    // Two words a line make 124; a line pushed off the page or two words run together would change
    // the count.
    QCOMPARE(static_cast<int>(words.size()), 2 * 62);
    for (const PdfWord& word : words) {
      QVERIFY2(word.xMin >= 0 && word.yMin >= 0 && word.xMax <= page.width() && word.yMax <= page.height(),
               qPrintable(word.text));
    }
    // The last line is the 62nd, below the 61st; the page is ordered top to bottom.
    QCOMPARE(words.back().text, QString("E2xy"));
    QCOMPARE(words[words.size() - 2].text, QString("L62"));
    // The list ends with L61, E1xy, L62 and E2xy, so the entries two and four from the end are the
    // starts of the last two lines.
    QVERIFY(words[words.size() - 2].yMin > words[words.size() - 4].yMin);
  }

  // The block of text stands in the middle of the printable area, whatever the paper: as far from
  // the left edge as from the right, and from the top as from the bottom of the fullest page.
  void theBlockIsCentredOnLetterAndA4_data() {
    QTest::addColumn<int>("paper");
    QTest::newRow("Letter") << int(QPageSize::Letter);
    QTest::newRow("A4") << int(QPageSize::A4);
  }

  void theBlockIsCentredOnLetterAndA4() {
    QFETCH(int, paper);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("poppler-utils (pdftotext) are not installed");
    }
    const QStringList golden = GoldenPage("mortgage_25_years_annual");
    ReportPages pages;
    pages.pages.emplace_back();
    for (const QString& line : golden) pages.pages[0].push_back(line.toStdString());
    const QString file = folder_->filePath("centred.pdf");
    // Declared outside the block because it is still needed after the printer is gone. It is
    // copied once the paper size is set, as the printable area depends on it.
    QPageLayout layout;
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
      layout = printer.pageLayout();
      QVERIFY(PaintReport(printer, pages));
    }
    const std::vector<PdfWord> words = PdfWords(file);
    // Nothing may be lost in printing, since a missing word could shift the edges measured below.
    QCOMPARE(words.size(), TextWords(golden).size());
    // The starting values lie beyond any edge on the page, so the first word replaces all four,
    // and the loop ends with the box around the whole text.
    double left = 1e9, right = 0, top = 1e9, bottom = 0;
    for (const PdfWord& word : words) {
      left = std::min(left, word.xMin);
      right = std::max(right, word.xMax);
      top = std::min(top, word.yMin);
      bottom = std::max(bottom, word.yMax);
    }
    // The area inside the printer's margins, in points like the words' boxes.
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    // Within a point: the words' boxes come from the face's outline box, not its line pitch.
    QVERIFY2(
        std::abs((left - printable.left()) - (printable.right() - right)) < 1.0,
        qPrintable(QString("left %1, right %2").arg(left - printable.left()).arg(printable.right() - right)));
    // Compares the gap above the text with the gap below it. Gaps of 40 and 42 points pass and
    // gaps of 40 and 44 do not.
    QVERIFY2(
        std::abs((top - printable.top()) - (printable.bottom() - bottom)) < 3.0,
        qPrintable(QString("top %1, bottom %2").arg(top - printable.top()).arg(printable.bottom() - bottom)));
  }

  void comparisonsPrintTheStoredRows() {
    ComparisonState state;
    ComparisonEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    entries.loan.compounding = Compounding::Monthly;
    entries.loan.frequency = PaymentFrequency::Monthly;
    entries.currencySymbol = "$";
    // Column 1 of the payment grid takes the year and column 2 the amount, here 5,000 in year 5.
    entries.loan.extraPayments.at(5, 1) = Money::FromWhole(5);
    entries.loan.extraPayments.at(5, 2) = Money::FromWhole(5000);
    // The same entries are calculated three times against one state, which is to hold a row for
    // each.
    for (int row = 0; row < 3; ++row) {
      QVERIFY(std::holds_alternative<ComparisonRow>(CalculateComparison(state, entries)));
    }
    // The font is set in the program's settings and not passed to PrintComparisons, so the checks
    // below show that the printout takes it from there.
    Globals().PrinterFontChoice = 1;
    const std::optional<ReportPages> printed = PrintComparisons(nullptr, state, "Three rows");
    QVERIFY(printed.has_value());
    // Builds the expected pages from the same state with the settings written out, and the texts
    // must agree in full.
    const ReportPages expected = ComparisonReportPages(state, {"Three rows", 1, "$", ReportDateFormatter()});
    QCOMPARE(PagesText(*printed), PagesText(expected));
    QCOMPARE(static_cast<int>(printed->font), static_cast<int>(ReportFont::CourierNew11));
    QCOMPARE(PdfPages(pdf_), 1);
  }

  // The comparison screen's printer button prints the rows it holds under the header typed.
  void comparisonScreenPrintsItsRows() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("poppler-utils (pdftotext) is not installed");
    }
    // Stored in screen_ so that the shared helpers and cleanup work on this screen as they do on
    // the tables.
    screen_ = CreateMortgageComparisons({});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
    Click("Calc1");
    PrintFromScreen("One row", false, "Prt1");
    QCOMPARE(printerChoices_, 1);
    QStringList words;
    // Joining with single spaces drops the column padding, so the checks below look at the words
    // and their order, not their positions.
    for (const PdfWord& word : PdfWords(pdf_)) words << word.text;
    QVERIFY2(words.join(' ').startsWith("One row "), qPrintable(words.join(' ')));
    // Worked example: 100,000 at 10.125 %, 25 years, monthly compounding and payments.
    QVERIFY2(words.join(' ').contains(" 01 M 1m 25 25.00 12 $100,000.00 10.125 $917.53 $175,258.07"),
             qPrintable(words.join(' ')));
  }

  // A row calculated with a term prints its figures, those of the same loan on the table screens, in
  // the section after the rows.
  void comparisonScreenPrintsTheTermFigures() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("poppler-utils (pdftotext) is not installed");
    }
    screen_ = CreateMortgageComparisons({});
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
    Renewals renewals;
    renewals.TermYears = 5;
    renewals.RateChanges = {{6, Money::FromWhole(7)}};
    // The renewals have to be in place before the calculation, because the printout shows the rows
    // as they were calculated.
    QVERIFY(SetRenewals(screen_, renewals));
    Click("Calc1");
    PrintFromScreen("A term", false, "Prt1");
    QCOMPARE(printerChoices_, 1);
    QStringList words;
    for (const PdfWord& word : PdfWords(pdf_)) words << word.text;
    const QString page = words.join(' ');

    // The same loan goes through the table calculation separately, so the figures expected on the
    // page do not come from the comparison screen.
    TableEntries entries;
    entries.loan.principal = Money::FromWhole(100000);
    entries.loan.ratePercent = Money::FromDouble(10.125);
    entries.loan.termYears = Money::FromWhole(25);
    entries.loan.renewals = renewals;
    const auto table = CalculateTable(entries);
    QVERIFY(table->Schedule.Term);
    // simplified() trims the line and reduces its runs of spaces to one, the form in which the
    // words of the page were joined.
    const QString line = QString::fromStdString(TermReportLine(1, *table->Schedule.Term, "$")).simplified();
    // The space put before the line makes the match start at the beginning of a word, not inside a
    // longer number.
    QVERIFY2(page.contains("Figures at the End of the Term") && page.contains(" " + line), qPrintable(page));
  }

  // The print step shows what went wrong and the report ends; nothing is said to have printed.
  void aPrinterFailureShowsAMessage() {
    OpenMortgageTables();
    QVERIFY(WaitForWindowActive(screen_));
    Click("Calc4");
    // Works after init because the seam reads pdf_ only when printing. The folder named here does
    // not exist, so the output file cannot be created.
    pdf_ = folder_->filePath("no such folder/report.pdf");
    const auto seen = AnswerNextMessageBox();
    PrintFromScreen("A header");
    WAIT_VERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Printer"));
    QCOMPARE(printerChoices_, 1);
    // The failure must leave the screen usable, with its calculate button enabled.
    QVERIFY(Child<QAbstractButton>(screen_, "Calc4")->isEnabled());
  }

  void reportDatesAreNumericWithAFourDigitYear_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("C: a month name, so yyyy-MM-dd") << "C"
                                                    << "2027-01-20";
    QTest::newRow("en_US: M/d/yyyy") << "en_US"
                                     << "1/20/2027";
    QTest::newRow("de_DE: dd.MM.yyyy") << "de_DE"
                                       << "20.01.2027";
    QTest::newRow("en_GB: dd/MM/yyyy") << "en_GB"
                                       << "20/01/2027";
  }

  void reportDatesAreNumericWithAFourDigitYear() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The default locale is set before the formatter is made and stays set for the rest of the
    // process. This is the last test of the class, so no test after it is affected.
    QLocale::setDefault(QLocale(locale));
    // A day above 12 can't pass for a month, so a swapped day and month would show in the result.
    const Date date = FromQDate(QDate(2027, 1, 20));
    QCOMPARE(QString::fromStdString(ReportDateFormatter()(date)), expected);
  }
};

}  // namespace hallbrook::testing

// Supplies a main with the application object that the screens and dialogs need, and runs the
// tests of the class.
QTEST_MAIN(hallbrook::testing::ReportFrameTest)
#include "report_frame_test.moc"
