// Plans kept, driven as a person does: a loan or a comparison saved from its screen (Ctrl+S, the
// strip's buttons), opened again in a fresh screen with every figure and block as typed, refusals
// that change nothing, the question before unsaved changes are lost, and the menu's recent plans.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <variant>

#include "app/main_menu.h"
#include "app/plan_files.h"
#include "app/preferences.h"
#include "plans/plan.h"
#include "program/register_screens.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_preferences.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/widgets/export_support.h"

namespace hallbrook::testing {
namespace {

// Everything a person reads on a screen: the window's title, every label, field and button caption,
// and every cell of every grid.
QStringList Shown(QWidget* screen) {
  QStringList texts{screen->windowTitle()};
  for (const QLabel* label : screen->findChildren<QLabel*>()) {
    if (label->objectName() != "PlanFile") texts << label->objectName() + "=" + label->text();
  }
  for (const QLineEdit* field : screen->findChildren<QLineEdit*>())
    texts << field->objectName() + "=" + field->text();
  for (const QComboBox* list : screen->findChildren<QComboBox*>()) {
    texts << list->objectName() + "=" + list->currentText();
  }
  for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
    texts << button->objectName() + "=" + button->text() + (button->isChecked() ? " (on)" : "");
  }
  for (const Grid* grid : screen->findChildren<Grid*>()) {
    for (int row = 0; row < grid->Rows(); ++row)
      texts << grid->objectName() + ":" + GridRow(grid, row).join("|");
  }
  return texts;
}

// A working screen: Mortgage Tables, Personal Loan Tables or Mortgage Comparisons.
bool IsWorkingScreen(const QWidget* window) {
  return QStringList({"CdnMort", "Loans", "MortComp"}).contains(window->objectName());
}

// The working screen shown, if any.
QWidget* ShownScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (IsWorkingScreen(window) && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace

class PlansTest : public QObject {
  Q_OBJECT

 private:
  QString config_;
  std::unique_ptr<TableScreenGuard> guard_;
  std::unique_ptr<QTemporaryDir> folder_;
  QPointer<QWidget> screen_;
  int menuShown_ = 0;

  QString PathOf(const QString& name) const { return folder_->filePath(name); }
  // The file dialogs answer `path`.
  static void AnswerDialogs(const QString& path) {
    SetPlanPathSeam([path](PlanDialog, const QString&) { return path; });
  }
  void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(screen_, name), Qt::LeftButton); }
  void Choose(const char* list, int index) {
    auto* box = Child<QComboBox>(screen_, list);
    box->setFocus(Qt::MouseFocusReason);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  void TypeInto(const char* name, const QString& keys) {
    QWidget* field = Child<QWidget>(screen_, name);
    if (auto* list = qobject_cast<QComboBox*>(field)) field = list->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The screen's additional payments made these, through its dialog.
  void SetAdditionalPayments(std::initializer_list<std::pair<int, double>> amounts) {
    QVERIFY(testing::SetAdditionalPayments(screen_, amounts));
  }
  void Show(QWidget* screen) {
    screen_ = screen;
    screen_->show();
    QVERIFY(WaitForWindowActive(screen_));
  }
  // Opens `path` as the menu does, in a fresh screen.
  QWidget* OpenFresh(const QString& path) {
    QWidget* opened = OpenPlanFile(nullptr, "Hallbrook", path, [] { return true; });
    if (opened) WaitForWindowActive(opened);
    return opened;
  }
  // A comparison of twelve rows, each another loan, five of them with additional payments.
  void CalculateTwelveRows() {
    for (int row = 1; row <= 12; ++row) {
      TypeInto("InPrincipal", QString::number(100000 + 25000 * row));
      TypeInto("InRate", QString::number(4 + row * 0.375, 'f', 3));
      TypeInto("InTerm", QString::number(15 + row * 2));
      Choose("ComPeriod", row % 5);
      Choose("FreqPmt", row % 6);
      if (row % 2 == 0 && row != 8) {
        SetAdditionalPayments({{row, 1000.0 * row}, {row + 3, 2500}, {15, 7500.5}});
      } else {
        SetAdditionalPayments({});
      }
      Click("Calc1");
      QCOMPARE(Child<Grid>(screen_, "Grid1")->Text(row, 0).left(2),
               QString("%1").arg(row, 2, 10, QChar('0')));
    }
  }

 private slots:
  void initTestCase() {
    // The recent plans go to a folder of the test's own, never to the user's preferences.
    config_ = UseTestPreferences();
  }

  void init() {
    guard_ = std::make_unique<TableScreenGuard>();
    folder_ = std::make_unique<QTemporaryDir>();
    menuShown_ = 0;
    QFile::remove(config_ + "/hallbrook/hallbrook.ini");
    RegisterScreens();
  }

  void cleanup() {
    QList<QPointer<QWidget>> screens;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (IsWorkingScreen(window)) screens << window;
    }
    for (const QPointer<QWidget>& screen : screens) delete screen.data();
    CloseHallbrook();
    SetPlanPathSeam({});
    folder_.reset();
    guard_.reset();
  }

  void aTablePlanOpensAsItWasSaved_data() {
    QTest::addColumn<bool>("personalLoan");
    QTest::newRow("mortgage: every payment, payments and renewals") << false;
    QTest::newRow("personal loan in months: annual, with dates") << true;
  }

  void aTablePlanOpensAsItWasSaved() {
    QFETCH(bool, personalLoan);
    Show(personalLoan ? CreatePersonalLoanTables([this] { ++menuShown_; })
                      : CreateMortgageTables([this] { ++menuShown_; }));
    const char* calculate = personalLoan ? "Calc2" : "Calc4";
    TypeInto("InPrincipal", "250000");
    TypeInto("InRate", "5.29");
    TypeInto("InTerm", personalLoan ? "57" : "30");
    Choose(personalLoan ? "Comperiod" : "Comperiod", 3);
    Choose("FreqPmt", 4);
    if (personalLoan) {
      Click("Option2");
      DriveDialog([this] { Click("DateNumber"); },
                  [](QDialog* dialog) {
                    QTest::mouseClick(dialog->findChild<QPushButton*>("OkExit"), Qt::LeftButton);
                  });
      SetAdditionalPayments({{2, 3000}, {4, 1250.75}});
    } else {
      Click("Option1");
      SetAdditionalPayments({{1, 5000}, {7, 12000}, {30, 99}});
      QVERIFY(SetRenewals(screen_, {5, {{6, Money::FromDouble(6.75)}}, {{11, Money::FromWhole(10)}}}));
    }
    Click(calculate);
    const QStringList typed = Shown(screen_);
    QVERIFY(!Child<Grid>(screen_, personalLoan ? "Grid2" : "Grid4")->Text(1, 4).isEmpty());

    const QString path = PathOf("offer.hallbrook");
    AnswerDialogs(path);
    QVERIFY(WaitForWindowActive(screen_));
    QTest::keyClick(screen_, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(path));
    const QString caption = personalLoan ? "Personal Loan Tables" : "Mortgage Tables";
    QCOMPARE(screen_->windowTitle(), caption + QString::fromUtf8(" \u2014 offer.hallbrook"));
    QVERIFY(Child<QLabel>(screen_, "PlanFile")->text().contains("offer.hallbrook"));

    // Nothing changed since the save: the screen is left without a question.
    Click("ExitButt");
    QCOMPARE(menuShown_, 1);
    WAIT_VERIFY(!screen_);

    QWidget* opened = OpenFresh(path);
    QVERIFY(opened);
    screen_ = opened;
    QStringList expected = typed;
    expected[0] = caption + QString::fromUtf8(" \u2014 offer.hallbrook");
    QCOMPARE(Shown(opened), expected);
  }

  // A table keeps the day count it was calculated with: opened, it is calculated with it again, and
  // saved, it is written again.
  void aTablePlanKeepsItsDayCount() {
    TablePlan weekly;
    weekly.loan.principal = Money::FromWhole(250000);
    weekly.loan.ratePercent = Money::FromWhole(6);
    weekly.loan.term = Money::FromWhole(25);
    weekly.loan.frequency = PaymentFrequency::OneWeek;
    weekly.daysInYear = 360.0f;
    const QString path = PathOf("weekly.hallbrook");
    QVERIFY(!WritePlanFile(path, weekly));

    screen_ = OpenFresh(path);
    QVERIFY(screen_);
    QCOMPARE(Child<QLabel>(screen_, "InDays")->text().trimmed(), QString("360"));
    QVERIFY(QFile::remove(path));
    QTest::keyClick(screen_, Qt::Key_S, Qt::ControlModifier);
    const auto read = ReadPlanFile(path);
    QVERIFY(std::holds_alternative<Plan>(read));
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(read)).daysInYear, 360.0f);
  }

  void aComparisonOfTwelveRowsOpensAsItWasCalculated() {
    Show(CreateMortgageComparisons([this] { ++menuShown_; }));
    CalculateTwelveRows();
    const QStringList typed = Shown(screen_);
    QVERIFY(!Child<Grid>(screen_, "Grid2")->Text(0, 9).isEmpty());  // the fifth block

    const QString path = PathOf("twelve.hallbrook");
    AnswerDialogs(path);
    Click("SavePlan");
    QCOMPARE(screen_->windowTitle(), QString::fromUtf8("Mortgage Comparisons \u2014 twelve.hallbrook"));
    const auto read = ReadPlanFile(path);
    QVERIFY(std::holds_alternative<Plan>(read));
    QCOMPARE(std::get<ComparisonPlan>(std::get<Plan>(read)).rows.size(), std::size_t{12});
    Click("Exitbut1");
    WAIT_VERIFY(!screen_);

    screen_ = OpenFresh(path);
    QVERIFY(screen_);
    QStringList expected = typed;
    expected[0] = QString::fromUtf8("Mortgage Comparisons \u2014 twelve.hallbrook");
    QCOMPARE(Shown(screen_), expected);
  }

  // A plan that cannot be opened says which file and why, and the screen keeps what it showed.
  void refusedPlansChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    ComparisonPlan plan;
    PlanLoan loan;
    loan.principal = Money::FromWhole(150000);
    loan.ratePercent = Money::FromDouble(4.5);
    loan.term = Money::FromWhole(25);
    plan.rows.assign(12, loan);
    QByteArray text = WritePlan(plan);
    QTest::newRow("newer version") << QByteArray(text).replace("\"version\": 1", "\"version\": 2")
                                   << "bad.hallbrook: written by a newer Hallbrook (version 2)";
    QTest::newRow("not JSON") << QByteArray("Principal,Rate\n150000,4.5\n")
                              << "bad.hallbrook: not a Hallbrook plan";
    plan.rows[6].term = Money::FromWhole(41);
    QTest::newRow("row 7 beyond the term limit")
        << WritePlan(plan) << "bad.hallbrook: row 7: Wrong entry, 40 Years limit.";
  }

  void refusedPlansChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Show(CreateMortgageComparisons([this] { ++menuShown_; }));
    Click("Calc1");
    Click("Calc1");
    const QStringList before = Shown(screen_);
    const QString path = PathOf("bad.hallbrook");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    AnswerDialogs(path);
    const auto seen = AnswerNextMessageBox();
    QTest::keyClick(screen_, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(seen->title, QString("Mortgage Comparisons"));
    QCOMPARE(seen->text, message);
    QVERIFY(screen_ && screen_->isVisible());
    QCOMPARE(Shown(screen_), before);
    QCOMPARE(GraphedRows(screen_), 2);
    QVERIFY(UserPreferences().RecentPlans().isEmpty());
  }

  void aFailedSaveSaysSoAndKeepsTheOlderFile() {
    Show(CreateMortgageTables([this] { ++menuShown_; }));
    Click("Calc4");
    // A folder that cannot hold the file: its name is taken by a file.
    const QString blocked = PathOf("blocked");
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AnswerDialogs(blocked + "/offer.hallbrook");
    auto seen = AnswerNextMessageBox();
    Click("SavePlan");
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Mortgage Tables"));
    QVERIFY2(seen->text.startsWith("The plan could not be saved:\noffer.hallbrook: "),
             qPrintable(seen->text));
    QCOMPARE(screen_->windowTitle(), QString("Mortgage Tables"));
    QVERIFY(UserPreferences().RecentPlans().isEmpty());

    // An unwritable folder with an older plan in it: the plan stays as it was.
    const QString folder = PathOf("kept");
    QVERIFY(QDir().mkpath(folder));
    const QString older = folder + "/offer.hallbrook";
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("older plan");
    file.close();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QSKIP("this user writes into read-only folders (root): the blocked folder above has shown the message");
    }
    AnswerDialogs(older);
    seen = AnswerNextMessageBox();
    Click("SavePlan");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(seen->text.startsWith("The plan could not be saved:\noffer.hallbrook: "));
    QCOMPARE(FileBytes(older), QByteArray("older plan"));
  }

  // Leaving an opened plan with changes asks first: Save writes them, Discard leaves the file as it
  // was, Cancel stays on the screen.
  void unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("rateInFile");
    QTest::newRow("Save") << int(QMessageBox::Save) << true << "7.5";
    QTest::newRow("Discard") << int(QMessageBox::Discard) << true << "10.125";
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << "10.125";
  }

  void unsavedChangesAreAskedAbout() {
    QFETCH(int, answer);
    QFETCH(bool, left);
    QFETCH(QString, rateInFile);
    Show(CreateMortgageTables([this] { ++menuShown_; }));
    const QString path = PathOf("offer.hallbrook");
    AnswerDialogs(path);
    Click("SavePlan");
    QVERIFY(QFileInfo::exists(path));
    TypeInto("InRate", "7.5");

    const auto seen = AnswerNextMessageBox(0, static_cast<QMessageBox::StandardButton>(answer));
    Click("ExitButt");
    QCOMPARE(seen->title, QString("Mortgage Tables"));
    QCOMPARE(seen->text, QString("Save the changes to offer.hallbrook?"));
    QCOMPARE(seen->buttons, 3);
    QCOMPARE(menuShown_, left ? 1 : 0);
    if (left) {
      WAIT_VERIFY(!screen_);
    } else {
      QVERIFY(screen_->isVisible());
      QCOMPARE(FieldText(screen_, "InRate").trimmed(), QString("7.500%"));
    }
    const auto read = ReadPlanFile(path);
    QVERIFY(std::holds_alternative<Plan>(read));
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(read)).loan.ratePercent,
             Money::FromDouble(rateInFile.toDouble()));
  }

  // A log-out with unsaved changes: the session manager's request to keep data reaches the screen.
  // The platform here, like any session manager that gives no leave to ask, allows no interaction, so
  // nothing may be asked (a question would hold up the log-out) and nothing written or cancelled; the
  // changes stay unsaved and are still asked about when the person leaves the screen.
  void logOutWithoutLeaveToAskKeepsTheChangesUnsaved() {
    auto* session = qApp->findChild<QSessionManager*>();
    QVERIFY(session);
    QVERIFY(!session->allowsInteraction());
    Show(CreateMortgageTables([this] { ++menuShown_; }));
    const QString path = PathOf("offer.hallbrook");
    AnswerDialogs(path);
    Click("SavePlan");
    const QByteArray kept = FileBytes(path);
    QVERIFY(!kept.isEmpty());
    TypeInto("InRate", "7.5");

    auto unasked = AnswerNextMessageBox();
    emit qApp->commitDataRequest(*session);
    QCoreApplication::processEvents();
    QVERIFY(!unasked->seen);
    unasked.reset();
    QVERIFY(screen_->isVisible());
    QCOMPARE(FieldText(screen_, "InRate").trimmed(), QString("7.500%"));
    QCOMPARE(FileBytes(path), kept);

    const auto seen = AnswerNextMessageBox(0, QMessageBox::Save);
    Click("ExitButt");
    QCOMPARE(seen->text, QString("Save the changes to offer.hallbrook?"));
    WAIT_VERIFY(!screen_);
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(ReadPlanFile(path))).loan.ratePercent,
             Money::FromDouble(7.5));
  }

  // Ctrl+S stores the entry being typed first, as leaving its field would; a plan that could not be
  // opened again is not written.
  void ctrlSKeepsTheEntryBeingTyped() {
    Show(CreateMortgageTables([this] { ++menuShown_; }));
    const QString path = PathOf("typed.hallbrook");
    AnswerDialogs(path);
    QTest::mouseClick(Child<QComboBox>(screen_, "InRate")->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "6.5");
    // Typed in the rate field, which still holds the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    const auto read = ReadPlanFile(path);
    QVERIFY(std::holds_alternative<Plan>(read));
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(read)).loan.ratePercent, Money::FromDouble(6.5));
    QCOMPARE(FieldText(screen_, "InRate").trimmed(), QString("6.500%"));

    TypeInto("InRate", "0");
    const auto seen = AnswerNextMessageBox();
    QTest::keyClick(screen_, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(seen->text,
             QString("The plan was not saved: it could not be opened again.\nWrong entry, try again"));
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(ReadPlanFile(path))).loan.ratePercent,
             Money::FromDouble(6.5));
  }

  // Opening a plan of another kind from a screen leaves it (asking first) for the plan's own screen.
  void aPlanOfAnotherKindReplacesTheScreen() {
    Show(CreateMortgageTables([this] { ++menuShown_; }));
    AnswerDialogs(PathOf("table.hallbrook"));
    Click("SavePlan");
    TypeInto("InPrincipal", "123456");
    ComparisonPlan comparison;
    PlanLoan loan;
    loan.principal = Money::FromWhole(90000);
    loan.ratePercent = Money::FromDouble(3.875);
    loan.term = Money::FromWhole(15);
    comparison.rows.assign(2, loan);
    comparison.daysInYear = 360.0f;
    QVERIFY(!WritePlanFile(PathOf("two.hallbrook"), comparison));

    AnswerDialogs(PathOf("two.hallbrook"));
    const auto seen = AnswerNextMessageBox(0, QMessageBox::Discard);
    Click("OpenPlan");
    QCOMPARE(seen->text, QString("Save the changes to table.hallbrook?"));
    QCOMPARE(menuShown_, 1);
    WAIT_VERIFY(!screen_);
    QWidget* opened = ShownScreen();
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QString::fromUtf8("Mortgage Comparisons \u2014 two.hallbrook"));
    QCOMPARE(Child<Grid>(opened, "Grid1")->Text(2, 4), QString("$90,000.00"));
    // The rows' day count is the one in force.
    QCOMPARE(Globals().Days().DaysInYear, 360.0f);
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(ReadPlanFile(PathOf("table.hallbrook")))).loan.principal,
             Money::FromWhole(100000));
  }

  // "hallbrook offer.hallbrook": the plan's screen in place of the menu; a refused one leaves the
  // menu up with the message.
  void aPlanNamedAtStartOpensInPlaceOfTheMenu() {
    ShellGuard shell;
    QTemporaryDir program;
    QWidget* menu = StartHallbrook(program.path());
    QVERIFY(WaitForWindowActive(menu));
    RegisterScreens();
    TablePlan loan;
    loan.kind = LoanKind::PersonalLoan;
    loan.loan.termInMonths = true;
    loan.loan.principal = Money::FromWhole(15000);
    loan.loan.ratePercent = Money::FromDouble(8.9);
    loan.loan.term = Money::FromWhole(30);
    QVERIFY(!WritePlanFile(PathOf("car.hallbrook"), loan));
    QFile bad(PathOf("notes.hallbrook"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{}");
    bad.close();

    const auto seen = AnswerNextMessageBox();
    OpenPlanAtStart(PathOf("notes.hallbrook"));
    QCOMPARE(seen->text, QString("notes.hallbrook: not a Hallbrook plan"));
    QVERIFY(menu->isVisible());
    QVERIFY(!ShownScreen());

    // A named pipe nothing writes into is refused at once, not waited on.
    QCOMPARE(mkfifo(QFile::encodeName(PathOf("pipe.hallbrook")).constData(), 0600), 0);
    const auto pipe = AnswerNextMessageBox();
    OpenPlanAtStart(PathOf("pipe.hallbrook"));
    QCOMPARE(pipe->text, QString("pipe.hallbrook: is a named pipe, not a plan"));
    QVERIFY(menu->isVisible());

    OpenPlanAtStart(PathOf("car.hallbrook"));
    QWidget* screen = ShownScreen();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QString::fromUtf8("Personal Loan Tables \u2014 car.hallbrook"));
    QCOMPARE(FieldText(screen, "InTerm").trimmed(), QString("30"));
    QVERIFY(!Child<Grid>(screen, "Grid2")->Text(1, 4).isEmpty());
    QVERIFY(!menu->isVisible());
  }

  // Every accelerator of a window is its own: the plans' commands take letters no other command has.
  void acceleratorsAreUniquePerWindow() {
    ShellGuard shell;
    QTemporaryDir program;
    QWidget* menu = StartHallbrook(program.path());
    for (const QString& name : {QString("plan1"), QString("plan2")}) {
      TablePlan table;
      table.loan.principal = Money::FromWhole(1000);
      table.loan.ratePercent = Money::FromWhole(5);
      table.loan.term = Money::FromWhole(5);
      QVERIFY(!WritePlanFile(PathOf(name), table));
      UserPreferences().RememberPlan(PathOf(name));
    }
    ShowMainMenu();
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.emplace_back(CreateMortgageTables({}));
    screens.emplace_back(CreatePersonalLoanTables({}));
    screens.emplace_back(CreateMortgageComparisons({}));
    std::vector<QWidget*> windows{menu};
    for (const auto& screen : screens) windows.push_back(screen.get());
    for (QWidget* window : windows) {
      QMap<QString, QString> keys;
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->shortcut().isEmpty()) continue;
        const QString key = button->shortcut().toString();
        QVERIFY2(!keys.contains(key), qPrintable(window->objectName() + ": " + key + " on " + keys[key] +
                                                 " and " + button->text()));
        keys[key] = button->text();
      }
      QVERIFY2(keys.contains("Alt+O"), qPrintable(window->objectName()));
    }
  }

  // Without a plan open, or with one unchanged, the screen is left as it always was.
  void noQuestionWithoutChanges() {
    Show(CreateMortgageComparisons([this] { ++menuShown_; }));
    Click("Calc1");
    const auto seen = AnswerNextMessageBox();
    Click("Exitbut1");
    WAIT_VERIFY(!screen_);
    QCOMPARE(menuShown_, 1);
    QCoreApplication::processEvents();
    QVERIFY(!seen->seen);
  }

  // The menu opens a plan by its dialog and lists the last five that exist, newest first, each one
  // keystroke away.
  void theMenuOpensPlansAndListsTheRecentOnes() {
    ShellGuard shell;
    QTemporaryDir program;
    QWidget* menu = StartHallbrook(program.path());
    QVERIFY(WaitForWindowActive(menu));
    RegisterScreens();
    QVERIFY(!menu->findChild<QPushButton*>("RecentPlan1")->isVisible());

    TablePlan table;
    table.loan.principal = Money::FromWhole(80000);
    table.loan.ratePercent = Money::FromDouble(6.25);
    table.loan.term = Money::FromWhole(20);
    for (int i = 1; i <= 6; ++i) {
      const QString path = PathOf(QString("plan%1.hallbrook").arg(i));
      table.loan.principal = Money::FromWhole(80000 + i);
      QVERIFY(!WritePlanFile(path, table));
      UserPreferences().RememberPlan(path);
    }
    // Opened through the menu's command: the sixth is opened again and stays first, once.
    AnswerDialogs(PathOf("plan6.hallbrook"));
    QTest::keyClick(menu, Qt::Key_O, Qt::AltModifier);
    QWidget* screen = ShownScreen();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QString::fromUtf8("Mortgage Tables \u2014 plan6.hallbrook"));
    QVERIFY(FieldText(screen, "InPrincipal").contains("80,006.00"));
    QVERIFY(!menu->isVisible());
    QTest::mouseClick(screen->findChild<QPushButton*>("ExitButt"), Qt::LeftButton);
    WAIT_VERIFY(menu->isVisible());

    for (int i = 1; i <= kRecentPlanCount; ++i) {
      auto* recent = menu->findChild<QPushButton*>(QString("RecentPlan%1").arg(i));
      QVERIFY(recent->isVisible());
      QCOMPARE(recent->text(), QString("&%1 plan%2.hallbrook").arg(i).arg(7 - i));
    }
    QVERIFY(WaitForWindowActive(menu));
    QTest::keyClick(menu, Qt::Key_3, Qt::AltModifier);
    screen = ShownScreen();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QString::fromUtf8("Mortgage Tables \u2014 plan4.hallbrook"));
    QCOMPARE(UserPreferences().RecentPlans().first(),
             QFileInfo(PathOf("plan4.hallbrook")).absoluteFilePath());
    QTest::mouseClick(screen->findChild<QPushButton*>("ExitButt"), Qt::LeftButton);
    WAIT_VERIFY(menu->isVisible());

    // A plan of the same name elsewhere is told apart by its folder; a plan whose file has gone is
    // not offered, and the next older one takes its place.
    QVERIFY(QDir().mkpath(PathOf("other")));
    QVERIFY(!WritePlanFile(PathOf("other/plan4.hallbrook"), table));
    UserPreferences().RememberPlan(PathOf("other/plan4.hallbrook"));
    QVERIFY(QFile::remove(PathOf("plan5.hallbrook")));
    ShowMainMenu();
    const auto caption = [menu](int i) {
      return menu->findChild<QPushButton*>(QString("RecentPlan%1").arg(i))->text();
    };
    QCOMPARE(caption(1), QString("&1 plan4.hallbrook (other)"));
    QVERIFY2(caption(2).startsWith("&2 plan4.hallbrook ("), qPrintable(caption(2)));
    QCOMPARE(caption(3), QString("&3 plan6.hallbrook"));
    QCOMPARE(caption(4), QString("&4 plan3.hallbrook"));
    QCOMPARE(caption(5), QString("&5 plan2.hallbrook"));
    QVERIFY(menu->findChild<QPushButton*>("RecentPlan5")->isVisible());

    // Two more opened, the gone one still skipped: five shown.
    for (const QString& name : {QString("plan7.hallbrook"), QString("plan8.hallbrook")}) {
      QVERIFY(!WritePlanFile(PathOf(name), table));
      UserPreferences().RememberPlan(PathOf(name));
    }
    ShowMainMenu();
    QCOMPARE(caption(1), QString("&1 plan8.hallbrook"));
    QCOMPARE(caption(5), QString("&5 plan6.hallbrook"));
    QVERIFY(menu->findChild<QPushButton*>("RecentPlan5")->isVisible());
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::PlansTest)
#include "plans_test.moc"
