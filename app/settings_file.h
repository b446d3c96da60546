#pragma once

#include <QByteArray>
#include <QString>

#include "app/app_globals.h"

namespace hallbrook {

// The settings file, in the program's directory (the current directory after start-up), or in the
// user's configuration folder when that directory cannot be written (see SettingsFilePath): one line
// of four comma-separated fields, PrinterFontChoice,"UserName","CurrencySymbol",DefaultCompounding,
// ended by CR LF. One byte per character: Windows-1252, "?" for a character it cannot hold.
inline constexpr char kSettingsFileName[] = "Personal.Mtg";

// The longest texts the settings hold, in characters (the lengths of the Personalize boxes).
inline constexpr int kUserNameLength = 97;
inline constexpr int kCurrencySymbolLength = 2;

QByteArray ToWindows1252(const QString& text);
QString FromWindows1252(const QByteArray& bytes);

// The file's bytes for the four stored settings of `globals`. A double quote in a text is left out:
// the format has no way to hold it.
QByteArray SettingsLine(const AppGlobals& globals);

// Reads the four fields from the start of `bytes` into `globals`, each stored as soon as it is read.
// The first field that cannot be read (end of data, an integer that is not a number or does not fit
// 16 bits, an unclosed quote) ends the reading: the fields before it keep their new values, the
// rest keep theirs. Choices outside their ranges count as 0; longer texts are cut to their lengths.
void ReadSettingsFields(const QByteArray& bytes, AppGlobals& globals);

// Where the settings are written: Personal.Mtg in the program's directory (the current directory after
// start-up) while this process may write there, as a copy carried in its own folder does; otherwise,
// as under /usr, where the folder is read-only and the settings would be lost, in the user's
// configuration folder (QStandardPaths::AppConfigLocation). The bytes are the same either way.
QString SettingsFilePath();

// Start-up's reader: the file at SettingsFilePath() (or, when the configuration folder has none yet,
// the read-only program directory's own copy) into Globals(), then the defaults ("$"
// for an empty symbol). Never reports a failure; the caller shows the name it read.
void LoadSettings();

// Replaces the file at `path` with the settings line of `globals`: the line goes to a temporary file
// in the same directory, which is then renamed over the old one, so a failure at any point leaves
// the earlier file as it was. False when anything failed. Temporary files of that naming older than
// this process (left by a save that was killed or crashed) are removed first.
bool WriteSettingsFile(const QString& path, const AppGlobals& globals);

// The Personalize screen's exit: the symbol box's text without its outer spaces becomes the
// currency symbol and the settings file is written. False when the file could not be written; the
// settings stay in effect for the run either way, and the caller says nothing of the failure.
bool SaveSettings(const QString& symbolBoxText);

}  // namespace hallbrook
