#pragma once

// Whether what a grid shows can be read: no text is wider than its column, and a heading, which wraps
// at its blanks, fits the heading row's height.

#include <QFontMetrics>
#include <QHeaderView>
#include <QString>

#include "widgets/grid.h"

namespace hallbrook::testing {

// The first cell text that does not fit its cell, or an empty text when every one fits.
inline QString CutCell(const Grid* grid) {
  const QHeaderView* heading = grid->horizontalHeader();
  for (int row = 0; row < grid->Rows(); ++row) {
    for (int column = 0; column < grid->Cols(); ++column) {
      const QString text = grid->Text(row, column).trimmed();
      // A few pixels for the cell's frame and margin.
      const int room = grid->columnWidth(column) - 4;
      if (row == 0) {
        const QRect used =
            heading->fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
        if (used.width() > room || used.height() > heading->height()) return text;
      } else if (grid->fontMetrics().horizontalAdvance(text) > room) {
        return text;
      }
    }
  }
  return {};
}

}  // namespace hallbrook::testing
