#include "graphs/bar_graph.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace hallbrook {

BarGraph::BarGraph(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName("Graph");
}

void BarGraph::SetDataSets(int count) {
  dataSets_ = std::max(1, count);
  thisPoint_ = 1;
}

void BarGraph::SetPoints(int count) {
  next_.points.resize(static_cast<std::size_t>(std::max(0, count)));
  thisPoint_ = 1;
}

GraphPoint* BarGraph::CurrentPoint() {
  if (thisPoint_ < 1 || thisPoint_ > Points()) return nullptr;
  return &next_.points[static_cast<std::size_t>(thisPoint_ - 1)];
}

void BarGraph::Advance() {
  if (autoAdvance_) ++thisPoint_;
}

void BarGraph::SetLabelText(const QString& text) {
  if (GraphPoint* point = CurrentPoint()) point->label = text;
  Advance();
}

void BarGraph::SetLegendText(const QString& text) {
  if (GraphPoint* point = CurrentPoint()) point->legend = text;
  Advance();
}

void BarGraph::SetValue(double value) {
  if (GraphPoint* point = CurrentPoint()) point->value = value;
  Advance();
}

void BarGraph::Draw() { ShowContent(next_); }

void BarGraph::Redraw() {
  GraphContent content = shown_;
  content.type = next_.type;
  content.printStyle = next_.printStyle;
  ShowContent(std::move(content));
}

void BarGraph::ShowContent(GraphContent content) {
  shown_ = std::move(content);
  drawn_ = true;
  const QString title = shown_.title.simplified();
  setAccessibleName(title.isEmpty() ? QString("Graph") : title);
  setAccessibleDescription(DescribeGraph(shown_));
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  update();
}

void BarGraph::PaintShown(QPainter& painter, const QRectF& area, bool forPrint) const {
  if (!drawn_) {
    painter.fillRect(area, Qt::white);
    return;
  }
  PaintGraph(painter, area, shown_, forPrint ? shown_.printStyle : GraphStyle::Colour);
}

void BarGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintShown(painter, QRectF(rect()), false);
}

}  // namespace hallbrook
