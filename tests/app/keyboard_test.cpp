// The program by keyboard alone, as a person who never touches the mouse uses it: every key goes to
// the widget that has the focus, and what each step shows is read from the screens. Message boxes are
// answered by the shared helper; the print step's dialog is replaced by its seam, which prints to PDF.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "graphs/bar_graph.h"
#include "program/register_screens.h"
#include "screen_parts/screen_parts.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/support/working_screen.h"
#include "widgets/focus_rules.h"
#include "widgets/grid.h"
#include "widgets/print_step.h"

using namespace hallbrook;
using hallbrook::testing::AnswerNextMessageBox;
using hallbrook::testing::DriveDialog;
using hallbrook::testing::WaitFor;

namespace {

QWidget* Focused() { return QApplication::focusWidget(); }

// The shown top-level window named `name`, or null.
QWidget* ShownWindow(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Focused(), static_cast<Qt::Key>(key), modifiers);
}

void Type(const QString& text) { QTest::keyClicks(Focused(), text); }

// Tab until `target` has the focus; false when a whole round of the window's Tab chain (under 20 stops
// on every screen and dialog) never reaches it.
bool TabTo(QWidget* target, Qt::Key key = Qt::Key_Tab) {
  for (int step = 0; step < 20 && Focused() != target; ++step) {
    if (!Focused()) return false;
    Key(key);
  }
  return Focused() == target;
}

template <typename T>
T* Child(QWidget* window, const char* name) {
  return window->findChild<T*>(name);
}

// What `screen` holds for its next Calculate, as its "Save Plan..." writes it. The save is clicked, so
// the focus goes back afterwards to the control the keys were typed into.
TablePlan HeldPlan(QWidget* screen) {
  QWidget* typedInto = Focused();
  const std::optional<TablePlan> plan = testing::SavedTablePlan(screen);
  if (typedInto) typedInto->setFocus(Qt::OtherFocusReason);
  if (!plan) QTest::qFail("no plan was saved", __FILE__, __LINE__);
  return plan.value_or(TablePlan{});
}

// Stands in for the print dialog: each printout goes to a new PDF file in a temporary folder.
class Printouts {
 public:
  Printouts() {
    SetPrinterChoiceSeam([this](QPrinter& printer) {
      files << folder_.filePath(QString("printout %1.pdf").arg(files.size() + 1));
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(files.back());
      return true;
    });
  }
  ~Printouts() { SetPrinterChoiceSeam({}); }
  Printouts(const Printouts&) = delete;
  Printouts& operator=(const Printouts&) = delete;

  int size() const { return static_cast<int>(files.size()); }
  const QString& back() const { return files.back(); }

  QStringList files;

 private:
  QTemporaryDir folder_;
};

// Starts the program as its executable does, in a fresh folder with "$" as the currency symbol;
// returns the menu.
QWidget* Start(const QTemporaryDir& directory) {
  InstallFocusRules(*qApp);
  QFile settings(directory.filePath("Personal.Mtg"));
  if (!settings.open(QIODevice::WriteOnly)) return nullptr;
  settings.write("0,\"\",\"$\",0\r\n");
  settings.close();
  RegisterScreens();
  return StartHallbrook(directory.path());
}

QString Text(QWidget* window, const char* name) {
  if (auto* label = Child<QLabel>(window, name)) return label->text();
  if (auto* box = Child<QLineEdit>(window, name)) return box->text();
  return Child<QComboBox>(window, name)->currentText();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void mortgageTablesByKeysAlone();
  void solveAndBreakTheTermByKeysAlone();
  void comparisonsAndSettingsByKeysAlone();
};

