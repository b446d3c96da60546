/*
 * Converts between twips and pixels at the primary screen's logical DPI, taking 96 when there is
 * no usable one, and places widgets by twips.
 */
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "widgets/scaled_layout.h"

namespace hallbrook {
namespace {

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0)); }

int PixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi())); }

QRect TwipsRect(int left, int top, int width, int height) {
  // Each number is rounded alone: at 96 DPI, left 100 and width 100 give 7 + 7 = 14, while 200
  // twips give 13.
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
  // A widget without a parent is positioned directly.
  if (ScaledLayout* layout = ScaledLayout::Of(widget); layout && widget->parentWidget()) {
    layout->Place(widget, TwipsRect(left, top, width, height));
  } else {
    widget->setGeometry(TwipsRect(left, top, width, height));
  }
}

}  // namespace hallbrook
