// Calculate on the Mortgage Tables screen, from the click until the grid holds its rows. Runs
// offscreen; the plan is typed and chosen through the screen's own controls, as a user would.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/app_globals.h"
#include "screens/tables/table_screens.h"
#include "widgets/grid.h"

namespace hallbrook {
namespace {

struct Plan {
  const char* term;   // typed into the term field
  int frequencyItem;  // index in the payment-frequency list
  bool allPayments;
  float daysInYear;
  int gridRows;  // what the grid must hold once the click returns
};

// Settings as start-up leaves them, with the day count the plan asks for.
void SetUpGlobals(float daysInYear) {
  Globals() = AppGlobals{};
  Globals().CurrencySymbol = std::string("$");
  Globals().DayCountChoice = DayCountChoiceOf(daysInYear).value_or(kDefaultDayCountChoice);
}

void CalculateOnScreen(benchmark::State& state, const Plan& plan, bool paint) {
  SetUpGlobals(plan.daysInYear);
  std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
  screen->show();
  if (!QTest::qWaitForWindowActive(screen.get())) {
    state.SkipWithError("the screen never became active");
    return;
  }
  auto* term = screen->findChild<QComboBox*>("InTerm");
  term->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(term, plan.term);
  auto* frequency = screen->findChild<QComboBox*>("FreqPmt");
  frequency->setFocus(Qt::TabFocusReason);  // leaving the term stores it
  for (int i = 0; i < plan.frequencyItem; ++i) QTest::keyClick(frequency, Qt::Key_Down);
  if (plan.allPayments) screen->findChild<QRadioButton*>("Option1")->click();
  auto* calculate = screen->findChild<QPushButton*>("Calc4");
  const Grid* grid = screen->findChild<Grid*>("Grid4");

  for (auto _ : state) {
    calculate->click();
    if (paint) QCoreApplication::processEvents();  // layout and paint of the rows in view
  }
  if (grid->Rows() != plan.gridRows || grid->Text(1, 1).isEmpty()) {
    state.SkipWithError("the grid does not hold the plan's rows");
  }
  state.counters["grid rows"] = grid->Rows();
  screen->close();
  SetUpGlobals(365.0f);
}

// Longest plan: 100,000 at 10.125 %, 40 years, weekly payments over 360 days, every payment shown:
// 2,080 payments and 2,084 grid rows.
const Plan kLongest{"40", 3, true, 360.0f, 2084};
// The screen as it opens: 25 years, monthly, one row a year.
const Plan kDefaultAnnual{"25", 0, false, 365.0f, 29};

void BM_CalculateLongestPlan(benchmark::State& state) { CalculateOnScreen(state, kLongest, false); }
void BM_CalculateDefaultAnnual(benchmark::State& state) { CalculateOnScreen(state, kDefaultAnnual, false); }
void BM_CalculateAndPaintLongestPlan(benchmark::State& state) { CalculateOnScreen(state, kLongest, true); }

BENCHMARK(BM_CalculateLongestPlan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CalculateDefaultAnnual)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CalculateAndPaintLongestPlan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
