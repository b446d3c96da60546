// What a screen reader hears of every screen and dialog: the accessible tree walked from each window
// as an assistive tool walks it, with the name, value and role of every node shown.

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/main_menu.h"
#include "engine/renewals.h"
#include "graphs/graph_screen.h"
#include "program/register_screens.h"
#include "reports/report_frame.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "settings/personalize.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/support/working_screen.h"

namespace hallbrook::testing {
namespace {

// One node of the tree as it is heard.
struct Heard {
  QString path;  // the object names from the window down
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString value;
  bool input = false;          // a text box, a list or a list's text part
  QString shown;               // an input's text on the screen
  bool waitsForFigure = false;  // a label that names what it will show
  QString caption;             // what a label shows, or a table's column headings
};

void Walk(QAccessibleInterface* node, const QString& path, QList<Heard>& heard) {
  if (!node || !node->isValid()) return;
  if (node->state().invisible) return;  // hidden nodes are not heard
  QObject* object = node->object();
  const QString here =
      path + "/" + (object && !object->objectName().isEmpty() ? object->objectName()
                                                               : QString(object ? object->metaObject()->className() : "-"));
  Heard heardHere;
  heardHere.path = here;
  heardHere.role = node->role();
  heardHere.name = node->text(QAccessible::Name);
  heardHere.value = node->text(QAccessible::Value);
  if (auto* list = qobject_cast<QComboBox*>(object)) {
    heardHere.input = true;
    heardHere.shown = list->currentText();
  } else if (auto* box = qobject_cast<QLineEdit*>(object)) {
    heardHere.input = true;
    heardHere.shown = box->text();
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    heardHere.waitsForFigure = !label->accessibleDescription().isEmpty();
    heardHere.caption = label->text().simplified();
  } else if (auto* table = qobject_cast<QTableView*>(object)) {
    QStringList headings;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
      headings << table->model()->headerData(column, Qt::Horizontal).toString().simplified();
    }
    heardHere.caption = headings.join('\n');
  }
  heard.push_back(heardHere);
  // A table's cells are read by their row and column, not walked as controls.
  if (node->role() == QAccessible::Table || node->role() == QAccessible::List) return;
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), here, heard);
}

QList<Heard> Listen(QWidget* window) {
  QList<Heard> heard;
  Walk(QAccessible::queryAccessibleInterface(window), QString(), heard);
  return heard;
}

// A dialog a screen opens from `button`, heard while it is open.
QList<Heard> ListenToDialog(const std::function<void()>& open) {
  QList<Heard> heard;
  DriveDialog(open, [&](QDialog* dialog) { heard = Listen(dialog); });
  return heard;
}

