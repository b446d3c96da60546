#pragma once

#include <QString>

class QWidget;

namespace hallbrook {

// A modal message box with the information icon and one OK button.
void ShowMessage(QWidget* parent, const QString& title, const QString& text);

// A modal Yes/No question; true for Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

}  // namespace hallbrook
