#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace hallbrook {

enum class GraphType { Bar2D, Bar3D };

// Colour, or greys and hatching that stay apart on a monochrome printer.
enum class GraphStyle { Monochrome, Colour };

// One bar: its text along the category axis, its text in the legend, and its value.
struct GraphPoint {
  QString label;
  QString legend;
  double value = 0;
  bool marked = false;  // drawn in the second colour (or fill), as the note explains
};

// Everything one drawing of the graph shows.
struct GraphContent {
  QString title;
  QString leftTitle;       // the value axis's title
  QString currencySymbol;  // put before the value axis's figures
  std::vector<GraphPoint> points;
  QString note;  // a line under the graph with a swatch of the marked bars; empty for none
  GraphType type = GraphType::Bar2D;
  GraphStyle legendStyle = GraphStyle::Colour;
  GraphStyle printStyle = GraphStyle::Colour;
};

// The value axis: round figures from `bottom` to `top`, `step` apart; `whole` when every tick is a
// whole amount (shown without cents).
struct ValueAxis {
  double bottom = 0;
  double top = 1;
  double step = 1;
  bool whole = true;
};

// The axis over `low`..`high` (0 always included) in at most `maxSteps` steps of 1, 2, 2.5 or 5 times a
// power of ten; 2.5 only from 25 up, so that whole amounts stay whole.
ValueAxis ScaleValueAxis(double low, double high, int maxSteps);

// A tick's figure as money: "$100,000", "$0", or "$0.20" when the axis is not whole. Never in
// scientific notation.
QString TickText(double value, const ValueAxis& axis, const QString& currencySymbol);

// An amount as money with cents, as a screen reader reads it: "$98,765.43", "$0.00".
QString MoneyText(double value, const QString& currencySymbol);

// The graph in words, for a screen reader: the title, the value axis's title, every bar's text and
// value, then the note.
QString DescribeGraph(const GraphContent& content);

// Where everything of a drawing goes, in the painter's coordinates.
struct GraphLayout {
  struct Text {
    QString text;
    QRectF rect;
  };
  struct Tick {
    double y = 0;  // on the front plane
    Text label;
  };
  struct Bar {
    int point = 0;  // index into the points
    QRectF front;   // the front face; in 3D the top and side faces go back by `depth`
  };
  struct LegendEntry {
    int point = 0;
    QRectF swatch;
    Text label;
  };

  QRectF title;
  QRectF leftTitle;  // empty without a value-axis title
  QRectF plot;       // the front plane of the plot
  QPointF depth;     // from the front plane to the back wall: right and up; (0, 0) in 2D
  ValueAxis axis;
  double baseline = 0;  // y of the value 0
  std::vector<Tick> ticks;
  std::vector<Bar> bars;
  std::vector<Text> categoryLabels;  // thinned so that none overlaps the next
  QRectF legendBox;                  // empty without legend texts
  QRectF noteSwatch;                 // empty without a note
  Text note;
  std::vector<LegendEntry> legend;
  double lineHeight = 0;  // of the text font; sizes pens, gaps and hatching
};

// Lays the graph out in `area`, measuring texts with `text` (axis, labels, legend) and `title`.
GraphLayout LayOutGraph(const GraphContent& content, const QRectF& area, const QFontMetricsF& text,
                        const QFontMetricsF& title);

// Paints the graph into `area` with the painter's device and transform, whatever they are (a widget, an
// image, a printer): text sizes follow the device's resolution and everything else follows the text.
// `style` chooses the bars' colours or greys; the legend follows the content's legend style. The texts
// are `textScale` times their design size: the scale of the window that shows the graph.
void PaintGraph(QPainter& painter, const QRectF& area, const GraphContent& content, GraphStyle style,
                double textScale = 1.0);

}  // namespace hallbrook
