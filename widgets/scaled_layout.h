#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>

class QWidget;

namespace hallbrook {

// Every window is drawn in design pixels (twips at the screen's DPI). A window grows as a whole: its
// controls keep their places relative to each other, at one scale for geometry, fonts and what
// controls paint themselves, and the design stays in its aspect, centred, extra space becoming margin.
// Never below the design: smaller faces lose pixels unevenly, and captions that fit would be cut.
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 4.0;
// Ctrl+Plus and Ctrl+Minus step through these; Ctrl+0 goes back to 1.
inline constexpr std::array<double, 7> kZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

double ClampScale(double scale);
QFont ScaledFont(const QFont& font, double scale);

// A control that lays out its own inside in design pixels (a grid's columns and rows, a painted
// graph): the window tells it the scale after its geometry and font have been scaled.
class ScaledContent {
 public:
  virtual void SetContentScale(double scale) = 0;

 protected:
  ~ScaledContent() = default;
};

// Where the scale the person chose is kept between runs: the windows open at `read()` and report
// every new scale to `write`. Without one (the default) windows open at their design size.
struct ScaleMemory {
  std::function<double()> read;
  std::function<void(double)> write;
};
void SetScaleMemory(ScaleMemory memory);

// The one mechanism: installed on a window laid out at its design size, it records each control's
// design geometry and font the first time the window leaves scale 1 (and each control added later
// when it is first seen), and on every resize of the window applies
// scale = min(width / design width, height / design height), clamped to kSmallestScale..kLargestScale,
// to the controls of the window and of its plain containers (QWidget, QFrame, QGroupBox); a control's
// own parts follow its font and size. At scale 1 nothing is touched. Ctrl+Plus, Ctrl+Minus and Ctrl+0
// resize the window to the next zoom step; the mouse resizes it, down to its design size.
//
// The windows Qt lays out itself, shown with a parent (message boxes, the file and print dialogs, the
// print preview, context menus), follow the scale of their opener as a whole when first shown: their
// fonts and the style's measures (icons, margins, spacing, frames) are scaled, so their layouts grow
// with them, and they are sized to their layout within the screen's available area. Installing the
// first ScaledLayout starts this for the whole program.
class ScaledLayout : public QObject {
  Q_OBJECT

 public:
  // Makes `window`, at its design size now, resizable and scaled. A window opens at the remembered
  // scale (see SetScaleMemory) and reports each new one, unless it follows its opener.
  static ScaledLayout* Install(QWidget* window);
  // The layout of `widget`'s window, or null.
  static ScaledLayout* Of(const QWidget* widget);

  double Scale() const { return scale_; }
  QSize DesignSize() const { return design_; }

  // Resizes the window to its design size × `scale` (clamped), or to the largest scale below it at
  // which the window fits the screen's available area, and moves it wholly onto that area; the layout
  // follows the resize, so a window manager that gives the window less shows the scale that fits what
  // it gave. What is remembered is the scale asked for, so a larger screen shows it again.
  void SetScale(double scale);
  void ZoomIn();
  void ZoomOut();
  void ResetZoom() { SetScale(1.0); }

  // A dialog: opens at the scale of the window of `opener` and keeps no scale of its own between runs.
  void FollowOpener(const QWidget* opener);

  // Places a control at `design` (design pixels in its parent), now and at every scale.
  void Place(QWidget* widget, const QRect& design);
  // A control that sizes itself to its content (a label fitted to a name): its top left follows the
  // design, and it is fitted again (adjustSize) whenever its font is scaled.
  void PlaceSizedByItself(QWidget* widget, QPoint designTopLeft);

  // Where a rectangle of the design (in the window's coordinates) stands now.
  QRect ToWindow(const QRect& design) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Record {
    QRect design;
    QRect applied;  // what the layout set last; anything else was set by the program, in design pixels
    QFont font;  // the design font of a control that sets its own; the others inherit theirs
    QFont appliedFont;
    bool fontKnown = false;
    bool ownFont = false;
    bool sizedByItself = false;
    double appliedScale = 1.0;
  };

  explicit ScaledLayout(QWidget* window);
  void Relayout();
  void Apply(double scale, QPoint offset);
  void ApplyTo(QWidget* widget, Record& record, bool topLevelChild);
  Record& RecordOf(QWidget* widget);
  QRect Map(const QRect& design, bool topLevelChild) const;
  double OpeningScale() const;
  double FittingScale() const;
  void KeepOnScreen();

  QWidget* window_;
  QSize design_;
  QFont windowFont_;
  bool windowFontKnown_ = false;
  double scale_ = 1.0;
  QPoint offset_;
  bool scaled_ = false;  // left scale 1 at least once, so the records hold the design
  bool applying_ = false;
  bool newControls_ = false;
  double requestedScale_ = 1.0;
  double chosenScale_ = 1.0;  // what SetScale was asked for; requestedScale_ may be lower, to fit
  QSize requestedSize_;
  bool remembers_ = true;
  QPointer<const QWidget> opener_;
  QHash<QWidget*, Record> records_;
};

// The scale `widget`'s window is shown at: its ScaledLayout's, or the scale a window Qt lays out
// (a message box, a file or print dialog, a print preview, a context menu) took from the window that
// opened it; 1 otherwise.
double ScaleOf(const QWidget* widget);

}  // namespace hallbrook
