#include "widgets/scaled_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hallbrook {
namespace {

// Above this difference two scales are two: a window the mouse left at 1.4999 is at 1.5.
constexpr double kSameScale = 0.005;

ScaleMemory& Memory() {
  static ScaleMemory memory;
  return memory;
}

const char kLayoutProperty[] = "hallbrookScaledLayout";

// Containers whose children are the design's; any other control lays out its own parts.
bool IsContainer(const QWidget* widget) {
  const QMetaObject* kind = widget->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         kind == &QGroupBox::staticMetaObject;
}

// The design's controls, parents before their children.
void CollectControls(QWidget* container, std::vector<QWidget*>& controls) {
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    controls.push_back(widget);
    if (IsContainer(widget)) CollectControls(widget, controls);
  }
}

int Scaled(int design, double scale) { return static_cast<int>(std::lround(design * scale)); }

// The scale a window Qt lays out took from its opener.
const char kFollowedScaleProperty[] = "hallbrookFollowedScale";

// The screen's area windows may use, less the window manager's frame: the frame of `window` once it
// has one, else that of a window already shown.
QRect RoomOnScreen(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect available = screen->availableGeometry();
  const QWidget* framed = window;
  if (framed->frameGeometry() == framed->geometry()) framed = QApplication::activeWindow();
  if (!framed) return available;
  const QRect frame = framed->frameGeometry();
  const QRect inside = framed->geometry();
  return available.adjusted(inside.left() - frame.left(), inside.top() - frame.top(),
                            inside.right() - frame.right(), inside.bottom() - frame.bottom());
}

// Moves `window` (its inside, `room` being the inside's room) so that it lies wholly in `room`.
void MoveInto(QWidget* window, const QRect& room) {
  if (room.isEmpty()) return;
  const QRect now = window->geometry();
  const int x = std::clamp(now.x(), room.left(), std::max(room.left(), room.right() + 1 - now.width()));
  const int y = std::clamp(now.y(), room.top(), std::max(room.top(), room.bottom() + 1 - now.height()));
  if (x != now.x() || y != now.y()) window->move(window->pos() + QPoint(x - now.x(), y - now.y()));
}

