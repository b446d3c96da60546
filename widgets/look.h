#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace hallbrook {

// The named colours: yellow marks entry fields, cyan captions, white results.
namespace colour {
inline const QColor kYellow{255, 255, 0};
inline const QColor kCyan{0, 255, 255};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlack{0, 0, 0};
inline const QColor kGrey{192, 192, 192};
inline const QColor kLightGrey{192, 192, 192};
// The focus ring: dark against the yellow, white, cyan and grey faces alike.
inline const QColor kFocus{0, 0, 128};
}  // namespace colour

// "MS Sans Serif" and "MS Serif" have no metric match on Linux; Liberation Sans and Serif are
// wider, so sizes are scaled down to keep every caption inside its control.
QFont SansFont(double points, bool bold = true);
QFont SerifFont(double points, bool bold = true);
QFont FixedFont(double points);  // "Courier New", which resolves to Liberation Mono

// Sets a widget's background colour (and keeps it under every style).
void SetBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

// A window without minimise, maximise or close buttons, placed in twips. It is left only through its
// own commands: the frame's close and Escape do nothing; close() from the program works. Its design is
// the size given: it grows and shrinks as a whole (widgets/scaled_layout.h), so its controls are
// placed with PlaceTwips (or the Make functions here) after this call.
void MakeFixedWindow(QWidget* window, const QString& objectName, const QString& caption, int left,
                     int top, int width, int height);

// The control with the keyboard focus shows it: a ring of colour::kFocus along the inside of its edge
// (for a table or a list, around its cells and again around its current cell), FocusRingWidth wide,
// drawn over the control's own painting, so nothing moves and an unfocused control looks as it did.
// MakeFixedWindow installs it, once, for every window of the program, Qt's own dialogs included.
void InstallFocusLook();
// 2 pixels at scale 1, growing with the scale of `widget`'s window.
int FocusRingWidth(const QWidget* widget);

struct LabelStyle {
  QColor background = colour::kCyan;
  bool bordered = true;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  QFont font = SansFont(8.25);
};

// A label at a place in twips, named `objectName`. A screen reader hears what it shows, so a label
// filled later is heard by its figure, never by its object name.
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& caption, int left,
                  int top, int width, int height, const LabelStyle& style = {});

// A command button that is never a dialog default, so Enter does only what a field says.
QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        int left, int top, int width, int height, const QFont& font = SansFont(9.75));

// A yellow text box; `accessibleName` is its label's caption.
QLineEdit* MakeTextBox(QWidget* parent, const QString& objectName, const QString& accessibleName,
                       int left, int top, int width, int height, int maxLength = 0);

}  // namespace hallbrook
