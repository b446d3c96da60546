// The Personalize screen, opened from the real main menu and driven by keys and clicks offscreen.
#include "settings/personalize.h"

#include <sys/resource.h>

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "app/settings_file.h"
#include "tests/support/shell_guard.h"
#include "tests/support/waiting.h"
#include "widgets/focus_rules.h"

using namespace hallbrook;

namespace {

// The bytes are read without text mode, so comparisons see the CRLF and the one-byte currency
// symbol as stored. A file that can't be opened yields "<no file>", which matches no expected
// settings line and so names the cause in the failure output.
QByteArray ReadSettingsBytes(const QTemporaryDir& directory) {
  QFile file(directory.filePath(kSettingsFileName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// The program with the Personalize command wired as the executable wires it.
class Session {
 public:
  // With no settings given, no file is written and the program starts on its defaults. Otherwise
  // the file has to be in place before StartHallbrook, which is handed the directory.
  explicit Session(const QByteArray& settings = {}) {
    if (!settings.isEmpty()) {
      QFile file(directory_.filePath(kSettingsFileName));
      // No text mode here either, so the "\r\n" in a test's settings reaches the disk unchanged on
      // any platform.
      if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    SetWorkingScreen(MenuCommand::PersonalizeSettings, CreatePersonalize);
    menu_ = StartHallbrook(directory_.path());
  }

  // Waits instead of testing once, because a window becomes active through the event loop, some
  // time after it is shown.
  bool MenuActive() const {
    return testing::WaitFor([this] { return QApplication::activeWindow() == menu_; });
  }

  // Opens the screen by its accelerator; nullptr unless it came up active.
  QWidget* OpenPersonalize() {
    // Qt matches a shortcut only in the active window, so Alt+P would do nothing if the menu
    // weren't active yet.
    if (!MenuActive()) return nullptr;
    QTest::keyClick(menu_, Qt::Key_P, Qt::AltModifier);
    QWidget* screen = BackgroundScreen()->findChild<QWidget*>("ChangeFnt");
    if (!screen || !testing::WaitFor([screen] { return QApplication::activeWindow() == screen; }))
      return nullptr;
    return screen;
  }

  // Starts the program again from the same directory, as the next run would.
  void Restart() {
    // The globals outlive the closed program because this is still the same process. Resetting
    // them between closing and starting means that a value seen afterwards came from the settings
    // file or a default, not from memory.
    CloseHallbrook();
    Globals() = AppGlobals{};
    SetWorkingScreen(MenuCommand::PersonalizeSettings, CreatePersonalize);
    menu_ = StartHallbrook(directory_.path());
  }

  QWidget* menu() const { return menu_; }
  // Looked up on each call, so it follows menu_ to the new menu after Restart.
  QLabel* nameLabel() const { return menu_->findChild<QLabel*>("MyName"); }
  const QTemporaryDir& directory() const { return directory_; }

 private:
  // Declared first, so it is constructed before the directory and destroyed after the directory
  // has been removed.
  testing::ShellGuard guard_;
  QTemporaryDir directory_;
  QWidget* menu_ = nullptr;
};

// Types each character as a key of its own, beyond Latin-1 too (QTest::keyClicks stops at it).
void Type(QWidget* widget, const QString& text) {
  // The loop goes by UTF-16 unit: "€" is one key, but a character outside the basic plane would
  // arrive as two halves. The key code is unknown because the box takes its input from the event's
  // text.
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// Clicks an option button on its round mark, where a person clicks it.
void ClickOption(QRadioButton* option) {
  // QVERIFY returns from this helper only: the failure is recorded, but the calling test runs on.
  QVERIFY(option);
  // Eight pixels in from the left edge and halfway down: a button 20 pixels high is clicked at (8,
  // 10).
  QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
}

// Passes a null screen through as nullptr, so the result of OpenPersonalize can be handed in
// directly.
template <typename T>
T* Find(QWidget* screen, const QString& name) {
  return screen ? screen->findChild<T*>(name) : nullptr;
}

// Leaves by "E&xit to Menu" and waits until the menu is back.
bool LeaveByAccelerator(QWidget* screen, const Session& session) {
  // The pointer clears itself when the screen is destroyed, so the wait is for its deletion and
  // not just its hiding. A later OpenPersonalize therefore can't find the old screen by name.
  QPointer<QWidget> open(screen);
  QTest::keyClick(screen, Qt::Key_X, Qt::AltModifier);
  return testing::WaitFor([&open] { return open.isNull(); }) && session.MenuActive();
}

}  // namespace

// QtTest runs the slots in declaration order, and runs a test once for each row that its "_data"
// slot adds. Each test builds its own Session with a fresh directory, so none relies on a file
// left by another.
class PersonalizeTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithCurrentSettings();
  void dayCountOnLeavingTheChoice_data();
  void dayCountOnLeavingTheChoice();
  void dayCountIsNotStored();
  void symbolBoxKeys_data();
  void symbolBoxKeys();
  void clickEmptiesSymbolBox();
  void nameBoxKeys();
  void pastedQuotesAreDropped();
  void pastedSymbolReplacesTheShownOne();
  void altChordTypesNothingInTheBoxes();
  void keyboardOnlyPath();
  void savedBytes();
  void nameLabelShownAndHidden();
  void failedSaveIsSilent();
};

void PersonalizeTest::opensWithCurrentSettings() {
  // The four fields are the printer font choice, the name, the symbol and the compounding choice:
  // 1 checks PtrFt1 and 3 checks CPeriod3. The symbol is a single byte, and 0x80 is shown as "€".
  Session session("1,\"Ann Lee\",\"\x80\",3\r\n");
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);

  QCOMPARE(screen->windowTitle(), QString("Personalize"));
  QCOMPARE(screen->windowModality(), Qt::ApplicationModal);
  QVERIFY(!session.menu()->isVisible());
  QVERIFY(Find<QRadioButton>(screen, "CPeriod3")->isChecked());
  QVERIFY(Find<QRadioButton>(screen, "IRFactor1")->isChecked());
  QVERIFY(Find<QRadioButton>(screen, "PtrFt1")->isChecked());
  QCOMPARE(Find<QLineEdit>(screen, "InSy")->text(), QString("€"));
  QCOMPARE(Find<QLineEdit>(screen, "InMyName")->text(), QString("Ann Lee"));
  QCOMPARE(Find<QRadioButton>(screen, "IRFactor6")->text(), QString("360"));
  QCOMPARE(Find<QPushButton>(screen, "ExitFonts")->text(), QString("E&xit to Menu"));
  // Every caption fits its control.
  for (QAbstractButton* control : screen->findChildren<QAbstractButton*>()) {
    QString caption = control->text();
    caption.remove('&');
    // A radio button gives up 22 pixels to its mark and any other button 8 to its edges, so at a
    // width of 100 the caption may take 78 or 92.
    const int room = control->width() - (qobject_cast<QRadioButton*>(control) ? 22 : 8);
    QVERIFY2(control->fontMetrics().horizontalAdvance(caption) <= room, qPrintable(caption));
  }
}

void PersonalizeTest::dayCountOnLeavingTheChoice_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<bool>("byKeys");  // leave by Tab, or by the exit accelerator
  QTest::addColumn<float>("days");
  QTest::addColumn<double>("biweekly");
  QTest::addColumn<double>("weekly");
  // The factor table: DaysInYear / 14 and / 7 held to eight decimals.
  QTest::newRow("360, leaving by Alt+X") << "IRFactor6" << false << 360.0f << 25.71428571 << 51.42857143;
  QTest::newRow("364, leaving by Tab") << "IRFactor2" << true << 364.0f << 26.0 << 52.0;
  QTest::newRow("365.25, leaving by Tab") << "IRFactor0" << true << 365.25f << 26.08928571 << 52.17857143;
  // The last digit is rounded, not cut: 361 / 14 is 25.785714285..., which becomes 25.78571429.
  QTest::newRow("361, leaving by Alt+X") << "IRFactor5" << false << 361.0f << 25.78571429 << 51.57142857;
}

void PersonalizeTest::dayCountOnLeavingTheChoice() {
  QFETCH(QString, choice);
  QFETCH(bool, byKeys);
  QFETCH(float, days);
  QFETCH(double, biweekly);
  QFETCH(double, weekly);
  Session session;
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);

  ClickOption(Find<QRadioButton>(screen, choice));
  QCOMPARE(Globals().Days().DaysInYear, 365.0f);  // the choice alone changes nothing yet
  // The clicked option holds the focus, so Tab moves off the choice while the screen stays open.
  // The accelerator closes the screen with the focus still there, and the choice has to take
  // effect on that path as well.
  if (byKeys) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } else {
    QVERIFY(LeaveByAccelerator(screen, session));
  }

