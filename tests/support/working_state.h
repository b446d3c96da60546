#pragma once

#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "screen_parts/screen_parts.h"

namespace hallbrook::testing {

// The entries of the open working screen: the shown one, else one left but not yet deleted; null when
// there is none.
inline std::shared_ptr<WorkingEntries> OpenScreenEntries() {
  std::shared_ptr<WorkingEntries> left;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (std::shared_ptr<WorkingEntries> entries = WorkingEntriesOf(window)) {
      if (window->isVisible()) return entries;
      left = std::move(entries);
    }
  }
  return left;
}

// The open working screen's entries; a test that reads them with no screen open stops at once.
inline WorkingEntries& ScreenEntries() {
  const std::shared_ptr<WorkingEntries> entries = OpenScreenEntries();
  if (!entries) qFatal("No working screen is open");
  return *entries;
}

// What the screen of `entries` has to print or graph (ResultRowCount), 0 for nothing: the rows of the
// result a table screen shows, or the comparison screen's own count.
inline std::int16_t ResultRows(const WorkingEntries& entries) {
  return entries.LastTableResult ? entries.LastTableResult->Schedule.ResultRowCount : entries.ResultRowCount;
}

}  // namespace hallbrook::testing
