/*
 * Replaces Qt's accessible interface for chosen combo boxes, labels and windows, so that a screen
 * reader hears them as the program wants. The public functions at the end put a mark on a widget
 * as a dynamic property; a factory reads the mark when Qt asks for an interface and picks the
 * class to build. Without a fitting mark it returns null and Qt goes on to its own interfaces. A
 * silent frame works through its window, whose interface leaves the frame out of its children.
 * Button captions need no mark, only an accessible name.
 */
#include "widgets/accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QFrame>
#include <QLineEdit>
#include <QVariant>

namespace hallbrook {
namespace {

// The mark that gives a control the program's interface, and what it is.
constexpr char kHeardAs[] = "hallbrookHeardAs";
constexpr char kList[] = "list";
constexpr char kSilent[] = "silent";
constexpr char kLabel[] = "label";
constexpr char kHolder[] = "holder";

// An object without the property gives an empty byte array, which equals none of the marks. There
// is one property, so a widget carries one mark at a time and a later one replaces it.
bool Marked(const QObject* object, const char* as) { return object->property(kHeardAs).toByteArray() == as; }

// A combo box whose child 0 is the popup's view and whose child 1 is the edit field, present only
// while the box is editable. childCount, child and indexOfChild must agree on this numbering.
class ListInterface : public QAccessibleWidget {
 public:
  explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  int childCount() const override { return List()->lineEdit() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(List()->view());
    if (index == 1 && List()->lineEdit()) return QAccessible::queryAccessibleInterface(List()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == List()->view()) return 0;
    if (List()->lineEdit() && child->object() == List()->lineEdit()) return 1;
    return -1;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return List()->lineEdit() ? List()->lineEdit()->text() : List()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Whether the view is visible also decides in doAction between closing and opening, so the
    // state heard and the action taken agree.
    state.expanded = List()->view()->isVisible();
    state.editable = List()->isEditable();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  // Both of the added actions toggle the popup; any other name goes to Qt's handling.
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (List()->view()->isVisible()) {
      List()->hidePopup();
    } else {
      List()->showPopup();
    }
  }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

// A label heard by what it shows, without the blanks that place it in its box.
class LabelInterface : public QAccessibleWidget {
 public:
  explicit LabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      // simplified() also reduces inner runs of blanks and line breaks to one blank: "  Balance\n
      // due " is heard as "Balance due". An accessible name set on the label takes precedence.
      return static_cast<QLabel*>(widget())->text().simplified();
    }
    return QAccessibleWidget::text(kind);
  }
};

// A window whose silent frames are no children of it.
class HolderInterface : public QAccessibleWidget {
 public:
  HolderInterface(QWidget* holder, QAccessible::Role role) : QAccessibleWidget(holder, role) {}

  int childCount() const override { return static_cast<int>(Heard().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> heard = Heard();
    return index >= 0 && index < heard.size() ? QAccessible::queryAccessibleInterface(heard[index]) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object()) return -1;
    // An object that is no widget casts to null, which Heard() never contains, so the answer is
    // -1.
    return static_cast<int>(Heard().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The children a screen reader walks, in the order Qt's own interface gives them.
  QList<QWidget*> Heard() const {
    // Built anew on each call, so a frame marked later drops out at once and the indexes close up:
    // label, silent frame, button gives label 0 and button 1.
    QList<QWidget*> heard;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !Marked(child, kSilent)) heard << child;
    }
    return heard;
  }
};

QAccessibleInterface* Interfaces(const QString& /*className*/, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (Marked(object, kList)) {
    if (auto* list = qobject_cast<QComboBox*>(object)) return new ListInterface(list);
  } else if (Marked(object, kLabel)) {
    if (auto* label = qobject_cast<QLabel*>(object)) return new LabelInterface(label);
  } else if (Marked(object, kHolder) && widget->isWindow()) {
    return new HolderInterface(widget, qobject_cast<QDialog*>(widget) ? QAccessible::Dialog : QAccessible::Window);
  }
  return nullptr;
}

// Gives `widget` the program's interface as `as`: an interface Qt made before the mark is dropped so
// the next question gets ours. The factory, installed once, is asked before Qt's own interfaces.
void Mark(QWidget* widget, const char* as) {
  static const bool installed = (QAccessible::installFactory(Interfaces), true);
  Q_UNUSED(installed);
  // The mark must be set before the query below, because that query may already build the
  // interface through the factory.
  widget->setProperty(kHeardAs, QByteArray(as));
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
  // One of our own interfaces is kept. A second silent frame in the same window needs no new one,
  // since the holder reads the frames' marks each time.
  if (made && !dynamic_cast<ListInterface*>(made) && !dynamic_cast<LabelInterface*>(made) &&
      !dynamic_cast<HolderInterface*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace

void HearListByName(QComboBox* list) {
  Mark(list, kList);
  // The name is copied once, so the list's accessible name must be set before this call; a later
  // change does not reach the edit field.
  if (list->lineEdit()) list->lineEdit()->setAccessibleName(list->accessibleName());
}

void HearLabelTrimmed(QLabel* label) { Mark(label, kLabel); }

void KeepFrameSilent(QFrame* frame) {
  frame->setProperty(kHeardAs, QByteArray(kSilent));
  // A frame that is itself a window has no holder to leave it out, so only its own mark is set.
  if (QWidget* window = frame->window(); window != frame) Mark(window, kHolder);
}

void NameByTrimmedCaption(QAbstractButton* button) {
  QString caption = button->text();
  // Drops each ampersand not followed by another: " &Print " becomes " Print ", and "&&" keeps
  // one. A name is set only if outer blanks remain to be trimmed and the button has none yet.
  caption.remove(QRegularExpression("&(?!&)"));
  if (caption.trimmed() != caption && button->accessibleName().isEmpty()) button->setAccessibleName(caption.trimmed());
}

}  // namespace hallbrook