void KeyboardTest::mortgageTablesByKeysAlone() {
  testing::ShellGuard guard;
  Printouts printed;
  QTemporaryDir directory;
  QWidget* menu = Start(directory);
  QVERIFY(menu);
  QVERIFY(testing::WaitForWindowActive(menu));

  // The menu: its first command has the focus, and Alt+T opens Mortgage Tables.
  WAIT_VERIFY(Focused() && Focused()->window() == menu);
  Key(Qt::Key_T, Qt::AltModifier);
  QWidget* screen = nullptr;
  WAIT_VERIFY((screen = ShownWindow("CdnMort")) != nullptr);
  QVERIFY(testing::WaitForWindowActive(screen));
  WAIT_COMPARE(Focused(), Child<QWidget>(screen, "InPrincipal"));

  // The entries: type each, Enter moves on; the lists are stepped with the arrow keys.
  Type("150000");
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(screen, "InRate"));
  QCOMPARE(Text(screen, "InPrincipal"), QString("     $150,000.00"));
  Type("6.5");
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(screen, "InTerm"));
  // The term from its list: F4 opens it, an arrow key and Enter choose, Enter moves on.
  auto* term = Child<QComboBox>(screen, "InTerm");
  Key(Qt::Key_F4);
  WAIT_VERIFY(term->view()->isVisible());
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  WAIT_VERIFY(!term->view()->isVisible());
  QCOMPARE(Focused(), term);
  QCOMPARE(Text(screen, "InTerm"), QString("30"));
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(screen, "Comperiod"));
  QCOMPARE(HeldPlan(screen).loan.term, Money::FromWhole(30));
  const QString compounding = Text(screen, "Comperiod");
  Key(Qt::Key_Down);
  QCOMPARE_NE(Text(screen, "Comperiod"), compounding);
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(screen, "FreqPmt"));
  const QString frequency = Text(screen, "FreqPmt");
  Key(Qt::Key_Down);
  QCOMPARE_NE(Text(screen, "FreqPmt"), frequency);
  Key(Qt::Key_Up);
  QCOMPARE(Text(screen, "FreqPmt"), frequency);
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(screen, "Calc4"));

  // The view: Tab reaches the options, Space chooses the one with the focus, an arrow key the other.
  auto* all = Child<QRadioButton>(screen, "Option1");
  auto* annual = Child<QRadioButton>(screen, "Option2");
  QVERIFY(annual->isChecked());
  QVERIFY(TabTo(all));
  Key(Qt::Key_Space);
  QVERIFY(all->isChecked());
  QCOMPARE(HeldPlan(screen).view, TableView::AllPayments);
  Key(Qt::Key_Right);
  QCOMPARE(Focused(), annual);
  QVERIFY(annual->isChecked());
  QCOMPARE(HeldPlan(screen).view, TableView::Annual);

  // Additional Payments: Alt+A opens the dialog, the year and amount are typed, Alt+O closes it.
  QVERIFY(!DriveDialog([] { Key(Qt::Key_A, Qt::AltModifier); },
                       [](QDialog* dialog) {
                         QCOMPARE(dialog->objectName(), QString("PrePay"));
                         WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "InYear"));
                         Type("2");
                         Key(Qt::Key_Return);
                         Type("5000");
                         Key(Qt::Key_Return);
                         QCOMPARE(Child<Grid>(dialog, "Grid2")->Text(2, 1), QString("5,000.00"));
                         // Tab passes through the grid to the commands, rather than through its cells.
                         QVERIFY(TabTo(Child<QWidget>(dialog, "UsePrePay")));
                         QVERIFY(TabTo(Child<QWidget>(dialog, "InYear")));
                         Key(Qt::Key_O, Qt::AltModifier);
                       }));
  WAIT_VERIFY(Focused() && Focused()->window() == screen);
  QCOMPARE(testing::PaymentsOf(HeldPlan(screen).loan), QStringList{"2: 5000"});

  // Payment dates: Alt+V opens the date dialog; the date is typed, Enter moves to OK and Enter again
  // closes it.
  QVERIFY(!DriveDialog([] { Key(Qt::Key_V, Qt::AltModifier); },
                       [](QDialog* dialog) {
                         QCOMPARE(dialog->objectName(), QString("DateInput"));
                         WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "InDate"));
                         Type("15 Mar 2027");
                         Key(Qt::Key_Return);
                         QCOMPARE(Focused(), Child<QWidget>(dialog, "OkExit"));
                         Key(Qt::Key_Return);
                       }));
  QCOMPARE(Child<QPushButton>(screen, "DateNumber")->text(), QString("&View Payment No."));
  WAIT_VERIFY(Focused() && Focused()->window() == screen);

  // Calculate: Alt+C fills the results and the table.
  Key(Qt::Key_C, Qt::AltModifier);
  QCOMPARE_NE(Text(screen, "InMonthPI"), QString());
  auto* grid = Child<Grid>(screen, "Grid4");
  QCOMPARE(grid->Text(1, 0), QString("15 Mar 2027"));

  // The table: F6 moves into it (it has no place in the Tab order), Ctrl+C copies it, F6 goes back.
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), grid);
  Key(Qt::Key_Down);
  QCOMPARE(grid->currentIndex().row(), 1);
  QGuiApplication::clipboard()->clear();
  Key(Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  QVERIFY2(copied.startsWith("Payment Date\tInterest Payment"), qPrintable(copied.left(80)));
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), Child<QWidget>(screen, "Calc4"));
  // Tab leaves the table too, rather than stepping through its cells.
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), grid);
  Key(Qt::Key_Tab);
  QVERIFY(Focused() && Focused() != grid && Focused()->window() == screen);

  // The graph: Alt+S opens it in 2D, Alt+3 and Alt+2 switch, Alt+T prints it (answering its two
  // questions), Alt+X goes back to the table screen.
  Key(Qt::Key_S, Qt::AltModifier);
  QWidget* graphs = nullptr;
  WAIT_VERIFY((graphs = ShownWindow("Graphics")) != nullptr);
  QVERIFY(testing::WaitForWindowActive(graphs));
  WAIT_VERIFY(Focused() && Focused()->window() == graphs);
  auto* graph = Child<BarGraph>(graphs, "Graph1");
  QCOMPARE(graph->Shown().type, GraphType::Bar2D);
  Key(Qt::Key_3, Qt::AltModifier);
  QCOMPARE(graph->Shown().type, GraphType::Bar3D);
  Key(Qt::Key_2, Qt::AltModifier);
  QCOMPARE(graph->Shown().type, GraphType::Bar2D);
  {
    testing::QuestionAnswerer answerer({QMessageBox::Yes, QMessageBox::No});
    Key(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(answerer.asked, (QStringList{"Printer: Continue with Printout.", "Printer: Print in Color."}));
  }
  QCOMPARE(printed.size(), 1);
  QVERIFY(QFile(printed.back()).size() > 0);
  WAIT_VERIFY(Focused() && Focused()->window() == graphs);
  Key(Qt::Key_X, Qt::AltModifier);
  WAIT_VERIFY(!graphs->isVisible());
  QVERIFY(testing::WaitForWindowActive(screen));
  WAIT_VERIFY(Focused() && Focused()->window() == screen);

  // The report: Alt+P asks for the header line, Enter moves to Continue Printout, Enter prints.
  QVERIFY(!DriveDialog([] { Key(Qt::Key_P, Qt::AltModifier); },
                       [](QDialog* dialog) {
                         QCOMPARE(dialog->objectName(), QString("NamInput"));
                         WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "InFName"));
                         Type("A house on Elm Street");
                         Key(Qt::Key_Return);
                         QCOMPARE(Focused(), Child<QWidget>(dialog, "Acept"));
                         Key(Qt::Key_Return);
                       }));
  QCOMPARE(printed.size(), 2);
  QVERIFY(QFile(printed.back()).size() > 0);
  WAIT_VERIFY(Focused() && Focused()->window() == screen);

  // Back to the menu; the plan saved above to read the entries is not kept.
  {
    testing::QuestionAnswerer answerer({QMessageBox::Discard});
    Key(Qt::Key_X, Qt::AltModifier);
    WAIT_VERIFY(menu->isVisible());
  }
  QVERIFY(testing::WaitForWindowActive(menu));
  WAIT_VERIFY(Focused() && Focused()->window() == menu);
}