// The application's style with every measure at a scale: icon sizes, margins, spacing, frames,
// indicators and the narrowest captioned button grow with the fonts.
class ScaledStyle : public QProxyStyle {
 public:
  explicit ScaledStyle(double scale)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), scale_(scale) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    return Grown(QProxyStyle::pixelMetric(metric, option, widget));
  }

  int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second,
                    Qt::Orientation orientation, const QStyleOption* option, const QWidget* widget) const override {
    return Grown(QProxyStyle::layoutSpacing(first, second, orientation, option, widget));
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // A tool button's frame around its text or icon is the style's fixed pixels.
    if (type == CT_ToolButton) return contents + (size - contents) * scale_;
    // Fusion gives a captioned push button at least this width, in pixels of scale 1.
    constexpr int kNarrowestButton = 80;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type == CT_PushButton && button && !button->text.isEmpty()) {
      size.setWidth(std::max(size.width(), Grown(kNarrowestButton)));
    }
    return size;
  }

  // Icons come in the sizes they were drawn at, and Qt never enlarges one: each size is given again,
  // enlarged to the scale.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    const QIcon icon = QProxyStyle::standardIcon(which, option, widget);
    QIcon grown;
    for (const QSize& size : icon.availableSizes()) {
      grown.addPixmap(icon.pixmap(size).scaled(size * scale_, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return grown.isNull() ? icon : grown;
  }

 private:
  // A measure of 0 or less means "none" or "ask elsewhere", and stays as it is.
  int Grown(int pixels) const { return pixels > 0 ? std::max(pixels, Scaled(pixels, scale_)) : pixels; }

  double scale_;
};

// A window Qt lays out, first shown at `scale`: its fonts and its style's measures at that scale.
void ScaleLaidOutWindow(QWidget* window, double scale) {
  window->setProperty(kFollowedScaleProperty, scale);
  const QList<QWidget*> parts = window->findChildren<QWidget*>();
  // Fonts first, so the style's new measures meet the new text sizes in one layout pass. A part that
  // sets its own font is scaled itself; the others inherit the window's.
  for (QWidget* part : parts) {
    if (part->testAttribute(Qt::WA_SetFont)) part->setFont(ScaledFont(part->font(), scale));
  }
  window->setFont(ScaledFont(window->font(), scale));
  // A button's icon size, the style's or one of its own, before the style changes.
  QHash<QAbstractButton*, QSize> iconSizes;
  for (QWidget* part : parts) {
    if (auto* button = qobject_cast<QAbstractButton*>(part); button && !button->icon().isNull()) {
      iconSizes.insert(button, button->iconSize());
    }
  }
  auto* style = new ScaledStyle(scale);
  style->setParent(window);
  window->setStyle(style);
  for (QWidget* part : parts) part->setStyle(style);
  for (auto button = iconSizes.begin(); button != iconSizes.end(); ++button) {
    button.key()->setIconSize(button.value() * scale);
  }
  // A size the dialog's designer fixed in pixels (a tool button's) grows with the rest, and never
  // below what the part now needs; so do the pictures it gave its labels.
  for (QWidget* part : parts) {
    if (part->isWindow()) continue;
    if (auto* label = qobject_cast<QLabel*>(part); label && !label->pixmap().isNull()) {
      const QPixmap picture = label->pixmap();
      label->setPixmap(picture.scaled(picture.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // A part's own minimum is one a designer gave it; a layout keeps none on a part but the window.
    const auto grow = [scale](int pixels) { return pixels >= QWIDGETSIZE_MAX ? pixels : Scaled(pixels, scale); };
    const QSize least = part->minimumSize();
    const QSize most = part->maximumSize();
    if (!least.isNull()) part->setMinimumSize(grow(least.width()), grow(least.height()));
    if (most.width() >= QWIDGETSIZE_MAX && most.height() >= QWIDGETSIZE_MAX) continue;
    const QSize grown = QSize(grow(most.width()), grow(most.height())).expandedTo(part->sizeHint());
    if (least == most) part->setMinimumSize(grown);
    part->setMaximumSize(grown);
  }
  // A message box made its icon at the style's size when it was built.
  if (auto* box = qobject_cast<QMessageBox*>(window); box && box->icon() != QMessageBox::NoIcon) {
    box->setIcon(box->icon());
  }
  // Widths the dialog keeps in pixels: a splitter's panes, a list's columns.
  for (QWidget* part : parts) {
    if (auto* splitter = qobject_cast<QSplitter*>(part)) {
      QList<int> sizes = splitter->sizes();
      for (int& size : sizes) size = Scaled(size, scale);
      splitter->setSizes(sizes);
    } else if (auto* heading = qobject_cast<QHeaderView*>(part)) {
      for (int section = 0; section < heading->count(); ++section) {
        if (heading->sectionResizeMode(section) == QHeaderView::Interactive ||
            heading->sectionResizeMode(section) == QHeaderView::Fixed) {
          heading->resizeSection(section, Scaled(heading->sectionSize(section), scale));
        }
      }
    }
  }
  if (QLayout* layout = window->layout()) layout->activate();
  // A size it was given grows with it; one Qt fitted to its contents (a menu's always) is fitted again.
  // At least what its layout asks, and no larger than the screen's room; a dialog centres itself on
  // its opener after this, a menu keeps its corner where it fits.
  const QRect room = RoomOnScreen(window);
  const bool given = window->testAttribute(Qt::WA_Resized) && window->windowType() != Qt::Popup;
  QSize size = (given ? window->size() * scale : QSize()).expandedTo(window->sizeHint());
  if (!room.isEmpty()) size = size.boundedTo(room.size());
  window->resize(size);
  MoveInto(window, room);
}

// Gives each window Qt lays out, opened by a scaled window, the scale of its opener.
class OpenedWindowsFollow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || window->property(kFollowedScaleProperty).isValid() || ScaledLayout::Of(window)) {
      return false;
    }
    // Tool tips and the lists of lists follow the control they belong to; a menu is a window of its own.
    const Qt::WindowType type = window->windowType();
    if (type == Qt::ToolTip || (type == Qt::Popup && !qobject_cast<QMenu*>(window))) return false;
    const double scale = ScaleOf(window->parentWidget());
    if (std::abs(scale - 1.0) <= kSameScale) return false;
    ScaleLaidOutWindow(window, scale);
    return false;
  }
};

}  // namespace

double ClampScale(double scale) { return std::clamp(scale, kSmallestScale, kLargestScale); }

QFont ScaledFont(const QFont& font, double scale) {
  QFont scaled = font;
  if (font.pointSizeF() > 0) {
    scaled.setPointSizeF(font.pointSizeF() * scale);
  } else if (font.pixelSize() > 0) {
    scaled.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
  }
  return scaled;
}

void SetScaleMemory(ScaleMemory memory) { Memory() = std::move(memory); }

