#pragma once

#include <QString>

class QWidget;

namespace hallbrook {

// A modal message box with the information icon and one OK button. Message boxes take the scale of
// `parent`'s window, as every window Qt lays out does (widgets/scaled_layout.h).
void ShowMessage(QWidget* parent, const QString& title, const QString& text);

// A modal Yes/No question; true for Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

// Gives the activation back to the window of `opener` (when it is still shown) after a modal box or
// dialog it opened has closed. Without a window manager (a bare X server, the offscreen platform)
// nothing else does, and the keyboard would reach no window. The message boxes above do it themselves.
void GiveBackActivation(QWidget* opener);

}  // namespace hallbrook
