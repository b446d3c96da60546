// Painting the balance graph of a 40-year mortgage in 3D, at the size it has on the Graphs screen,
// into an image: what one repaint of the screen costs. A frame at 60 Hz lasts 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "graphs/graph_painter.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// 40 yearly balances falling from 100,000 as a 10.125 % mortgage's do, slowly first.
GraphContent FortyYearBalance(GraphType type, GraphStyle printStyle) {
  GraphContent content;
  content.title = "Mortgage balance at start of each Year";
  content.currencySymbol = "$";
  content.type = type;
  content.printStyle = printStyle;
  for (int year = 1; year <= 40; ++year) {
    const double paid = (std::pow(1.10125, year - 1) - 1) / (std::pow(1.10125, 40) - 1);
    content.points.push_back({QString::number(year), QString(), 100000.0 * (1 - paid)});
  }
  return content;
}

void PaintInto(benchmark::State& state, GraphType type, GraphStyle style) {
  const QSize size = TwipsRect(0, 30, 9465, 5895).size();  // the graph on the Graphs screen
  const GraphContent content = FortyYearBalance(type, style);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintGraph(painter, QRectF(QPointF(0, 0), size), content, style);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["width"] = size.width();
  state.counters["height"] = size.height();
}

void BM_Balance40Years3D(benchmark::State& state) { PaintInto(state, GraphType::Bar3D, GraphStyle::Colour); }
void BM_Balance40Years2D(benchmark::State& state) { PaintInto(state, GraphType::Bar2D, GraphStyle::Colour); }
void BM_Balance40Years3DMonochrome(benchmark::State& state) {
  PaintInto(state, GraphType::Bar3D, GraphStyle::Monochrome);
}

BENCHMARK(BM_Balance40Years3D)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Balance40Years2D)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Balance40Years3DMonochrome)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hallbrook
