#pragma once

class QKeyEvent;

namespace hallbrook {

// Enter: the Return key or the keypad's Enter, whatever modifiers are held.
bool IsEnterKey(const QKeyEvent& key);

// The character a key press types, as the screens' key handlers see it: 13 for Enter, the code of
// the typed character (8 for Backspace), 0 for a key that types nothing: Tab and Backtab (they move
// the focus), Delete (a rule of its own), an Alt or Meta chord (an accelerator or a menu key), and
// keys without text such as the arrows.
int TypedCharacter(const QKeyEvent& key);

}  // namespace hallbrook
