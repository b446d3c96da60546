#pragma once

// Whether a summary in a label of fixed size can be read whole, on screen and by a screen reader.

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <initializer_list>
#include <utility>

#include "engine/money.h"
#include "engine/renewals.h"

namespace hallbrook::testing {

// A 5-year term with four rate changes and three payment increases: a summary longer than its box.
inline Renewals TermAndSevenChanges() {
  Renewals renewals;
  renewals.TermYears = 5;
  for (const auto& [year, rate] :
       std::initializer_list<std::pair<int, double>>{{6, 7.25}, {11, 12.125}, {16, 4.5}, {21, 9.0}}) {
    AddRateChange(renewals, {year, Money::FromDouble(rate)});
  }
  for (const int year : {6, 11, 16}) AddPaymentIncrease(renewals, {year, Money::FromDouble(2.5)});
  return renewals;
}

// Empty when the label shows `whole` inside its room, or a beginning of it inside its room that ends
// with "…" and gives the whole as its tool tip and accessible description; otherwise what is wrong.
// Line breaks and runs of blanks count as one blank.
inline QString SummaryFault(const QLabel* label, const QString& whole) {
  const QString shown = label->text();
  // A label with a frame and no indent of its own draws its text half an "x" in from its aligned edges.
  QRect room = label->contentsRect();
  if (label->indent() < 0 && label->margin() == 0 && label->frameWidth() > 0) {
    const int indent = label->fontMetrics().horizontalAdvance(QChar('x')) / 2;
    const Qt::Alignment alignment = label->alignment();
    room.adjust(alignment & Qt::AlignLeft ? indent : 0, alignment & Qt::AlignTop ? indent : 0,
                alignment & Qt::AlignRight ? -indent : 0, alignment & Qt::AlignBottom ? -indent : 0);
  }
  // A wrapping label measures itself; unwrapped lines must each fit the room.
  const QSize used = label->fontMetrics().size(0, shown);
  const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                      : used.width() <= room.width() && used.height() <= room.height();
  if (!fits) {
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
  if (!whole.simplified().startsWith(beginning.trimmed()))
    return QString("\"%1\" is not the summary").arg(shown);
  if (label->toolTip().simplified() != whole.simplified()) {
    return QString("the tool tip is \"%1\"").arg(label->toolTip());
  }
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
  const QString heard = reader->text(QAccessible::Description);
  if (heard.simplified() != whole.simplified()) return QString("a screen reader hears \"%1\"").arg(heard);
  return {};
}

}  // namespace hallbrook::testing
