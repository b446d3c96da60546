/*
 * Keeps the window scale in an INI file and lends it to the window code through a pair of
 * callbacks. The scale is clamped both when read and when stored, so a hand-edited file cannot
 * bring in a value outside the limits.
 */
#include "app/preferences.h"

#include <QDir>
#include <QStandardPaths>
#include <cmath>

#include "widgets/scaled_layout.h"

namespace hallbrook {
namespace {

const QString kWindowScaleKey = QStringLiteral("windows/scale");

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
