// The bar-graph control: its value axis, its labels, how it takes a series point by point, what it
// tells a screen reader, and that it paints alike wherever it paints.

#include "graphs/bar_graph.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "graphs/graph_painter.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/look.h"
#include "widgets/twips.h"

namespace hallbrook::testing {
namespace {

// The graph's place on the Graphs screen: 9,465 by 5,895 twips.
QSize ScreenGraphSize() { return TwipsRect(0, 0, 9465, 5895).size(); }

// A balance graph of `years` points falling from 100,000 to about 0, as the Graphs screen loads one.
GraphContent BalanceContent(int years, GraphType type) {
  // The first bar is exactly 100,000 and the last is 100,000 ÷ years, so 4,000 for 25 years. The
  // highest value is therefore known to the tests that check the axis. These points carry a label
  // under the bar and no legend text.
  GraphContent content;
  content.title = "Mortgage balance at start of each Year";
  content.currencySymbol = "$";
  content.type = type;
  for (int year = 1; year <= years; ++year) {
    content.points.push_back({QString::number(year), QString(), 100000.0 * (years - year + 1) / years});
  }
  return content;
}

// The reverse of the balance graph: points with a legend text and no label. Twelve rows run from
// 157,000 to 234,000. The blank that opens the title and the double blank in the row texts are
// deliberate input, since the layout and the screen reader treat blanks differently.
GraphContent ComparisonContent(int rows) {
  GraphContent content;
  content.title = " Total mortgage interest paid";
  content.leftTitle = "Value $";
  content.currencySymbol = "$";
  for (int row = 1; row <= rows; ++row) {
    content.points.push_back({QString(), QString("Row  %1").arg(row), 150000.0 + 7000.0 * row});
  }
  return content;
}

// Lays the graph out without showing a control. The font metrics are bound to the image because
// text measures depend on the device they are taken for.
GraphLayout LayOut(const GraphContent& content, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  return LayOutGraph(content, QRectF(QPointF(0, 0), size), QFontMetricsF(SansFont(9, false), &image),
                     QFontMetricsF(SansFont(12, true), &image));
}

// A new QImage holds undefined pixels, so the tests that read or compare this image rely on
// PaintGraph covering the whole rectangle.
QImage Paint(const GraphContent& content, QSize size, GraphStyle style) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintGraph(painter, QRectF(QPointF(0, 0), size), content, style);
  return image;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. QFETCH and QTEST find columns by name at run time, so a column's name
// and type must agree in both slots. The layout tests go through LayOut, the pixel tests through
// Paint, and the rest drive a BarGraph.
class BarGraphTest : public QObject {
  Q_OBJECT

 private slots:
  // The value axis: round steps that reach past the highest bar, whole amounts without cents.
  void valueAxisTakesRoundSteps_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("whole");
    // Mortgages as the Mortgage Tables screen opens them, and the extremes a user can type.
    QTest::newRow("principal of 100,000") << 0.0 << 100000.0 << 6 << 100000.0 << 20000.0 << true;
    // Steps of 10,000 would need ten of them, more than the six allowed; 20,000 reaches 100,000 in
    // five.
    QTest::newRow("just under a round top") << 0.0 << 98765.43 << 6 << 100000.0 << 20000.0 << true;
    // Steps of 200 would need seven to pass 1,234.5; 250 gets to 1,250 in the five allowed.
    QTest::newRow("steps of 250") << 0.0 << 1234.5 << 5 << 1250.0 << 250.0 << true;
    QTest::newRow("ten million") << 0.0 << 10000000.0 << 7 << 10000000.0 << 2000000.0 << true;
    QTest::newRow("a few dollars: no 2.5 steps") << 0.0 << 4.0 << 2 << 4.0 << 2.0 << true;
    // With nothing to show the axis still runs to 1, so it has a height to divide by. Its steps of
    // 0.2 are not whole amounts, hence false.
    QTest::newRow("all zero") << 0.0 << 0.0 << 5 << 1.0 << 0.2 << false;
    // Four steps of 0.2 reach 0.8, just past the highest bar and just within the limit of four.
    QTest::newRow("cents only") << 0.0 << 0.75 << 4 << 0.8 << 0.2 << false;
  }

