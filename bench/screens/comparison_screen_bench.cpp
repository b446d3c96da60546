// Twelve Calculates on the Mortgage Comparisons screen, from the first click until the twelfth row is
// shown. Runs offscreen; the plan is typed and chosen through the screen's own controls.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/app_globals.h"
#include "screens/compare/comparison_screen.h"
#include "widgets/grid.h"

namespace hallbrook {
namespace {

// Longest plan: 100,000 at 10.125 %, 40 years, "1 Week" payments over 360 days (2,080 payments).
void BM_TwelveRowsOfTheLongestPlan(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Globals() = AppGlobals{};
    Globals().CurrencySymbol = std::string("$");
    Globals().DayCountChoice = *DayCountChoiceOf(360.0f);
    std::unique_ptr<QWidget> screen(CreateMortgageComparisons({}));
    screen->show();
    if (!QTest::qWaitForWindowActive(screen.get())) {
      state.SkipWithError("the screen never became active");
      break;
    }
    auto* term = screen->findChild<QComboBox*>("InTerm");
    term->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(term, "40");
    auto* frequency = screen->findChild<QComboBox*>("FreqPmt");
    frequency->setFocus(Qt::TabFocusReason);  // leaving the term stores it
    for (int i = 0; i < 3; ++i) QTest::keyClick(frequency, Qt::Key_Down);
    auto* calculate = screen->findChild<QPushButton*>("Calc1");
    const Grid* rows = screen->findChild<Grid*>("Grid1");
    state.ResumeTiming();

    for (int row = 1; row <= 12; ++row) calculate->click();
    QCoreApplication::processEvents();  // the rows painted

    state.PauseTiming();
    if (rows->Text(12, 0) != "12 M 1wk ") state.SkipWithError("the twelfth row is not the plan's");
    screen->close();
    state.ResumeTiming();
  }
  Globals() = AppGlobals{};
}

BENCHMARK(BM_TwelveRowsOfTheLongestPlan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
