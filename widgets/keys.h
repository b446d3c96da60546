#pragma once

#include <functional>

#include "widgets/pasted_number.h"

class QKeyEvent;
class QWidget;

namespace hallbrook {

// The character codes the key handlers see besides printable characters.
inline constexpr int kNoCharacter = 0;  // a key that types nothing
inline constexpr int kBackspaceCharacter = 8;
inline constexpr int kEnterCharacter = 13;
inline constexpr int kDeleteCharacter = 127;
inline constexpr int kDecimalPoint = '.';

// Enter: the Return key or the keypad's Enter, whatever modifiers are held.
bool IsEnterKey(const QKeyEvent& key);

// The character a key press types, as the screens' key handlers see it: kEnterCharacter for Enter,
// the code of the typed character (kBackspaceCharacter for Backspace), kNoCharacter for a key that
// types nothing: Tab and Backtab (they move the focus), Delete (a rule of its own), an Alt or Meta
// chord (an accelerator or a menu key), and keys without text such as the arrows.
int TypedCharacter(const QKeyEvent& key);

// Hands `handler` every character the user puts into `field` before the field takes it; true
// swallows the character. `field` is a QLineEdit, an editable QComboBox, or any other widget that
// takes keys. The characters are:
// - typed keys, read by TypedCharacter (keys that type nothing never reach the handler);
// - text pasted (the Paste keys, the context menu's Paste, a middle click) or dropped into a text
//   field: one character after another, each one the handler lets through inserted at the cursor as
//   its key would type it. Line breaks, tabs and other control characters are no keys and are left out.
// An Alt or Meta chord that reaches the field is no accelerator; it types nothing. A text field's
// context menu offers Copy, Paste and Select All only: its Undo, Redo, Cut and Delete would change
// the text behind the handler's back. The hook lives as long as `field`.
void OnTypedCharacter(QWidget* field, std::function<bool(int character)> handler);

// OnTypedCharacter for a numeric field, whose pasted text is a number taken whole or not at all: a
// paste (or middle click) is read by ReadPastedNumber in the field's `form` (asked at each paste, as
// the currency symbol can change). A number goes in as the keys of its digits and point would, through
// `handler`, so a paste too long for the field or beyond its limits fares as typing it would; any
// other text leaves the field as it was, with a beep and, when it looks like a number written another
// way, a message that says what was not understood. Typed keys are read exactly as OnTypedCharacter
// reads them, except that in French the comma, the decimal separator there, reaches `handler` as
// kDecimalPoint (the field still shows the comma; ReadFieldNumber reads either).
void OnTypedNumber(QWidget* field, std::function<NumberForm()> form,
                   std::function<bool(int character)> handler);

}  // namespace hallbrook