  void valueAxisTakesRoundSteps() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxSteps);
    const ValueAxis axis = ScaleValueAxis(low, high, maxSteps);
    // Every row has a low of 0, so the bottom is checked against a constant and not a column.
    QCOMPARE(axis.bottom, 0.0);
    QTEST(axis.top, "top");
    QTEST(axis.step, "step");
    QTEST(axis.whole, "whole");
  }

  void ticksReadAsMoney_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << 100000.0 << true << "$"
                               << "$100,000";
    // A general number format would turn this value into 1.2e+07.
    QTest::newRow("millions, not scientific") << 12000000.0 << true << "$"
                                              << "$12,000,000";
    QTest::newRow("zero") << 0.0 << true << "$"
                          << "$0";
    QTest::newRow("cents below one") << 0.2 << false << "$"
                                     << "$0.20";
    QTest::newRow("two-letter symbol") << 2500.0 << true << "Fr"
                                       << "Fr2,500";
  }

  void ticksReadAsMoney() {
    QFETCH(double, value);
    QFETCH(bool, whole);
    QFETCH(QString, symbol);
    // The other members keep their defaults, so whole alone decides about cents: 100,000 reads
    // $100,000 when it is true, and 0.2 reads $0.20 when it is false.
    ValueAxis axis;
    axis.whole = whole;
    QTEST(TickText(value, axis, symbol), "text");
  }

  // At the size of the Graphs screen, and smaller: labels keep apart and inside, ticks are whole.
  void labelsNeverOverlapNorLeaveTheGraph_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    // A floor and not an exact count: labels may be left out to keep the others apart, but 25 bars
    // must keep at least 12, so a layout that drops nearly all of them cannot pass.
    QTest::addColumn<int>("fewestLabels");
    QTest::newRow("25 years, 2D") << 25 << int(GraphType::Bar2D) << ScreenGraphSize() << 12;
    QTest::newRow("40 years, 2D") << 40 << int(GraphType::Bar2D) << ScreenGraphSize() << 8;
    QTest::newRow("40 years, 3D") << 40 << int(GraphType::Bar3D) << ScreenGraphSize() << 8;
    QTest::newRow("40 years in half the width") << 40 << int(GraphType::Bar3D) << QSize(320, 240) << 4;
  }

  void labelsNeverOverlapNorLeaveTheGraph() {
    QFETCH(int, years);
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(int, fewestLabels);
    const GraphLayout layout = LayOut(BalanceContent(years, GraphType(type)), size);
    const QRectF area(QPointF(0, 0), size);
    // Leaving out labels must not leave out bars: each year keeps its own.
    QCOMPARE(int(layout.bars.size()), years);
    QVERIFY2(int(layout.categoryLabels.size()) >= fewestLabels,
             qPrintable(QString::number(layout.categoryLabels.size())));
    for (std::size_t i = 0; i < layout.categoryLabels.size(); ++i) {
      const QRectF& label = layout.categoryLabels[i].rect;
      QVERIFY2(area.contains(label), qPrintable(layout.categoryLabels[i].text));
      // Labels come from left to right, so comparing neighbours is enough to rule out an overlap
      // anywhere in the row.
      if (i > 0) QVERIFY(layout.categoryLabels[i - 1].rect.right() < label.left());
    }
    for (const GraphLayout::Tick& tick : layout.ticks) {
      QVERIFY2(area.contains(tick.label.rect), qPrintable(tick.label.text));
      // An "e" would betray scientific notation and a point would betray cents; amounts of this
      // size should show neither.
      QVERIFY2(!tick.label.text.contains('e') && !tick.label.text.contains('.'), qPrintable(tick.label.text));
    }
    QVERIFY(layout.axis.top >= 100000.0);
    // The ticks are spaced wider than their text.
    for (std::size_t i = 1; i < layout.ticks.size(); ++i) {
      // Ticks run from the bottom of the axis upwards while y grows downwards, so the top of the
      // earlier label has to lie below the bottom of the next one.
      QVERIFY(layout.ticks[i - 1].label.rect.top() > layout.ticks[i].label.rect.bottom());
    }
  }

  void comparisonLegendListsItsTexts() {
    const GraphLayout layout = LayOut(ComparisonContent(12), ScreenGraphSize());
    QStringList legend;
    for (const GraphLayout::LegendEntry& entry : layout.legend) legend << entry.label.text;
    QStringList expected;
    // The layout keeps both blanks of "Row  1"; only the description for the screen reader reduces
    // them to one.
    for (int row = 1; row <= 12; ++row) expected << QString("Row  %1").arg(row);
    QCOMPARE(legend, expected);
    QVERIFY(!layout.leftTitle.isEmpty());
    // In 3D the bars reach beyond the plot by the depth, so the legend has to clear that too.
    QVERIFY(layout.legendBox.left() > layout.plot.right() + layout.depth.x());
    QVERIFY(QRectF(QPointF(0, 0), ScreenGraphSize()).contains(layout.legendBox));
  }

  // The control takes its series as the Graphs screen gives it: texts, then the count again, then
  // values, each assignment moving on to the next point.
  void takesTheSeriesPointByPoint() {
    BarGraph graph;
    graph.SetDataSets(1);
    graph.SetPoints(3);
    graph.SetTitle("Balance");
    graph.SetAutoAdvance(true);
    for (const char* label : {"1", "2", "3"}) graph.SetLabelText(label);
    QCOMPARE(graph.ThisPoint(), 4);
    // Giving the count again goes back to point 1 but keeps the texts, which the labels checked
    // below depend on. The third label had moved the current point to 4, one past the end.
    graph.SetPoints(3);
    QCOMPARE(graph.ThisPoint(), 1);
    for (int r = 1; r <= graph.Points(); ++r) graph.SetValue(1000.0 * r);
    graph.SetValue(99.0);                                   // beyond the last point: ignored
    QCOMPARE(graph.Shown().points.size(), std::size_t{0});  // nothing shows before Draw
    graph.SetGraphType(GraphType::Bar2D);
    graph.Draw();
    QStringList labels;
    QList<double> values;
    for (const GraphPoint& point : graph.Shown().points) {
      labels << point.label;
      values << point.value;
    }
    // Three values and not four, with the last still 3,000, show that the extra 99 neither added a
    // point nor replaced one.
    QCOMPARE(labels, QStringList({"1", "2", "3"}));
    QCOMPARE(values, QList<double>({1000.0, 2000.0, 3000.0}));

    // A redraw keeps the drawn series and takes only the type and the print style.
    graph.SetPoints(1);
    graph.SetTitle("Something else");
    graph.SetGraphType(GraphType::Bar3D);
    graph.SetPrintStyle(GraphStyle::Monochrome);
    graph.Redraw();
    QCOMPARE(graph.Shown().type, GraphType::Bar3D);
    QCOMPARE(graph.Shown().printStyle, GraphStyle::Monochrome);
    QCOMPARE(graph.Shown().title, QString("Balance"));
    QCOMPARE(graph.Shown().points.size(), std::size_t{3});
  }

  void screenReaderHearsTitleAndBars() {
    BarGraph graph;
    graph.SetPoints(2);
    graph.SetTitle(" Total mortgage interest paid");
    graph.SetLeftTitle("Value $");
    graph.SetCurrencySymbol("$");
    graph.SetAutoAdvance(true);
    // Only point 1 gets a legend text and a value. Point 2 has neither, and so is read out by its
    // number and as $0.00.
    graph.SetLegendText("Row  1");
    graph.SetPoints(2);
    graph.SetValue(181234.56);
    graph.Draw();
    // The blank that opens the title is dropped here.
    QCOMPARE(graph.accessibleName(), QString("Total mortgage interest paid"));
    QCOMPARE(graph.accessibleDescription(),
             QString("Total mortgage interest paid. Value $. 2 bars: Row 1 $181,234.56; 2 $0.00."));
  }

  // The screen shows colour; the printed image keeps to the print style, greys only in monochrome.
  void monochromeIsGreysOnly_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("monochrome") << int(GraphStyle::Monochrome) << false;
    QTest::newRow("colour") << int(GraphStyle::Colour) << true;
  }

  void monochromeIsGreysOnly() {
    QFETCH(int, style);
    for (const GraphType type : {GraphType::Bar2D, GraphType::Bar3D}) {
      // Rows with legend texts are used so that the legend is searched for colour along with the
      // bars.
      GraphContent content = ComparisonContent(12);
      content.type = type;
      const QImage image = Paint(content, ScreenGraphSize(), GraphStyle(style));
      bool coloured = false;
      for (int y = 0; y < image.height() && !coloured; ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          // A pixel is grey when its three channels are equal. The break leaves the current line
          // of pixels and the outer condition ends the search. The colour row of the table proves
          // that the search can find something.
          if (pixel.red() != pixel.green() || pixel.green() != pixel.blue()) {
            coloured = true;
            break;
          }
        }
      }
      QTEST(coloured, "coloured");
    }
  }

  // In 3D the top of a bar is lit and its side in shade, the same way for every bar.
  void threeDeeFacesAreShadedAlike() {
    const GraphContent content = BalanceContent(12, GraphType::Bar3D);
    const QImage image = Paint(content, ScreenGraphSize(), GraphStyle::Colour);
    // The positions come from the layout and the pixels from the painted image, so both need the
    // same content and size for the samples to hit the bars.
    const GraphLayout layout = LayOut(content, ScreenGraphSize());
    // The samples below lie half the depth away from an edge of the front; with less depth they
    // could round onto the edge itself.
    QVERIFY(layout.depth.x() > 2);
    for (const GraphLayout::Bar& bar : layout.bars) {
      const QRectF& front = bar.front;
      // The depth is the shift from the front face to the back one. Half of it, added to the
      // middle of the top edge, lands in the middle of the top face; added to the middle of the
      // right edge, it lands in the side face.
      const QPointF half = layout.depth / 2;
      const QColor face = image.pixelColor(front.center().toPoint());
      const QColor top = image.pixelColor((QPointF(front.center().x(), front.top()) + half).toPoint());
      const QColor side = image.pixelColor((QPointF(front.right(), front.center().y()) + half).toPoint());
      QVERIFY2(top.lightness() > face.lightness(), qPrintable(QString::number(bar.point)));
      QVERIFY2(side.lightness() < face.lightness(), qPrintable(QString::number(bar.point)));
    }
  }

  // The control paints the same into its window, a grab of it and an image of its size.
  void paintsAlikeOnScreenAndInAnImage() {
    BarGraph graph;
    graph.resize(ScreenGraphSize());
    const GraphContent content = BalanceContent(40, GraphType::Bar3D);
    graph.SetPoints(40);
    graph.SetTitle(content.title);
    graph.SetCurrencySymbol("$");
    graph.SetAutoAdvance(true);
    for (const GraphPoint& point : content.points) graph.SetLabelText(point.label);
    // Back to point 1 for the values. Without this they would start past point 40 and be ignored.
    graph.SetPoints(40);
    for (const GraphPoint& point : content.points) graph.SetValue(point.value);
    graph.SetGraphType(GraphType::Bar3D);
    graph.Draw();
    graph.show();
    QVERIFY(WaitForWindowExposed(&graph));

    // Images compare equal only in matching formats, so the grab is brought to the format of the
    // painted ones.
    const QImage grabbed = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage painted(grabbed.size(), QImage::Format_RGB32);
    // On a dense screen the grab has more pixels than the control has units. Taking over its ratio
    // lets the painter work in the control's own coordinates and still fill the image.
    painted.setDevicePixelRatio(grabbed.devicePixelRatio());
    {
      // The block ends the painter before the image is compared.
      QPainter painter(&painted);
      graph.PaintShown(painter, QRectF(graph.rect()), false);
    }
    QCOMPARE(grabbed.size(), painted.size());
    QVERIFY(grabbed == painted);
    // Paint's image has one pixel to each unit, so this comparison presupposes a grab at a ratio
    // of 1. It ties the control to PaintGraph called directly with the same series.
    QVERIFY(painted == Paint(content, ScreenGraphSize(), GraphStyle::Colour));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::BarGraphTest)
#include "bar_graph_test.moc"
