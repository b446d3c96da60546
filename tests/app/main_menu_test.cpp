// The start-up sequence and the main menu, driven through the real menu window offscreen.
#include "app/main_menu.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "app/app_globals.h"
#include "app/plan_files.h"
#include "app/settings_file.h"
#include "tests/support/french.h"
#include "tests/support/french_check.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shell_guard.h"
#include "tests/support/waiting.h"
#include "widgets/date_text.h"
#include "widgets/focus_rules.h"
#include "widgets/twips.h"

using namespace hallbrook;

namespace {

// The file is flushed and closed when it goes out of scope, so the bytes are on disk before the
// caller starts the program. A failing QVERIFY records the failure but returns from this helper
// alone; the calling test runs on.
void WriteSettings(const QString& directory, const QByteArray& bytes) {
  QFile file(QDir(directory).filePath(kSettingsFileName));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The help page as it lies beside the built program: the English one, or the one named.
QString HelpPage(const QString& name = kHelpFileName) {
  QFile help(QStringLiteral(HALLBROOK_PROGRAM_DIRECTORY "/") + name);
  // A missing page gives an empty string, not a failure, so a test that loops over matches must
  // first check that there is text, or it would pass without checking anything.
  if (!help.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(help.readAll());
}

// The pattern needs a first group, since that group is what is returned. Matches come in text
// order with repeats kept, which the comparisons of order and the search for duplicate ids depend
// on. For example, href="#([^"]*)" on <a href="#x"> gives "x".
QStringList Captures(const QString& text, const QString& pattern) {
  QStringList found;
  for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) found << match.captured(1);
  return found;
}

// Gives null when the menu does not become active in time, so callers check the result before they
// use it. Shortcuts reach the active window, so a key sent earlier could be lost.
QWidget* StartIn(const QString& directory) {
  QWidget* menu = StartHallbrook(directory);
  // The menu itself must be the active window, not merely the background it belongs to.
  if (!testing::WaitFor([menu] { return QApplication::activeWindow() == menu; })) return nullptr;
  return menu;
}

template <typename T>
T* Find(QWidget* window, const char* name) {
  // The search goes through nested children too. Null comes back for a null window, and also when
  // the name exists on a widget of another type.
  return window ? window->findChild<T*>(name) : nullptr;
}

// A screen a test registers in place of a real one: a window that goes back to the menu.
QWidget* MakeStandInScreen() {
  auto* screen = new QWidget;
  screen->setObjectName("StandIn");
  auto* leave = new QPushButton("E&xit to Menu", screen);
  leave->setObjectName("Leave");
  // The screen is the context object, so the connection ends with it. The handler closes the
  // screen before it shows the menu and leaves the deletion to others;
  // workingScreenComesBackToMenu waits for that deletion.
  QObject::connect(leave, &QPushButton::clicked, screen, [screen] {
    screen->close();
    ShowMainMenu();
  });
  return screen;
}

}  // namespace

// Qt Test runs these slots in the order declared, and a slot ending in _data supplies the rows for
// the one it is named after. Tests that open the menu through StartIn create a ShellGuard first
// and the temporary directory after it; locals go in reverse order, so the directory is removed
// before the guard ends.
class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void startUp();
  void startUpWhenTheDirectoryCannotBeEntered();
  void nameLabelGrowsToTheRight_data();
  void nameLabelGrowsToTheRight();
  void commands_data();
  void commands();
  void look_data();
  void look();
  void captionsFitTheirBoxes();
  void aboutBox();
  void commandWithoutScreenIsDisabled();
  void openPlanKeys_data();
  void openPlanKeys();
  void workingScreenComesBackToMenu();
  void helpStartsViewerEachTime();
  void helpThatCannotOpenSaysSo();
  void helpOfAnInstalledCopy();
  void helpInFrenchWhereItLies();
  void helpPagesAreWellFormed_data();
  void helpPagesAreWellFormed();
  void helpInFrenchHasTheSameSectionsAndLinks();
  void helpFileLiesNextToProgram();
  void helpLinksLandOnItsSections();
  void helpNamesOnlyOptionsTheProgramTakes();
  void exitEndsAtOnce();
};

