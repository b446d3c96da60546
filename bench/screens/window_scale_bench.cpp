// Resizing the Mortgage Tables window with the longest table shown (40 years, weekly, every payment):
// from the resize until the window is painted at the new scale, offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "app/app_globals.h"
#include "screens/tables/table_screens.h"
#include "widgets/grid.h"
#include "widgets/scaled_layout.h"

namespace hallbrook {
namespace {

// The longest plan, typed and chosen through the screen's own controls: 100,000 at 10.125 %, 40 years,
// weekly payments over 360 days, every payment shown (2,084 grid rows).
std::unique_ptr<QWidget> ScreenWithLongestTable(benchmark::State& state) {
  Globals() = AppGlobals{};
  Globals().CurrencySymbol = std::string("$");
  Globals().DayCountChoice = *DayCountChoiceOf(360.0f);
  std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
  screen->show();
  if (!QTest::qWaitForWindowExposed(screen.get())) {
    state.SkipWithError("the screen was never shown");
    return nullptr;
  }
  auto* term = screen->findChild<QComboBox*>("InTerm");
  term->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(term, "40");
  auto* frequency = screen->findChild<QComboBox*>("FreqPmt");
  frequency->setFocus(Qt::TabFocusReason);  // leaving the term stores it
  for (int i = 0; i < 3; ++i) QTest::keyClick(frequency, Qt::Key_Down);
  screen->findChild<QRadioButton*>("Option1")->click();
  screen->findChild<QPushButton*>("Calc4")->click();
  if (screen->findChild<Grid*>("Grid4")->Rows() != 2084) {
    state.SkipWithError("the grid does not hold the longest table");
    return nullptr;
  }
  return screen;
}

// Each iteration resizes the window to the next of `scales` (times the design size) and paints it whole.
void ResizeAndPaint(benchmark::State& state, const std::vector<double>& scales) {
  std::unique_ptr<QWidget> screen = ScreenWithLongestTable(state);
  if (!screen) return;
  const QSize design = screen->size();
  std::size_t next = 0;
  for (auto _ : state) {
    const double scale = scales[next++ % scales.size()];
    screen->resize(std::lround(design.width() * scale), std::lround(design.height() * scale));
    QCoreApplication::sendPostedEvents();  // the layout requests the new fonts and sizes posted
    screen->repaint();                     // the whole window, at once, as the resize shows it
  }
  if (std::abs(ScaleOf(screen.get()) - scales[(next - 1) % scales.size()]) > 0.01) {
    state.SkipWithError("the window is not at the scale it was resized to");
  }
  screen->close();
  Globals() = AppGlobals{};
}

// Zoom steps: every control's font and place change at each resize.
void BM_ZoomLongestTable(benchmark::State& state) { ResizeAndPaint(state, {1.5, 2.0, 1.25, 1.75}); }

// A mouse drag: the window grows a few pixels at a time.
void BM_DragLongestTable(benchmark::State& state) {
  std::vector<double> scales;
  for (int step = 0; step < 40; ++step) scales.push_back(1.2 + step * 0.01);
  ResizeAndPaint(state, scales);
}

BENCHMARK(BM_ZoomLongestTable)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_DragLongestTable)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