  QCOMPARE(Globals().Days().DaysInYear, days);
  // QCOMPARE allows doubles only a tiny relative difference, so an unrounded quotient would fail
  // here.
  QCOMPARE(Globals().Days().BiweeklyPeriods, biweekly);
  QCOMPARE(Globals().Days().WeeklyPeriods, weekly);
}

void PersonalizeTest::dayCountIsNotStored() {
  Session session;
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  ClickOption(Find<QRadioButton>(screen, "IRFactor6"));
  QVERIFY(LeaveByAccelerator(screen, session));
  QCOMPARE(Globals().DayCountChoice, 6);
  // Leaving writes the file even though none existed, and the choice 6 appears in none of its
  // fields.
  QCOMPARE(ReadSettingsBytes(session.directory()), QByteArray("0,\"\",\"$\",0\r\n"));

  session.Restart();

  QCOMPARE(Globals().DayCountChoice, 1);
  QCOMPARE(Globals().Days().DaysInYear, 365.0f);
  QCOMPARE(Globals().Days().WeeklyPeriods, 52.14285714);
  QVERIFY(Find<QRadioButton>(session.OpenPersonalize(), "IRFactor1")->isChecked());
}

void PersonalizeTest::symbolBoxKeys_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");   // in the box, before leaving
  QTest::addColumn<QString>("stored");  // CurrencySymbol after "E&xit to Menu"
  QTest::newRow("the first key replaces the symbol") << "£"
                                                     << "£"
                                                     << "£";
  QTest::newRow("a double quote is refused") << "\""
                                             << "$"
                                             << "$";
  QTest::newRow("a double quote among letters") << "\"E\""
                                                << "E"
                                                << "E";
  // The space takes one of the box's two places and is dropped only when the symbol is stored.
  QTest::newRow("a space and a letter is stored as the letter") << " E"
                                                                << " E"
                                                                << "E";
  QTest::newRow("two characters at most") << "Fr."
                                          << "Fr"
                                          << "Fr";
}