void MainMenuTest::startUp() {
  testing::ShellGuard guard;
  // A fixed today makes the first payment date below predictable.
  SetToday([] { return QDate(2031, 4, 15); });
  QTemporaryDir directory;
  // The quotes keep the comma inside the name, so this is four fields and not five. Byte 0x80 is
  // the euro sign in Windows-1252; read as UTF-8 it would be invalid.
  WriteSettings(directory.path(), "1,\"Lee, Ann\",\"\x80\",3\r\n");

  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  const AppGlobals& globals = Globals();
  // The current path comes back with symbolic links resolved, so the temporary path is resolved as
  // well before the two are compared.
  QCOMPARE(QDir::currentPath(), QDir(directory.path()).canonicalPath());
  QCOMPARE(globals.PrinterFontChoice, 1);
  QCOMPARE(QString::fromStdString(globals.CurrencySymbol), QString("€"));
  QCOMPARE(globals.DefaultCompounding, 3);
  QCOMPARE(globals.DayCountChoice, 1);
  QCOMPARE(globals.Days().DaysInYear, 365.0f);
  // 365 / 14 and 365 / 7, rounded to eight decimals. QCOMPARE allows doubles to differ by about
  // one part in 10^12, so the unrounded 26.0714285714... would fail here: the program has to hold
  // the rounded figures.
  QCOMPARE(globals.Days().BiweeklyPeriods, 26.07142857);
  QCOMPARE(globals.Days().WeeklyPeriods, 52.14285714);
  QCOMPARE(ToQDate(globals.FirstPaymentDate), QDate(2031, 4, 15));

  QCOMPARE(menu->objectName(), QString("MenuMain"));
  QCOMPARE(menu->windowTitle(), QString("Hallbrook"));
  QVERIFY(BackgroundScreen()->isVisible());
  QCOMPARE(BackgroundScreen()->windowTitle(), QString("Hallbrook"));
  QCOMPARE(BackgroundScreen()->geometry(), menu->geometry());
  auto* name = Find<QLabel>(menu, "MyName");
  QVERIFY(name && name->isVisible());
  QCOMPARE(name->text(), QString("Lee, Ann"));
}

void MainMenuTest::startUpWhenTheDirectoryCannotBeEntered() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  // Sets a known place to stay in: when entering the program directory fails, the current
  // directory must still be this one, and the settings written here must be the ones read.
  QVERIFY(QDir::setCurrent(directory.path()));
  QFile plain(directory.filePath("plain-file"));
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.close();
  WriteSettings(directory.path(), "0,\"\",\"\",1\r\n");

  // The path runs through a regular file, so the directory cannot exist and cannot be entered.
  QWidget* menu = StartIn(directory.filePath("plain-file/program"));
  QVERIFY(menu);

  QCOMPARE(QDir::currentPath(), QDir(directory.path()).canonicalPath());
  QCOMPARE(Globals().DefaultCompounding, 1);  // read from the directory it stayed in
  // An empty currency field falls back to the dollar sign, and an empty name hides the label
  // instead of showing it blank.
  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), QString("$"));
  QVERIFY(!Find<QLabel>(menu, "MyName")->isVisible());
}

void MainMenuTest::nameLabelGrowsToTheRight_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("short name") << "Bo";
  QTest::newRow("longest name") << QString(97, QChar('W'));
}

