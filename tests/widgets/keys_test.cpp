// Which character a key press types, as every screen's key handler sees it, and the one hook that
// hands a field's handler every character typed, pasted or dropped into it.
#include "widgets/keys.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>
#include <memory>
#include <vector>

#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/seams.h"

using namespace hallbrook;

namespace {

// A window with a text field and an editable list, both hooked to one handler that takes digits and
// Backspace, moves on at Enter and refuses everything else.
struct KeysForm {
  KeysForm() {
    window = std::make_unique<QWidget>();
    box = new QLineEdit(window.get());
    list = new QComboBox(window.get());
    list->setEditable(true);
    list->addItems({"25", "30"});
    list->move(0, 40);
    other = new QLineEdit(window.get());
    other->move(0, 80);
    for (QWidget* field : {static_cast<QWidget*>(box), static_cast<QWidget*>(list)}) {
      OnTypedCharacter(field, [this](int character) {
        seen << character;
        if (character == kEnterCharacter) {
          other->setFocus(Qt::OtherFocusReason);
          return true;
        }
        return !(character == kBackspaceCharacter || (character >= '0' && character <= '9'));
      });
    }
  }

  bool ShowWithFocusIn(QWidget* field) {
    window->show();
    if (!testing::WaitForWindowActive(window.get())) return false;
    field->setFocus(Qt::OtherFocusReason);
    return field->hasFocus();
  }

  QLineEdit* TextOf(QWidget* field) { return field == list ? list->lineEdit() : box; }

  std::unique_ptr<QWidget> window;
  QLineEdit* box = nullptr;
  QComboBox* list = nullptr;
  QLineEdit* other = nullptr;
  QList<int> seen;
};

QList<int> Codes(const QString& text) {
  QList<int> codes;
  for (const QChar character : text) codes << character.unicode();
  return codes;
}

// Opens the field's context menu where a right click would, and returns it.
QMenu* OpenContextMenu(QLineEdit* box) {
  const QPoint where = box->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, where, box->mapToGlobal(where));
  QApplication::sendEvent(box, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the item of `menu` whose caption starts with `caption`; false when it has none.
bool ClickMenuItem(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (!action->text().startsWith(caption)) continue;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
  }
  return false;
}

QStringList Captions(const QMenu* menu) {
  QStringList captions;
  for (const QAction* action : menu->actions()) captions << action->text().section('\t', 0, 0);
  return captions;
}

enum class Paste { CtrlV, ShiftInsert, ContextMenu, MiddleClick };

// Puts `text` where `paste` takes it from and pastes it into `field` that way.
bool PasteInto(QWidget* field, QLineEdit* text, Paste paste, const QString& clipboard) {
  QGuiApplication::clipboard()->setText(
      clipboard, paste == Paste::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard);
  switch (paste) {
    case Paste::CtrlV:
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      return true;
    case Paste::ShiftInsert:
      QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
      return true;
    case Paste::ContextMenu: {
      QMenu* menu = OpenContextMenu(text);
      return menu && ClickMenuItem(menu, "&Paste");
    }
    case Paste::MiddleClick:
      QTest::mouseClick(text, Qt::MiddleButton);
      return true;
  }
  return false;
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void typedCharacter_data();
  void typedCharacter();
  void handlerSeesEachCharacterPutIn_data();
  void handlerSeesEachCharacterPutIn();
  void numberFieldTakesAPasteWholeOrNotAtAll_data();
  void numberFieldTakesAPasteWholeOrNotAtAll();
  void altChordTypesNothing();
  void pasteIntoAFieldWithoutTheFocusMovesTheFocusFirst();
  void contextMenuOffersNoEditAroundTheHandler();
  void fieldsTakeNoDrops();
};

void KeysTest::typedCharacter_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("typed");
  QTest::addColumn<bool>("enter");
  // Keys as the keyboard reports them: a code, the modifiers held and the text it carries.
  QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "7" << int('7') << false;
  QTest::newRow("decimal point") << int(Qt::Key_Period) << int(Qt::NoModifier) << "." << int('.') << false;
  QTest::newRow("shifted letter") << int(Qt::Key_E) << int(Qt::ShiftModifier) << "E" << int('E') << false;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << 8 << false;
  QTest::newRow("Backspace without text")
      << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "" << 8 << false;
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << 13 << true;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13 << true;
  QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << 13 << true;
  QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "\t" << 0 << false;
  QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << 0 << false;
  QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f" << 0 << false;
  QTest::newRow("Alt chord") << int(Qt::Key_E) << int(Qt::AltModifier) << "e" << 0 << false;
  QTest::newRow("Meta chord") << int(Qt::Key_E) << int(Qt::MetaModifier) << "e" << 0 << false;
  QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << "" << 0 << false;
}