// The screen's own loan (100,000 at 10.125 %, 25 years, monthly), given a five-year term, broken after
// payment 12 and then paid off by year 15, by keys alone.
void KeyboardTest::solveAndBreakTheTermByKeysAlone() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = Start(directory);
  QVERIFY(menu);
  QVERIFY(testing::WaitForWindowActive(menu));
  WAIT_VERIFY(Focused() && Focused()->window() == menu);
  Key(Qt::Key_T, Qt::AltModifier);
  QWidget* screen = nullptr;
  WAIT_VERIFY((screen = ShownWindow("CdnMort")) != nullptr);
  QVERIFY(testing::WaitForWindowActive(screen));
  WAIT_COMPARE(Focused(), Child<QWidget>(screen, "InPrincipal"));
  auto* breakTerm = Child<QPushButton>(screen, "OpenBreakTerm");
  QVERIFY(!breakTerm->isEnabled());

  // Renewals: Alt+R opens the dialog at the term, which is typed; Alt+O keeps it.
  QVERIFY(!DriveDialog([] { Key(Qt::Key_R, Qt::AltModifier); },
                       [](QDialog* dialog) {
                         QCOMPARE(dialog->objectName(), QString("Renewals"));
                         WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "InRenewTerm"));
                         Type("5");
                         Key(Qt::Key_O, Qt::AltModifier);
                       }));
  WAIT_VERIFY(Focused() && Focused()->window() == screen);
  QVERIFY(breakTerm->isEnabled());

  // Break the Term: Alt+B opens it at the payments made; Enter goes on to the comparison rate and then
  // to the rate's kind, Alt+V and Alt+F choose it, and the figures follow; Alt+C closes it.
  QStringList penalties;
  QVERIFY(
      !DriveDialog([] { Key(Qt::Key_B, Qt::AltModifier); },
                   [&penalties](QDialog* dialog) {
                     QCOMPARE(dialog->objectName(), QString("BreakTerm"));
                     WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "InBreakPayment"));
                     Type("12");
                     Key(Qt::Key_Return);
                     QCOMPARE(Focused(), Child<QWidget>(dialog, "InComparisonRate"));
                     Type("4.5");
                     Key(Qt::Key_Return);
                     QCOMPARE(Focused(), Child<QWidget>(dialog, "FixedRate"));
                     QCOMPARE(Text(dialog, "Figure0").trimmed(), QString("$99,072.41"));
                     penalties << Text(dialog, "Figure8").trimmed() + " " + Text(dialog, "Figure9").trimmed();
                     Key(Qt::Key_V, Qt::AltModifier);
                     penalties << Text(dialog, "Figure8").trimmed() + " " + Text(dialog, "Figure9").trimmed();
                     Key(Qt::Key_F, Qt::AltModifier);
                     penalties << Text(dialog, "Figure8").trimmed() + " " + Text(dialog, "Figure9").trimmed();
                     Key(Qt::Key_C, Qt::AltModifier);
                   }));
  // Worked by hand: three months' interest on 99,072.41 at 10.125 % is 2,507.77; the differential at
  // 4.5 % over the 48 months left is 99,072.41 x 5.625 % x 4 = 22,291.29.
  QCOMPARE(penalties,
           (QStringList{"Interest-rate differential $22,291.29", "Three months' interest $2,507.77",
                        "Interest-rate differential $22,291.29"}));
  WAIT_VERIFY(Focused() && Focused()->window() == screen);

  // Solve: Alt+L opens it, Alt+L there chooses the lump sum, Tab reaches its year, Enter goes to Use
  // Answer and Enter again puts the answer in the screen and calculates.
  QString answer;
  QVERIFY(!DriveDialog([] { Key(Qt::Key_L, Qt::AltModifier); },
                       [&answer](QDialog* dialog) {
                         QCOMPARE(dialog->objectName(), QString("Solve"));
                         WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "SolvePrincipal"));
                         Key(Qt::Key_L, Qt::AltModifier);
                         QCOMPARE(Focused(), Child<QWidget>(dialog, "SolveLumpSum"));
                         Key(Qt::Key_Tab);
                         QCOMPARE(Focused(), Child<QWidget>(dialog, "InSolveYear"));
                         Type("15");
                         answer = Text(dialog, "SolveAnswer").trimmed();
                         Key(Qt::Key_Return);
                         QCOMPARE(Focused(), Child<QWidget>(dialog, "UseAnswer"));
                         Key(Qt::Key_Return);
                       }));
  QCOMPARE(answer, QString("Additional payment each year from 1 to 15 to pay off by year 15: $1,888.37"));
  QCOMPARE(Text(screen, "EndMortYear").trimmed(), QString("15.00"));
  auto* grid = Child<Grid>(screen, "Grid4");
  QStringList applied;
  for (int row = 1; row < grid->Rows(); ++row) {
    if (grid->Text(row, 2) == "1,888.37") applied << grid->Text(row, 0).simplified();
  }
  QCOMPARE(applied.size(), 15);
  WAIT_VERIFY(Focused() && Focused()->window() == screen);

  Key(Qt::Key_X, Qt::AltModifier);
  WAIT_VERIFY(menu->isVisible());
}