void MainMenuTest::nameLabelGrowsToTheRight() {
  QFETCH(QString, name);
  testing::ShellGuard guard;
  QTemporaryDir directory;
  // The settings file holds Windows-1252 text, so the name is converted before it is put between
  // the quotes.
  WriteSettings(directory.path(), "0,\"" + ToWindows1252(name) + "\",\"$\",0\r\n");
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  auto* label = Find<QLabel>(menu, "MyName");
  QVERIFY(label && label->isVisible());
  QCOMPARE(label->text(), name);
  QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(name), qPrintable(name));
  // The name sits inside the window, under the commands, and covers none of them.
  QVERIFY(label->x() >= 0 && label->x() < menu->width());
  QVERIFY(label->y() >= 0 && label->geometry().bottom() < menu->height());
  for (const QPushButton* button : menu->findChildren<QPushButton*>()) {
    if (!button->isVisible()) continue;
    // A button's own position is relative to its parent, which may be a panel; mapTo turns it into
    // menu coordinates before it is compared with the label.
    const QRect place(button->mapTo(menu, QPoint(0, 0)), button->size());
    QVERIFY2(!label->geometry().intersects(place), qPrintable(button->objectName()));
  }

  // Another name, shorter or longer, starts where the first one did.
  const QPoint start = label->pos();
  // Takes the opposite of the row's name: "Bo" has two characters, so it is followed by 97 Ws, and
  // the long name by "Bo". The two rows together cover growing and shrinking.
  const QString other = name.size() > 2 ? "Bo" : QString(97, QChar('W'));
  Globals().UserName = other.toStdString();
  // Setting the global alone is not relied on to change the label; this call brings the text and
  // the width up to date.
  UpdateNameLabel();
  QCOMPARE(label->text(), other);
  QCOMPARE(label->pos(), start);
  QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(other), qPrintable(other));
}

// The rows form a chain from top to bottom through the last column, and the first row leaves it
// empty because nothing stands above it. A command moved or inserted in the menu means changing
// the "above" of its neighbours too.
void MainMenuTest::commands_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QKeySequence>("accelerator");
  QTest::addColumn<QString>("above");  // the command shown just above it, if any
  QTest::newRow("Mortgage Tables") << "MortCalc"
                                   << "Mortgage &Tables" << QKeySequence("Alt+T") << "";
  QTest::newRow("Mortgage Comparisons") << "CompMort"
                                        << "Mortgage &Comparisons" << QKeySequence("Alt+C") << "MortCalc";
  QTest::newRow("Personal Loan Tables") << "PersonalLoan"
                                        << "Personal &Loan Tables" << QKeySequence("Alt+L") << "CompMort";
  QTest::newRow("How to Use") << "HowUse"
                              << "&How to Use the Program" << QKeySequence("Alt+H") << "PersonalLoan";
  QTest::newRow("Personalize") << "PtrFnt"
                               << "&Personalize Settings" << QKeySequence("Alt+P") << "HowUse";
  QTest::newRow("About") << "About1"
                         << "&About..." << QKeySequence("Alt+A") << "PtrFnt";
  QTest::newRow("Exit") << "EndMort"
                        << "E&xit Program" << QKeySequence("Alt+X") << "About1";
}

void MainMenuTest::commands() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, accelerator);
  QFETCH(QString, above);
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  auto* button = menu->findChild<QPushButton*>(name);
  QVERIFY(button);
  QCOMPARE(button->text(), caption);
  // QPushButton derives its shortcut from the letter after the &, so caption and accelerator have
  // to be changed together.
  QCOMPARE(button->shortcut(), accelerator);
  // The commands stand in one column, in this order from the top, each clear of the one above.
  QVERIFY(menu->rect().contains(QRect(button->mapTo(menu, QPoint(0, 0)), button->size())));
  if (!above.isEmpty()) {
    auto* upper = menu->findChild<QPushButton*>(above);
    QVERIFY(upper);
    QVERIFY(upper->isVisible());
    // The bottom edge of the upper button may touch the top edge of this one but not pass it.
    QVERIFY2(upper->mapTo(menu, QPoint(0, upper->height())).y() <= button->mapTo(menu, QPoint(0, 0)).y(),
             qPrintable(above));
  }
  // An autoDefault button in a dialog takes the Enter key when it has the focus.
  QVERIFY(!button->autoDefault());
  // The caption must fit inside the button, with room for the frame.
  QString shown = caption;
  // The & is not drawn, so it must not be measured: "E&xit Program" counts as "Exit Program".
  shown.remove('&');
  QVERIFY2(button->fontMetrics().horizontalAdvance(shown) + 8 <= button->width(), qPrintable(shown));
}