ScaledLayout* ScaledLayout::Install(QWidget* window) {
  if (ScaledLayout* existing = Of(window)) return existing;
  static QPointer<OpenedWindowsFollow> follow;
  if (!follow && qApp) {
    follow = new OpenedWindowsFollow(qApp);
    qApp->installEventFilter(follow);
  }
  return new ScaledLayout(window);
}

ScaledLayout* ScaledLayout::Of(const QWidget* widget) {
  if (!widget) return nullptr;
  const QWidget* window = widget->window();
  return qobject_cast<ScaledLayout*>(window->property(kLayoutProperty).value<QObject*>());
}

ScaledLayout::ScaledLayout(QWidget* window) : QObject(window), window_(window), design_(window->size()) {
  window_->setProperty(kLayoutProperty, QVariant::fromValue<QObject*>(this));
  window_->setMinimumSize(Scaled(design_.width(), kSmallestScale), Scaled(design_.height(), kSmallestScale));
  window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_->installEventFilter(this);
  requestedSize_ = design_;

  const auto shortcut = [this](const QKeySequence& keys, void (ScaledLayout::*zoom)()) {
    auto* key = new QShortcut(keys, window_);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, zoom);
  };
  // Ctrl+= is Ctrl+Plus without Shift on most keyboards; the keypad's keys reach these too.
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), &ScaledLayout::ZoomIn);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ScaledLayout::ZoomIn);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), &ScaledLayout::ZoomOut);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &ScaledLayout::ResetZoom);
}

void ScaledLayout::SetScale(double scale) {
  chosenScale_ = ClampScale(scale);
  scale = std::min(chosenScale_, FittingScale());
  requestedScale_ = scale;
  requestedSize_ = QSize(Scaled(design_.width(), scale), Scaled(design_.height(), scale));
  if (window_->size() == requestedSize_) {
    Relayout();
  } else {
    window_->resize(requestedSize_);
    // Where the platform resizes at once (or the window is hidden) no resize event may come now.
    if (window_->size() == requestedSize_) Relayout();
  }
  KeepOnScreen();
}

double ScaledLayout::FittingScale() const {
  const QRect room = RoomOnScreen(window_);
  if (room.isEmpty()) return kLargestScale;
  // Half a pixel less, so the rounded size is never a pixel more than the room.
  const double fits = std::min((room.width() - 0.5) / design_.width(), (room.height() - 0.5) / design_.height());
  return ClampScale(fits);
}

void ScaledLayout::KeepOnScreen() {
  // A window at its design keeps the place the design gives it.
  if (requestedScale_ == 1.0) return;
  MoveInto(window_, RoomOnScreen(window_));
}

void ScaledLayout::ZoomIn() {
  for (const double step : kZoomSteps) {
    if (step > scale_ + kSameScale) {
      SetScale(step);
      return;
    }
  }
}

void ScaledLayout::ZoomOut() {
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
    if (*step < scale_ - kSameScale) {
      SetScale(*step);
      return;
    }
  }
}

void ScaledLayout::FollowOpener(const QWidget* opener) {
  remembers_ = false;
  opener_ = opener;
}

double ScaledLayout::OpeningScale() const {
  if (!remembers_) return opener_ ? ScaleOf(opener_) : 1.0;
  return Memory().read ? ClampScale(Memory().read()) : 1.0;
}

void ScaledLayout::Place(QWidget* widget, const QRect& design) {
  Record& record = RecordOf(widget);
  record.design = design;
  record.applied = widget->geometry();  // the design is the one given, not what the widget has now
  record.sizedByItself = false;
  ApplyTo(widget, record, widget->parentWidget() == window_);
}

void ScaledLayout::PlaceSizedByItself(QWidget* widget, QPoint designTopLeft) {
  Record& record = RecordOf(widget);
  record.sizedByItself = true;
  record.design = QRect(designTopLeft, widget->size());
  record.applied = widget->geometry();
  ApplyTo(widget, record, widget->parentWidget() == window_);
}

QRect ScaledLayout::ToWindow(const QRect& design) const { return Map(design, true); }

QRect ScaledLayout::Map(const QRect& design, bool topLevelChild) const {
  // Edges are scaled, not sizes, so controls that touch in the design still touch.
  const QPoint offset = topLevelChild ? offset_ : QPoint();
  const int left = Scaled(design.left(), scale_);
  const int top = Scaled(design.top(), scale_);
  const int right = Scaled(design.left() + design.width(), scale_);
  const int bottom = Scaled(design.top() + design.height(), scale_);
  return QRect(left + offset.x(), top + offset.y(), right - left, bottom - top);
}