void PersonalizeTest::symbolBoxKeys() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(QString, stored);
  Session session;
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* symbol = Find<QLineEdit>(screen, "InSy");
  // Focus is set in code because a mouse click would empty the box.
  symbol->setFocus(Qt::TabFocusReason);
  // Focus by Tab selects the whole text, and typing would then replace it anyway. With the cursor
  // at the end and nothing selected, the replacement has to be the box's own doing.
  symbol->end(false);

  Type(symbol, typed);
  QCOMPARE(symbol->text(), shown);
  QVERIFY(LeaveByAccelerator(screen, session));

  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), stored);
}

void PersonalizeTest::clickEmptiesSymbolBox() {
  // The symbol starts as "€" so that the "$" found after the restart can't be the old value kept.
  Session session("0,\"Ann\",\"\x80\",0\r\n");
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* symbol = Find<QLineEdit>(screen, "InSy");

  QTest::mouseClick(symbol, Qt::LeftButton);
  QCOMPARE(symbol->text(), QString());
  QTest::keyClick(symbol, Qt::Key_Return);  // Enter leaves for the name box
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>(screen, "InMyName"));
  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), QString());
  QVERIFY(LeaveByAccelerator(screen, session));

  // An emptied symbol is stored empty and comes back as "$" at the next start.
  QCOMPARE(ReadSettingsBytes(session.directory()), QByteArray("0,\"Ann\",\"\",0\r\n"));
  session.Restart();
  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), QString("$"));
}

