#include "app/recent_plans.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/preferences.h"

namespace hallbrook {
namespace {

constexpr char kGroup[] = "RecentPlans";
constexpr char kFilesKey[] = "Files";
// More are remembered than shown: a plan whose file has gone (deleted, or on a disk not mounted now)
// gives its place to the next older one, and comes back with its file.
constexpr int kRememberedPlanCount = 20;

// The preferences file every part of the program shares: ~/.config/hallbrook/hallbrook.ini.
QStringList RememberedPlans() {
  QSettings settings(Preferences::UserFilePath(), QSettings::IniFormat);
  settings.beginGroup(kGroup);
  QStringList plans = settings.value(kFilesKey).toStringList();
  plans.removeAll(QString());
  plans.removeDuplicates();
  return plans.mid(0, kRememberedPlanCount);
}

}  // namespace

QStringList RecentPlans() {
  QStringList plans;
  for (const QString& plan : RememberedPlans()) {
    if (plans.size() == kRecentPlanCount) break;
    if (QFileInfo::exists(plan)) plans << plan;
  }
  return plans;
}

void RememberPlan(const QString& path) {
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList plans = RememberedPlans();
  // Opening the newest again changes nothing, and spares a write (and its flush to the disk).
  if (!plans.isEmpty() && plans.first() == file) return;
  plans.removeAll(file);
  plans.prepend(file);
  QSettings settings(Preferences::UserFilePath(), QSettings::IniFormat);
  settings.beginGroup(kGroup);
  settings.setValue(kFilesKey, plans.mid(0, kRememberedPlanCount));
}

}  // namespace hallbrook
