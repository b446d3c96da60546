/*
 * Keeps two copies of a graph's content, the one being prepared and the one on view, so that
 * half-finished changes do not reach the screen. The content setters work on the first; Draw
 * copies it whole to the second, while Redraw takes over just the type and print style. Both go
 * through ShowContent, which also refreshes the accessible texts and asks for a repaint. The paint
 * event, the picture and the SVG drawing share PaintShown, so they come out alike.
 */
#include "graphs/bar_graph.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QBuffer>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/save_file.h"

namespace hallbrook {
BarGraph::BarGraph(QWidget* parent) : QWidget(parent) {
  // PaintShown fills the whole area in both its branches, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QCoreApplication::translate("BarGraphText", "Graph"));
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setObjectName("GraphMenu");
    // popup returns at once, so the menu lives on the heap and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QCoreApplication::translate("BarGraphText", "Save image") + QChar(0x2026), this,
                    [this] { SaveImage(); });
    menu->popup(mapToGlobal(at));
  });
}

void BarGraph::SetContent(GraphContent content) {
  next_ = std::move(content);
  thisPoint_ = 1;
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
  // The step is taken even when the assignment was ignored: after 3 points the current point is 4,
  // and CurrentPoint returns null until it is set back.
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
  // Starts from the shown content, so texts and values set since the last Draw stay out of sight.
  GraphContent content = shown_;
  content.type = next_.type;
  content.printStyle = next_.printStyle;
  ShowContent(std::move(content));
}

void BarGraph::ShowContent(GraphContent content) {
  // Comes first, since the accessible name and description below are made from shown_.
  shown_ = std::move(content);
  drawn_ = true;
  const QString title = shown_.title.simplified();
  setAccessibleName(title.isEmpty() ? QCoreApplication::translate("BarGraphText", "Graph") : title);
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
  PaintGraph(painter, area, shown_, forPrint ? shown_.printStyle : GraphStyle::Colour,
             forPrint ? 1.0 : textScale_);
}

QImage BarGraph::ShownImage() const {
  QImage image(size(), QImage::Format_RGB32);
  // The screen's resolution, so the texts take the share of the picture they take on the screen.
  constexpr double kInchesPerMetre = 1 / 0.0254;
  // At 96 dots per inch this is 96 / 0.0254 = 3779.5, rounded to 3780. It must precede the
  // painting, as PaintGraph measures its fonts on the device.
  image.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * kInchesPerMetre)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * kInchesPerMetre)));
  QPainter painter(&image);
  PaintShown(painter, QRectF(QPointF(0, 0), QSizeF(size())), false);
  return image;
}

QByteArray BarGraph::ShownSvg() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size());
  svg.setViewBox(QRect(QPoint(0, 0), size()));
  svg.setResolution(logicalDpiY());
  svg.setTitle(accessibleName());
  svg.setDescription(accessibleDescription());
  QPainter painter(&svg);
  PaintShown(painter, QRectF(QPointF(0, 0), QSizeF(size())), false);
  // The generator completes the document when painting ends, so the buffer is read after this.
  painter.end();
  return buffer.data();
}

bool BarGraph::SaveImage() {
  const SaveRequest request{QCoreApplication::translate("BarGraphText", "Save image"),
                            QCoreApplication::translate("BarGraphText", "Hallbrook graph"),
                            {QCoreApplication::translate("BarGraphText", "PNG image (*.png)"),
                             QCoreApplication::translate("BarGraphText", "SVG image (*.svg)")},
                            QCoreApplication::translate("BarGraphText", "image")};
  return SaveToFile(this, request, [this](const QString& format) {
    // Whatever is not svg is written as PNG.
    if (format == "svg") return ShownSvg();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // An empty picture (a control of no size) gives no bytes, and the save reports a failure.
    if (!ShownImage().save(&png, "PNG")) return QByteArray();
    return png.data();
  });
}

void BarGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintShown(painter, QRectF(rect()), false);
}

}  // namespace hallbrook
