#pragma once

#include <QString>

#include "engine/language.h"

namespace hallbrook {

// What the person asked for in the preferences: the locale's language, or one whatever the locale.
enum class LanguageChoice { Automatic, English, French };

// French when the locale's messages are (LC_ALL, else LC_MESSAGES, else LANG, the first one set:
// "fr_CA.UTF-8", "fr_FR", "fr"); English for every other language, and for none.
Language LanguageOfLocale();

// The language `choice` gives on this desktop.
Language LanguageOf(LanguageChoice choice);

// Puts `language` in force for the whole program: this program's catalogs and Qt's own (its buttons
// and dialogs) in the running application, the engine's texts through them, and the country's forms
// of numbers and dates in QLocale's default. English takes every catalog out again. Needs the
// application object; a new one (the command line makes a second) needs it again.
void InstallLanguage(Language language);

// The preference's text in the preferences file ("automatic", "english", "french") and back; an
// unknown text reads as Automatic.
QString LanguageChoiceName(LanguageChoice choice);
LanguageChoice LanguageChoiceNamed(const QString& name);

}  // namespace hallbrook
