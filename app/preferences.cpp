#include "app/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <memory>

#include "widgets/scaled_layout.h"

namespace hallbrook {
namespace {

const QString kWindowScaleKey = QStringLiteral("windows/scale");
const QString kRecentPlansKey = QStringLiteral("RecentPlans/Files");
const QString kLanguageKey = QStringLiteral("Language/Choice");
// More are remembered than shown: a plan whose file has gone (deleted, or on a disk not mounted now)
// gives its place to the next older one, and comes back with its file.
constexpr int kRememberedPlanCount = 20;

std::unique_ptr<Preferences>& Owner() {
  static std::unique_ptr<Preferences> preferences;
  return preferences;
}

}  // namespace

QString Preferences::UserFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("hallbrook/hallbrook.ini"));
}

Preferences::Preferences() : Preferences(UserFilePath()) {}

Preferences::Preferences(const QString& filePath) : store_(filePath, QSettings::IniFormat) {}

double Preferences::WindowScale() const {
  bool isNumber = false;
  const double scale = store_.value(kWindowScaleKey, 1.0).toDouble(&isNumber);
  // Text such as "inf" or "nan" converts as a number, hence the separate finiteness test.
  if (!isNumber || !std::isfinite(scale)) return 1.0;
  return ClampScale(scale);
}

void Preferences::SetWindowScale(double scale) {
  // Kept to the hundredth, so that the file reads as a person would write it.
  store_.setValue(kWindowScaleKey, std::round(ClampScale(scale) * 100.0) / 100.0);
}

LanguageChoice Preferences::Language() const {
  return LanguageChoiceNamed(store_.value(kLanguageKey).toString());
}

void Preferences::SetLanguage(LanguageChoice choice) {
  store_.setValue(kLanguageKey, LanguageChoiceName(choice));
}

QStringList Preferences::RememberedPlans() const {
  QStringList plans = store_.value(kRecentPlansKey).toStringList();
  plans.removeAll(QString());
  plans.removeDuplicates();
  return plans.mid(0, kRememberedPlanCount);
}

QStringList Preferences::RecentPlans() const {
  QStringList plans;
  for (const QString& plan : RememberedPlans()) {
    if (plans.size() == kRecentPlanCount) break;
    if (QFileInfo::exists(plan)) plans << plan;
  }
  return plans;
}

void Preferences::RememberPlan(const QString& path) {
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList plans = RememberedPlans();
  // Opening the newest again changes nothing, and spares a write (and its flush to the disk).
  if (!plans.isEmpty() && plans.first() == file) return;
  plans.removeAll(file);
  plans.prepend(file);
  store_.setValue(kRecentPlansKey, plans.mid(0, kRememberedPlanCount));
  store_.sync();
}

Preferences& UserPreferences() {
  if (!Owner()) Owner() = std::make_unique<Preferences>();
  return *Owner();
}

void ForgetUserPreferences() { Owner().reset(); }

void KeepWindowScaleIn(Preferences* preferences) {
  if (!preferences) {
    SetScaleMemory({});
    return;
  }
  // Both callbacks hold the bare pointer, so they must be replaced before the object is destroyed.
  SetScaleMemory({[preferences] { return preferences->WindowScale(); },
                  [preferences](double scale) { preferences->SetWindowScale(scale); }});
}

}  // namespace hallbrook
