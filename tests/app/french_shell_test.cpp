// The shell's windows in French at their design size: the main menu, Personalize and the Graphs
// screen show no English and no clipped caption, keep their keys apart, and Qt's own buttons speak
// French; the menu's language list puts its choice in force at once and keeps it for the next start.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/language.h"
#include "app/main_menu.h"
#include "app/plan_files.h"
#include "app/preferences.h"
#include "graphs/graph_screen.h"
#include "plans/plan.h"
#include "settings/personalize.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/french.h"
#include "tests/support/french_check.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/pasted_number.h"
#include "widgets/print_step.h"

namespace hallbrook::testing {
namespace {

// The letters of the window's keys (the "&" of its buttons' captions and of its labels that lead to
// a control), each as often as it is used.
QStringList Mnemonics(const QWidget* window) {
  QStringList letters;
  const auto add = [&letters](const QString& text) {
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size(); i = text.indexOf('&', i + 2)) {
      if (text[i + 1] != '&') letters << text[i + 1].toLower();
    }
  };
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) add(button->text());
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy()) add(label->text());
  }
  return letters;
}

QStringList Repeated(const QStringList& letters) {
  QStringList repeated;
  for (const QString& letter : letters) {
    if (letters.count(letter) > 1 && !repeated.contains(letter)) repeated << letter;
  }
  return repeated;
}

// The captions of the next message box's buttons, read when it is the active modal window; the box
// is then answered No, or Cancel (or its first button).
std::shared_ptr<QStringList> ReadNextBoxButtons() {
  auto captions = std::make_shared<QStringList>();
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, captions] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    for (QAbstractButton* button : box->buttons()) *captions << button->text();
    QAbstractButton* leave = box->button(QMessageBox::No);
    if (!leave) leave = box->button(QMessageBox::Cancel);
    QTest::mouseClick(leave ? leave : box->buttons().first(), Qt::LeftButton);
  });
  poll->start();
  return captions;
}

// English again when a test that changed the language ends, as every other test expects.
struct EnglishAfterwards {
  ~EnglishAfterwards() { InstallLanguage(Language::English); }
};

QComboBox* LanguageList() { return MainMenu()->findChild<QComboBox*>("LanguageChoice"); }

// Chooses the list's item `index` as a person does: the list has the focus, and an arrow key moves.
void ChooseItem(QComboBox* list, int index) {
  list->setFocus(Qt::OtherFocusReason);
  while (list->currentIndex() != index) {
    QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  }
}

}  // namespace

class FrenchShellTest : public QObject {
  Q_OBJECT

 private slots:
  void mainMenuReadsFrench() {
    ShellGuard guard;
    FrenchInForce french;
    QTemporaryDir programDirectory;
    QWidget* menu = StartHallbrook(programDirectory.path());
    QVERIFY(WaitForWindowActive(menu));
    QVERIFY2(ClippedTexts(menu).isEmpty(), qPrintable(ClippedTexts(menu).join("; ")));
    QVERIFY2(EnglishTexts(menu).isEmpty(), qPrintable(EnglishTexts(menu).join("; ")));
    QVERIFY2(Repeated(Mnemonics(menu)).isEmpty(), qPrintable(Repeated(Mnemonics(menu)).join("; ")));
    QCOMPARE(menu->findChild<QPushButton*>("MortCalc")->text(), QString("&Tableaux hypothécaires"));
  }

  void personalizeReadsFrench() {
    ShellGuard guard;
    FrenchInForce french;
    std::unique_ptr<QWidget> screen(CreatePersonalize());
    screen->show();
    QVERIFY(WaitForWindowActive(screen.get()));
    QVERIFY2(ClippedTexts(screen.get()).isEmpty(), qPrintable(ClippedTexts(screen.get()).join("; ")));
    QVERIFY2(EnglishTexts(screen.get()).isEmpty(), qPrintable(EnglishTexts(screen.get()).join("; ")));
    QCOMPARE(Repeated(Mnemonics(screen.get())), QStringList());
    QCOMPARE(screen->windowTitle(), QString("Personnaliser"));
  }

