#include "widgets/message_box.h"

#include <QMessageBox>

namespace hallbrook {
namespace {

// Without a window manager (a bare X server, the offscreen platform) nothing hands the activation
// back once the box closes, and the keyboard would reach no window.
void GiveBackActivation(QWidget* parent) {
  if (parent && parent->window()->isVisible()) parent->window()->activateWindow();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  box.setObjectName("MessageBox");
  box.exec();
  GiveBackActivation(parent);
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("MessageBox");
  const bool yes = box.exec() == QMessageBox::Yes;
  GiveBackActivation(parent);
  return yes;
}

}  // namespace hallbrook
