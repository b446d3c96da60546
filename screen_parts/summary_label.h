#pragma once

#include <QString>

class QLabel;

namespace hallbrook {

// Shows `whole` in a label of fixed size as far as its lines hold it, word-wrapped: a text that does
// not fit ends its last line with "…" and is given whole as the label's tool tip and accessible
// description (a text shown whole leaves the description the label had before). The label fits the text again whenever the window's scale changes its size or font.
void ShowSummary(QLabel* label, const QString& whole);

}  // namespace hallbrook
