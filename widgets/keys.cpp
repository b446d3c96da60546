#include "widgets/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "engine/language.h"
#include "widgets/message_box.h"
#include "widgets/pasted_number.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

class KeysText {
  Q_DECLARE_TR_FUNCTIONS(KeysText)
};

bool IsAltChord(const QKeyEvent& key) { return key.modifiers() & (Qt::AltModifier | Qt::MetaModifier); }

// In French the comma is a number field's decimal separator: its handler sees it as the point, which
// every handler already takes where decimals are, and the field shows the comma that was typed. The
// point still goes in as itself (a Québec keyboard's keypad gives it).
int NumberCharacter(int character) {
  return character == ',' && CurrentLanguage() == Language::French ? kDecimalPoint : character;
}

QString WithShortcut(const QString& caption, QKeySequence::StandardKey key) {
  const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
  return shortcut.isEmpty() ? caption : caption + '\t' + shortcut;
}

class CharacterHook : public QObject {
 public:
  CharacterHook(QWidget* field, QLineEdit* box, std::function<bool(int)> handler,
                std::function<NumberForm()> numberForm = {})
      : QObject(field),
        field_(field),
        box_(box),
        handler_(std::move(handler)),
        numberForm_(std::move(numberForm)) {
    field->installEventFilter(this);
    if (!box) return;
    // A drop puts text in without moving the focus, so no lost-focus check would ever read it; moving
    // the focus first would run the left field's check, message box and all, in the middle of a drag.
    box->setAcceptDrops(false);
    if (box != field) box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field_ && event->type() == QEvent::KeyPress) return Key(*static_cast<QKeyEvent*>(event));
    if (!box_ || watched != box_.data()) return false;
    if (event->type() == QEvent::ContextMenu) {
      ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
      QClipboard* clipboard = QGuiApplication::clipboard();
      if (clipboard->supportsSelection()) Insert(clipboard->text(QClipboard::Selection));
      return true;
    }
    return false;
  }

 private:
  bool Key(const QKeyEvent& key) {
    if (Box() && key.matches(QKeySequence::Paste)) {
      Insert(QGuiApplication::clipboard()->text());
      return true;
    }
    const int character = TypedCharacter(key);
    if (character != kNoCharacter) return Handle(character);
    // An Alt chord that reaches a field is no accelerator; the field would take its letter unfiltered.
    return IsAltChord(key) && !key.text().isEmpty();
  }

  // Puts `text` in as if typed: each character the handler lets through goes in at the cursor. A
  // number field first reads the text whole, and takes only the number's own keys or nothing.
  void Insert(QString text) {
    if (Box()->isReadOnly()) return;
    if (numberForm_) {
      const PastedNumber number = ReadPastedNumber(text, numberForm_());
      if (!number.accepted) {
        Beep();
        if (!number.problems.isEmpty()) {
          ShowMessage(field_->window(), KeysText::tr("Entry error"),
                      PastedNumberMessage(text, number.problems));
        }
        return;
      }
      text = number.characters;
    }
    // Pasting into a field is working in it: the field being left is checked first, as on a click.
    if (!field_->hasFocus()) field_->setFocus(Qt::OtherFocusReason);
    if (!field_ || !Box() || !field_->hasFocus()) return;
    for (const char32_t code : text.toUcs4()) {
      if (!QChar::isPrint(code)) continue;
      if (Handle(static_cast<int>(code))) continue;
      if (!Box()) return;  // the handler closed the field's window
      Box()->insert(QString::fromUcs4(&code, 1));
    }
  }

  void ShowContextMenu(const QPoint& where) {
    QLineEdit* box = Box();
    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy =
        menu->addAction(WithShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy), box, &QLineEdit::copy);
    copy->setEnabled(box->hasSelectedText() && box->echoMode() == QLineEdit::Normal);
    QAction* paste = menu->addAction(WithShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste), this,
                                     [this] { Insert(QGuiApplication::clipboard()->text()); });
    paste->setEnabled(!box->isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    menu->addSeparator();
    QAction* selectAll = menu->addAction(WithShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll),
                                         box, &QLineEdit::selectAll);
    selectAll->setEnabled(!box->text().isEmpty());
    menu->popup(where);
  }

  bool Handle(int character) { return handler_(numberForm_ ? NumberCharacter(character) : character); }

  // The box is held as a plain object: events reach this filter while it is being destroyed, when it
  // is no longer a QLineEdit, and a typed pointer to it would be a wrong downcast.
  QLineEdit* Box() const { return qobject_cast<QLineEdit*>(box_.data()); }

  QPointer<QWidget> field_;
  QPointer<QObject> box_;
  std::function<bool(int)> handler_;
  std::function<NumberForm()> numberForm_;  // empty: not a number field
};

// The text box of a field: the field itself, an editable list's box, or none.
QLineEdit* TextBoxOf(QWidget* field) {
  if (auto* list = qobject_cast<QComboBox*>(field)) return list->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

}  // namespace

bool IsEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

int TypedCharacter(const QKeyEvent& key) {
  if (IsEnterKey(key)) return kEnterCharacter;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return kNoCharacter;
    default:
      break;
  }
  if (IsAltChord(key)) return kNoCharacter;
  if (key.key() == Qt::Key_Backspace) return kBackspaceCharacter;
  const QString text = key.text();
  return text.isEmpty() ? kNoCharacter : static_cast<int>(text.front().unicode());
}

void OnTypedCharacter(QWidget* field, std::function<bool(int character)> handler) {
  new CharacterHook(field, TextBoxOf(field), std::move(handler));
}

void OnTypedNumber(QWidget* field, std::function<NumberForm()> form,
                   std::function<bool(int character)> handler) {
  new CharacterHook(field, TextBoxOf(field), std::move(handler), std::move(form));
}

}  // namespace hallbrook
