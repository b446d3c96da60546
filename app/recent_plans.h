#pragma once

#include <QString>
#include <QStringList>

namespace hallbrook {

// The plans opened or saved last, newest first, as the main menu lists them.
inline constexpr int kRecentPlanCount = 5;

// Kept with the program's preferences (QSettings, INI format, in the user's configuration folder,
// group "RecentPlans"), never in Personal.Mtg, whose fields are fixed.
QStringList RecentPlans();

// Puts `path` (made absolute) first, drops an older entry of the same file and keeps kRecentPlanCount.
void RememberPlan(const QString& path);

}  // namespace hallbrook
