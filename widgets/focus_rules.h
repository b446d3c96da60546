#pragma once

#include <Qt>
#include <functional>

class QApplication;
class QWidget;

namespace hallbrook {

// Installs the application's focus rules once:
// - a button's accelerator (Alt+letter) first moves the focus to the button, as a mouse click does,
//   so the field being left is checked (and any message it shows answered) before the command runs;
// - Enter on a focused command button clicks it, while Enter in a field never reaches a button:
//   no button is a dialog default.
void InstallFocusRules(QApplication& app);

// A field's lost-focus check runs when the focus leaves by Tab, Backtab, mouse, accelerator or a
// move made by the program (Enter), not when a list pops up or another window takes the activation.
bool RunsLostFocusCheck(Qt::FocusReason reason);

// Calls `check` each time the focus leaves `widget` in a way that runs its check. The check belongs
// to the widget's lifetime.
void OnLostFocus(QWidget* widget, std::function<void()> check);

}  // namespace hallbrook
