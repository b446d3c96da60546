#pragma once

class QWidget;

namespace hallbrook {

// Opens the Graphs screen `Graphics` for `source`, the screen whose Show Graph has set GraphSource
// (1 comparisons, 2 personal loan, 4 mortgage tables). Its load prepares the balance points from the
// last table result (2 and 4) and draws the graph in 2D; it is shown in place of `source`, which is
// hidden, not closed. "E&xit to Menu" closes it and shows `source` again as it was left. When the
// points cannot be prepared a message says so and nothing opens (nullptr).
QWidget* OpenGraphs(QWidget* source);

}  // namespace hallbrook
