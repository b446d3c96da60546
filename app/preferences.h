#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include "app/language.h"

namespace hallbrook {

// The plans opened or saved last, newest first, as the main menu lists them.
inline constexpr int kRecentPlanCount = 5;

// The user's preferences: how the program looks for this user, apart from the settings file
// Personal.Mtg, whose fields are fixed. One INI file, `hallbrook/hallbrook.ini` in the user's
// configuration folder (what QSettings names for organization and application "hallbrook"), each
// preference a key in its own group, so later ones sit beside the window scale without touching it.
// Written from the event loop, at Sync and when the object goes.
class Preferences {
 public:
  // The user's file, in the configuration folder as it stands now (XDG_CONFIG_HOME, or the test
  // folder of QStandardPaths' test mode).
  Preferences();
  explicit Preferences(const QString& filePath);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  QString FilePath() const { return store_.fileName(); }

  // The scale the windows were last shown at; 1 when none is kept or the kept one is not a scale.
  double WindowScale() const;
  void SetWindowScale(double scale);

  // The kRecentPlanCount newest plans whose files exist now (group "RecentPlans"): a plan whose file
  // has gone is skipped, and the next older one shown.
  QStringList RecentPlans() const;
  // Puts `path` (made absolute) first, drops an older entry of the same file and writes the file at
  // once, so a plan opened is remembered even if the program is ended soon after.
  void RememberPlan(const QString& path);

  // The language the person chose (group "Language"); Automatic when none is kept.
  LanguageChoice Language() const;
  void SetLanguage(LanguageChoice choice);

  // Writes what has changed now.
  void Sync() { store_.sync(); }

  static QString UserFilePath();

 private:
  QStringList RememberedPlans() const;

  QSettings store_;
};

// The program's one Preferences: the user's file, opened on first use (the shell opens it at its start)
// and shared by every part that reads or keeps a preference. Forgetting it writes it and lets it go, so
// the next use opens the file of the configuration folder as it stands then.
Preferences& UserPreferences();
void ForgetUserPreferences();

// Makes the windows open at the scale kept in `preferences` and keep the scale they are shown at
// there (see widgets/scaled_layout.h); null forgets it again, and windows open at their design size.
// The preferences must outlive the windows, or be forgotten first.
void KeepWindowScaleIn(Preferences* preferences);

}  // namespace hallbrook
