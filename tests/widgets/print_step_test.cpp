// The one print step: the printer the dialog offers (a named PDF on the country's paper when the
// machine has no printer), Cancel, a failed printout, a real PDF of one page, and the preview.

#include "widgets/print_step.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/message_boxes.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/paper.h"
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

// Three pages, each a block of black across the top third of its printable area.
bool PrintThreePages(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  for (int page = 0; page < 3; ++page) {
    if (page > 0 && !printer.newPage()) return false;
    painter.fillRect(QRectF(0, 0, area.width(), area.height() / 3), Qt::black);
  }
  return painter.end();
}

// Sets the locale variables a test names and puts back what it found.
class LocaleVariables {
 public:
  LocaleVariables(const QByteArray& all, const QByteArray& paper, const QByteArray& lang) {
    for (const auto& [name, value] : {std::pair{"LC_ALL", all}, {"LC_PAPER", paper}, {"LANG", lang}}) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
      if (value.isEmpty()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
  }
  ~LocaleVariables() {
    for (const Saved& saved : saved_) {
      if (saved.set) {
        qputenv(saved.name, saved.value);
      } else {
        qunsetenv(saved.name);
      }
    }
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

 private:
  struct Saved {
    const char* name;
    bool set;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};

// pdfinfo's report of a PDF: "Pages" and "Page size" ("letter" or "A4" in its brackets).
struct PdfInfo {
  QString pages;
  QString paper;
};

// A machine without pdfinfo reads as such, so the comparison fails and names it: the tool is in the
// package list, and a check that passes without it would check nothing.
PdfInfo ReadPdfInfo(const QString& file) {
  const QString tool = QStandardPaths::findExecutable("pdfinfo");
  if (tool.isEmpty()) return {"pdfinfo is missing", "pdfinfo is missing"};
  QProcess info;
  info.start(tool, {file});
  if (!info.waitForFinished(kEventWaitMs) || info.exitCode() != 0) return {};
  const QString output = QString::fromUtf8(info.readAllStandardOutput());
  return {QRegularExpression("Pages:\\s+(\\d+)").match(output).captured(1),
          QRegularExpression("Page size:.*\\((.*)\\)").match(output).captured(1)};
}

// Calls `then` with the active modal window named `name` as soon as one is up (polling, so the wait
// never nests inside another dialog's event loop); gives up after kEventWaitMs.
void WhenModalWindow(const QString& name, std::function<void(QWidget*)> then) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, waited, name, then = std::move(then)] {
    *waited += poll->interval();
    QWidget* window = QApplication::activeModalWidget();
    const bool up = window && window->objectName() == name;
    if (!up && *waited < kEventWaitMs) return;
    poll->stop();
    poll->deleteLater();
    if (up) then(window);
  });
  poll->start();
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
    QVERIFY2(!pdfinfo.isEmpty(), "pdfinfo (poppler-utils) is missing");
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

  // Which paper a territory prints on, and which variable names the territory: LC_ALL, then
  // LC_PAPER, then LANG, as the C library reads them (a locale need not be installed to be named).
  void thePaperIsTheCountrys_data() {
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("paper");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Canada") << QByteArray() << QByteArray() << QByteArray("en_CA.UTF-8") << "Letter";
    QTest::newRow("French Canada") << QByteArray() << QByteArray() << QByteArray("fr_CA.UTF-8") << "Letter";
    QTest::newRow("United States") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << "Letter";
    QTest::newRow("Mexico") << QByteArray() << QByteArray() << QByteArray("es_MX.UTF-8") << "Letter";
    QTest::newRow("Philippines") << QByteArray() << QByteArray() << QByteArray("fil_PH.UTF-8") << "Letter";
    QTest::newRow("Chile") << QByteArray() << QByteArray() << QByteArray("es_CL") << "Letter";
    QTest::newRow("Germany") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "A4";
    QTest::newRow("United Kingdom") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << "A4";
    QTest::newRow("Spain") << QByteArray() << QByteArray() << QByteArray("es_ES.UTF-8") << "A4";
    QTest::newRow("the C locale") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << "A4";
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << "A4";
    QTest::newRow("LC_PAPER before LANG")
        << QByteArray() << QByteArray("en_CA.UTF-8") << QByteArray("de_DE.UTF-8") << "Letter";
    QTest::newRow("LC_ALL before LC_PAPER")
        << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray("en_US.UTF-8") << "A4";
  }