void MainMenuTest::look_data() {
  QTest::addColumn<int>("left");  // twips, inside the menu window
  QTest::addColumn<int>("top");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("blue window") << 120 << 6000 << QColor(0, 0, 255);
  QTest::newRow("grey frame behind the title") << 300 << 150 << QColor(192, 192, 192);
  // This point has to fall between the letters: the title's text is red, and the test compares one
  // exact pixel.
  QTest::newRow("black title") << 600 << 500 << QColor(0, 0, 0);
  QTest::newRow("grey panel behind the buttons") << 3000 << 3000 << QColor(192, 192, 192);
  // Lies 200 twips to the right of the point in the row above, on the same line, so the edge
  // between grey panel and cyan inner panel must run between the two.
  QTest::newRow("cyan inner panel") << 3200 << 3000 << QColor(0, 255, 255);
}

void MainMenuTest::look() {
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(QColor, colour);
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  // The grab includes the child widgets. pixelColor counts device pixels, so the converted points
  // match the layout while the device pixel ratio is 1.
  const QImage image = menu->grab().toImage();
  QCOMPARE(image.pixelColor(TwipsToPixels(left), TwipsToPixels(top)), colour);
  auto* title = Find<QLabel>(menu, "Label2");
  QCOMPARE(title->text(), QString("Hallbrook"));
  QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QVERIFY(title->fontMetrics().horizontalAdvance("Hallbrook") < title->width());
  QVERIFY(title->fontMetrics().height() < title->height());
}

void MainMenuTest::captionsFitTheirBoxes() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);
  const QStringList clipped = testing::ClippedTexts(menu);
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
}

void MainMenuTest::aboutBox() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  // Armed before the key press, because the box opens while the key is being handled; by the time
  // keyClick returns it must have been answered and its contents recorded in seen.
  const auto seen = testing::AnswerNextMessageBox();
  QTest::keyClick(menu, Qt::Key_A, Qt::AltModifier);

  QVERIFY(seen->seen);
  QCOMPARE(seen->title, QString(" Hallbrook"));
  QVERIFY2(seen->text.startsWith("     Hallbrook v2.16\r\n"), qPrintable(seen->text));
  QVERIFY(seen->text.count("\r\n") >= 2);
  // A copy in a folder it may write keeps its settings there, and the box names that very file.
  const QString file = QDir::toNativeSeparators(QDir(directory.path()).absoluteFilePath(kSettingsFileName));
  QVERIFY2(seen->text.endsWith("Your settings are kept in\r\n" + file), qPrintable(seen->text));
  QCOMPARE(seen->buttons, 1);
  QCOMPARE(seen->icon, QMessageBox::Information);
  QVERIFY(menu->isVisible());
}

void MainMenuTest::commandWithoutScreenIsDisabled() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);
  auto* tables = Find<QPushButton>(menu, "MortCalc");

  // No screen has been registered for this command yet, which is what disables it.
  QVERIFY(!tables->isEnabled());
  // It looks disabled: the system's greyed caption, not the blue window's colours.
  QCOMPARE(tables->palette().color(QPalette::Disabled, QPalette::ButtonText),
           QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
  // Neither the accelerator nor a click may get through to a disabled command, so the menu stays
  // up and no screen appears.
  QTest::keyClick(menu, Qt::Key_T, Qt::AltModifier);
  QTest::mouseClick(tables, Qt::LeftButton);
  QVERIFY(menu->isVisible());
  QVERIFY(!menu->window()->findChild<QWidget*>("StandIn"));

  SetWorkingScreen(MenuCommand::MortgageTables, MakeStandInScreen);
  QVERIFY(tables->isEnabled());
  // An empty function takes the screen away again, and the button must follow at once in both
  // directions without the menu being reopened.
  SetWorkingScreen(MenuCommand::MortgageTables, {});
  QVERIFY(!tables->isEnabled());
}

