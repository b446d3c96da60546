// Opening a saved comparison of twelve of the longest plans, from reading the file until the twelfth
// row is shown: the file read and checked, the rows tried on their own, then each one's entries put in
// the screen and its Calculate run. Runs offscreen, through the path the menu's Open Plan takes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "plans/plan.h"
#include "program/register_screens.h"
#include "widgets/grid.h"

namespace hallbrook {
namespace {

// Longest plan: 2,080 weekly payments (40 years of "1 Week" over 360 days), an additional payment
// every year, each row another rate and principal.
ComparisonPlan TwelveLongestRows() {
  ComparisonPlan plan;
  plan.daysInYear = 360.0f;
  for (int row = 1; row <= 12; ++row) {
    PlanLoan loan;
    loan.principal = Money::FromWhole(100000 + 10000 * row);
    loan.ratePercent = Money::FromDouble(4.0 + 0.5 * row);
    loan.term = Money::FromWhole(40);
    loan.frequency = PaymentFrequency::OneWeek;
    for (int year = 1; year <= 40; ++year) loan.additionalPayments.emplace_back(year, Money::FromWhole(100));
    plan.rows.push_back(loan);
  }
  return plan;
}

// `files` plans of the same rows opened in turn: with one, the plan is the newest of the recent plans
// after the first round and the list is not written again; with two, every open writes the list.
void OpenTwelveRows(benchmark::State& state, int files) {
  QTemporaryDir folder;
  // The recent plans go to the benchmark's own folder, never to the user's preferences.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("config"));
  QStringList paths;
  for (int i = 0; i < files; ++i) {
    paths << folder.filePath(QString("longest%1.hallbrook").arg(i));
    if (WritePlanFile(paths.back(), TwelveLongestRows())) {
      state.SkipWithError("the plan could not be written");
      return;
    }
  }
  RegisterScreens();
  int round = 0;
  for (auto _ : state) {
    const QString& path = paths[round++ % files];
    state.PauseTiming();
    Globals() = AppGlobals{};
    Globals().CurrencySymbol = std::string("$");
    Globals().DayCountChoice = kDefaultDayCountChoice;
    state.ResumeTiming();

    QPointer<QWidget> screen = OpenPlanFile(nullptr, "Hallbrook", path, [] { return true; });
    QCoreApplication::processEvents();  // the rows painted

    state.PauseTiming();
    const Grid* rows = screen ? screen->findChild<Grid*>("Grid1") : nullptr;
    if (!rows || rows->Text(12, 0) != "12 M 1wk ") state.SkipWithError("the twelfth row is not the plan's");
    delete screen.data();
    state.ResumeTiming();
  }
  CloseHallbrook();
  Globals() = AppGlobals{};
}

void BM_OpenTwelveRowsOfTheLongestPlan(benchmark::State& state) { OpenTwelveRows(state, 1); }
void BM_OpenTwelveRowsOfTheLongestPlanNewToTheList(benchmark::State& state) { OpenTwelveRows(state, 2); }

BENCHMARK(BM_OpenTwelveRowsOfTheLongestPlan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenTwelveRowsOfTheLongestPlanNewToTheList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
