// The event rules every screen relies on: a field's lost-focus check comes before the command that
// takes the focus, by key or by mouse; no check when a list pops up or another window takes the
// activation; Enter in a field presses no button; a screen is left only through its commands.
#include "widgets/focus_rules.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/seams.h"

using namespace hallbrook;

namespace {

// A small screen: a field with a check, a second field, a list with a check and one command.
struct Form {
  // Every hook writes to one log, so a test reads the order of events by comparing a single list.
  // The hooks capture `this`, so a Form has to stay at the address where it was built. With
  // `dialog` the window is a QDialog, whose own handling of Enter and Escape the rules have to
  // hold back.
  explicit Form(bool dialog = false) {
    window = dialog ? std::unique_ptr<QWidget>(new QDialog) : std::make_unique<QWidget>();
    MakeFixedWindow(window.get(), "Form", "Form", 60, 345, 6000, 3000);
    field = MakeTextBox(window.get(), "Field", "Field", 120, 120, 1500, 300);
    other = MakeTextBox(window.get(), "Other", "Other", 120, 600, 1500, 300);
    list = new QComboBox(window.get());
    list->setObjectName("List");
    list->addItems({"      Monthly", "    Quarterly"});
    list->setGeometry(10, 80, 120, 24);
    go = MakeButton(window.get(), "Go", "&Go", 120, 2000, 1500, 400);
    // The entry is logged before `fieldCheck` runs, so whatever that callback logs comes after
    // "check field".
    OnLostFocus(field, [this] {
      log << "check field";
      if (fieldCheck) fieldCheck();
    });
    OnLostFocus(list, [this] { log << "check list"; });
    // The command looks for a modal box at the moment it runs. If it overtakes an open message, it
    // leaves a different entry and the comparison of the log fails.
    QObject::connect(go, &QPushButton::clicked, [this] {
      log << (QApplication::activeModalWidget() ? "click while a box is open" : "click");
    });
  }

  // Gives false if the window does not become active in time or the widget does not take the
  // focus. The log is cleared last because getting here may itself run a check: if showing the
  // window put the focus in the field, moving it on to the list logs "check field", which is no
  // part of the test.
  bool ShowWithFocusIn(QWidget* widget) {
    window->show();
    if (!testing::WaitFor([this] { return QApplication::activeWindow() == window.get(); })) return false;
    widget->setFocus(Qt::OtherFocusReason);
    log.clear();
    return widget->hasFocus();
  }

  // Parent and owner of the widgets below; the plain pointers are valid only as long as it lives.
  std::unique_ptr<QWidget> window;
  QLineEdit* field = nullptr;
  QLineEdit* other = nullptr;
  QComboBox* list = nullptr;
  QPushButton* go = nullptr;
  std::function<void()> fieldCheck;  // runs inside the field's check
  QStringList log;
};

// Ways for the focus to leave the field without a command being pressed; checkRunsWhenFocusLeaves
// has a row for each.
enum class Leave { Tab, Backtab, MouseOnOtherField, ProgramMove };

}  // namespace

// Each test that needs a screen builds its own Form, so no log, focus or entry carries over from
// one test or data row to the next.
class FocusRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void checkComesBeforeCommand_data();
  void checkComesBeforeCommand();
  void checkMessageIsAnsweredBeforeCommand_data();
  void checkMessageIsAnsweredBeforeCommand();
  void checkRunsWhenFocusLeaves_data();
  void checkRunsWhenFocusLeaves();
  void noCheckWhenListPopsUp();
  void noCheckWhenAnotherWindowTakesActivation();
  void disabledCommandIgnoresAccelerator();
  void enterInFieldPressesNoButton();
  void enterOrSpaceOnFocusedButtonPressesIt_data();
  void enterOrSpaceOnFocusedButtonPressesIt();
  void screenIsLeftOnlyThroughItsCommands();
  void helpLauncherReportsMissingFile();
};

void FocusRulesTest::checkComesBeforeCommand_data() {
  QTest::addColumn<bool>("byAccelerator");
  QTest::newRow("Alt+G") << true;
  QTest::newRow("mouse click") << false;
}