  void graphsReadFrenchAndQtAsksInFrench() {
    ShellGuard guard;
    FrenchInForce french;
    auto* source = new QWidget;
    source->setObjectName("CdnMort");
    std::unique_ptr<QWidget> owner(source);
    QPointer<QWidget> graphs = OpenGraphs(source, [] {
      ResultGraph graph;
      graph.title = "Solde à la fin de l'année";
      graph.points = {{"1", 100.0}, {"2", 50.0}};
      graph.currencySymbol = "$";
      return graph;
    });
    QVERIFY(graphs);
    QVERIFY(WaitForWindowActive(graphs));
    QVERIFY2(ClippedTexts(graphs).isEmpty(), qPrintable(ClippedTexts(graphs).join("; ")));
    QVERIFY2(EnglishTexts(graphs).isEmpty(), qPrintable(EnglishTexts(graphs).join("; ")));
    QVERIFY2(Repeated(Mnemonics(graphs)).isEmpty(), qPrintable(Repeated(Mnemonics(graphs)).join("; ")));

    // The printout's first question: our text, and Qt's own Yes and No in French.
    const auto buttons = ReadNextBoxButtons();
    QTest::mouseClick(graphs->findChild<QPushButton*>("Ptr"), Qt::LeftButton);
    WAIT_VERIFY(!buttons->isEmpty());
    QVERIFY2(buttons->contains("&Oui") && buttons->contains("&Non"), qPrintable(buttons->join(", ")));
    // The graph is described in French, its money with the symbol after the figure.
    const QString description = graphs->findChild<QWidget*>("Graph1")->accessibleDescription();
    QVERIFY2(description.contains(QString::fromUtf8("2 barres\u00A0:")) &&
                 description.endsWith(QString::fromUtf8("\u00A0$.")),
             qPrintable(description));
  }

  // Qt's own dialogs the plans open, in French: the file dialog and the unsaved-changes question.
  void planDialogsReadFrench() {
    ShellGuard guard;
    FrenchInForce french;
    QWidget window;
    window.show();
    QVERIFY(WaitForWindowActive(&window));
    QString title;
    QStringList captions;
    QString path = QStringLiteral("(none asked)");
    DriveDialog([&] { path = AskPlanPath(&window, PlanDialog::Open, QDir::tempPath() + "/offre.hallbrook"); },
                [&](QDialog* dialog) {
                  title = dialog->windowTitle();
                  for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                    captions << button->text();
                  dialog->reject();
                });
    QVERIFY(path.isEmpty());
    QCOMPARE(title, QString("Ouvrir un plan"));
    QVERIFY2(captions.contains("&Ouvrir") && captions.contains("Annuler"), qPrintable(captions.join(", ")));

    const auto buttons = ReadNextBoxButtons();
    QCOMPARE(AskAboutUnsavedChanges(&window, "Hallbrook", "offre.hallbrook"), UnsavedChanges::Cancel);
    QVERIFY2(buttons->contains("Enregistrer") && buttons->contains("Annuler"),
             qPrintable(buttons->join(", ")));
  }