void MainMenuTest::openPlanKeys_data() {
  QTest::addColumn<QKeySequence>("key");
  QTest::newRow("Alt+O") << QKeySequence("Alt+O");
  QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O");
}

// Either key asks which plan to open, by the keys alone, with the focus left on a command.
void MainMenuTest::openPlanKeys() {
  QFETCH(QKeySequence, key);
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);
  QList<PlanDialog> asked;
  // Stands in for the file dialog. The empty path it returns means no plan was chosen, so the menu
  // must still be there afterwards.
  SetPlanPathSeam([&asked](PlanDialog dialog, const QString&) {
    asked << dialog;
    return QString();
  });
  QTest::keySequence(menu, key);
  // Removed before the comparison, which returns on failure: the lambda refers to the local list
  // and must not outlive it. Comparing the whole list also proves that the key asked once, not
  // twice.
  SetPlanPathSeam({});
  QCOMPARE(asked, QList<PlanDialog>{PlanDialog::Open});
  QVERIFY(menu->isVisible());
}

void MainMenuTest::workingScreenComesBackToMenu() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  WriteSettings(directory.path(), "0,\"Ann\",\"$\",0\r\n");
  SetWorkingScreen(MenuCommand::MortgageComparisons, MakeStandInScreen);
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  // The second round shows that the command can open a new screen after the first was destroyed,
  // and that the menu still takes keys after coming back.
  for (int round = 0; round < 2; ++round) {
    QTest::keyClick(menu, Qt::Key_C, Qt::AltModifier);
    auto* screen = BackgroundScreen()->findChild<QWidget*>("StandIn");
    QVERIFY(screen);
    WAIT_COMPARE(QApplication::activeWindow(), screen);
    QVERIFY(!menu->isVisible());
    QVERIFY(BackgroundScreen()->isVisible());
    QCOMPARE(screen->parentWidget(), BackgroundScreen());  // kept in front of the background

    // QPointer turns null when its widget is deleted. Deletion may come later than the menu's
    // return, so the test waits for it instead of checking at once.
    QPointer<QWidget> gone(screen);
    QTest::keyClick(screen, Qt::Key_X, Qt::AltModifier);
    WAIT_COMPARE(QApplication::activeWindow(), menu);
    WAIT_VERIFY(!gone);
    QCOMPARE(Find<QLabel>(menu, "MyName")->text(), QString("Ann"));
    QVERIFY(Find<QLabel>(menu, "MyName")->isVisible());
  }
}

void MainMenuTest::helpStartsViewerEachTime() {
  testing::ShellGuard guard;
  QStringList opened;
  // Returning true reports that the viewer started, so no message box may follow. The launcher
  // records the path and opens nothing.
  SetHelpLauncher([&opened](const QString& path) {
    opened << path;
    return true;
  });
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  QTest::keyClick(menu, Qt::Key_H, Qt::AltModifier);
  QTest::mouseClick(Find<QPushButton>(menu, "HowUse"), Qt::LeftButton);

  // No such file is made in this directory: with no help found, the path beside the program is
  // still the one handed over.
  const QString help = QDir(directory.path()).canonicalPath() + "/Hbkuse.html";
  QCOMPARE(opened, QStringList({help, help}));
  QVERIFY(menu->isVisible());
  QVERIFY(!QApplication::activeModalWidget());
}

