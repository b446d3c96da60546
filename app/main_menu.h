#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace hallbrook {

// The menu commands that open a screen. The executable registers what each opens, so the shell
// depends on no screen library; a command with nothing registered stays disabled.
enum class MenuCommand { MortgageTables, MortgageComparisons, PersonalLoanTables, PersonalizeSettings };

// `create` makes the screen a command opens (top-level; the menu keeps it in front of the background
// and deletes it when it closes). The three working screens are shown without waiting and call
// ShowMainMenu when they are left; the Personalize screen is shown modally and the menu comes back
// when it closes. An empty function disables the command again.
void SetWorkingScreen(MenuCommand command, std::function<QWidget*()> create);

// The program's start: opens the user's preferences (windows open at the scale kept there), loads the
// main menu `MenuMain`, whose load runs the start-up sequence
// (`programDirectory` becomes the current directory, unless it cannot be entered; LoadSettings, then
// the name label; the "365 Normal" day count; the background screen `bakgnd`; today as the first
// payment date), then shows the menu in front of the background. Returns the menu.
QWidget* StartHallbrook(const QString& programDirectory);

// The menu and the background screen, or nullptr before the start.
QWidget* MainMenu();
QWidget* BackgroundScreen();

// Shows the menu again in front of the background; a working screen calls it when it is left.
void ShowMainMenu();

// Shows the menu's name label `MyName` with UserName, or hides it when the name is empty. Whoever
// loads or saves the settings calls it; the settings file knows nothing of the menu.
void UpdateNameLabel();

// The About box: title " Hallbrook", first line "     Hallbrook v2.16".
void ShowAboutBox();

// The help file, looked for in the current directory (the program's after start-up), then in
// ../share/hallbrook from there, where an installation puts it.
inline constexpr char kHelpFileName[] = "Hbkuse.html";

// Deletes the menu, the background screen and every screen still open, forgets the registered
// screens and lets the preferences go, so that a test can start the program afresh. The program itself never calls it.
void CloseHallbrook();

}  // namespace hallbrook