  void thePaperIsTheCountrys() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paper);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    const LocaleVariables locale(all, paper, lang);
    const QPageSize size = LocalPaperSize();
    const QString named = size.id() == QPageSize::Letter ? QString("Letter")
                          : size.id() == QPageSize::A4   ? QString("A4")
                                                         : size.name();
    QCOMPARE(named, expected);
  }

  // The real dialog: it opens on the named PDF, on the country's paper, and Enter prints.
  void theDialogOpensOnThePdfAndEnterPrints_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("paper");  // as pdfinfo names it
    QTest::newRow("Canada: Letter") << QByteArray("en_CA.UTF-8") << "letter";
    QTest::newRow("Germany: A4") << QByteArray("de_DE.UTF-8") << "A4";
  }

  void theDialogOpensOnThePdfAndEnterPrints() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, paper);
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has printers");
    const LocaleVariables variables(locale, QByteArray(), locale);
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
    QCOMPARE(ReadPdfInfo(expected).paper, paper);
  }

  // From the dialog's Preview button (by its accelerator, as the keyboard reaches it) to the pages
  // as they will print, and from the preview's Print (Enter) to the printout; or back out with Cancel.
  void thePreviewShowsThePagesAndPrintsThem_data() {
    QTest::addColumn<bool>("printFromPreview");
    QTest::newRow("Enter in the preview prints") << true;
    QTest::newRow("Cancel in the preview prints nothing") << false;
  }

  void thePreviewShowsThePagesAndPrintsThem() {
    QFETCH(bool, printFromPreview);
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has printers");
    const LocaleVariables variables("en_CA.UTF-8", QByteArray(), "en_CA.UTF-8");
    const QString file = QDir(Home()).filePath("Hallbrook graph 2026-12-16.pdf");
    int previewPages = 0;
    bool previewInked = false;
    int jobs = 0;
    QTimer::singleShot(0, [&] {
      WAIT_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(WaitForWindowActive(dialog));
      auto* preview = dialog->findChild<QPushButton*>("PreviewButton");
      QVERIFY(preview);
      QVERIFY(preview->isVisible() && preview->isEnabled());
      QCOMPARE(preview->text(), QString("Pre&view..."));
      // Print stays the button Enter presses.
      QVERIFY(!preview->isDefault());
      // The button's accelerator clicks it a moment later, and the preview opens once the print
      // dialog has closed: wait for it outside this dialog's turn.
      WhenModalWindow("PrintPreview", [&](QWidget* window) {
        QVERIFY(WaitForWindowActive(window));
        auto* pages = window->findChild<QPrintPreviewWidget*>("PreviewPages");
        QVERIFY(pages);
        WAIT_COMPARE(pages->pageCount(), 3);
        previewPages = pages->pageCount();
        const auto* where = window->findChild<QLabel*>("PreviewPageCount");
        QVERIFY(where);
        WAIT_COMPARE(where->text(), QString("Page 1 of 3"));
        // The painted page shows: black from the job on the white paper.
        const QImage image = pages->grab().toImage();
        for (int y = 0; y < image.height() && !previewInked; ++y) {
          for (int x = 0; x < image.width() && !previewInked; ++x) {
            previewInked = qGray(image.pixel(x, y)) < 16;
          }
        }
        if (printFromPreview) {
          QWidget* focused = QApplication::focusWidget();
          QTest::keyClick(focused ? focused : window, Qt::Key_Return);
        } else {
          QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        }
      });
      // Offscreen, nothing hands the new dialog the activation that its accelerators need.
      dialog->activateWindow();
      WAIT_COMPARE(QApplication::activeWindow(), dialog);
      QTest::keyClick(dialog, Qt::Key_V, Qt::AltModifier);
    });
    const auto message = AnswerNextMessageBox();
    const bool printed = PrintDocument(parent_.get(), "Hallbrook graph", [&](QPrinter& printer) {
      ++jobs;
      return PrintThreePages(printer);
    });
    QCOMPARE(previewPages, 3);
    QVERIFY2(previewInked, "the preview shows no painted page");
    QCOMPARE(message->seen, false);
    QCOMPARE(printed, printFromPreview);
    QCOMPARE(QFileInfo::exists(file), printFromPreview);
    // The preview painted the pages at least once; printing painted them once more.
    QVERIFY(jobs >= (printFromPreview ? 2 : 1));
    if (printFromPreview) {
      const PdfInfo info = ReadPdfInfo(file);
      QCOMPARE(info.pages, QString("3"));
      QCOMPARE(info.paper, QString("letter"));
    }
    QVERIFY(WaitForWindowActive(parent_.get()));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::PrintStepTest)
#include "print_step_test.moc"