void MainMenuTest::helpThatCannotOpenSaysSo() {
  testing::ShellGuard guard;
  // False reports that no viewer could be started; the program must then show a message that names
  // the full path of the help.
  SetHelpLauncher([](const QString&) { return false; });
  QTemporaryDir directory;
  QWidget* menu = StartIn(directory.path());
  QVERIFY(menu);

  const auto seen = testing::AnswerNextMessageBox();
  QTest::keyClick(menu, Qt::Key_H, Qt::AltModifier);

  QVERIFY(seen->seen);
  QCOMPARE(seen->title, QString("Hallbrook"));
  QVERIFY2(seen->text.contains(QDir(directory.path()).canonicalPath() + "/Hbkuse.html"),
           qPrintable(seen->text));
  QVERIFY(menu->isVisible());
}

// Installed, the program lies in bin/ and its help in share/hallbrook/; a copy of the help beside the
// program still comes first.
void MainMenuTest::helpOfAnInstalledCopy() {
  testing::ShellGuard guard;
  QStringList opened;
  SetHelpLauncher([&opened](const QString& path) {
    opened << path;
    return true;
  });
  QTemporaryDir prefix;
  QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/hallbrook"));
  const QString root = QDir(prefix.path()).canonicalPath();
  // An empty file is enough, since the launcher merely records which path was picked.
  QFile installed(root + "/share/hallbrook/Hbkuse.html");
  QVERIFY(installed.open(QIODevice::WriteOnly));
  installed.close();
  QWidget* menu = StartIn(root + "/bin");
  QVERIFY(menu);

  QTest::keyClick(menu, Qt::Key_H, Qt::AltModifier);
  // Made while the menu is already running, between two presses of the same key, so the second
  // press passes only if the place is looked up again and not remembered from the first.
  QFile beside(root + "/bin/Hbkuse.html");
  QVERIFY(beside.open(QIODevice::WriteOnly));
  beside.close();
  QTest::keyClick(menu, Qt::Key_H, Qt::AltModifier);

  QCOMPARE(opened, QStringList({installed.fileName(), beside.fileName()}));
}

// In French the French help is opened where it lies, beside the program or installed; the English
// one stands in where it is missing.
void MainMenuTest::helpInFrenchWhereItLies() {
  testing::ShellGuard guard;
  QStringList opened;
  SetHelpLauncher([&opened](const QString& path) {
    opened << path;
    return true;
  });
  QTemporaryDir prefix;
  QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/hallbrook"));
  const QString root = QDir(prefix.path()).canonicalPath();
  QWidget* menu = StartIn(root + "/bin");
  QVERIFY(menu);
  // French comes into force after the menu was built, so the change must reach a running menu. The
  // button is found by its object name and clicked with the mouse, as its caption and accelerator
  // may differ in French.
  testing::FrenchInForce french;
  QPushButton* help = Find<QPushButton>(menu, "HowUse");
  QVERIFY(help);

  // Three clicks, each with one more French file in place: with none, the English path beside the
  // program; then the installed French page; then the French page beside the program, which wins
  // over the installed one.
  QTest::mouseClick(help, Qt::LeftButton);
  QFile installed(root + "/share/hallbrook/Hbkuse-fr.html");
  QVERIFY(installed.open(QIODevice::WriteOnly));
  installed.close();
  QTest::mouseClick(help, Qt::LeftButton);
  QFile beside(root + "/bin/Hbkuse-fr.html");
  QVERIFY(beside.open(QIODevice::WriteOnly));
  beside.close();
  QTest::mouseClick(help, Qt::LeftButton);

  QCOMPARE(opened, QStringList({root + "/bin/Hbkuse.html", installed.fileName(), beside.fileName()}));
}

void MainMenuTest::helpPagesAreWellFormed_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("English") << QString(kHelpFileName);
  QTest::newRow("French") << QString(kFrenchHelpFileName);
}

