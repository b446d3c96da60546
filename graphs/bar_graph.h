#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include "graphs/graph_painter.h"
#include "widgets/scaled_layout.h"

namespace hallbrook {

// The program's graph control: one series of bars, in 2D or in 3D, painted with QPainter.
// The next drawing is given whole (SetContent) or set up step by step (points, titles, texts, values,
// type), and nothing shows until Draw or Redraw. Its accessible description names the title and every
// bar's text and value. On the screen its texts follow its window's scale; on paper they do not.
class BarGraph : public QWidget, public ScaledContent {
 public:
  explicit BarGraph(QWidget* parent = nullptr);

  // The whole next drawing at once; per-point assignments start at point 1 again.
  void SetContent(GraphContent content);
  // The number of series. One is drawn; setting it starts the per-point assignments at point 1 again.
  void SetDataSets(int count);
  int DataSets() const { return dataSets_; }
  // The number of points; starts the per-point assignments at point 1 again. Texts and values of
  // points that stay are kept.
  void SetPoints(int count);
  int Points() const { return static_cast<int>(next_.points.size()); }
  void SetTitle(const QString& title) { next_.title = title; }
  void SetLeftTitle(const QString& title) { next_.leftTitle = title; }
  void SetCurrencySymbol(const QString& symbol) { next_.currencySymbol = symbol; }
  void SetLegendStyle(GraphStyle style) { next_.legendStyle = style; }
  // With automatic advance, each per-point assignment moves on to the next point.
  void SetAutoAdvance(bool on) { autoAdvance_ = on; }
  void SetPrintStyle(GraphStyle style) { next_.printStyle = style; }
  void SetThisPoint(int point) { thisPoint_ = point; }  // from 1
  int ThisPoint() const { return thisPoint_; }
  // Per-point assignments to the current point; a point beyond the count is ignored.
  void SetLabelText(const QString& text);
  void SetLegendText(const QString& text);
  void SetValue(double value);
  void SetGraphType(GraphType type) { next_.type = type; }

  void SetContentScale(double scale) override {
    textScale_ = scale;
    update();
  }

  // Shows everything set so far.
  void Draw();
  // Shows the series last drawn again with the graph type and print style set since: what a switch
  // between 2D and 3D needs, without loading the points again.
  void Redraw();

  // What the control shows.
  const GraphContent& Shown() const { return shown_; }

  // Paints what is shown into `area` of any device; `forPrint` uses the print style, while the screen
  // always shows colour.
  void PaintShown(QPainter& painter, const QRectF& area, bool forPrint) const;

  // What is shown, at the control's size and as the screen shows it: a picture, and an SVG drawing
  // (vector shapes and texts) of the same.
  QImage ShownImage() const;
  QByteArray ShownSvg() const;
  // The context menu's "Save image…": PNG or SVG, chosen by the file name's suffix or the dialog's
  // filter. True when the file was written; a failure is shown, a cancel is silent.
  bool SaveImage();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GraphPoint* CurrentPoint();
  void Advance();
  void ShowContent(GraphContent content);

  GraphContent next_;
  GraphContent shown_;
  bool drawn_ = false;
  int dataSets_ = 1;
  int thisPoint_ = 1;
  bool autoAdvance_ = false;
  double textScale_ = 1.0;
};

}  // namespace hallbrook