  void languageListTakesEffectAtOnceAndIsKept_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("caption");
    // Every test runs in the C locale, so the desktop's language is English.
    QTest::newRow("Français") << 2 << static_cast<int>(LanguageChoice::French) << "&Tableaux hypothécaires";
    QTest::newRow("English") << 1 << static_cast<int>(LanguageChoice::English) << "Mortgage &Tables";
    QTest::newRow("Automatic") << 0 << static_cast<int>(LanguageChoice::Automatic) << "Mortgage &Tables";
  }
  void languageListTakesEffectAtOnceAndIsKept() {
    QFETCH(int, item);
    QFETCH(int, kept);
    QFETCH(QString, caption);
    ShellGuard guard;
    EnglishAfterwards english;
    QTemporaryDir programDirectory;
    // Start from another choice than the one made, so that choosing it changes something.
    Preferences(Preferences::UserFilePath())
        .SetLanguage(item == 2 ? LanguageChoice::English : LanguageChoice::French);
    QVERIFY(WaitForWindowActive(StartHallbrook(programDirectory.path())));
    QCOMPARE(LanguageList()->currentIndex(), item == 2 ? 1 : 2);

    ChooseItem(LanguageList(), item);
    QCOMPARE(MainMenu()->findChild<QPushButton*>("MortCalc")->text(), caption);
    QCOMPARE(CurrentLanguage() == Language::French, item == 2);
    // Kept in the user's preferences at once, where the next start reads it.
    QCOMPARE(static_cast<int>(Preferences(Preferences::UserFilePath()).Language()), kept);

    CloseHallbrook();
    InstallLanguage(Language::English);
    QVERIFY(WaitForWindowActive(StartHallbrook(programDirectory.path())));
    QCOMPARE(static_cast<int>(UserPreferences().Language()), kept);
    QCOMPARE(LanguageList()->currentIndex(), item);
  }

  // A refusal's sentence and its places in French; the file's own words stay as the file has them.
  void planRefusalsReadFrench_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a plan") << QByteArray(R"({"format": "budget"})") << "pas un plan Hallbrook";
    QTest::newRow("a row's member missing")
        << QByteArray(R"({"format": "hallbrook-plan", "version": 1, "plan": "comparison", "rows": [{}]})")
        << "rangée 1\u00A0: \"principal\" est absent";
    QTest::newRow("a name twice") << QByteArray(
                                         "{\"format\": \"hallbrook-plan\",\n \"format\": \"hallbrook-plan\"}")
                                  << "\"format\" est nommé deux fois (lignes 1 et 2)";
  }
  void planRefusalsReadFrench() {
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    FrenchInForce french;
    const std::variant<Plan, PlanRefusal> read = ReadPlan(file);
    QVERIFY(std::holds_alternative<PlanRefusal>(read));
    QCOMPARE(QString::fromStdString(std::get<PlanRefusal>(read).reason), reason);
  }

  // The print dialog with our Preview beside Qt's own buttons: French, and its keys apart.
  void printDialogReadsFrench() {
    FrenchInForce french;
    QWidget window;
    window.show();
    QVERIFY(WaitForWindowActive(&window));
    QStringList captions;
    QStringList repeated;
    DriveDialog([&] { PrintDocument(&window, "Hallbrook", [](QPrinter&) { return true; }); },
                [&](QDialog* dialog) {
                  for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                    captions << button->text();
                  repeated = Repeated(Mnemonics(dialog));
                  dialog->reject();
                });
    QVERIFY2(captions.contains(QString::fromUtf8("&Aperçu...")), qPrintable(captions.join(", ")));
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join("; ") + " among " + captions.join(", ")));
  }

  // Why a pasted text is refused, in French and in the French form's own terms.
  void pastedNumberMessageReadsFrench() {
    FrenchInForce french;
    const PastedNumber read = ReadPastedNumber("-1,5", WholeNumberForm());
    QVERIFY(!read.accepted);
    QCOMPARE(PastedNumberMessage("-1,5", read.problems),
             QString::fromUtf8(
                 "Le texte collé «\u00A0-1,5\u00A0» n'est pas un nombre dans la forme de ce champ\u00A0: "
                 "un signe n'est pas lu ici; la virgule n'est pas lue ici\u00A0: ce champ ne prend que "
                 "des nombres entiers."));
  }

  // Each language is named in itself, whatever the language in force.
  void languagesAreNamedInThemselves() {
    ShellGuard guard;
    FrenchInForce french;
    QTemporaryDir programDirectory;
    StartHallbrook(programDirectory.path());
    QCOMPARE(LanguageList()->itemText(1), QString("English"));
    QCOMPARE(LanguageList()->itemText(2), QString("Français"));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::FrenchShellTest)
#include "french_shell_test.moc"