void KeysTest::typedCharacter() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, typed);
  QFETCH(bool, enter);
  const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);

  QCOMPARE(TypedCharacter(event), typed);
  QCOMPARE(IsEnterKey(event), enter);
}

void KeysTest::handlerSeesEachCharacterPutIn_data() {
  QTest::addColumn<bool>("inList");
  QTest::addColumn<Paste>("paste");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("seen");
  // The field holds "7|9" with the cursor after the 7; what is pasted goes in there.
  for (const bool inList : {false, true}) {
    const char* field = inList ? "editable list" : "text field";
    QTest::addRow("%s, Ctrl+V", field) << inList << Paste::CtrlV << "1a2"
                                       << "7129"
                                       << "1a2";
    QTest::addRow("%s, Shift+Insert", field) << inList << Paste::ShiftInsert << "34"
                                             << "7349"
                                             << "34";
    QTest::addRow("%s, context menu", field) << inList << Paste::ContextMenu << "5x"
                                             << "759"
                                             << "5x";
    // A line break or tab in the clipboard is no Enter or Tab key.
    QTest::addRow("%s, lines", field) << inList << Paste::CtrlV << "1\r\n2\t3"
                                      << "71239"
                                      << "123";
  }
}

void KeysTest::handlerSeesEachCharacterPutIn() {
  QFETCH(bool, inList);
  QFETCH(Paste, paste);
  QFETCH(QString, clipboard);
  QFETCH(QString, shown);
  QFETCH(QString, seen);
  KeysForm form;
  QWidget* field = inList ? static_cast<QWidget*>(form.list) : form.box;
  QVERIFY(form.ShowWithFocusIn(field));
  QLineEdit* text = form.TextOf(field);
  text->setText("79");
  text->setCursorPosition(1);
  QVERIFY(PasteInto(field, text, paste, clipboard));

  QCOMPARE(text->text(), shown);
  QCOMPARE(form.seen, Codes(seen));
  QCOMPARE(QApplication::focusWidget(), field);
}

// Every way of pasting reads a number field's paste whole: a number in the field's form goes in as the
// keys of its digits, anything else leaves the field as it was with a beep (and a message when it
// looks like a number). The middle click's selection exists only where the platform has one.
void KeysTest::numberFieldTakesAPasteWholeOrNotAtAll_data() {
  QTest::addColumn<bool>("inList");
  QTest::addColumn<Paste>("paste");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("message");
  std::vector<std::pair<Paste, const char*>> ways = {
      {Paste::CtrlV, "Ctrl+V"}, {Paste::ShiftInsert, "Shift+Insert"}, {Paste::ContextMenu, "context menu"}};
  if (QGuiApplication::clipboard()->supportsSelection())
    ways.emplace_back(Paste::MiddleClick, "middle click");
  // The field holds "7|9" with the cursor after the 7.
  for (const bool inList : {false, true}) {
    const char* field = inList ? "editable list" : "text field";
    for (const auto& [paste, way] : ways) {
      QTest::addRow("%s, %s, grouped number", field, way) << inList << paste << " 1,234 "
                                                          << "712349" << false;
      QTest::addRow("%s, %s, decimal number", field, way) << inList << paste << "1.5"
                                                          << "79" << true;
      QTest::addRow("%s, %s, words", field, way) << inList << paste << "one"
                                                 << "79" << false;
    }
  }
}

