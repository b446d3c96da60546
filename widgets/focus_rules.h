#pragma once

#include <Qt>
#include <functional>
#include <vector>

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

// The tables of a window stand outside its Tab order, so F6 reaches them from the keyboard: it moves
// the focus into the first of `tables` that is shown, then to the next, and from the last back to the
// control it came from. The focus leaves a table by Tab as well (the arrow keys move between cells),
// and the control being left is checked as on any other move.
void AddTableKey(QWidget* window, std::vector<QWidget*> tables);

}  // namespace hallbrook
