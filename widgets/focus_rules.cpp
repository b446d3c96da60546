#include "widgets/focus_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QObject>

namespace hallbrook {
namespace {

class AcceleratorFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      auto* button = qobject_cast<QAbstractButton*>(watched);
      if (button && button->isEnabled() && button->focusPolicy() != Qt::NoFocus &&
          !button->hasFocus()) {
        button->setFocus(Qt::ShortcutFocusReason);
      }
    }
    return false;  // the button still handles its accelerator
  }
};

class LostFocusWatcher : public QObject {
 public:
  LostFocusWatcher(QWidget* widget, std::function<void()> check)
      : QObject(widget), check_(std::move(check)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut &&
        RunsLostFocusCheck(static_cast<QFocusEvent*>(event)->reason())) {
      check_();
    }
    return false;
  }

 private:
  std::function<void()> check_;
};

}  // namespace

void InstallFocusRules(QApplication& app) {
  static AcceleratorFocus* rules = nullptr;
  if (rules) return;
  rules = new AcceleratorFocus(&app);
  app.installEventFilter(rules);
}

bool RunsLostFocusCheck(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void OnLostFocus(QWidget* widget, std::function<void()> check) {
  widget->installEventFilter(new LostFocusWatcher(widget, std::move(check)));
}

}  // namespace hallbrook