void FocusRulesTest::checkComesBeforeCommand() {
  QFETCH(bool, byAccelerator);
  Form form;
  QVERIFY(form.ShowWithFocusIn(form.field));
  QTest::keyClicks(form.field, "12");

  // The key goes to the field, which has the focus; the G comes from the "&Go" caption of the
  // button. The click goes straight to the button.
  if (byAccelerator) {
    QTest::keyClick(form.field, Qt::Key_G, Qt::AltModifier);
  } else {
    QTest::mouseClick(form.go, Qt::LeftButton);
  }

  // The whole list is compared, so a check that runs twice, comes late or is missing fails just as
  // a missing click does.
  QCOMPARE(form.log, QStringList({"check field", "click"}));
  QCOMPARE(QApplication::focusWidget(), form.go);
}

void FocusRulesTest::checkMessageIsAnsweredBeforeCommand_data() { checkComesBeforeCommand_data(); }

void FocusRulesTest::checkMessageIsAnsweredBeforeCommand() {
  QFETCH(bool, byAccelerator);
  Form form;
  // "message answered" is logged once ShowMessage has returned, so its place in the log marks the
  // end of the box, not its opening.
  form.fieldCheck = [&form] {
    ShowMessage(form.window.get(), "Help", "Wrong entry, 40 Years limit.");
    form.log << "message answered";
  };
  QVERIFY(form.ShowWithFocusIn(form.field));

  // The answer comes late, as a person's would: the command must wait for it.
  const auto seen = testing::AnswerNextMessageBox(250);
  if (byAccelerator) {
    QTest::keyClick(form.field, Qt::Key_G, Qt::AltModifier);
  } else {
    QTest::mouseClick(form.go, Qt::LeftButton);
  }
  QVERIFY(!form.go->isDown());  // no animated click is still to come

  QVERIFY(seen->seen);
  QCOMPARE(seen->title, QString("Help"));
  // A command that did not wait would log "click while a box is open" before "message answered".
  QCOMPARE(form.log, QStringList({"check field", "message answered", "click"}));
}

void FocusRulesTest::checkRunsWhenFocusLeaves_data() {
  QTest::addColumn<Leave>("leave");
  QTest::newRow("Tab") << Leave::Tab;
  QTest::newRow("Backtab") << Leave::Backtab;
  QTest::newRow("mouse on another field") << Leave::MouseOnOtherField;
  QTest::newRow("moved by the program (Enter)") << Leave::ProgramMove;
}

