#pragma once

#include <string>
#include <vector>

namespace hallbrook {

// One bar of a result's graph: its text and its value.
struct ResultGraphPoint {
  std::string label;
  double value = 0;
  bool marked = false;  // drawn apart, as the note says (a year whose rate changed)
};

// Everything the graph of one result draws, made by the engine from the result, so the Graphs screen
// only lays it out.
struct ResultGraph {
  std::string title;
  std::string valueTitle;      // the value axis's title; empty for none
  std::string currencySymbol;  // put before the value axis's figures
  // The comparison names its rows in a legend; the balance numbers its years along the axis.
  bool labelsInLegend = false;
  std::vector<ResultGraphPoint> points;
  // A line under the graph that names the marked points ("Rate changed in years 6, 11"); empty when
  // none is marked.
  std::string note;
};

}  // namespace hallbrook