ScaledLayout::Record& ScaledLayout::RecordOf(QWidget* widget) {
  auto found = records_.find(widget);
  if (found != records_.end()) return *found;
  Record record;
  // Whatever the program placed a control at is its design: code works in design pixels.
  record.design = widget->geometry();
  record.applied = record.design;
  connect(widget, &QObject::destroyed, this, [this, widget] { records_.remove(widget); });
  return *records_.insert(widget, record);
}

bool ScaledLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::Resize && !applying_) {
      Relayout();
    } else if (event->type() == QEvent::Show) {
      // Before the window is mapped: it opens at the scale it is to have, with no jump.
      const double opening = OpeningScale();
      if (std::abs(opening - scale_) > kSameScale) SetScale(opening);
    } else if (event->type() == QEvent::ChildPolished && scaled_) {
      // A control added while the window is scaled takes the scale before it is first shown.
      auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
      if (child && !child->isWindow() && !records_.contains(child)) {
        newControls_ = true;
        Relayout();
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void ScaledLayout::Relayout() {
  const QSize size = window_->size();
  double scale = size == requestedSize_
                     ? requestedScale_
                     : std::min(size.width() / static_cast<double>(design_.width()),
                                size.height() / static_cast<double>(design_.height()));
  scale = ClampScale(scale);
  const QPoint offset((size.width() - Scaled(design_.width(), scale)) / 2,
                      (size.height() - Scaled(design_.height(), scale)) / 2);
  if (!scaled_ && scale == 1.0 && offset.isNull()) return;  // the design as it stands
  const bool changed = std::abs(scale - scale_) > 1e-9;
  Apply(scale, offset);
  // A scale lowered to fit this screen is not the person's choice: the choice is kept.
  if (changed && remembers_ && Memory().write) Memory().write(size == requestedSize_ ? chosenScale_ : scale);
}

void ScaledLayout::Apply(double scale, QPoint offset) {
  const bool scaleChanged = !scaled_ || std::abs(scale - scale_) > 1e-9;
  if (!scaleChanged && offset == offset_ && !newControls_) return;
  newControls_ = false;
  applying_ = true;
  if (!windowFontKnown_) {
    windowFont_ = window_->font();
    windowFontKnown_ = true;
  }
  std::vector<QWidget*> controls;
  CollectControls(window_, controls);
  // Every record holds the design before anything is scaled.
  for (QWidget* widget : controls) RecordOf(widget);
  scaled_ = true;
  scale_ = scale;
  offset_ = offset;
  // The window's font first: the controls that inherit theirs follow it.
  if (scaleChanged) window_->setFont(ScaledFont(windowFont_, scale));
  for (QWidget* widget : controls) ApplyTo(widget, RecordOf(widget), widget->parentWidget() == window_);
  applying_ = false;
}

void ScaledLayout::ApplyTo(QWidget* widget, Record& record, bool topLevelChild) {
  if (!scaled_) {
    // Still at the design: placed as asked, untouched otherwise.
    widget->setGeometry(record.design);
    record.applied = record.design;
    return;
  }
  if (widget->geometry() != record.applied) record.design = widget->geometry();
  bool rescale = std::abs(record.appliedScale - scale_) > 1e-9;
  if (!record.fontKnown) {
    record.fontKnown = true;
    record.ownFont = widget->testAttribute(Qt::WA_SetFont);
    record.font = widget->font();
    record.appliedFont = record.font;
  } else if (record.ownFont && widget->font() != record.appliedFont) {
    record.font = widget->font();  // the program gave it a new font, in design points
    rescale = true;
  }
  if (rescale && record.ownFont) {
    record.appliedFont = ScaledFont(record.font, scale_);
    widget->setFont(record.appliedFont);
  }
  QRect place = Map(record.design, topLevelChild);
  if (record.sizedByItself) {
    if (rescale) widget->adjustSize();
    place.setSize(widget->size());
  }
  widget->setGeometry(place);
  record.applied = place;
  record.appliedScale = scale_;
  if (auto* content = dynamic_cast<ScaledContent*>(widget); content && rescale) content->SetContentScale(scale_);
}

double ScaleOf(const QWidget* widget) {
  if (!widget) return 1.0;
  if (const ScaledLayout* layout = ScaledLayout::Of(widget)) return layout->Scale();
  const QVariant followed = widget->window()->property(kFollowedScaleProperty);
  return followed.isValid() ? followed.toDouble() : 1.0;
}

}  // namespace hallbrook
