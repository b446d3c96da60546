// Which character a key press types, as every screen's key handler sees it.
#include "widgets/keys.h"

#include <QKeyEvent>
#include <QtTest>

using namespace hallbrook;

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void typedCharacter_data();
  void typedCharacter();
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

QTEST_GUILESS_MAIN(KeysTest)

#include "keys_test.moc"
