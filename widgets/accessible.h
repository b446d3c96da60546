#pragma once

class QAbstractButton;
class QComboBox;
class QFrame;
class QLabel;

namespace hallbrook {

// What a screen reader hears of the program's own controls, where Qt's own interfaces fall short:
// on Linux Qt names a combo box by its current item, so two lists read "Monthly" and their captions
// are never heard; a frame that only draws is heard as an empty "frame". These calls mark a control
// for the program's interfaces (installed once, on the first call, after the application exists);
// controls of Qt's own dialogs keep Qt's.

// The list is heard by its accessible name, its item (or typed text) as its value; its text part,
// when it has one, bears the same name.
void HearListByName(QComboBox* list);

// The label is heard by what it shows (or its accessible name), without the blanks that place the
// text in its box: " Days      in year." is heard as "Days in year.", a figure as the figure.
void HearLabelTrimmed(QLabel* label);

// A button whose caption carries blanks to place it (" To Printer", "All ") is named by the caption
// without them; other buttons keep Qt's name, their caption, which follows it when it changes.
void NameByTrimmedCaption(QAbstractButton* button);

// The frame is left out of what a screen reader walks from its window: it draws a line or a box and
// says nothing.
void KeepFrameSilent(QFrame* frame);

}  // namespace hallbrook
