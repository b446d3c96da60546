#include "screen_parts/fixed_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "widgets/focus_rules.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/scaled_layout.h"

namespace hallbrook {

FixedDialog::FixedDialog(QWidget* parent, const QString& objectName, const QString& caption, int left,
                         int top, int width, int height)
    : QDialog(parent) {
  MakeFixedWindow(this, objectName, caption, left, top, width, height);
  // A dialog window (kept on top of its screen, out of the task bar) with a title and no buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  if (ScaledLayout* layout = ScaledLayout::Of(this)) layout->FollowOpener(parent);
}

int FixedDialog::exec() {
  const int result = QDialog::exec();
  GiveBackActivation(parentWidget());
  return result;
}

void FixedDialog::OnFieldLeft(QLineEdit* field, std::function<void()> check) {
  OnLostFocus(field, [this, check = std::move(check)] {
    entryRefused_ = false;
    check();
  });
}

void FixedDialog::RefuseEntry(QWidget* field) {
  entryRefused_ = true;
  field->setFocus(Qt::OtherFocusReason);
}

void FixedDialog::OnCommand(QPushButton* button, std::function<void()> command) {
  connect(button, &QPushButton::clicked, this, [this, command = std::move(command)] {
    // A refused entry brought the focus back to its field after this click or accelerator had
    // taken it away: the user is to correct the entry first.
    if (std::exchange(entryRefused_, false)) return;
    command();
  });
}

}  // namespace hallbrook
