#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace hallbrook {

// The few things tests replace: the system beep, starting the help viewer, and today's date.
// Each has a real default; a test swaps it with the setter and restores it afterwards.

void Beep();
void SetBeepHandler(std::function<void()> handler);  // empty: back to the real beep

// Starts the desktop's viewer on a file as a separate process, without waiting; false when
// nothing could open it.
bool LaunchHelp(const QString& filePath);
void SetHelpLauncher(std::function<bool(const QString&)> launcher);  // empty: back to the real one

QDate Today();
void SetToday(std::function<QDate()> today);  // empty: back to the system clock

}  // namespace hallbrook
