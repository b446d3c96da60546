/*
 * Builds windows of a fixed design with their labels, buttons and text boxes, and shows the
 * keyboard focus on them. MakeFixedWindow comes first: it sizes the window, installs ScaledLayout
 * on it, and the functions that make controls then place them in twips. It also hangs one event
 * filter on the window, which holds off closing from outside, and sees that one application-wide
 * filter exists. That second filter follows the focus, repaints the control left and the control
 * entered, and adds the ring after their own painting.
 */
#include "widgets/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "widgets/accessible.h"
#include "widgets/scaled_layout.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// Liberation faces run about a tenth wider than the faces the layout was drawn for.
constexpr double kFaceScale = 0.9;

// The size stays fractional: 8.25 points asked for become 7.425, which setPointSizeF keeps.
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
    // A close from the window system is spontaneous; one from close() is not and passes.
    if (event->type() == QEvent::Close && event->spontaneous()) {
      // The refusal lies in ignore(): Qt closes the window if the event comes back accepted, even
      // when a filter has swallowed it.
      event->ignore();
      return true;
    }
    // The filter sits on the window, so a child that accepts Escape itself, such as an open list,
    // still gets it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
      return true;
    }
    return false;
  }
};

// Draws the focus ring over whatever the focused control and its parts paint: each paint of the
// control or of a part (a list's cells, an editable list's field, a table's heading) is delivered
// first, and the part of the ring that falls on it is drawn after.
class FocusLook : public QObject {
 public:
  explicit FocusLook(QApplication* application) : QObject(application) {
    application->installEventFilter(this);
    connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    // focusChanged reports later changes alone, so a control that already has the focus is picked
    // up here.
    Follow(QApplication::focusWidget());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // sendEvent below passes through this filter again; the test against delivering_ lets that
    // second pass reach the widget instead of recursing without end.
    if (event->type() != QEvent::Paint || !focused_ || watched == delivering_ || !watched->isWidgetType()) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // isAncestorOf stops at window borders, so a popup that belongs to the control gets no ring.
    if (widget != focused_ && !focused_->isAncestorOf(widget)) return false;
    QPointer<QObject> previous = delivering_;
    delivering_ = widget;
    QCoreApplication::sendEvent(widget, event);
    // Restored rather than cleared, since one delivery can run inside another.
    delivering_ = previous;
    if (focused_) DrawRing(widget);
    // The widget has painted already; passing the event on would paint it again, over the ring.
    return true;
  }

 private:
  // The control a person sees as focused: an editable list, not the field inside it.
  static QWidget* Shown(QWidget* focus) {
    if (!focus) return nullptr;
    if (auto* list = qobject_cast<QComboBox*>(focus->parentWidget()); list && list->lineEdit() == focus) return list;
    return focus;
  }

  void Follow(QWidget* focus) {
    QWidget* shown = Shown(focus);
    // Focus moving between an editable list and its inner field shows the same control, so nothing
    // is redone.
    if (shown == focused_) return;
    for (const QMetaObject::Connection& connection : scrolling_) disconnect(connection);
    scrolling_.clear();
    // Both repaints are merely scheduled. By the time the old control paints, focused_ names the
    // new one, and so the old ring disappears.
    Repaint(focused_);
    focused_ = shown;
    Repaint(focused_);
    // A scrolled view moves its pixels, ring and all: the ring is drawn again where it belongs.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(focused_.data())) {
      QWidget* viewport = area->viewport();
      for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        // With the viewport as context, the connection ends when the viewport is destroyed.
        scrolling_ << connect(bar, &QScrollBar::valueChanged, viewport, [viewport] { viewport->update(); });
      }
    }
  }

  static void Repaint(QWidget* control) {
    if (!control) return;
    control->update();
    // Updating the control need not repaint opaque parts lying over it, so each part is asked too;
    // popups are windows of their own and are skipped.
    for (QWidget* part : control->findChildren<QWidget*>()) {
      if (!part->isWindow()) part->update();
    }
  }

  void DrawRing(QWidget* widget) {
    const int width = FocusRingWidth(focused_);
    QPainter painter(widget);
    const auto ring = [&painter, width](const QRect& around) {
      painter.fillRect(QRect(around.left(), around.top(), around.width(), width), colour::kFocus);
      // QRect::bottom() is the last row inside: with top 0, height 20 and width 2 it is 19, and
      // the bar fills rows 18 and 19.
      painter.fillRect(QRect(around.left(), around.bottom() + 1 - width, around.width(), width), colour::kFocus);
      painter.fillRect(QRect(around.left(), around.top(), width, around.height()), colour::kFocus);
      painter.fillRect(QRect(around.right() + 1 - width, around.top(), width, around.height()), colour::kFocus);
    };
    // The whole control's ring in the part's coordinates: for a part at (3, 2) it starts at (-3,
    // -2), and clipping leaves what falls on the part.
    ring(QRect(widget->mapFrom(focused_, QPoint(0, 0)), focused_->size()));
    // visualRect answers in viewport coordinates, so the current cell is ringed during the
    // viewport's paint alone.
    if (auto* view = qobject_cast<QAbstractItemView*>(focused_.data()); view && widget == view->viewport()) {
      const QModelIndex current = view->currentIndex();
      if (current.isValid()) ring(view->visualRect(current));
    }
  }

  QPointer<QWidget> focused_;
  QPointer<QObject> delivering_;
  QList<QMetaObject::Connection> scrolling_;
};

}  // namespace

void InstallFocusLook() {
  // The application owns the filter; the QPointer turns null with it, so a later call can install
  // a new one.
  static QPointer<FocusLook> look;
  if (!look && qApp) look = new FocusLook(qApp);
}

int FocusRingWidth(const QWidget* widget) {
  // Never thinner than 2 pixels: scale 0.5 gives 1, raised to 2; scale 1.6 gives 3.2, rounded to
  // 3.
  return std::max(2, static_cast<int>(std::lround(2 * ScaleOf(widget))));
}

QFont SansFont(double points, bool bold) { return MakeFont("Liberation Sans", points, bold); }
QFont SerifFont(double points, bool bold) { return MakeFont("Liberation Serif", points, bold); }

QFont FixedFont(double points) {
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  // Not multiplied by kFaceScale, unlike the sans and serif sizes.
  font.setPointSizeF(points);
  return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Which role fills the background depends on the widget: Window for a label, Base for a text
  // box, Button for a button.
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Button, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // This covers the disabled state too, so calling it on a button from MakeButton loses the greyed
  // caption.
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
  // setWindowFlags hides a window that is already showing, so show it after this call.
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QRect rect = TwipsRect(left, top, width, height);
  window->move(rect.topLeft());
  window->resize(rect.size());
  ScaledLayout::Install(window);
  window->installEventFilter(new LeftOnlyByCommands(window));
  InstallFocusLook();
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
  // Roles set on the button itself win over those inherited from its parent.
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
  // Zero keeps QLineEdit's own limit; passing it on would leave a box that takes no text.
  if (maxLength > 0) box->setMaxLength(maxLength);
  SetBackground(box, colour::kYellow);
  PlaceTwips(box, left, top, width, height);
  return box;
}

}  // namespace hallbrook
