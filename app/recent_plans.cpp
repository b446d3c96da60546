#include "app/recent_plans.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/preferences.h"

namespace hallbrook {
namespace {

constexpr char kGroup[] = "RecentPlans";
constexpr char kFilesKey[] = "Files";

}  // namespace

// The preferences file every part of the program shares: ~/.config/hallbrook/hallbrook.ini.
QStringList RecentPlans() {
  QSettings settings(Preferences::UserFilePath(), QSettings::IniFormat);
  settings.beginGroup(kGroup);
  QStringList plans = settings.value(kFilesKey).toStringList();
  plans.removeAll(QString());
  plans.removeDuplicates();
  return plans.mid(0, kRecentPlanCount);
}

void RememberPlan(const QString& path) {
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList plans = RecentPlans();
  // Opening the newest again changes nothing, and spares a write (and its flush to the disk).
  if (!plans.isEmpty() && plans.first() == file) return;
  plans.removeAll(file);
  plans.prepend(file);
  QSettings settings(Preferences::UserFilePath(), QSettings::IniFormat);
  settings.beginGroup(kGroup);
  settings.setValue(kFilesKey, plans.mid(0, kRecentPlanCount));
}

}  // namespace hallbrook
