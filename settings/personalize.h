#pragma once

class QWidget;

namespace hallbrook {

// The Personalize screen `ChangeFnt`, loaded from the current settings and not yet shown. Every
// change goes straight into AppGlobals; "E&xit to Menu" writes the settings file and closes it.
// The caller shows it modally and deletes it when it closes (the main menu does both).
QWidget* CreatePersonalize();

}  // namespace hallbrook