// Every element the page opens is closed, in order; a browser would mend a stray tag silently and
// show the text after it in the wrong place.
void MainMenuTest::helpPagesAreWellFormed() {
  QFETCH(QString, name);
  const QString text = HelpPage(name);
  QVERIFY2(!text.isEmpty(), qPrintable(name));
  // These elements have no closing tag in HTML, so they must stay off the stack or they would be
  // reported as left open.
  const QStringList empty = {"meta", "br", "hr", "img", "link", "input", "wbr"};
  QStringList open;
  // Group 1 holds the slash of a closing tag and group 2 the name. A name must begin with a
  // letter, so <!DOCTYPE html> is passed over.
  const QRegularExpression tag(R"re(<(/?)([a-zA-Z][a-zA-Z0-9]*)\b[^>]*>)re");
  for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
    const QString element = match.captured(2).toLower();
    if (empty.contains(element)) continue;
    if (match.captured(1).isEmpty()) {
      open << element;
    } else {
      // The stack's last entry must be the element being closed. In <p><b>x</p> the stack holds p
      // and b when </p> is met, so the test fails with "</p> at 7 closes <b>".
      QVERIFY2(!open.isEmpty() && open.last() == element,
               qPrintable(QString("</%1> at %2 closes <%3>")
                              .arg(element)
                              .arg(match.capturedStart())
                              .arg(open.isEmpty() ? QString() : open.last())));
      open.removeLast();
    }
  }
  QVERIFY2(open.isEmpty(), qPrintable("left open: " + open.join(' ')));
}

// The program and the English page's own links open sections by their names: the French page holds
// the same ones, in the same order, and links to the same places.
void MainMenuTest::helpInFrenchHasTheSameSectionsAndLinks() {
  const QString english = HelpPage();
  const QString french = HelpPage(kFrenchHelpFileName);
  QVERIFY(!english.isEmpty() && !french.isEmpty());
  QVERIFY(french.contains(R"(<html lang="fr-CA">)"));
  // The lists are compared whole, so a missing, repeated or reordered entry fails. The second
  // pattern takes links of every kind, not just those within the page.
  for (const char* pattern : {R"re(\bid="([^"]+)")re", R"re(href="([^"]*)")re"}) {
    QCOMPARE(Captures(french, pattern), Captures(english, pattern));
  }
}

void MainMenuTest::helpFileLiesNextToProgram() {
  QFile help(QStringLiteral(HALLBROOK_PROGRAM_DIRECTORY "/Hbkuse.html"));
  QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
  const QString text = QString::fromUtf8(help.readAll());
  // Topics the English page must mention, in any letter case. Rewording one of them in the help
  // means changing it here as well.
  for (const char* topic :
       {"Mortgage Tables", "Compounding", "accelerated", "Additional payments", "Payment dates",
        "Mortgage Comparisons", "Graphs", "Printing", "Personalize Settings", "Renewals", "term figures",
        "Save Plan", "Open Plan", ".hallbrook", "F6", "Copy table", "Windows that grow", "Pasting",
        "Preview", "paper", "command line", "hallbrook --help"}) {
    QVERIFY2(text.contains(topic, Qt::CaseInsensitive), topic);
  }
}

