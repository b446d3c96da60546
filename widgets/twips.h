#pragma once

#include <QRect>

class QWidget;

namespace hallbrook {

// Layout units are twips (1,440 per inch); pixels follow the screen's logical DPI.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

// Places a widget at a position and size given in twips, relative to its parent: its design place,
// which its window's scale maps to pixels (widgets/scaled_layout.h).
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace hallbrook
