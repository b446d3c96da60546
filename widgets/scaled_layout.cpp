#include "widgets/scaled_layout.h"

#include <QChildEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QShortcut>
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
  scale = ClampScale(scale);
  requestedScale_ = scale;
  requestedSize_ = QSize(Scaled(design_.width(), scale), Scaled(design_.height(), scale));
  if (window_->size() == requestedSize_) {
    Relayout();
  } else {
    window_->resize(requestedSize_);
    // Where the platform resizes at once (or the window is hidden) no resize event may come now.
    if (window_->size() == requestedSize_) Relayout();
  }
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
  if (changed && remembers_ && Memory().write) Memory().write(scale);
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
  const ScaledLayout* layout = ScaledLayout::Of(widget);
  return layout ? layout->Scale() : 1.0;
}

}  // namespace hallbrook
