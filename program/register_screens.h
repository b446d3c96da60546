#pragma once

#include <QString>

namespace hallbrook {

// Tells the main menu which screen each of its commands opens. The program calls it once, before
// StartHallbrook; tests call it to drive the menu as the program does.
void RegisterScreens();

// The plan a plain file argument named ("hallbrook offer.hallbrook", a file manager's Open), called
// once the main menu is up: its screen in place of the menu, or the menu with the message that names
// the file and the reason it was refused.
void OpenPlanAtStart(const QString& path);

}  // namespace hallbrook
