#include "widgets/focus_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <algorithm>

#include "widgets/keys.h"

namespace hallbrook {
namespace {

class ButtonRules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      return Accelerator(qobject_cast<QAbstractButton*>(watched), static_cast<QShortcutEvent*>(event));
    }
    if (event->type() == QEvent::KeyPress) {
      return EnterOnButton(qobject_cast<QPushButton*>(watched), static_cast<QKeyEvent*>(event));
    }
    return false;
  }

 private:
  // Qt clicks a button on its accelerator without moving the focus, and only after a short delay
  // in which a message box of the field being left could already be open. Here the focus moves
  // first, synchronously, so the field's check and its messages come before the command.
  static bool Accelerator(QAbstractButton* button, QShortcutEvent* shortcut) {
    if (!button || shortcut->isAmbiguous() || shortcut->key() != button->shortcut()) return false;
    if (!button->isEnabled() || !button->isVisible()) return false;
    QPointer<QAbstractButton> guard(button);
    if (button->focusPolicy() != Qt::NoFocus && !button->hasFocus()) {
      button->setFocus(Qt::ShortcutFocusReason);
    }
    // The check may have disabled, hidden or closed what it left.
    if (guard && guard->isEnabled() && guard->isVisible()) guard->click();
    return true;
  }

  // Buttons are never auto-default (a dialog would make the first one its default, and Enter in a
  // field would press it), so Qt ignores Enter on them; a focused button takes it as a click.
  static bool EnterOnButton(QPushButton* button, QKeyEvent* key) {
    if (!button || button->autoDefault() || button->isDefault() || !IsEnterKey(*key)) return false;
    if (!button->hasFocus() || !button->isEnabled()) return false;
    if (!key->isAutoRepeat()) button->click();
    return true;
  }
};

class LostFocusWatcher : public QObject {
 public:
  LostFocusWatcher(QWidget* widget, std::function<void()> check)
      : QObject(widget), check_(std::move(check)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A list that pops up takes the focus twice: from its box as a popup, then from the box again
    // for the list inside the popup with an ordinary reason. Neither is leaving the field. Nor is a
    // window that closes or is deleted with the focus in the field: its screen may be half destroyed.
    if (event->type() == QEvent::FocusOut && RunsLostFocusCheck(static_cast<QFocusEvent*>(event)->reason()) &&
        !QApplication::activePopupWidget() && static_cast<QWidget*>(watched)->window()->isVisible()) {
      check_();
    }
    return false;
  }

 private:
  std::function<void()> check_;
};

class TableKey : public QObject {
 public:
  TableKey(QWidget* window, std::vector<QWidget*> tables) : QObject(window) {
    for (QWidget* table : tables) tables_.emplace_back(table);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F6), window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { Next(); });
  }

 private:
  void Next() {
    QWidget* focused = QApplication::focusWidget();
    const auto at = std::find(tables_.begin(), tables_.end(), focused);
    if (at == tables_.end()) cameFrom_ = focused;
    for (auto next = at == tables_.end() ? tables_.begin() : at + 1; next != tables_.end(); ++next) {
      if (*next && (*next)->isVisible() && (*next)->isEnabled()) {
        (*next)->setFocus(Qt::ShortcutFocusReason);
        return;
      }
    }
    if (cameFrom_ && cameFrom_->isVisible() && cameFrom_->isEnabled())
      cameFrom_->setFocus(Qt::ShortcutFocusReason);
  }

  std::vector<QPointer<QWidget>> tables_;
  QPointer<QWidget> cameFrom_;
};

}  // namespace

void AddTableKey(QWidget* window, std::vector<QWidget*> tables) { new TableKey(window, std::move(tables)); }

void InstallFocusRules(QApplication& app) {
  static QPointer<QObject> rules;
  if (rules) return;
  rules = new ButtonRules(&app);
  app.installEventFilter(rules);
}

bool RunsLostFocusCheck(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void OnLostFocus(QWidget* widget, std::function<void()> check) {
  widget->installEventFilter(new LostFocusWatcher(widget, std::move(check)));
}

}  // namespace hallbrook
