// The longest table report, from the click of Continue Printout until its PDF file is closed: the
// screen's Calculate, the pages and the painting. 100,000 at 10.125 %, 40 years of weekly payments
// over 360 days, every payment with its date: 2,080 table lines on 46 pages. Runs offscreen; the
// plan is typed and chosen through the screen's own controls, the print dialog answered by its seam.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

#include "app/app_globals.h"
#include "screens/tables/table_screens.h"
#include "widgets/date_text.h"
#include "widgets/print_step.h"

namespace hallbrook {
namespace {

using Clock = std::chrono::steady_clock;

// The pages of a PDF that Qt wrote: each page is an object of type /Page (the tree above them is
// /Pages).
int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QString bytes = QString::fromLatin1(file.readAll());
  return static_cast<int>(bytes.count(QRegularExpression(R"(/Type\s*/Page(?![s\w]))")));
}

// Clicks `button`, whose command opens a modal dialog, and confirms that dialog with its button `ok`.
void ClickAndConfirm(QPushButton* button, const char* ok) {
  QTimer::singleShot(0, [ok] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (auto* confirm = dialog->findChild<QPushButton*>(ok)) confirm->click();
    }
  });
  button->click();
}

void BM_PrintLongestTableReport(benchmark::State& state) {
  Globals() = AppGlobals{};
  Globals().CurrencySymbol = std::string("$");
  Globals().DayCountChoice = *DayCountChoiceOf(360.0f);
  Globals().FirstPaymentDate = FromQDate(QDate(2027, 1, 20));
  QTemporaryDir folder;
  const QString pdf = folder.filePath("report.pdf");
  SetPrinterChoiceSeam([&pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });

  std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
  screen->show();
  if (!QTest::qWaitForWindowActive(screen.get())) {
    state.SkipWithError("the screen never became active");
    return;
  }
  auto* term = screen->findChild<QComboBox*>("InTerm");
  term->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(term, "40");
  auto* frequency = screen->findChild<QComboBox*>("FreqPmt");
  frequency->setFocus(Qt::TabFocusReason);  // leaving the term stores it
  for (int i = 0; i < 3; ++i) QTest::keyClick(frequency, Qt::Key_Down);
  screen->findChild<QRadioButton*>("Option1")->click();
  // "View Payment dates", its first payment date confirmed as shown.
  ClickAndConfirm(screen->findChild<QPushButton*>("DateNumber"), "OkExit");
  screen->findChild<QPushButton*>("Calc4")->click();
  auto* printer = screen->findChild<QPushButton*>("Ptr3");

  Clock::time_point start;
  for (auto _ : state) {
    QTimer::singleShot(0, [&start] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      start = Clock::now();
      dialog->findChild<QPushButton*>("Acept")->click();
    });
    printer->click();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const int pages = PdfPageCount(pdf);
  if (pages != 46) state.SkipWithError("the report did not print the plan's 2,080 payments on 46 pages");
  state.counters["pages"] = pages;
  state.counters["PDF kB"] = static_cast<double>(QFileInfo(pdf).size()) / 1024;
  screen->close();
  screen.reset();
  SetPrinterChoiceSeam({});
  Globals() = AppGlobals{};
}

BENCHMARK(BM_PrintLongestTableReport)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
