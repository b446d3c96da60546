/*
 * Builds the full-size font and keeps the wait cursor up for a scope.
 */
#include "screens/common/screen_parts.h"

#include <QApplication>

#include "widgets/look.h"

namespace hallbrook {

QFont FullSizeFont(double points) {
  QFont font = SansFont(points);
  font.setPointSizeF(points);
  return font;
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { Restore(); }

void BusyCursor::Restore() {
  // Qt stacks override cursors, so a second restore would undo another command's.
  if (active_) QApplication::restoreOverrideCursor();
  active_ = false;
}

}  // namespace hallbrook
