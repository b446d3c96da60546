#pragma once

#include <QString>
#include <QStringList>

namespace hallbrook {

// The plans opened or saved last, newest first, as the main menu lists them.
inline constexpr int kRecentPlanCount = 5;

// Kept with the program's preferences (QSettings, INI format, in the user's configuration folder,
// group "RecentPlans"), never in Personal.Mtg, whose fields are fixed. The kRecentPlanCount newest
// whose files exist now: a plan whose file has gone is skipped, and the next older one shown.
QStringList RecentPlans();

// Puts `path` (made absolute) first and drops an older entry of the same file. More plans are
// remembered than listed, so that a file gone leaves its place to an older plan.
void RememberPlan(const QString& path);

}  // namespace hallbrook
