/*
 * Turns a language choice into the language the whole program runs in. A stored name is read into
 * a choice, the choice is resolved to English or French (by the environment when automatic), and
 * installing that language replaces the set of Qt translators, the engine's catalog and the
 * default QLocale together. The translators live in one shared list, emptied at the start of each
 * installation, so switching back and forth never stacks them.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace hallbrook {
namespace {

// The program's catalogs (translations/fr_CA), inside the program as resources.
constexpr const char* kCatalogs[] = {"engine", "program", "screens", "shell"};

// The engine's texts, looked up in the catalogs the application has installed.
class QtCatalog final : public TextCatalog {
 public:
  // Qt hands back the source text when no translator has it, so a result equal to `english` is
  // returned as an empty string.
  std::string Translate(const char* context, const char* english) const override {
    const QString text = QCoreApplication::translate(context, english);
    return text == QLatin1String(english) ? std::string() : text.toStdString();
  }
};

// Owns the installed translators: Qt keeps only pointers to them, so they must live as long as
// they are installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

void RemoveTranslators() {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
}

// A catalog that fails to load or install is destroyed here, and its texts stay in English.
void AddTranslator(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get())) {
    Installed().push_back(std::move(translator));
  }
}

}  // namespace

// An empty variable counts as unset. The first non-empty one decides alone: LC_ALL=C with
// LANG=fr_CA.UTF-8 gives English.
Language LanguageOfLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty()) continue;
    return value.startsWith("fr") ? Language::French : Language::English;
  }
  return Language::English;
}

Language LanguageOf(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::English:
      return Language::English;
    case LanguageChoice::French:
      return Language::French;
    case LanguageChoice::Automatic:
      break;
  }
  return LanguageOfLocale();
}

void InstallLanguage(Language language) {
  static const QtCatalog catalog;
  // The forms Qt writes in English stay the ones it wrote before any language was put in force.
  static const QLocale original;
  RemoveTranslators();
  if (language == Language::English) {
    UseLanguage(Language::English, nullptr);
    // On a French desktop `original` would write French forms, so Canadian English replaces it.
    QLocale::setDefault(LanguageOfLocale() == Language::English ? original
                                                                : QLocale(QLocale::English, QLocale::Canada));
    return;
  }
  // Qt's own texts first, so that ours, installed after, are looked up before them.
  AddTranslator(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  for (const char* name : kCatalogs) {
    AddTranslator(QString::fromLatin1(name), QStringLiteral(":/i18n/fr_CA"));
  }
  UseLanguage(Language::French, &catalog);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
}

QString LanguageChoiceName(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::English:
      return QStringLiteral("english");
    case LanguageChoice::French:
      return QStringLiteral("french");
    case LanguageChoice::Automatic:
      break;
  }
  return QStringLiteral("automatic");
}

// The match is exact, case included: "French" reads as Automatic.
LanguageChoice LanguageChoiceNamed(const QString& name) {
  if (name == QLatin1String("english")) return LanguageChoice::English;
  if (name == QLatin1String("french")) return LanguageChoice::French;
  return LanguageChoice::Automatic;
}

}  // namespace hallbrook