void KeysTest::numberFieldTakesAPasteWholeOrNotAtAll() {
  QFETCH(bool, inList);
  QFETCH(Paste, paste);
  QFETCH(QString, clipboard);
  QFETCH(QString, shown);
  QFETCH(bool, message);
  int beeps = 0;
  SetBeepHandler([&beeps] { ++beeps; });
  const auto restoreBeep = qScopeGuard([] { SetBeepHandler({}); });
  auto window = std::make_unique<QWidget>();
  auto* box = new QLineEdit(window.get());
  auto* list = new QComboBox(window.get());
  list->setEditable(true);
  list->move(0, 40);
  QWidget* field = inList ? static_cast<QWidget*>(list) : box;
  QLineEdit* text = inList ? list->lineEdit() : box;
  QString seen;
  OnTypedNumber(
      field, [] { return WholeNumberForm(); },
      [&seen](int character) {
        seen += QChar(character);
        return !(character >= '0' && character <= '9');
      });
  window->show();
  QVERIFY(testing::WaitForWindowActive(window.get()));
  field->setFocus(Qt::OtherFocusReason);
  text->setText("79");
  text->setCursorPosition(1);

  const auto answered = testing::AnswerNextMessageBox();
  QVERIFY(PasteInto(field, text, paste, clipboard));

  QCOMPARE(text->text(), shown);
  QCOMPARE(seen, shown == "79" ? QString() : QString("1234"));
  QCOMPARE(beeps, shown == "79" ? 1 : 0);
  QCOMPARE(answered->seen, message);
  if (message)
    QCOMPARE(answered->text, QString("The pasted text \"1.5\" is not a number in this field's form: "
                                     "the point is not read here: this field takes whole numbers only."));
}

void KeysTest::altChordTypesNothing() {
  KeysForm form;
  QVERIFY(form.ShowWithFocusIn(form.box));
  QTest::keyClick(form.box, Qt::Key_7);
  QTest::keyClick(form.box, Qt::Key_8, Qt::AltModifier);
  QTest::keyClick(form.box, Qt::Key_E, Qt::MetaModifier);
  QCOMPARE(form.box->text(), QString("7"));
  QCOMPARE(form.seen, (QList<int>{'7'}));
  // Enter is Enter with any modifier held.
  QTest::keyClick(form.box, Qt::Key_Return, Qt::AltModifier);
  QCOMPARE(form.seen, (QList<int>{'7', kEnterCharacter}));
  QCOMPARE(QApplication::focusWidget(), form.other);
}

// Pasting into a field is working in it: the focus moves there first, so the field's lost-focus
// check can read the entry when the focus leaves again.
void KeysTest::pasteIntoAFieldWithoutTheFocusMovesTheFocusFirst() {
  KeysForm form;
  QVERIFY(form.ShowWithFocusIn(form.other));
  QGuiApplication::clipboard()->setText("42");
  QMenu* menu = OpenContextMenu(form.box);
  QVERIFY(menu);
  QVERIFY(ClickMenuItem(menu, "&Paste"));

  QCOMPARE(form.box->text(), QString("42"));
  QCOMPARE(QApplication::focusWidget(), form.box);
}

void KeysTest::contextMenuOffersNoEditAroundTheHandler() {
  KeysForm form;
  QVERIFY(form.ShowWithFocusIn(form.list));
  form.list->lineEdit()->setText("25");
  form.list->lineEdit()->selectAll();
  QGuiApplication::clipboard()->setText("1");

  QMenu* menu = OpenContextMenu(form.list->lineEdit());
  QVERIFY(menu);
  QCOMPARE(Captions(menu), (QStringList{"&Copy", "&Paste", "", "Select All"}));
  for (const QAction* action : menu->actions()) QVERIFY(action->isSeparator() || action->isEnabled());
  menu->close();
}

// A drop would put text in without the focus, where no lost-focus check would ever read it.
void KeysTest::fieldsTakeNoDrops() {
  KeysForm form;
  QVERIFY(!form.box->acceptDrops());
  QVERIFY(!form.list->lineEdit()->acceptDrops());
  QVERIFY(form.other->acceptDrops());
}

HALLBROOK_TEST_MAIN(KeysTest)

#include "keys_test.moc"
