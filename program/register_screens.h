#pragma once

#include <QString>

namespace hallbrook {

// Tells the main menu which screen each of its commands opens. The program calls it once, before
// StartHallbrook; tests call it to drive the menu as the program does.
void RegisterScreens();

// The plan a plain file argument named ("hallbrook offer.hallbrook", a file manager's Open), called
// once the main menu is up. A plan that cannot be read is shown with the file and the reason; opening
// an accepted plan in its screen is the screens' part (OpenPlan of the plan screens), to be called here.
void OpenPlanAtStart(const QString& path);

}  // namespace hallbrook