// A renewal term of `years`, with no renewals.
Renewals Term(int years) {
  Renewals term;
  term.TermYears = years;
  return term;
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private:
  // Every window of the program, each as it is heard: the menu, the working screens and their
  // dialogs, the graphs and Personalize.
  QList<QList<Heard>> ListenToEveryWindow() {
    QList<QList<Heard>> windows;
    windows << Listen(MainMenu());
    const std::function<QWidget*(std::function<void()>)> working[] = {
        CreateMortgageTables, CreatePersonalLoanTables, CreateMortgageComparisons};
    for (const auto& create : working) {
      std::unique_ptr<QWidget> screen(create({}));
      screen->show();
      if (!WaitForWindowActive(screen.get())) return {};
      windows << Listen(screen.get());
      for (const char* button : {"AddPrePay", "DateNumber", "OpenRenewals", "OpenSolve", "OpenBreakTerm"}) {
        auto* opens = screen->findChild<QPushButton*>(button);
        if (!opens) continue;
        // Breaking the term asks for a term first, within the personal loan's four years.
        if (!opens->isEnabled() && !SetRenewals(screen.get(), Term(2))) return {};
        windows << ListenToDialog([opens] { QTest::mouseClick(opens, Qt::LeftButton); });
      }
      windows << ListenToDialog([&screen] { AskReportHeader(screen.get()); });
    }
    {
      std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
      screen->show();
      if (!WaitForWindowActive(screen.get())) return {};
      QTest::mouseClick(screen->findChild<QPushButton*>("Calc4"), Qt::LeftButton);
      QPointer<QWidget> graphs = OpenGraphs(screen.get(), [] {
        ResultGraph graph;
        graph.title = "Balance";
        graph.points = {{"1", 100.0}, {"2", 50.0}};
        return graph;
      });
      if (graphs) windows << Listen(graphs);
      delete graphs;
    }
    std::unique_ptr<QWidget> personalize(CreatePersonalize());
    personalize->show();
    windows << Listen(personalize.get());
    return windows;
  }

 private slots:
  // Every control is heard by a name without stray blanks; nothing focusable and no frame goes
  // unnamed (a frame that only draws is not heard at all; a label waiting for its figure says what
  // it will show); each input, and a list's text part, is named by its caption and heard with its
  // value as the value.
  void everyWindowIsHeardByItsCaptionsAndValues() {
    ShellGuard guard;
    QTemporaryDir programDirectory;
    RegisterScreens();
    StartHallbrook(programDirectory.path());
    const QList<QList<Heard>> windows = ListenToEveryWindow();
    QCOMPARE(windows.size(), 20);  // the menu, 3 screens, their 13 dialogs, the graphs, Personalize
    int inputs = 0;
    for (const QList<Heard>& window : windows) {
      QStringList captions;
      for (const Heard& node : window) captions << node.caption.split('\n');
      for (const Heard& node : window) {
        QCOMPARE(node.path + ": " + node.name, node.path + ": " + node.name.trimmed());
        QVERIFY2(!node.name.isEmpty() || node.waitsForFigure, qPrintable(node.path + " is heard without a name"));
        if (!node.input) continue;
        ++inputs;
        QVERIFY2(captions.contains(node.name), qPrintable(node.path + " is named \"" + node.name + "\""));
        QCOMPARE(node.path + ": " + node.value, node.path + ": " + node.shown);
      }
    }
    // The principal, rate, term, compounding and frequency of three screens (rate and term with their
    // text parts), and the dialogs' and Personalize's boxes.
    QVERIFY(inputs >= 3 * 7);
  }

  // The Break the Term dialog once its figures show: each field by its caption with what is typed as
  // its value, each option and command by its caption, each figure line by its caption and its figure
  // (worked by hand for the screen's loan, 100,000 at 10.125 %, 25 years, monthly: after payment 12
  // the balance is 99,072.41; three months' interest 99,072.41 x 10.125 % x 3 / 12 = 2,507.77; the
  // differential at 4.5 % over the 48 months left 99,072.41 x 5.625 % x 48 / 12 = 22,291.29), and
  // the lender's note by its text.
  void breakingTheTermIsHeardLineByLine() {
    ShellGuard guard;
    TableScreenGuard state;
    std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
    screen->show();
    QVERIFY(WaitForWindowActive(screen.get()));
    QVERIFY(SetRenewals(screen.get(), Term(5)));
    QStringList heard;
    DriveDialog([&] { QTest::mouseClick(screen->findChild<QPushButton*>("OpenBreakTerm"), Qt::LeftButton); },
                [&](QDialog* dialog) {
                  QTest::keyClicks(dialog->findChild<QLineEdit*>("InBreakPayment"), "12");
                  QTest::keyClicks(dialog->findChild<QLineEdit*>("InComparisonRate"), "4.5");
                  for (const Heard& node : Listen(dialog)) {
                    if (node.role == QAccessible::Dialog) continue;
                    heard << node.name + (node.input ? " = " + node.value : QString());
                  }
                });
    QCOMPARE(heard, (QStringList{"Payments made:",
                                 "Payments made: = 12",
                                 "Comparison rate %:",
                                 "Comparison rate %: = 4.5",
                                 "Fixed rate",
                                 "Variable rate",
                                 "Balance after payment 12:",
                                 "$99,072.41",
                                 "Contract rate:",
                                 "10.125%",
                                 "Comparison rate:",
                                 "4.500%",
                                 "Payments left in term:",
                                 "48",
                                 "Months left in term:",
                                 "48",
                                 "Three months' interest:",
                                 "$2,507.77",
                                 "Interest-rate differential:",
                                 "$22,291.29",
                                 "Rate for the term:",
                                 "Fixed",
                                 "Method that applies:",
                                 "Interest-rate differential",
                                 "Penalty:",
                                 "$22,291.29",
                                 "A lender's own figure may differ: ask for it before you decide.",
                                 "Close"}));
  }

  // The lists the issue named: each heard by its caption, its item the value.
  void listsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("rate") << "InRate" << "Annual interest rate %" << "10.125%";
    QTest::newRow("term") << "InTerm" << "Amortization period in years." << "25";
    QTest::newRow("compounding") << "Comperiod" << "Interest compound periods per year." << "Monthly";
    QTest::newRow("frequency") << "FreqPmt" << "Frequency and type of each payment." << "Monthly";
  }

  void listsAreNamedByTheirCaptions() {
    QFETCH(QString, list);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    ShellGuard guard;
    std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
    screen->show();
    QVERIFY(WaitForWindowActive(screen.get()));
    auto* box = screen->findChild<QComboBox*>(list);
    QVERIFY(box);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(heard->role(), QAccessible::ComboBox);
    QCOMPARE(heard->text(QAccessible::Name), caption);
    QCOMPARE(heard->text(QAccessible::Value).trimmed(), value);
    if (box->isEditable()) {
      QAccessibleInterface* text = heard->child(heard->childCount() - 1);
      QVERIFY(text);
      QCOMPARE(text->role(), QAccessible::EditableText);
      QCOMPARE(text->text(QAccessible::Name), caption);
      QCOMPARE(text->text(QAccessible::Value).trimmed(), value);
    }
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::ScreenReaderTest)
#include "screen_reader_test.moc"