// Every link inside the help lands on an element of the page, no two elements share a name, and
// every section is reached from the contents.
void MainMenuTest::helpLinksLandOnItsSections() {
  const QString text = HelpPage();
  QVERIFY(!text.isEmpty());
  const QStringList ids = Captures(text, R"re(\bid="([^"]+)")re");
  for (const QString& id : ids) QVERIFY2(ids.count(id) == 1, qPrintable("twice: " + id));
  // The # in the pattern limits this to links within the page; other addresses are not looked up.
  const QStringList links = Captures(text, R"re(href="#([^"]*)")re");
  QVERIFY(!links.isEmpty());
  for (const QString& link : links) QVERIFY2(ids.contains(link), qPrintable("no such section: #" + link));

  const qsizetype contentsStart = text.indexOf("<nav>");
  const qsizetype contentsEnd = text.indexOf("</nav>");
  // Checked before the slice below is taken, since indexOf gives -1 for a missing tag and the
  // length would then be meaningless.
  QVERIFY(contentsStart >= 0 && contentsEnd > contentsStart);
  const QStringList contents =
      Captures(text.mid(contentsStart, contentsEnd - contentsStart), R"re(href="#([^"]*)")re");
  // Finds a section only when id is the first attribute of the h2; a heading written with another
  // attribute before it would drop out of this list.
  const QStringList sections = Captures(text, R"re(<h2 id="([^"]+)")re");
  QVERIFY(!sections.isEmpty());
  // The contents list every section, in the order the page holds them.
  QCOMPARE(contents, sections);
}

// The help teaches the command line by its options: each one it names, in either language, must be one
// the program lists in its usage, so a renamed or dropped option cannot linger in the help.
void MainMenuTest::helpNamesOnlyOptionsTheProgramTakes() {
  QProcess program;
  program.start(QStringLiteral(HALLBROOK_PROGRAM_DIRECTORY "/hallbrook"), {"--help"});
  QVERIFY(program.waitForFinished(testing::kEventWaitMs));
  QCOMPARE(program.exitCode(), 0);
  const QString usage = QString::fromUtf8(program.readAllStandardOutput());
  // The text before the option may not be a word character or a hyphen, so "a--b" gives nothing,
  // while "--principal=5" gives "--principal".
  const QStringList usageOptions = Captures(usage, R"re((?<![\w-])(--[a-z][a-z-]*))re");
  // Shows that the pattern really found options in the usage text before the help is measured
  // against them.
  QVERIFY(usageOptions.contains("--principal"));

  for (const char* name : {kHelpFileName, kFrenchHelpFileName}) {
    const QStringList named = Captures(HelpPage(name), R"re((?<![\w-])(--[a-z][a-z-]*))re");
    // Without this a missing page, which reads as empty text, would leave the loop below nothing
    // to check and the test would pass.
    QVERIFY2(named.size() > 10, name);
    for (const QString& option : named)
      QVERIFY2(usageOptions.contains(option), qPrintable(name + (" " + option)));
  }
}

// The child: starts the program and chooses "E&xit Program" from the keyboard. Ending in time with
// code 0 is the only way to pass.
static int RunExitChild(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallFocusRules(app);
  QTemporaryDir directory;
  QWidget* menu = StartHallbrook(directory.path());
  // The timer fires once exec() is running, so the exit command meets a live event loop. If the
  // menu does not become active, no key is sent and the timer below ends the child.
  QTimer::singleShot(0, menu, [menu] {
    if (testing::WaitForWindowActive(menu)) QTest::keyClick(menu, Qt::Key_X, Qt::AltModifier);
  });
  // Code 3 marks a child that was still running when the time was up, apart from the 0 of a proper
  // exit.
  QTimer::singleShot(testing::kEventWaitMs, [] { QCoreApplication::exit(3); });
  return app.exec();
}

// Runs in a process of its own, because choosing Exit ends the application and would take the
// remaining tests with it.
void MainMenuTest::exitEndsAtOnce() {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {"--exit-child"});
  // Twice the child's own limit, so that a stuck child normally ends itself with code 3 first, and
  // this wait does not run out before it.
  QVERIFY(child.waitForFinished(2 * testing::kEventWaitMs));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char* argv[]) {
  // Decided before the QApplication below is made, since a process can hold one at a time and the
  // child makes its own. Passing a count of 1 hides --exit-child from Qt.
  if (argc > 1 && std::strcmp(argv[1], "--exit-child") == 0) return RunExitChild(1, argv);
  QApplication app(argc, argv);
  // The tests run under the same focus rules as the child, which is why this file has its own main
  // instead of QTEST_MAIN.
  InstallFocusRules(app);
  MainMenuTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_menu_test.moc"
