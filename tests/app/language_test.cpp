/*
 * Checks how the program picks its language, puts it in force and stores the choice. The locale
 * test feeds real environment variables to the language lookup, one set per data row, and
 * LocaleVariables puts the old values back when the row ends. The French tests hold the language
 * in force for a scope and compare texts inside and after it. The last test passes the choice
 * through a settings file in a temporary folder, with a new Preferences object for each read and
 * write.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/language.h"
#include "app/preferences.h"
#include "tests/support/french.h"
#include "tests/support/french_check.h"

namespace hallbrook {
namespace {

// The locale variables as a test sets them, and back as they were when it ends.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kNames) saved_.append(qgetenv(name));
  }
  ~LocaleVariables() {
    // saved_ was filled in the order of kNames, so one index serves both; the 3 must follow the
    // length of kNames.
    for (int i = 0; i < 3; ++i) Put(kNames[i], saved_[i]);
  }
  // An empty value removes the variable, so a data row says "not set" with QByteArray(). qgetenv
  // gives an empty array for an unset variable, so the destructor unsets it again.
  static void Put(const char* name, const QByteArray& value) {
    if (value.isEmpty()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  QList<QByteArray> saved_;
};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void localeNamesTheLanguage_data() {
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("french");
    QTest::newRow("LC_ALL French") << QByteArray("fr_CA.UTF-8") << QByteArray() << QByteArray("en_CA") << true;
    QTest::newRow("LC_MESSAGES French") << QByteArray() << QByteArray("fr_FR.UTF-8") << QByteArray() << true;
    QTest::newRow("LANG bare fr") << QByteArray() << QByteArray() << QByteArray("fr") << true;
    // C.UTF-8 names no language, but LC_ALL is set, so the French in LANG must not be reached.
    QTest::newRow("LC_ALL set first wins") << QByteArray("C.UTF-8") << QByteArray() << QByteArray("fr_CA.UTF-8") << false;
    QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray("en_CA.UTF-8") << false;
    QTest::newRow("none set") << QByteArray() << QByteArray() << QByteArray() << false;
  }
  void localeNamesTheLanguage() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, french);
    // Declared before the first Put, so the old values come back even when a failing QCOMPARE
    // returns early.
    LocaleVariables restore;
    LocaleVariables::Put("LC_ALL", all);
    LocaleVariables::Put("LC_MESSAGES", messages);
    LocaleVariables::Put("LANG", lang);
    QCOMPARE(LanguageOfLocale() == Language::French, french);
    QCOMPARE(LanguageOf(LanguageChoice::Automatic), LanguageOfLocale());
    // An explicit choice must hold against the locale: this runs under the French rows too, and
    // the next line under the English ones.
    QCOMPARE(LanguageOf(LanguageChoice::English), Language::English);
    QCOMPARE(LanguageOf(LanguageChoice::French), Language::French);
  }

  // Ours, Qt's own and the engine's texts all change with the language, and all come back.
  void frenchComesAndGoes() {
    // Made before French is in force; its Cancel caption is what a box made after the French scope
    // must show again.
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    {
      testing::FrenchInForce french;
      QCOMPARE(QLineEdit::tr("Select All"), QStringLiteral("Tout sélectionner"));
      QCOMPARE(Tr("QLineEdit", "Select All"), std::string("Tout sélectionner"));
      const QDialogButtonBox frenchBox(QDialogButtonBox::Cancel);
      QCOMPARE(frenchBox.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
      QCOMPARE(CurrentLanguage(), Language::French);
      QCOMPARE(QLocale().language(), QLocale::French);
    }
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(QLineEdit::tr("Select All"), QStringLiteral("Select All"));
    QCOMPARE(Tr("QLineEdit", "Select All"), std::string("Select All"));
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
             box.button(QDialogButtonBox::Cancel)->text());
  }

  // The checks the French screen tests rely on find what they name, and only that.
  void frenchChecksFindClippedAndEnglishTexts() {
    QWidget window;
    auto* fits = new QLabel(QStringLiteral("Tout sélectionner"), &window);
    fits->setObjectName("Fits");
    fits->setGeometry(0, 0, 400, 40);
    // 30 pixels cannot hold this caption, while the label above has 400 for a shorter one, so one
    // clipped text is expected.
    auto* cut = new QPushButton(QStringLiteral("Tout sélectionner maintenant"), &window);
    cut->setObjectName("Cut");
    cut->setGeometry(0, 50, 30, 30);
    // The & marks the accelerator; the check must report the text without it.
    auto* english = new QLabel(QStringLiteral("&Select All"), &window);
    english->setObjectName("English");
    english->setGeometry(0, 90, 400, 40);
    window.show();
    QCOMPARE(testing::ClippedTexts(&window).size(), 1);
    QVERIFY(testing::ClippedTexts(&window).front().startsWith("Cut: «Tout sélectionner maintenant»"));
    QCOMPARE(testing::EnglishTexts(&window), QStringList{"English: «Select All»"});
    english->setText(QStringLiteral("Tout sélectionner (1 234,50 $)"));
    QVERIFY(testing::EnglishTexts(&window).isEmpty());
  }

  void choiceIsKeptInThePreferences() {
    QTemporaryDir folder;
    const QString file = folder.filePath("hallbrook.ini");
    QCOMPARE(Preferences(file).Language(), LanguageChoice::Automatic);
    // Automatic comes last so that it has to overwrite a stored English, not merely be what an
    // empty file gives.
    for (const LanguageChoice choice : {LanguageChoice::French, LanguageChoice::English, LanguageChoice::Automatic}) {
      Preferences(file).SetLanguage(choice);
      QCOMPARE(Preferences(file).Language(), choice);
    }
    // A word that names no choice reads as Automatic. The temporary QSettings writes its value out
    // when it is destroyed, at the end of this statement.
    QSettings(file, QSettings::IniFormat).setValue("Language/Choice", "klingon");
    QCOMPARE(Preferences(file).Language(), LanguageChoice::Automatic);
  }
};

}  // namespace hallbrook

QTEST_MAIN(hallbrook::LanguageTest)
#include "language_test.moc"
