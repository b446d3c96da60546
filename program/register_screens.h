#pragma once

namespace hallbrook {

// Tells the main menu which screen each of its commands opens. The program calls it once, before
// StartHallbrook; tests call it to drive the menu as the program does.
void RegisterScreens();

}  // namespace hallbrook
