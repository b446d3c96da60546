/*
 * Turns a graph's content into a picture in two passes: LayOutGraph works out where everything
 * stands, then PaintGraph's helpers draw from that layout. Distances follow the height of a text
 * line, so the same code fits a screen, a printed page or an SVG drawing. The layout gives room to
 * the title, legend, left title and note first, and the plot takes the rest; the value axis is
 * settled before the ticks, bars and labels that are placed by it. Painting order matters too,
 * since later shapes cover earlier ones. DescribeGraph puts the content into words.
 */
#include "graphs/graph_painter.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/language.h"
#include "engine/number_format.h"
#include "widgets/look.h"

namespace hallbrook {
namespace {

class PainterText {
  Q_DECLARE_TR_FUNCTIONS(PainterText)
};

// The points of the comparison graph get a colour each; a graph without legend texts uses the first.
const std::array<QColor, 12> kBarColours{QColor(51, 102, 204), QColor(220, 57, 18),  QColor(255, 153, 0),
                                         QColor(16, 150, 24),  QColor(153, 0, 153),  QColor(0, 172, 193),
                                         QColor(240, 98, 146), QColor(140, 180, 20), QColor(140, 86, 45),
                                         QColor(26, 35, 126),  QColor(255, 214, 0),  QColor(0, 121, 107)};

// Forward lines rise to the right and Backward lines fall to the right. Cross is Horizontal and
// Vertical together, DiagonalCross is Forward and Backward together.
enum class Hatch { None, Forward, Backward, Cross, DiagonalCross, Horizontal, Vertical };

// On paper each point needs its own pair of grey and hatching; no two pairs repeat.
struct GreyFill {
  int grey;
  Hatch hatch;
};
const std::array<GreyFill, 12> kGreyFills{{{165, Hatch::None},
                                           {255, Hatch::Forward},
                                           {255, Hatch::Backward},
                                           {255, Hatch::Cross},
                                           {100, Hatch::None},
                                           {200, Hatch::Horizontal},
                                           {255, Hatch::Vertical},
                                           {165, Hatch::Forward},
                                           {255, Hatch::DiagonalCross},
                                           {200, Hatch::Vertical},
                                           {255, Hatch::Horizontal},
                                           {165, Hatch::Backward}}};

struct Fill {
  QColor front;
  QColor top;
  QColor side;
  QColor outline;
  Hatch hatch = Hatch::None;
};

// The fills repeat after 12, so index 12 looks like index 0. In grey the top is 45 lighter and the
// side 70 darker, kept within 0 to 255: a front of 165 gets 210 and 95, a white front gets 255 and
// 185.
Fill FillOf(std::size_t index, GraphStyle style) {
  Fill fill;
  if (style == GraphStyle::Colour) {
    const QColor base = kBarColours[index % kBarColours.size()];
    fill.front = base;
    fill.top = base.lighter(135);
    fill.side = base.darker(150);
    fill.outline = base.darker(220);
  } else {
    const GreyFill grey = kGreyFills[index % kGreyFills.size()];
    fill.front = QColor(grey.grey, grey.grey, grey.grey);
    const int lighter = std::min(255, grey.grey + 45);
    const int darker = std::max(0, grey.grey - 70);
    fill.top = QColor(lighter, lighter, lighter);
    fill.side = QColor(darker, darker, darker);
    fill.outline = Qt::black;
    fill.hatch = grey.hatch;
  }
  return fill;
}

bool HasLegend(const GraphContent& content) {
  return std::any_of(content.points.begin(), content.points.end(),
                     [](const GraphPoint& point) { return !point.legend.isEmpty(); });
}

// What stands under bar `index`: its label, or its number when it has none.
QString CategoryText(const GraphContent& content, std::size_t index) {
  const QString& label = content.points[index].label;
  return label.isEmpty() ? QString::number(index + 1) : label;
}

// Money as the one formatter writes it, with a digit before the decimal separator and the symbol
// where the language puts it.
QString MoneyWithSymbol(double value, bool cents, const QString& symbol) {
  // FormatNumber gets the absolute value, because the sign goes before the symbol at the end. The
  // fixed pattern ends in a separator and two digits, which is why dropping the last three
  // characters removes the cents.
  std::string digits = FormatNumber(std::fabs(value), "###,###.00");
  if (!cents && digits.size() >= 3) digits.erase(digits.size() - 3);  // round ticks carry no cents
  // Under 1 the pattern yields no whole digit, so .50 becomes 0.50; a zero without cents is left
  // with no characters at all and becomes 0.
  if (digits.empty() || digits.front() == DecimalSeparator()) digits = "0" + digits;
  // A small negative amount whose digits come out as 0.00 gets no minus sign. Both . and , are
  // skipped in the search, as either may be a separator.
  const bool negative = value < 0 && digits.find_first_not_of("0.,") != std::string::npos;
  return (negative ? "-" : "") + QString::fromStdString(MoneyText(symbol.toStdString(), digits));
}

// How many points apart the shown labels stand (1, 2, 5, 10, ...), so that they keep a gap between
// them however many points there are (40 years in 600 pixels).
int LabelStride(double slot, double widestLabel) {
  // A factor is taken when the stride before it is too tight. With 15 pixels a slot and 40 needed,
  // 1 gives 15, 2 gives 30 and 5 gives 75, so the stride is 5. Past 1000 it grows no more, whether
  // the labels fit or not.
  if (slot <= 0) return 1;
  int stride = 1;
  for (const int factor : {2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
    if (stride * slot >= widestLabel) break;
    stride = factor;
  }
  return stride;
}

void DrawHatch(QPainter& painter, const QRectF& rect, Hatch hatch, double spacing, const QPen& pen) {
  if (hatch == Hatch::None || rect.width() <= 0 || rect.height() <= 0) return;
  painter.save();
  // Slanting lines run past the sides of the rectangle; the clip cuts them there, and restore
  // brings back the clip and pen the caller had.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setPen(pen);
  const double left = rect.left();
  const double right = rect.right();
  const double top = rect.top();
  const double bottom = rect.bottom();
  const double height = rect.height();
  // Lines start on a grid fixed to the painter's origin, so neighbouring bars' hatching lines up.
  const auto first = [spacing](double from) { return std::floor(from / spacing) * spacing; };
  const bool forward = hatch == Hatch::Forward || hatch == Hatch::DiagonalCross;
  const bool backward = hatch == Hatch::Backward || hatch == Hatch::DiagonalCross;
  if (forward) {
    // A line leans over by the rectangle's height, so those that cross the left edge begin up to
    // one height before it. With left 20, height 10 and spacing 6, the first starts at 6 and ends
    // at 16, still outside, and the next one runs from 12 to 22.
    for (double x = first(left - height); x <= right; x += spacing) {
      painter.drawLine(QPointF(x, bottom), QPointF(x + height, top));
    }
  }
  if (backward) {
    for (double x = first(left - height); x <= right; x += spacing) {
      painter.drawLine(QPointF(x, top), QPointF(x + height, bottom));
    }
  }
  if (hatch == Hatch::Horizontal || hatch == Hatch::Cross) {
    for (double y = first(top); y <= bottom; y += spacing) {
      if (y >= top) painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
  }
  if (hatch == Hatch::Vertical || hatch == Hatch::Cross) {
    for (double x = first(left); x <= right; x += spacing) {
      if (x >= left) painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
  }
  painter.restore();
}

QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF({a, b, c, d}); }

}  // namespace

ValueAxis ScaleValueAxis(double low, double high, int maxSteps) {
  // Zero is always on the axis, so bars have a baseline to stand on even when all values lie far
  // above or below it.
  low = std::min(low, 0.0);
  high = std::max(high, 0.0);
  if (!(high > low)) high = low + 1;  // all zero: still an axis to stand on
  // A very low plot asks for zero or even negative steps; one is the least the division can use.
  maxSteps = std::max(1, maxSteps);
  const double raw = (high - low) / maxSteps;
  // Steps are 1, 2, 2.5, 5 or 10 times a power of ten, the smallest that covers the bare range in
  // maxSteps. For 0 to 870 in 5 steps raw is 174 and magnitude 100; 100 is too small, 200 fits,
  // and the axis runs from 0 to 1000.
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * magnitude;
  for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    // At magnitude 1 this would put ticks at 2.5 and 7.5, which TickText rounds to whole figures;
    // at 0.01 it would need a third decimal.
    if (factor == 2.5 && magnitude < 10) continue;
    if (factor * magnitude >= raw * (1 - 1e-9)) {
      step = factor * magnitude;
      break;
    }
  }
  ValueAxis axis;
  axis.step = step;
  // Both ends move outward to a multiple of the step, which puts a tick on zero. This may add a
  // step beyond maxSteps: -1 to 99 in 4 steps has a step of 25 and runs from -25 to 100, five
  // steps. The 1e-9 stops a value already on a tick from gaining an extra step through a rounding
  // error.
  axis.bottom = std::floor(low / step + 1e-9) * step;
  axis.top = std::ceil(high / step - 1e-9) * step;
  axis.whole = step >= 1;
  return axis;
}

QString TickText(double value, const ValueAxis& axis, const QString& currencySymbol) {
  return MoneyWithSymbol(axis.whole ? std::round(value) : value, !axis.whole, currencySymbol);
}

QString MoneyText(double value, const QString& currencySymbol) {
  return MoneyWithSymbol(value, true, currencySymbol);
}

QString DescribeGraph(const GraphContent& content) {
  QStringList parts;
  if (!content.title.trimmed().isEmpty()) parts << content.title.simplified() + ".";
  if (!content.leftTitle.trimmed().isEmpty()) parts << content.leftTitle.simplified() + ".";
  const std::size_t count = content.points.size();
  parts << (count == 1 ? PainterText::tr("1 bar:") : PainterText::tr("%1 bars:").arg(count));
  QStringList bars;
  for (std::size_t i = 0; i < count; ++i) {
    const GraphPoint& point = content.points[i];
    const QString name =
        !point.legend.trimmed().isEmpty() ? point.legend.simplified() : CategoryText(content, i);
    bars << name + " " + MoneyText(point.value, content.currencySymbol);
  }
  QString description = parts.join(" ") + " " + bars.join("; ") + ".";
  if (!content.note.trimmed().isEmpty()) description += " " + content.note.simplified() + ".";
  return description;
}

namespace {

// The legend box at the right of `inner`, below `top`, centred in the height left; returns the
// right edge it leaves the plot.
double LayOutLegend(const GraphContent& content, const QRectF& inner, double top, const QFontMetricsF& text,
                    GraphLayout& layout) {
  const double h = layout.lineHeight;
  const double gap = h * 0.5;
  double widest = 0;
  // Points without a legend text get no entry, so the list keeps the point index of those that do;
  // PaintLegend picks the fill by it, the same one the bar has.
  std::vector<int> entries;
  for (std::size_t i = 0; i < content.points.size(); ++i) {
    if (content.points[i].legend.isEmpty()) continue;
    entries.push_back(static_cast<int>(i));
    widest = std::max(widest, text.horizontalAdvance(content.points[i].legend));
  }
  // Entries close up when many must fit in a small graph.
  const double swatch = h * 1.1;
  // entries has at least one member, since LayOutGraph calls this only when HasLegend is true. The
  // line height stays between 1.2 and 1.6 text lines: at h 14 and 17 pixels per entry it is 17,
  // within 16.8 and 22.4.
  const double roomPerEntry = (inner.bottom() - top - 2 * gap) / static_cast<double>(entries.size());
  const double line = std::max(h * 1.2, std::min(h * 1.6, roomPerEntry));
  const double boxWidth = gap + swatch + gap + widest + gap;
  const double boxHeight = 2 * gap + line * entries.size();
  const double boxTop = std::max(top, top + (inner.bottom() - top - boxHeight) / 2);
  layout.legendBox = QRectF(inner.right() - boxWidth, boxTop, boxWidth, boxHeight);
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const double y = boxTop + gap + line * e;
    GraphLayout::LegendEntry entry;
    entry.point = entries[e];
    entry.swatch = QRectF(layout.legendBox.left() + gap, y + (line - swatch) / 2, swatch, swatch);
    entry.label = {content.points[entries[e]].legend,
                   QRectF(entry.swatch.right() + gap, y, widest + gap / 2, line)};
    layout.legend.push_back(entry);
  }
  return layout.legendBox.left() - gap;
}

// The figures of the axis's ticks, from the bottom up.
std::vector<double> TickValues(const ValueAxis& axis) {
  std::vector<double> values;
  // Each tick is computed from the bottom, so errors do not add up, and the allowance of a
  // millionth of a step keeps the top tick. From -50 to 100 by 50 gives -50, 0, 50 and 100.
  for (int i = 0; axis.bottom + i * axis.step <= axis.top + axis.step * 1e-6; ++i) {
    values.push_back(axis.bottom + i * axis.step);
  }
  return values;
}

double WidestTick(const ValueAxis& axis, const QString& currencySymbol, const QFontMetricsF& text) {
  double widest = 0;
  for (const double value : TickValues(axis)) {
    widest = std::max(widest, text.horizontalAdvance(TickText(value, axis, currencySymbol)));
  }
  return widest;
}

// The edges the plot may take.
struct PlotRoom {
  double left;
  double top;
  double right;
  double bottom;
};

// The value axis, the 3D depth and the plot's front plane within `room`, which leaves the category
// labels' row below. The axis needs the plot's height, the plot's width needs the tick labels' width,
// and in 3D the depth needs the width of a bar's slot: settle them in that order, then the axis once
// more for the front plane's height.
void LayOutPlot(const GraphContent& content, const PlotRoom& room, const QFontMetricsF& text,
                GraphLayout& layout) {
  const double h = layout.lineHeight;
  const double gap = h * 0.5;
  // One step for every three text lines of height: 210 pixels at h 14 give 210 / 42 = 5.
  const auto stepsFor = [h](double height) { return static_cast<int>(std::floor(height / (3 * h))); };
  double low = 0;
  double high = 0;
  for (const GraphPoint& point : content.points) {
    low = std::min(low, point.value);
    high = std::max(high, point.value);
  }
  ValueAxis axis = ScaleValueAxis(low, high, stepsFor(room.bottom - room.top));
  double plotLeft = room.left + WidestTick(axis, content.currencySymbol, text) + gap;
  QPointF depth(0, 0);
  if (content.type == GraphType::Bar3D && !content.points.empty()) {
    const double slot = (room.right - plotLeft) / static_cast<double>(content.points.size());
    // The depth is four tenths of a slot within limits set by the text: a slot of 100 at h 14 asks
    // for 40 and gets 16.8. The rise is three quarters of that, -12.6, negative because y grows
    // downward.
    const double dx = std::clamp(slot * 0.4, h * 0.3, h * 1.2);
    depth = QPointF(dx, -dx * 0.75);
  }
  // The front plane starts lower by the rise, so the back wall, moved up by depth, ends at
  // room.top; the width gives up depth.x for the same reason.
  const double frontTop = room.top - depth.y();
  // The lower front plane may hold fewer steps, which can change the tick texts and their width,
  // so the left edge is found again. The depth keeps its first value.
  axis = ScaleValueAxis(low, high, stepsFor(room.bottom - frontTop));
  plotLeft = room.left + WidestTick(axis, content.currencySymbol, text) + gap;
  layout.axis = axis;
  layout.depth = depth;
  layout.plot = QRectF(plotLeft, frontTop, std::max(0.0, room.right - depth.x() - plotLeft),
                       std::max(0.0, room.bottom - frontTop));
}

// Where `value` stands on the plot's front plane.
double YOf(const GraphLayout& layout, double value) {
  const ValueAxis& axis = layout.axis;
  // Needs top above bottom, which ScaleValueAxis ensures. On an axis from -50 to 100 and a plot
  // 300 high with its bottom at 400, zero stands at 400 - 50 / 150 * 300 = 300.
  return layout.plot.bottom() - (value - axis.bottom) / (axis.top - axis.bottom) * layout.plot.height();
}

void LayOutTicks(const GraphContent& content, const QFontMetricsF& text, GraphLayout& layout) {
  const double h = layout.lineHeight;
  const double gap = h * 0.5;
  for (const double value : TickValues(layout.axis)) {
    GraphLayout::Tick tick;
    tick.y = YOf(layout, value);
    const QString figure = TickText(value, layout.axis, content.currencySymbol);
    const double width = text.horizontalAdvance(figure);
    tick.label = {figure, QRectF(layout.plot.left() - gap / 2 - width, tick.y - h / 2, width, h)};
    layout.ticks.push_back(tick);
  }
}

// Each bar centred in its slot of the plot, from the baseline to its value.
void LayOutBars(const GraphContent& content, GraphLayout& layout) {
  const std::size_t count = content.points.size();
  const double slot = layout.plot.width() / static_cast<double>(count);
  const double barShare = content.type == GraphType::Bar3D ? 0.5 : 0.6;
  for (std::size_t i = 0; i < count; ++i) {
    // A slot 50 wide holds a 2D bar of 30 with 10 free on either side; in 3D the bar is 25, which
    // leaves more room for the side face.
    const double width = slot * barShare;
    const double x = layout.plot.left() + slot * i + (slot - width) / 2;
    // The smaller y is the top edge: a negative value lies below the baseline and its bar hangs
    // down from there, still with a height that is not negative. Bars are stored in point order,
    // which LayOutCategoryLabels relies on.
    const double y = YOf(layout, content.points[i].value);
    layout.bars.push_back({static_cast<int>(i), QRectF(QPointF(x, std::min(y, layout.baseline)),
                                                       QPointF(x + width, std::max(y, layout.baseline)))});
  }
}

// Every stride-th label under its bar; the first too once the stride is wide enough to leave a clear
// gap after it (1, 5, 10, ... but 2, 4, 6, ...). From the right, so the first gives way when it would
// crowd.
void LayOutCategoryLabels(const GraphContent& content, const QRectF& area, const QFontMetricsF& text,
                          GraphLayout& layout) {
  const double h = layout.lineHeight;
  const double gap = h * 0.5;
  const std::size_t count = content.points.size();
  const double slot = layout.plot.width() / static_cast<double>(count);
  double widestLabel = 0;
  for (std::size_t i = 0; i < count; ++i) {
    widestLabel = std::max(widestLabel, text.horizontalAdvance(CategoryText(content, i)));
  }
  const int stride = LabelStride(slot, widestLabel + gap);
  double nextLeft = 1e300;
  for (std::size_t i = count; i-- > 0;) {
    const int number = static_cast<int>(i) + 1;
    if (number % stride != 0 && (number != 1 || stride < 4)) continue;
    const QString label = CategoryText(content, i);
    const double width = text.horizontalAdvance(label);
    // The upper limit below is never less than the left edge, because std::clamp needs its limits
    // in order even for a label wider than the area.
    const double centre = layout.bars[i].front.center().x();
    // Never cut at the area's edges.
    const double x = std::clamp(centre - width / 2, area.left(), std::max(area.left(), area.right() - width));
    if (x + width + gap > nextLeft) continue;
    layout.categoryLabels.push_back({label, QRectF(x, layout.plot.bottom() + gap / 3, width, h)});
    nextLeft = x;
  }
  std::reverse(layout.categoryLabels.begin(), layout.categoryLabels.end());
}

}  // namespace

GraphLayout LayOutGraph(const GraphContent& content, const QRectF& area, const QFontMetricsF& text,
                        const QFontMetricsF& title) {
  GraphLayout layout;
  const double h = text.height();
  const double gap = h * 0.5;
  layout.lineHeight = h;
  const QRectF inner = area.adjusted(gap, gap, -gap, -gap);

  // top, left, right and noteTop close in step by step as the outer parts take their strips; what
  // is left between them is the plot's room.
  double top = inner.top();
  if (!content.title.isEmpty()) {
    layout.title = QRectF(inner.left(), top, inner.width(), title.height());
    top += title.height() + gap;
  }
  const double right = HasLegend(content) ? LayOutLegend(content, inner, top, text, layout) : inner.right();
  double left = inner.left();
  if (!content.leftTitle.isEmpty()) {
    layout.leftTitle = QRectF(left, top, h, inner.bottom() - h - top);
    left += h + gap / 2;
  }
  double noteTop = inner.bottom();
  if (!content.note.isEmpty()) {
    // The note's line at the foot, its swatch before it, centred.
    noteTop -= h;
    const double swatch = h * 0.9;
    const double width = std::min(inner.width() - swatch - gap, text.horizontalAdvance(content.note) + gap);
    const double left = inner.left() + (inner.width() - swatch - gap - width) / 2;
    layout.noteSwatch = QRectF(left, noteTop + (h - swatch) / 2, swatch, swatch);
    layout.note = {content.note, QRectF(left + swatch + gap, noteTop, width, h)};
    noteTop -= gap / 2;
  }
  const double bottom = noteTop - h - gap / 2;  // the category labels' row below

  LayOutPlot(content, {left, top, right, bottom}, text, layout);
  // Comes after LayOutPlot, as YOf reads the axis and plot, and before LayOutBars, which measures
  // from the baseline.
  layout.baseline = YOf(layout, 0);
  LayOutTicks(content, text, layout);
  // An empty graph still shows its axis and ticks; the steps below divide by the number of points.
  if (content.points.empty()) return layout;
  LayOutBars(content, layout);
  LayOutCategoryLabels(content, area, text, layout);
  return layout;
}

namespace {

// One pixel on a screen, in the painter's units.
double PenUnit(const GraphLayout& layout) { return layout.lineHeight / 14; }

double HatchSpacing(const GraphLayout& layout) { return layout.lineHeight * 0.45; }

void PaintTitle(QPainter& painter, const GraphLayout& layout, const QString& title, const QFont& font,
                const QFontMetricsF& metrics) {
  if (layout.title.isEmpty()) return;
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(layout.title, Qt::AlignHCenter | Qt::AlignTop,
                   metrics.elidedText(title, Qt::ElideRight, layout.title.width()));
}

// The plot's walls and grid: in 3D the back wall, the left wall and the floor with the grid running
// back along them; in 2D the grid lines alone.
void PaintWallsAndGrid(QPainter& painter, const GraphLayout& layout, GraphType type, bool colour) {
  const double unit = PenUnit(layout);
  const QRectF& plot = layout.plot;
  const QPointF depth = layout.depth;
  const QColor gridColour = colour ? QColor(190, 190, 190) : QColor(150, 150, 150);
  const QPen edgePen(QColor(110, 110, 110), unit);
  const QPen gridPen(gridColour, unit);
  if (type == GraphType::Bar3D) {
    const QPointF frontLeftTop = plot.topLeft();
    const QPointF frontLeftBottom = plot.bottomLeft();
    const QPointF frontRightBottom = plot.bottomRight();
    painter.setPen(edgePen);
    painter.setBrush(colour ? QColor(242, 242, 242) : QColor(Qt::white));
    // From back to front: the back wall is the plot moved by depth, and the left wall and floor
    // join it to the front plane. The grid comes after them, or their fill would hide it.
    painter.drawRect(plot.translated(depth));
    painter.setBrush(colour ? QColor(228, 228, 228) : QColor(Qt::white));
    painter.drawPolygon(Quad(frontLeftTop, frontLeftTop + depth, frontLeftBottom + depth, frontLeftBottom));
    painter.setBrush(colour ? QColor(205, 205, 205) : QColor(230, 230, 230));
    painter.drawPolygon(
        Quad(frontLeftBottom, frontLeftBottom + depth, frontRightBottom + depth, frontRightBottom));
    painter.setPen(gridPen);
    for (const GraphLayout::Tick& tick : layout.ticks) {
      const QPointF front(plot.left(), tick.y);
      painter.drawPolyline(
          QPolygonF({front, front + depth, QPointF(plot.right() + depth.x(), tick.y + depth.y())}));
    }
  } else {
    painter.setPen(gridPen);
    for (const GraphLayout::Tick& tick : layout.ticks) {
      painter.drawLine(QPointF(plot.left(), tick.y), QPointF(plot.right(), tick.y));
    }
  }
}

// Bars from left to right: in 3D each bar's front face covers the side face of the bar before it,
// which lies further back.
void PaintBars(QPainter& painter, const GraphLayout& layout, const GraphContent& content, GraphStyle style) {
  const double unit = PenUnit(layout);
  const QPointF depth = layout.depth;
  const bool multiColour = HasLegend(content);
  for (const GraphLayout::Bar& bar : layout.bars) {
    // With a legend the point's index picks the fill. Without one, bars use fill 0 and marked bars
    // fill 1, the one PaintNote shows next to the note; in monochrome that is plain grey against
    // forward hatching. The index here and in PaintNote must stay the same.
    const std::size_t index = multiColour ? static_cast<std::size_t>(bar.point)
                              : content.points[static_cast<std::size_t>(bar.point)].marked ? 1
                                                                                           : 0;
    const Fill fill = FillOf(index, style);
    const QPen outline(fill.outline, unit);
    const QRectF& front = bar.front;
    painter.setPen(outline);
    if (content.type == GraphType::Bar3D) {
      painter.setBrush(fill.side);
      painter.drawPolygon(
          Quad(front.topRight(), front.topRight() + depth, front.bottomRight() + depth, front.bottomRight()));
      painter.setBrush(fill.top);
      painter.drawPolygon(
          Quad(front.topLeft(), front.topLeft() + depth, front.topRight() + depth, front.topRight()));
    }
    // A value of zero has no front face; in 3D its flat top still marks the place.
    if (front.height() > 0) {
      painter.setBrush(fill.front);
      painter.drawRect(front);
      DrawHatch(painter, front, fill.hatch, HatchSpacing(layout), QPen(Qt::black, unit));
      painter.setPen(outline);
      // The outline is drawn again because the hatching runs over it, this time without a brush,
      // which would cover the hatching.
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(front);
    }
  }
}

// The axes on the front plane, with the tick figures and the category labels, in `font`.
void PaintAxes(QPainter& painter, const GraphLayout& layout, const QFont& font) {
  const QRectF& plot = layout.plot;
  painter.setPen(QPen(Qt::black, PenUnit(layout)));
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
  painter.drawLine(QPointF(plot.left(), layout.baseline), QPointF(plot.right(), layout.baseline));
  painter.setFont(font);
  for (const GraphLayout::Tick& tick : layout.ticks) {
    painter.drawLine(QPointF(plot.left() - layout.lineHeight / 4, tick.y), QPointF(plot.left(), tick.y));
    painter.drawText(tick.label.rect, Qt::AlignRight | Qt::AlignVCenter, tick.label.text);
  }
  for (const GraphLayout::Text& label : layout.categoryLabels) {
    painter.drawText(label.rect, Qt::AlignCenter, label.text);
  }
}

// The value axis's title, read from the bottom up, in the painter's font and pen.
void PaintLeftTitle(QPainter& painter, const GraphLayout& layout, const QString& leftTitle) {
  if (layout.leftTitle.isEmpty()) return;
  painter.save();
  // With the origin at the strip's centre and the axes turned, the strip's height becomes the
  // width of the text's rectangle. A strip 14 wide and 200 high gives a rectangle from -100, -7
  // that is 200 wide and 14 high.
  painter.translate(layout.leftTitle.center());
  painter.rotate(-90);
  const QRectF turned(-layout.leftTitle.height() / 2, -layout.leftTitle.width() / 2,
                      layout.leftTitle.height(), layout.leftTitle.width());
  painter.drawText(turned, Qt::AlignCenter, leftTitle);
  painter.restore();
}

// The note under the graph, after a swatch of the marked bars' fill.
void PaintNote(QPainter& painter, const GraphLayout& layout, const QFont& font, GraphStyle style) {
  if (layout.noteSwatch.isEmpty()) return;
  const double unit = PenUnit(layout);
  const Fill fill = FillOf(1, style);
  painter.setPen(QPen(fill.outline, unit));
  painter.setBrush(fill.front);
  painter.drawRect(layout.noteSwatch);
  DrawHatch(painter, layout.noteSwatch, fill.hatch, HatchSpacing(layout), QPen(Qt::black, unit));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(layout.note.rect, Qt::AlignLeft | Qt::AlignVCenter, layout.note.text);
}

void PaintLegend(QPainter& painter, const GraphLayout& layout, const GraphContent& content,
                 GraphStyle style) {
  if (layout.legendBox.isEmpty()) return;
  const double unit = PenUnit(layout);
  // A Colour legend follows the style of the bars, so in a monochrome print its swatches turn grey
  // with them; any other legend style is grey everywhere.
  const GraphStyle legendStyle = content.legendStyle == GraphStyle::Colour ? style : GraphStyle::Monochrome;
  painter.setPen(QPen(Qt::black, unit));
  painter.setBrush(Qt::white);
  painter.drawRect(layout.legendBox);
  for (const GraphLayout::LegendEntry& entry : layout.legend) {
    const Fill fill = FillOf(static_cast<std::size_t>(entry.point), legendStyle);
    painter.setPen(QPen(fill.outline, unit));
    painter.setBrush(fill.front);
    painter.drawRect(entry.swatch);
    DrawHatch(painter, entry.swatch, fill.hatch, HatchSpacing(layout), QPen(Qt::black, unit));
    painter.setPen(Qt::black);
    painter.drawText(entry.label.rect, Qt::AlignLeft | Qt::AlignVCenter, entry.label.text);
  }
}

}  // namespace

void PaintGraph(QPainter& painter, const QRectF& area, const GraphContent& content, GraphStyle style,
                double textScale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, Qt::white);

  const QFont textFont = SansFont(9 * textScale, false);
  const QFont titleFont = SansFont(12 * textScale, true);
  // Measured on the painter's own device, so text widths match what is drawn at that resolution.
  const QFontMetricsF textMetrics(textFont, painter.device());
  const QFontMetricsF titleMetrics(titleFont, painter.device());
  const GraphLayout layout = LayOutGraph(content, area, textMetrics, titleMetrics);

  // The walls lie under the bars and the bars under the axes, so the baseline and the tick marks
  // stay visible in front.
  PaintTitle(painter, layout, content.title, titleFont, titleMetrics);
  PaintWallsAndGrid(painter, layout, content.type, style == GraphStyle::Colour);
  PaintBars(painter, layout, content, style);
  PaintAxes(painter, layout, textFont);
  PaintLeftTitle(painter, layout, content.leftTitle);  // in the axes' font and pen
  PaintLegend(painter, layout, content, style);
  PaintNote(painter, layout, textFont, style);
  painter.restore();
}

}  // namespace hallbrook
