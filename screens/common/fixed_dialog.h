#pragma once

#include <QDialog>
#include <QHash>
#include <functional>

class QLineEdit;
class QPushButton;

namespace hallbrook {

// A modal dialog of the table screens: fixed size, placed in twips, with no close button; its
// command buttons are the only way out (Escape and the window manager's close do nothing).
class FixedDialog : public QDialog {
 public:
  FixedDialog(QWidget* parent, const QString& objectName, const QString& caption, int left, int top,
              int width, int height);

  void reject() override {}

  // Runs the dialog, then gives the activation back to the window that opened it.
  int exec() override;

 protected:
  // `handler` sees each character typed into `field` (see TypedCharacter in widgets/keys.h);
  // true swallows it.
  void OnTypedCharacter(QLineEdit* field, std::function<bool(int character)> handler);

  // Runs `check` when the focus leaves `field`. A check that refuses the entry calls RefuseEntry.
  void OnFieldLeft(QLineEdit* field, std::function<void()> check);

  // The entry was refused (its message box has closed): the focus goes back to `field`, and the
  // command whose click or accelerator moved the focus away does not run.
  void RefuseEntry(QWidget* field);

  // Runs `command` when `button` is clicked (by mouse, accelerator, or Enter while it has the focus),
  // unless a field's check has just refused its entry.
  void OnCommand(QPushButton* button, std::function<void()> command);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, std::function<bool(int)>> typedHandlers_;
  bool entryRefused_ = false;
};

}  // namespace hallbrook
