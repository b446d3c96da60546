/*
 * Runs modal message boxes and, once exec() has returned, hands the activation back to the window
 * that asked.
 */
#include "widgets/message_box.h"

#include <QMessageBox>

namespace hallbrook {

void GiveBackActivation(QWidget* opener) {
  if (opener && opener->window()->isVisible()) opener->window()->activateWindow();
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  box.setObjectName("MessageBox");
  box.exec();
  GiveBackActivation(parent);
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("MessageBox");
  // Escape also answers No, the one button with that role, so true needs a real Yes.
  const bool yes = box.exec() == QMessageBox::Yes;
  GiveBackActivation(parent);
  return yes;
}

}  // namespace hallbrook