void PersonalizeTest::nameBoxKeys() {
  Session session("0,\"Ann\",\"$\",0\r\n");
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* name = Find<QLineEdit>(screen, "InMyName");
  name->setFocus(Qt::TabFocusReason);
  // Drops the selection that Tab focus makes; otherwise the first key would wipe out "Ann".
  name->end(false);

  QTest::keyClicks(name, " \"Lee\"");  // edited in place; the quotes are refused
  QCOMPARE(name->text(), QString("Ann Lee"));
  QTest::keyClick(name, Qt::Key_Return);

  QCOMPARE(QApplication::focusWidget(), Find<QWidget>(screen, "ExitFonts"));
  QCOMPARE(QString::fromStdString(Globals().UserName), QString("Ann Lee"));
  QVERIFY(screen->isVisible());  // Enter in the box itself presses nothing
}

void PersonalizeTest::pastedQuotesAreDropped() {
  Session session;
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* name = Find<QLineEdit>(screen, "InMyName");
  name->setFocus(Qt::TabFocusReason);

  // insert() sends no key event, so a filter on key presses alone would let these quotes in.
  name->insert("The \"Boss\"");  // as a paste would put it in
  QCOMPARE(name->text(), QString("The Boss"));
}

// Ctrl+V as the keyboard reports it: the V key with the control character it types.
void PersonalizeTest::pastedSymbolReplacesTheShownOne() {
  Session session;
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* symbol = Find<QLineEdit>(screen, "InSy");
  symbol->setFocus(Qt::TabFocusReason);
  symbol->end(false);

  QGuiApplication::clipboard()->setText("\"E\"");
  // The event carries the text 0x16, so a handler that took any key text for a typed character
  // would go wrong here.
  QTest::sendKeyEvent(QTest::Press, symbol, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Release, symbol, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  QCOMPARE(symbol->text(), QString("E"));
  QVERIFY(LeaveByAccelerator(screen, session));

  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), QString("E"));
}

// An Alt chord that is no accelerator of the screen types nothing, as in every other field.
void PersonalizeTest::altChordTypesNothingInTheBoxes() {
  Session session("0,\"Ann\",\"$\",0\r\n");
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  // The symbol box matters most: if the chord counted as its first key, the "$" would be gone.
  for (const char* name : {"InSy", "InMyName"}) {
    auto* box = Find<QLineEdit>(screen, name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_E, Qt::AltModifier);
  }
  QCOMPARE(Find<QLineEdit>(screen, "InSy")->text(), QString("$"));
  QCOMPARE(Find<QLineEdit>(screen, "InMyName")->text(), QString("Ann"));
  QVERIFY(LeaveByAccelerator(screen, session));

  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), QString("$"));
}

void PersonalizeTest::keyboardOnlyPath() {
  Session session;
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* symbol = Find<QLineEdit>(screen, "InSy");
  symbol->setFocus(Qt::TabFocusReason);

  // Only the first key replaces the symbol: "k" takes the place of "$" and "r" is added after it.
  QTest::keyClicks(symbol, "kr");
  QTest::keyClick(symbol, Qt::Key_Return);
  // Typing goes to whatever has the focus, not to a box found by name, so the test fails if Enter
  // leads anywhere but the name box and then the exit button.
  QTest::keyClicks(QApplication::focusWidget(), "Ola");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Taken before the last Enter, since the screen may be gone once that key has been handled.
  QPointer<QWidget> open(screen);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on the exit button: leaves

  WAIT_VERIFY(open.isNull());
  QVERIFY(session.MenuActive());
  QCOMPARE(ReadSettingsBytes(session.directory()), QByteArray("0,\"Ola\",\"kr\",0\r\n"));
}

