// The command line in French, run as a script runs it: where the locale's language is French, or the
// preferences choose French, its summary, its refusals and its --help are French, figures in French
// form; the CSV's numbers stay the machine's.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "tests/program/program_copy.h"
#include "tests/support/test_programs.h"

namespace hallbrook::testing {
namespace {

const QString kNbsp = QString(QChar(0x00A0));

const QStringList kLoan{"--principal", "100000", "--rate",        "10.125",
                        "--years",     "25",     "--compounding", "monthly"};

// The options a --help names, each once.
QSet<QString> OptionsNamed(const QString& help) {
  QSet<QString> options;
  for (const auto& match : QRegularExpression("--[a-z][a-z-]*").globalMatch(help))
    options << match.captured();
  return options;
}

}  // namespace

class FrenchCommandTest : public QObject {
  Q_OBJECT

 private:
  ProgramCopy hallbrook_;

  // A run with LC_ALL (and LANG) set to `locale`.
  Run Hallbrook(const QStringList& arguments, const QString& locale = "fr_CA.UTF-8") {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    return hallbrook_(arguments, environment);
  }

  // The language the preferences choose for every run after it ("automatic", "english", "french").
  bool ChooseLanguage(const QString& choice) {
    const QString folder = hallbrook_.ConfigurationFolder() + "/hallbrook";
    QFile file(folder + "/hallbrook.ini");
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QString("[Language]\nChoice=%1\n").arg(choice).toUtf8()) > 0;
  }

 private slots:
  void initTestCase() { QVERIFY(hallbrook_.Make()); }
  void cleanup() { QVERIFY(ChooseLanguage("automatic")); }

  // The loan's summary under its French heading, every figure in the column the captions leave,
  // however many accented letters a caption holds, and the rate change's figure in French form.
  void scheduleSummaryInFrench() {
    const Run run = Hallbrook(QStringList{"schedule"} + kLoan + QStringList{"--renew", "6=12.5"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split('\n');
    QCOMPARE(lines.front(), QString("Prêt hypothécaire"));
    QVERIFY(lines.contains("Changement de taux, année 6       12,500" + kNbsp + "%"));
    const qsizetype blank = lines.indexOf(QString());
    QVERIFY(blank > 12);
    for (qsizetype i = 1; i < blank; ++i) {
      QVERIFY2(lines[i].size() > 34 && lines[i][33] == ' ' && lines[i][34] != ' ', qPrintable(lines[i]));
    }
    QCOMPARE(lines.filter(QRegularExpression("^Économie d'intérêts totale {8}\\S")).size(), 1);
  }

  // Refusals worded by the command line, each naming its option as in English.
  void refusalsInFrench_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("a rate that is no number")
        << QStringList{"schedule", "--principal", "100000", "--rate", "ten", "--years", "25"}
        << "hallbrook: --rate: «" + kNbsp + "ten" + kNbsp + "» n'est pas un taux en pourcentage\n";
    QTest::newRow("an unknown option")
        << QStringList{"schedule", "--colour", "red"}
        << "hallbrook: option inconnue «" + kNbsp + "--colour" + kNbsp + "» (essayez hallbrook --help)\n";
    QTest::newRow("a word not in the list") << QStringList{"schedule", "--principal", "100000", "--rate", "5",
                                                           "--years",  "25",          "--view", "weekly"}
                                            << "hallbrook: --view: «" + kNbsp + "weekly" + kNbsp +
                                                   "» n'est pas un des choix" + kNbsp + ": all, annual\n";
    QTest::newRow("a rate of zero, refused by the engine's words")
        << QStringList{"schedule", "--principal", "100000", "--rate", "0", "--years", "25"}
        << "hallbrook: --rate: Entrée invalide, réessayez\n";
    QTest::newRow("a term over the limit")
        << QStringList{"schedule", "--principal", "100000", "--rate", "5", "--years", "41"}
        << "hallbrook: --years: Entrée invalide, limite de 40 ans.\n";
    QTest::newRow("afford without its entries")
        << QStringList{"afford", "--income", "90000"} << "hallbrook: --property-tax: est obligatoire\n";
  }

  void refusalsInFrench() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = Hallbrook(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, message);
  }

  // The French usage names the same options as the English, and the words a line takes stay English.
  void helpInFrench() {
    const Run french = Hallbrook({"--help"});
    const Run english = Hallbrook({"--help"}, "C.UTF-8");
    QCOMPARE(french.status, 0);
    QVERIFY2(french.out.startsWith("Utilisation" + kNbsp + ":\n"), qPrintable(french.out.left(40)));
    QVERIFY(french.out.contains("--frequency MOT                monthly, semimonthly, biweekly, 2-weeks"));
    QCOMPARE(OptionsNamed(french.out), OptionsNamed(english.out));
    QVERIFY(english.out.startsWith("Usage:\n"));
  }

  // The CSV's rows after the headings are the same bytes in both languages.
  void csvNumbersStayTheMachines() {
    const QStringList arguments =
        QStringList{"schedule"} + kLoan + QStringList{"--view", "all", "--format", "csv"};
    const Run french = Hallbrook(arguments);
    const Run english = Hallbrook(arguments, "C.UTF-8");
    QCOMPARE(french.status, 0);
    QCOMPARE(english.status, 0);
    const QString frenchRows = french.out.section("\r\n", 1);
    QVERIFY(frenchRows.startsWith("1,843.75,"));
    QCOMPARE(frenchRows, english.out.section("\r\n", 1));
  }

  // The preferences' language wins over the locale's, both ways; automatic follows the locale.
  void preferenceChoosesTheLanguage_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("french in the C locale") << "french"
                                            << "C.UTF-8"
                                            << "Utilisation" + kNbsp + ":";
    QTest::newRow("english in a French locale") << "english"
                                                << "fr_CA.UTF-8"
                                                << "Usage:";
    QTest::newRow("automatic in a French locale") << "automatic"
                                                  << "fr_FR.UTF-8"
                                                  << "Utilisation" + kNbsp + ":";
    QTest::newRow("automatic in the C locale") << "automatic"
                                               << "C.UTF-8"
                                               << "Usage:";
  }

  void preferenceChoosesTheLanguage() {
    QFETCH(QString, choice);
    QFETCH(QString, locale);
    QFETCH(QString, firstLine);
    QVERIFY(ChooseLanguage(choice));
    const Run run = Hallbrook({"--help"}, locale);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.section('\n', 0, 0), firstLine);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::FrenchCommandTest)
#include "french_command_test.moc"
