#pragma once

#include <functional>

#include "engine/result_graph.h"

class QWidget;

namespace hallbrook {

// Opens the Graphs screen `Graphics` for `source`, drawing in 2D the content `prepare` makes from the
// source's own result. It is shown in place of `source`, which is hidden, not closed. "E&xit to Menu"
// closes it and shows `source` again as it was left. When the points cannot be prepared (`prepare`
// raises EngineError) a message says so and nothing opens (nullptr).
QWidget* OpenGraphs(QWidget* source, const std::function<ResultGraph()>& prepare);

}  // namespace hallbrook
