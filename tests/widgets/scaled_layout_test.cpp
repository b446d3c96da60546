// The one scaling mechanism on a window of its own: controls in frames, controls added after the
// window was scaled, and controls that lay out their own inside are scaled with no code of theirs.

#include "widgets/scaled_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/look.h"
#include "widgets/twips.h"

namespace hallbrook::testing {
namespace {

// A control that lays out its own inside: it only records the scale it was told.
class Painted : public QWidget, public ScaledContent {
 public:
  using QWidget::QWidget;
  void SetContentScale(double scale) override { told = scale; }
  double told = 1.0;
};

}  // namespace

class ScaledLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKindOfControlFollowsTheScale() {
    auto window = std::make_unique<QWidget>();
    MakeFixedWindow(window.get(), "Window", "Window", 0, 0, 6000, 3000);  // 400 × 200 at 96 DPI
    window->setFont(SansFont(8.25));
    QLabel* label = MakeLabel(window.get(), "Caption", "A caption", 150, 150, 1500, 300);
    auto* frame = new QGroupBox("Frame", window.get());
    PlaceTwips(frame, 1800, 150, 3000, 1500);
    auto* inFrame = new QPushButton("In the frame", frame);  // inherits the window's font
    PlaceTwips(inFrame, 150, 450, 1800, 450);
    auto* painted = new Painted(window.get());
    PlaceTwips(painted, 150, 1800, 1500, 900);
    window->show();
    QVERIFY(WaitForWindowExposed(window.get()));
    const QRect labelAtOne = label->geometry();
    const QRect inFrameAtOne = inFrame->geometry();
    const double labelPoints = label->font().pointSizeF();
    const double inheritedPoints = inFrame->font().pointSizeF();

    ScaledLayout::Of(window.get())->SetScale(2.0);
    WAIT_COMPARE(window->size(), QSize(800, 400));
    QCOMPARE(label->geometry(), QRect(labelAtOne.topLeft() * 2, labelAtOne.size() * 2));
    QCOMPARE(inFrame->geometry(), QRect(inFrameAtOne.topLeft() * 2, inFrameAtOne.size() * 2));
    QCOMPARE(label->font().pointSizeF(), labelPoints * 2);
    QCOMPARE(inFrame->font().pointSizeF(), inheritedPoints * 2);
    QCOMPARE(painted->told, 2.0);

    // A control added while the window is at 2, placed in design pixels as code always places them.
    QPushButton* late = MakeButton(window.get(), "Late", "Added later", 1800, 1800, 1500, 450);
    const QRect lateDesign = TwipsRect(1800, 1800, 1500, 450);
    late->show();
    WAIT_COMPARE(late->geometry(), QRect(lateDesign.topLeft() * 2, lateDesign.size() * 2));
    QCOMPARE(late->font().pointSizeF(), SansFont(9.75).pointSizeF() * 2);
    // And one placed by hand, with a font of its own, outside PlaceTwips: scaled when it is first shown.
    auto* byHand = new QLabel("By hand", window.get());
    byHand->setFont(SansFont(12));
    byHand->setGeometry(10, 150, 100, 30);
    byHand->show();
    WAIT_COMPARE(byHand->geometry(), QRect(20, 300, 200, 60));
    QCOMPARE(byHand->font().pointSizeF(), SansFont(12).pointSizeF() * 2);

    // Wider than the design's aspect: the design is centred, the extra width a margin on each side.
    window->resize(1000, 400);
    WAIT_COMPARE(label->geometry(), QRect(labelAtOne.topLeft() * 2 + QPoint(100, 0), labelAtOne.size() * 2));
    QCOMPARE(inFrame->geometry(), QRect(inFrameAtOne.topLeft() * 2, inFrameAtOne.size() * 2));  // in its frame

    ScaledLayout::Of(window.get())->ResetZoom();
    WAIT_COMPARE(window->size(), QSize(400, 200));
    QCOMPARE(label->geometry(), labelAtOne);
    QCOMPARE(late->geometry(), lateDesign);
    QCOMPARE(byHand->geometry(), QRect(10, 150, 100, 30));
    QCOMPARE(inFrame->font().pointSizeF(), inheritedPoints);
    QCOMPARE(painted->told, 1.0);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::ScaledLayoutTest)
#include "scaled_layout_test.moc"
