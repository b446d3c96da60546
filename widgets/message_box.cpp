#include "widgets/message_box.h"

#include <QMessageBox>

#include "widgets/scaled_layout.h"

namespace hallbrook {

void GiveBackActivation(QWidget* opener) {
  if (opener && opener->window()->isVisible()) opener->window()->activateWindow();
}

namespace {

// A box reads at the scale of the window it speaks for.
void FollowScale(QMessageBox& box, const QWidget* parent) {
  const double scale = ScaleOf(parent);
  if (scale != 1.0) box.setFont(ScaledFont(box.font(), scale));
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  box.setObjectName("MessageBox");
  FollowScale(box, parent);
  box.exec();
  GiveBackActivation(parent);
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("MessageBox");
  FollowScale(box, parent);
  const bool yes = box.exec() == QMessageBox::Yes;
  GiveBackActivation(parent);
  return yes;
}

}  // namespace hallbrook
