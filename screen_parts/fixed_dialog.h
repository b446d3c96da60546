#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace hallbrook {

// A modal dialog of the table screens: placed in twips and shown at the scale of the screen that opened
// it, with no close button; its
// command buttons are the only way out (Escape and the window manager's close do nothing). Its fields
// read what is typed into them with OnTypedCharacter (widgets/keys.h).
class FixedDialog : public QDialog {
 public:
  FixedDialog(QWidget* parent, const QString& objectName, const QString& caption, int left, int top,
              int width, int height);

  void reject() override {}

  // Runs the dialog, then gives the activation back to the window that opened it.
  int exec() override;

 protected:
  // Runs `check` when the focus leaves `field`. A check that refuses the entry calls RefuseEntry.
  void OnFieldLeft(QLineEdit* field, std::function<void()> check);

  // The entry was refused (its message box has closed): the focus goes back to `field`, and the
  // command whose click or accelerator moved the focus away does not run.
  void RefuseEntry(QWidget* field);

  // Runs `command` when `button` is clicked (by mouse, accelerator, or Enter while it has the focus),
  // unless a field's check has just refused its entry.
  void OnCommand(QPushButton* button, std::function<void()> command);

 private:
  bool entryRefused_ = false;
};

}  // namespace hallbrook
