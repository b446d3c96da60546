#include "widgets/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "widgets/accessible.h"
#include "widgets/scaled_layout.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// Liberation faces run about a tenth wider than the faces the layout was drawn for.
constexpr double kFaceScale = 0.9;

QFont MakeFont(const char* family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points * kFaceScale);
  font.setBold(bold);
  return font;
}

// A screen is left only through its own commands: the window frame's close (Alt+F4 or the window
// manager's menu) and Escape, which would reject a dialog, do nothing. The program's own close()
// still closes it.
class LeftOnlyByCommands : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close && event->spontaneous()) {
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
      return true;
    }
    return false;
  }
};

}  // namespace

QFont SansFont(double points, bool bold) { return MakeFont("Liberation Sans", points, bold); }
QFont SerifFont(double points, bool bold) { return MakeFont("Liberation Serif", points, bold); }

QFont FixedFont(double points) {
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Button, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

void MakeFixedWindow(QWidget* window, const QString& objectName, const QString& caption, int left,
                     int top, int width, int height) {
  window->setObjectName(objectName);
  window->setWindowTitle(caption);
  window->setAccessibleName(caption);
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QRect rect = TwipsRect(left, top, width, height);
  window->move(rect.topLeft());
  window->resize(rect.size());
  ScaledLayout::Install(window);
  window->installEventFilter(new LeftOnlyByCommands(window));
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& caption, int left,
                  int top, int width, int height, const LabelStyle& style) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(objectName);
  label->setFont(style.font);
  label->setAlignment(style.alignment);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  if (style.bordered) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBackground(label, style.background);
  PlaceTwips(label, left, top, width, height);
  HearLabelTrimmed(label);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        int left, int top, int width, int height, const QFont& font) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setFont(font);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  // Command buttons keep the system's button face, whatever colour the window behind them has.
  const QPalette system = QApplication::palette(button);
  QPalette palette = button->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText, QPalette::Window}) {
      palette.setColor(group, role, system.color(group, role));  // a disabled caption stays greyed
    }
  }
  button->setPalette(palette);
  PlaceTwips(button, left, top, width, height);
  NameByTrimmedCaption(button);
  return button;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& objectName, const QString& accessibleName,
                       int left, int top, int width, int height, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(objectName);
  box->setAccessibleName(accessibleName.simplified());
  box->setFont(SansFont(8.25));
  if (maxLength > 0) box->setMaxLength(maxLength);
  SetBackground(box, colour::kYellow);
  PlaceTwips(box, left, top, width, height);
  return box;
}

}  // namespace hallbrook