void FocusRulesTest::checkRunsWhenFocusLeaves() {
  QFETCH(Leave, leave);
  Form form;
  QVERIFY(form.ShowWithFocusIn(form.field));

  switch (leave) {
    case Leave::Tab:
      QTest::keyClick(form.field, Qt::Key_Tab);
      break;
    case Leave::Backtab:
      // Shift+Tab arrives from a keyboard as the key Backtab with Shift still held, so the test
      // sends both.
      QTest::keyClick(form.field, Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case Leave::MouseOnOtherField:
      QTest::mouseClick(form.other, Qt::LeftButton);
      break;
    case Leave::ProgramMove:
      // No key or mouse event comes with this move, so the check has to follow from the loss of
      // focus itself.
      form.other->setFocus(Qt::OtherFocusReason);
      break;
  }

  QCOMPARE(form.log, QStringList{"check field"});
  QVERIFY(!form.field->hasFocus());
}

void FocusRulesTest::noCheckWhenListPopsUp() {
  Form form;
  QVERIFY(form.ShowWithFocusIn(form.list));

  // The popup is a window of its own and takes the keyboard while it is open. The log is read only
  // after the list has the focus back, so a check run on opening or on closing would both show.
  form.list->showPopup();
  WAIT_VERIFY(form.list->view()->isVisible());
  form.list->hidePopup();
  WAIT_VERIFY(form.list->hasFocus());
  QCOMPARE(form.log, QStringList());

  // Leaving the list for real must run its check once. This also proves that the hook works, so
  // the empty log above means something.
  QTest::keyClick(form.list, Qt::Key_Tab);
  QCOMPARE(form.log, QStringList{"check list"});
}

void FocusRulesTest::noCheckWhenAnotherWindowTakesActivation() {
  Form form;
  QVERIFY(form.ShowWithFocusIn(form.field));

  // A message box that the program opens by itself.
  const auto seen = testing::AnswerNextMessageBox();
  // The box opens from the event loop while the next line waits, with no handler of the field
  // involved. The answer has to be arranged first, because ShowMessage does not return to the
  // timer's callback until the box is closed.
  QTimer::singleShot(0, form.window.get(), [&form] { ShowMessage(form.window.get(), "Advisory", "Note"); });
  WAIT_VERIFY(seen->seen);
  form.window->activateWindow();  // a window manager gives the activation back
  WAIT_COMPARE(QApplication::activeWindow(), form.window.get());

  // Another window of the program.
  QWidget elsewhere;
  elsewhere.setGeometry(700, 100, 200, 100);
  elsewhere.show();
  elsewhere.activateWindow();
  // Activation changes arrive through the event loop, so each one is waited for; reading the log
  // at once could miss a check that was still to come.
  WAIT_COMPARE(QApplication::activeWindow(), &elsewhere);
  form.window->activateWindow();
  WAIT_COMPARE(QApplication::activeWindow(), form.window.get());

  QVERIFY(form.field->hasFocus());
  QCOMPARE(form.log, QStringList());
}

void FocusRulesTest::disabledCommandIgnoresAccelerator() {
  Form form;
  // Disabled before the window is shown, so the button cannot be holding the focus when the
  // accelerator is tried.
  form.go->setEnabled(false);
  QVERIFY(form.ShowWithFocusIn(form.field));

  QTest::keyClick(form.field, Qt::Key_G, Qt::AltModifier);

  // An empty log rules out the click and also the check: a command that cannot run must not pull
  // the focus out of the field.
  QCOMPARE(form.log, QStringList());
  QVERIFY(form.field->hasFocus());
}

void FocusRulesTest::enterInFieldPressesNoButton() {
  // A dialog is the harder case: QDialog passes Enter on to a default button, and push buttons
  // inside one are auto-default unless told otherwise.
  Form form(/*dialog=*/true);
  QVERIFY(form.ShowWithFocusIn(form.field));

  QTest::keyClick(form.field, Qt::Key_Return);
  // Qt reports the main Enter as Key_Return and the keypad's as Key_Enter, so a rule that knows
  // only one of them would fail here.
  QTest::keyClick(form.field, Qt::Key_Enter, Qt::KeypadModifier);

  QCOMPARE(form.log, QStringList());
  QVERIFY(form.window->isVisible());
  QVERIFY(!form.go->isDefault());
}

void FocusRulesTest::enterOrSpaceOnFocusedButtonPressesIt_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("dialog");
  QTest::newRow("Enter, screen") << int(Qt::Key_Return) << false;
  QTest::newRow("Enter, dialog") << int(Qt::Key_Return) << true;
  QTest::newRow("keypad Enter, dialog") << int(Qt::Key_Enter) << true;
  QTest::newRow("Space, screen") << int(Qt::Key_Space) << false;
}

// Counterpart of enterInFieldPressesNoButton: the rule that silences Enter in a field must leave
// it working on a focused button. One "click" is expected, so a key handled twice fails too.
void FocusRulesTest::enterOrSpaceOnFocusedButtonPressesIt() {
  QFETCH(int, key);
  QFETCH(bool, dialog);
  Form form(dialog);
  QVERIFY(form.ShowWithFocusIn(form.go));

  QTest::keyClick(form.go, static_cast<Qt::Key>(key));

  QCOMPARE(form.log, QStringList{"click"});
}

void FocusRulesTest::screenIsLeftOnlyThroughItsCommands() {
  Form form(/*dialog=*/true);
  QVERIFY(form.ShowWithFocusIn(form.field));

  QTest::keyClick(form.field, Qt::Key_Escape);  // would reject a plain dialog
  QVERIFY(form.window->isVisible());
  // The mask leaves an empty set only when the flag is absent. WindowMinMaxButtonsHint on the next
  // line joins two flags, so either button alone would fail.
  QCOMPARE(form.window->windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowFlags());
  QCOMPARE(form.window->windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowFlags());

  // close() gives true only if the window accepted the close event, so a rule that blocked every
  // close to stop the user would fail here.
  QVERIFY(form.window->close());  // the program's own close still works
  QVERIFY(!form.window->isVisible());
}

void FocusRulesTest::helpLauncherReportsMissingFile() {
  // The directory is missing as well as the page, and the launcher has to answer with false.
  QVERIFY(!LaunchHelp(QDir::temp().filePath("no-such-directory/Hbkuse.html")));
}

// The rules are installed on the application object, so it is built first, and the call comes
// before qExec so that they are in force for every Form the tests build.
int RunFocusRulesTest(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallFocusRules(app);
  FocusRulesTest test;
  return QTest::qExec(&test, argc, argv);
}
HALLBROOK_TEST_FUNCTION(RunFocusRulesTest)

#include "focus_rules_test.moc"