void KeyboardTest::comparisonsAndSettingsByKeysAlone() {
  testing::ShellGuard guard;
  Printouts printed;
  QTemporaryDir directory;
  QWidget* menu = Start(directory);
  QVERIFY(menu);
  QVERIFY(testing::WaitForWindowActive(menu));
  WAIT_VERIFY(Focused() && Focused()->window() == menu);

  // Mortgage Comparisons: two alternatives, typed and calculated by keys.
  Key(Qt::Key_C, Qt::AltModifier);
  QWidget* screen = nullptr;
  WAIT_VERIFY((screen = ShownWindow("MortComp")) != nullptr);
  QVERIFY(testing::WaitForWindowActive(screen));
  WAIT_COMPARE(Focused(), Child<QWidget>(screen, "InPrincipal"));

  // The quick help: Alt+H shows it with the focus in it, Enter goes back to the principal, Alt+H
  // closes it.
  auto* help = Child<QWidget>(screen, "HlpTxtBox");
  Key(Qt::Key_H, Qt::AltModifier);
  QVERIFY(help->isVisible());
  QCOMPARE(Focused(), help);
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(screen, "InPrincipal"));
  Key(Qt::Key_H, Qt::AltModifier);
  QVERIFY(!help->isVisible());
  WAIT_VERIFY(Focused() && Focused()->window() == screen);
  QVERIFY(TabTo(Child<QWidget>(screen, "InPrincipal")));
  Type("200000");
  Key(Qt::Key_Return);
  Type("5");
  Key(Qt::Key_Return);
  Key(Qt::Key_C, Qt::AltModifier);
  auto* rows = Child<Grid>(screen, "Grid1");
  QVERIFY(rows->Text(1, 0).startsWith("01"));
  QVERIFY(TabTo(Child<QWidget>(screen, "InTerm"), Qt::Key_Backtab));
  Type("15");
  Key(Qt::Key_C, Qt::AltModifier);
  QVERIFY(rows->Text(2, 0).startsWith("02"));

  // The tables by F6: the comparison rows, the applied payments, the term figures, then back.
  QWidget* before = Focused();
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), rows);
  QGuiApplication::clipboard()->clear();
  Key(Qt::Key_C, Qt::ControlModifier);
  QVERIFY2(QGuiApplication::clipboard()->text().contains("200000"),
           qPrintable(QGuiApplication::clipboard()->text().left(200)));
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), Child<QWidget>(screen, "Grid2"));
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), Child<QWidget>(screen, "Grid3"));
  Key(Qt::Key_F6);
  QCOMPARE(Focused(), before);

  // The comparison's graph and back, then its report.
  Key(Qt::Key_S, Qt::AltModifier);
  QWidget* graphs = nullptr;
  WAIT_VERIFY((graphs = ShownWindow("Graphics")) != nullptr);
  QVERIFY(testing::WaitForWindowActive(graphs));
  WAIT_VERIFY(Focused() && Focused()->window() == graphs);
  Key(Qt::Key_3, Qt::AltModifier);
  QCOMPARE(Child<BarGraph>(graphs, "Graph1")->Shown().type, GraphType::Bar3D);
  Key(Qt::Key_X, Qt::AltModifier);
  QVERIFY(testing::WaitForWindowActive(screen));
  WAIT_VERIFY(Focused() && Focused()->window() == screen);
  QVERIFY(!DriveDialog([] { Key(Qt::Key_P, Qt::AltModifier); },
                       [](QDialog* dialog) {
                         WAIT_COMPARE(Focused(), Child<QWidget>(dialog, "InFName"));
                         Type("Two offers");
                         Key(Qt::Key_Return);
                         Key(Qt::Key_Return);
                       }));
  QCOMPARE(printed.size(), 1);
  QVERIFY(QFile(printed.back()).size() > 0);
  WAIT_VERIFY(Focused() && Focused()->window() == screen);
  Key(Qt::Key_X, Qt::AltModifier);
  WAIT_VERIFY(menu->isVisible());
  QVERIFY(testing::WaitForWindowActive(menu));
  WAIT_VERIFY(Focused() && Focused()->window() == menu);

  // Personalize: Tab through the choices, an arrow key changes the compounding, the name is typed,
  // Enter goes to Exit and Enter again leaves; the menu shows the name.
  Key(Qt::Key_P, Qt::AltModifier);
  QWidget* settingsScreen = nullptr;
  WAIT_VERIFY((settingsScreen = ShownWindow("ChangeFnt")) != nullptr);
  QVERIFY(testing::WaitForWindowActive(settingsScreen));
  WAIT_VERIFY(Focused() && Focused()->window() == settingsScreen);
  auto* firstCompounding = Child<QRadioButton>(settingsScreen, "CPeriod0");
  QVERIFY(TabTo(firstCompounding));
  Key(Qt::Key_Down);
  QCOMPARE(Globals().DefaultCompounding, std::int16_t{1});
  QVERIFY(TabTo(Child<QWidget>(settingsScreen, "InMyName")));
  Type("Robin");
  Key(Qt::Key_Return);
  QCOMPARE(Focused(), Child<QWidget>(settingsScreen, "ExitFonts"));
  Key(Qt::Key_Return);
  WAIT_VERIFY(menu->isVisible());
  QVERIFY(testing::WaitForWindowActive(menu));
  QCOMPARE(Text(menu, "MyName"), QString("Robin"));

  // About, answered; the menu keeps the keyboard.
  WAIT_VERIFY(Focused() && Focused()->window() == menu);
  {
    const auto about = AnswerNextMessageBox();
    Key(Qt::Key_A, Qt::AltModifier);
    QVERIFY(about->text.startsWith("     Hallbrook"));
  }
  WAIT_VERIFY(Focused() && Focused()->window() == menu);
}

HALLBROOK_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
