#pragma once

// Whether a summary in a label of fixed size can be read whole, on screen and by a screen reader.

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace hallbrook::testing {

// Empty when the label shows `whole` inside its room, or a beginning of it inside its room that ends
// with "…" and gives the whole as its tool tip and accessible description; otherwise what is wrong.
// Line breaks and runs of blanks count as one blank.
inline QString SummaryFault(const QLabel* label, const QString& whole) {
  const QString shown = label->text();
  const QRect room = label->contentsRect();
  const QSize used = label->wordWrap() ? QSize(room.width(), label->heightForWidth(label->width()))
                                       : label->fontMetrics().size(0, shown);
  if (used.width() > room.width() || used.height() > room.height()) {
    return QString("\"%1\" needs %2x%3 in %4x%5")
        .arg(shown)
        .arg(used.width())
        .arg(used.height())
        .arg(room.width())
        .arg(room.height());
  }
  if (shown.simplified() == whole.simplified()) return {};
  QString beginning = shown.simplified();
  if (!beginning.endsWith(QChar(0x2026))) return QString("\"%1\" is cut without saying so").arg(shown);
  beginning.chop(1);
  if (!whole.simplified().startsWith(beginning.trimmed())) return QString("\"%1\" is not the summary").arg(shown);
  if (label->toolTip().simplified() != whole.simplified()) return QString("the tool tip is \"%1\"").arg(label->toolTip());
  const QString heard = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Description);
  if (heard.simplified() != whole.simplified()) return QString("a screen reader hears \"%1\"").arg(heard);
  return {};
}

}  // namespace hallbrook::testing
