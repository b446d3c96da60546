// The one print step: the printer the dialog offers (a named PDF when the machine has no printer),
// Cancel, a failed printout, and a real PDF of one page.

#include "widgets/print_step.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/message_boxes.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/waiting.h"
#include "widgets/seams.h"

namespace hallbrook::testing {
namespace {

// Paints one line of text on one page.
bool PrintOneLine(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.drawText(QPointF(100, 100), "Hallbrook");
  return painter.end();
}

}  // namespace

class PrintStepTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SharedStateGuard> guard_;
  std::unique_ptr<QTemporaryDir> home_;
  QByteArray savedHome_;
  QByteArray savedConfig_;
  std::unique_ptr<QWidget> parent_;

  QString Home() const { return home_->path(); }

  // The offered printer, as the seam receives it (the seam cancels).
  QString OfferedFile() {
    QString offered;
    bool pdf = false;
    SetPrinterChoiceSeam([&](QPrinter& printer) {
      offered = printer.outputFileName();
      pdf = printer.outputFormat() == QPrinter::PdfFormat;
      return false;
    });
    PrintDocument(parent_.get(), "Hallbrook graph", PrintOneLine);
    return pdf ? offered : QString("(not PDF)");
  }

 private slots:
  void init() {
    guard_ = std::make_unique<SharedStateGuard>();
    SetToday([] { return QDate(2026, 12, 16); });
    // A home of the test's own, so the documents folder is known and nothing lands in the real one.
    home_ = std::make_unique<QTemporaryDir>();
    savedHome_ = qgetenv("HOME");
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", Home().toUtf8());
    qputenv("XDG_CONFIG_HOME", (Home() + "/.config").toUtf8());
    parent_ = std::make_unique<QWidget>();
    parent_->setObjectName("Opener");
    parent_->show();
    QVERIFY(WaitForWindowActive(parent_.get()));
  }

  void cleanup() {
    SetPrinterChoiceSeam({});
    parent_.reset();
    qputenv("HOME", savedHome_);
    if (savedConfig_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    home_.reset();
    guard_.reset();
  }

  void withoutAPrinterThePdfIsNamedInTheDocuments_data() {
    QTest::addColumn<bool>("documentsFolder");
    QTest::addColumn<bool>("earlierPrintout");
    QTest::addColumn<QString>("file");  // under the home folder
    QTest::newRow("documents folder") << true << false << "Documents/Hallbrook graph 2026-12-16.pdf";
    QTest::newRow("no documents folder: the home folder")
        << false << false << "Hallbrook graph 2026-12-16.pdf";
    QTest::newRow("an earlier printout of the day is kept")
        << true << true << "Documents/Hallbrook graph 2026-12-16 (2).pdf";
  }

  void withoutAPrinterThePdfIsNamedInTheDocuments() {
    QFETCH(bool, documentsFolder);
    QFETCH(bool, earlierPrintout);
    QFETCH(QString, file);
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has printers");
    if (documentsFolder) QVERIFY(QDir(Home()).mkpath("Documents"));
    if (earlierPrintout) {
      QFile earlier(Home() + "/Documents/Hallbrook graph 2026-12-16.pdf");
      QVERIFY(earlier.open(QIODevice::WriteOnly));
    }
    QCOMPARE(OfferedFile(), QDir(Home()).filePath(file));
  }

  void cancelPrintsNothingAndSaysNothing() {
    int jobs = 0;
    SetPrinterChoiceSeam([](QPrinter&) { return false; });
    const auto message = AnswerNextMessageBox();
    const bool printed = PrintDocument(parent_.get(), "Hallbrook graph", [&](QPrinter& printer) {
      ++jobs;
      return PrintOneLine(printer);
    });
    QCOMPARE(printed, false);
    QCOMPARE(jobs, 0);
    QCOMPARE(message->seen, false);
    QCOMPARE(QDir(Home()).entryList({"*.pdf"}, QDir::Files), QStringList());
  }

  // A failure is told, and the window that printed stays usable.
  void aFailedPrintoutIsTold_data() {
    QTest::addColumn<bool>("unwritableFile");
    QTest::newRow("the file cannot be written") << true;
    QTest::newRow("the printout fails") << false;
  }

  void aFailedPrintoutIsTold() {
    QFETCH(bool, unwritableFile);
    const QString file = Home() + (unwritableFile ? "/no such folder/graph.pdf" : "/graph.pdf");
    SetPrinterChoiceSeam([&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      return true;
    });
    const auto message = AnswerNextMessageBox();
    const bool printed = PrintDocument(parent_.get(), "Hallbrook graph", [&](QPrinter& printer) {
      return unwritableFile && PrintOneLine(printer);
    });
    QCOMPARE(printed, false);
    QCOMPARE(message->title, QString("Printer"));
    QCOMPARE(message->text, "The printout could not be made: the file\n" + file + "\ncould not be written.");
    QVERIFY(parent_->isEnabled());
    QVERIFY(WaitForWindowActive(parent_.get()));
  }

  // The offered printer taken as it is: a real PDF, one page.
  void printsARealPdfOfOnePage() {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
    QString file;
    SetPrinterChoiceSeam([&](QPrinter& printer) {
      if (printer.outputFormat() != QPrinter::PdfFormat) {  // a machine with printers: print to a file
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Home() + "/graph.pdf");
      }
      file = printer.outputFileName();
      return true;
    });
    QVERIFY(PrintDocument(parent_.get(), "Hallbrook graph", PrintOneLine));
    QProcess info;
    info.start(pdfinfo, {file});
    QVERIFY(info.waitForFinished(kEventWaitMs));
    QCOMPARE(info.exitCode(), 0);
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(output);
    QVERIFY2(pages.hasMatch(), qPrintable(output));
    QCOMPARE(pages.captured(1), QString("1"));
  }

  // The real dialog: it opens on the named PDF, and Enter prints.
  void theDialogOpensOnThePdfAndEnterPrints() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has printers");
    QVERIFY(QDir(Home()).mkpath("Documents"));
    const QString expected = QDir::toNativeSeparators(Home() + "/Documents/Hallbrook graph 2026-12-16.pdf");
    QString fileShown;
    QString printerShown;
    QTimer::singleShot(0, [&] {
      WAIT_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(WaitForWindowActive(dialog));
      for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (edit->text().endsWith(".pdf")) fileShown = edit->text();
      }
      for (const QComboBox* list : dialog->findChildren<QComboBox*>()) {
        if (list->currentText().contains("PDF")) printerShown = list->currentText();
      }
      QWidget* focused = QApplication::focusWidget();
      QTest::keyClick(focused ? focused : dialog, Qt::Key_Return);
    });
    const bool printed = PrintDocument(parent_.get(), "Hallbrook graph", PrintOneLine);
    QCOMPARE(fileShown, expected);
    QVERIFY2(!printerShown.isEmpty(), "no printer list on PDF");
    QVERIFY(printed);
    QVERIFY(QFileInfo(expected).size() > 0);
  }
};

}  // namespace hallbrook::testing

QTEST_MAIN(hallbrook::testing::PrintStepTest)
#include "print_step_test.moc"