void PersonalizeTest::savedBytes() {
  Session session("0,\"Old\",\"$\",0\r\n");
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);

  ClickOption(Find<QRadioButton>(screen, "CPeriod2"));
  ClickOption(Find<QRadioButton>(screen, "PtrFt1"));
  auto* symbol = Find<QLineEdit>(screen, "InSy");
  symbol->setFocus(Qt::TabFocusReason);
  Type(symbol, "€");
  auto* name = Find<QLineEdit>(screen, "InMyName");
  QTest::mouseClick(name, Qt::LeftButton);
  // The click only places the cursor, so the old name is selected for the typing to replace it.
  name->selectAll();
  QTest::keyClicks(name, "A. Reader, Esq.");
  QTest::mouseClick(Find<QPushButton>(screen, "ExitFonts"), Qt::LeftButton);

  WAIT_VERIFY(session.menu()->isVisible());
  // PtrFt1 gives the leading 1 and CPeriod2 the final 2. The comma in the name stays inside its
  // quotes and splits no field, and "€" is stored as one byte.
  QCOMPARE(ReadSettingsBytes(session.directory()), QByteArray("1,\"A. Reader, Esq.\",\"\x80\",2\r\n"));
  QCOMPARE(Globals().DefaultCompounding, 2);
  QCOMPARE(Globals().PrinterFontChoice, 1);
}

void PersonalizeTest::nameLabelShownAndHidden() {
  Session session("0,\"Ann\",\"$\",0\r\n");
  QVERIFY(session.MenuActive());
  QVERIFY(session.nameLabel()->isVisible());

  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* name = Find<QLineEdit>(screen, "InMyName");
  name->setFocus(Qt::TabFocusReason);
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Backspace);
  QVERIFY(LeaveByAccelerator(screen, session));
  QVERIFY(!session.nameLabel()->isVisible());

  // The first screen was destroyed on leaving, so both the screen and its name box are fetched
  // anew.
  screen = session.OpenPersonalize();
  QVERIFY(screen);
  name = Find<QLineEdit>(screen, "InMyName");
  name->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(name, "  Bo Ek ");
  QVERIFY(LeaveByAccelerator(screen, session));
  QVERIFY(session.nameLabel()->isVisible());
  // The outer spaces survive in the name, whereas the symbol loses its leading space.
  QCOMPARE(session.nameLabel()->text(), QString("  Bo Ek "));  // exactly as typed
}

void PersonalizeTest::failedSaveIsSilent() {
  Session session("0,\"Ann\",\"$\",0\r\n");
  QWidget* screen = session.OpenPersonalize();
  QVERIFY(screen);
  auto* name = Find<QLineEdit>(screen, "InMyName");
  name->setFocus(Qt::TabFocusReason);
  name->selectAll();
  QTest::keyClicks(name, "Bob");

  bool left = false;
  {
    // No room on the disk: every write of the process fails.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead, and that is the case under test.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit none = limit;
    // Only the soft limit drops to zero. The hard limit is kept, because an unprivileged process
    // couldn't raise it again afterwards.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    // The result is kept and checked only after the limit is restored: a failing QVERIFY here
    // would return at once and leave every later test unable to write.
    left = LeaveByAccelerator(screen, session);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
  }

  QVERIFY(left);  // no message; the screen closes as usual
  // The old line is still whole, so a failed save must not have emptied the existing file first.
  QCOMPARE(ReadSettingsBytes(session.directory()), QByteArray("0,\"Ann\",\"$\",0\r\n"));
  QCOMPARE(QString::fromStdString(Globals().UserName), QString("Bob"));  // in effect for the run
  QCOMPARE(session.nameLabel()->text(), QString("Ann"));                 // the label is not updated
}

// Written out instead of using QTEST_MAIN so that the focus rules are installed on the application
// before any test opens a window. The exit code is zero only when no test failed.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallFocusRules(app);
  PersonalizeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "personalize_test.moc"
