#pragma once

#include <QTest>
#include <QWidget>

namespace hallbrook::testing {

// How long a test waits for an event before calling it missing. Waiting ends as soon as the event
// comes, so this bound is reached only by a hang or a real failure; it is generous because a loaded
// machine or a sanitizer build can be many times slower than a developer's.
inline constexpr int kEventWaitMs = 120000;

inline bool WaitForWindowActive(QWidget* window) { return QTest::qWaitForWindowActive(window, kEventWaitMs); }
inline bool WaitForWindowExposed(QWidget* window) {
  return QTest::qWaitForWindowExposed(window, kEventWaitMs);
}

template <typename Condition>
bool WaitFor(Condition condition) {
  return QTest::qWaitFor(condition, kEventWaitMs);
}

}  // namespace hallbrook::testing

// QTRY_VERIFY and QTRY_COMPARE with the generous bound.
#define WAIT_VERIFY(expression) QTRY_VERIFY_WITH_TIMEOUT(expression, ::hallbrook::testing::kEventWaitMs)
#define WAIT_COMPARE(actual, expected) \
  QTRY_COMPARE_WITH_TIMEOUT(actual, expected, ::hallbrook::testing::kEventWaitMs)
