#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "widgets/seams.h"

namespace hallbrook::testing {

// Restores what a shell test changes: AppGlobals, the current directory, the seams, and the
// windows and screens of the menu. Tests never beep.
class ShellGuard {
 public:
  ShellGuard() : directory_(QDir::currentPath()) {
    Globals() = AppGlobals{};
    SetBeepHandler([] {});
  }
  ~ShellGuard() {
    CloseHallbrook();
    Globals() = AppGlobals{};
    SetBeepHandler({});
    SetHelpLauncher({});
    SetToday({});
    QDir::setCurrent(directory_);
  }
  ShellGuard(const ShellGuard&) = delete;
  ShellGuard& operator=(const ShellGuard&) = delete;

 private:
  QString directory_;
};

// What a message box showed before the test answered it.
struct SeenMessageBox {
  bool seen = false;
  QString title;
  QString text;
  int buttons = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arms an answer for the next message box: as soon as one is the active modal window (after
// `delayMs` more), its title, text and buttons are recorded and its first button pressed. Arm it
// before the action that opens the box; compare what was seen after the action has returned.
inline std::shared_ptr<SeenMessageBox> AnswerNextMessageBox(int delayMs = 0) {
  auto seen = std::make_shared<SeenMessageBox>();
  auto* poll = new QTimer;
  poll->setInterval(5);
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [seen, poll, waited, delayMs] {
    *waited += 5;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box && *waited < 10000) return;
    poll->stop();
    poll->deleteLater();
    if (!box) return;
    QPointer<QMessageBox> answer(box);
    QTimer::singleShot(delayMs, [seen, answer] {
      if (!answer) return;
      seen->seen = true;
      seen->title = answer->windowTitle();
      seen->text = answer->text();
      seen->buttons = static_cast<int>(answer->buttons().size());
      seen->icon = answer->icon();
      answer->buttons().first()->click();
    });
  });
  poll->start();
  return seen;
}

}  // namespace hallbrook::testing
