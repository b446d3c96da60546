#include "widgets/message_box.h"

#include <QMessageBox>

namespace hallbrook {

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  box.setObjectName("MessageBox");
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("MessageBox");
  return box.exec() == QMessageBox::Yes;
}

}  // namespace hallbrook
