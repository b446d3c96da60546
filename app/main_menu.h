#pragma once

#include <QString>
#include <functional>

#include "plans/plan.h"

class QWidget;

namespace hallbrook {

struct CalculatedPlan;  // app/plan_files.h

// The menu commands that open a screen. The executable registers what each opens, so the shell
// depends on no screen library; a command with nothing registered stays disabled.
enum class MenuCommand { MortgageTables, MortgageComparisons, PersonalLoanTables, PersonalizeSettings, Affordability };

// `create` makes the screen a command opens (top-level; the menu keeps it in front of the background
// and deletes it when it closes). The working screens are shown without waiting and call
// ShowMainMenu when they are left; the Personalize screen is shown modally and the menu comes back
// when it closes. An empty function disables the command again.
void SetWorkingScreen(MenuCommand command, std::function<QWidget*()> create);

// What opens a plan: makes the screen of its kind (Mortgage Tables, Personal Loan Tables, Mortgage
// Comparisons) showing `plan` as its Calculate would, titled with the file `path`. Registered by the
// executable, like the screens; an empty function leaves plans unopened.
void SetPlanScreen(std::function<QWidget*(const CalculatedPlan& plan, const QString& path)> create);

// Reads the plan in `path` and opens its screen in place of `from` (a working screen, or the menu).
// A refusal (not a plan, a newer version, a value against a field's rule, a row whose calculation
// fails) is shown in a message box over `from`, titled `title`, naming the file and the reason, and
// changes nothing. `leave` runs once the plan is known to open: false stays (a Cancel), true once
// `from` has been left. The plan becomes the first of the recent plans. Returns the screen opened.
QWidget* OpenPlanFile(QWidget* from, const QString& title, const QString& path, const std::function<bool()>& leave);

// Opens `plan`, handed over by a screen rather than read from a file, as OpenPlanFile opens a file's:
// calculated first (a refusal is shown over `from` and changes nothing), then `leave`, then the
// registered screen of its kind, which keeps no file.
QWidget* OpenPlan(QWidget* from, const QString& title, const Plan& plan, const std::function<bool()>& leave);

// The main menu's "&Open Plan..." command: the open dialog, then OpenPlanFile.
void OpenPlanFromMenu();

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
// ../share/hallbrook from there, where an installation puts it. In French the French help comes first
// where it lies; the English one stands in where it is missing.
inline constexpr char kHelpFileName[] = "Hbkuse.html";
inline constexpr char kFrenchHelpFileName[] = "Hbkuse-fr.html";

// Deletes the menu, the background screen and every screen still open, forgets the registered
// screens and lets the preferences go, so that a test can start the program afresh. The program itself never calls it.
void CloseHallbrook();

}  // namespace hallbrook
