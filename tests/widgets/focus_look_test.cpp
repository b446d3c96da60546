// The control with the focus shows it, at every scale: a contrasting ring at least two pixels deep at
// scale 1, deeper as the window grows, on every side of a button, a field, a list and a table, and
// around the table's current cell; every other control looks as it did.

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "widgets/grid.h"
#include "widgets/look.h"
#include "widgets/scaled_layout.h"
#include "widgets/twips.h"

namespace hallbrook::testing {
namespace {

double Luminance(QRgb pixel) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double Contrast(QRgb a, QRgb b) {
  const double one = Luminance(a) + 0.05;
  const double two = Luminance(b) + 0.05;
  return std::max(one, two) / std::min(one, two);
}

// How deep, from the edge of `rect` at the middle of each side inwards, the focused look contrasts
// with the unfocused one (3:1, what a part of a control needs to be seen); the shallowest side.
int ShallowestSide(const QImage& unfocused, const QImage& focused, const QRect& rect) {
  const QPoint middle = rect.center();
  struct Side {
    QPoint edge;
    QPoint inwards;
  };
  const Side sides[] = {{{middle.x(), rect.top()}, {0, 1}},
                        {{middle.x(), rect.bottom()}, {0, -1}},
                        {{rect.left(), middle.y()}, {1, 0}},
                        {{rect.right(), middle.y()}, {-1, 0}}};
  int shallowest = std::max(rect.width(), rect.height());
  for (const Side& side : sides) {
    int depth = 0;
    for (QPoint at = side.edge; rect.contains(at); at += side.inwards, ++depth) {
      if (Contrast(unfocused.pixel(at), focused.pixel(at)) < 3.0) break;
    }
    shallowest = std::min(shallowest, depth);
  }
  return shallowest;
}

// Whether the two pictures are the same outside `left` and `right`.
bool SameOutside(const QImage& one, const QImage& two, const QRect& left, const QRect& right) {
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (left.contains(x, y) || right.contains(x, y)) continue;
      if (one.pixel(x, y) != two.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

class FocusLookTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> window_;
  Grid* grid_ = nullptr;

  QImage Picture() { return window_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QRect PlaceOf(const QWidget* widget) const {
    return QRect(widget->mapTo(window_.get(), QPoint()), widget->size());
  }

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    MakeFixedWindow(window_.get(), "Window", "Window", 0, 0, 5250, 3600);  // twice this fits the screen
    MakeButton(window_.get(), "Button", "&Calculate", 150, 150, 1800, 450);
    MakeButton(window_.get(), "Elsewhere", "E&xit", 150, 3000, 1800, 450);
    MakeTextBox(window_.get(), "Field", "Principal", 150, 750, 1800, 375);
    auto* list = new QComboBox(window_.get());
    list->setObjectName("List");
    list->addItems({"Monthly", "Weekly"});
    PlaceTwips(list, 150, 1350, 1800, 375);
    auto* typed = new QComboBox(window_.get());
    typed->setObjectName("TypedList");
    typed->setEditable(true);
    typed->addItems({"10.125%", "9%"});
    PlaceTwips(typed, 150, 1950, 1800, 375);
    auto* option = new QRadioButton("Annual", window_.get());
    option->setObjectName("Option");
    PlaceTwips(option, 150, 2550, 1800, 375);
    grid_ = new Grid(window_.get(), "Table", "Payment table");
    grid_->SetRows(6);
    grid_->SetCols(3);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 3; ++column) grid_->SetText(row, column, QString::number(row * 3 + column));
    }
    PlaceTwips(grid_, 2100, 150, 3000, 3300);
    window_->show();
    QVERIFY(WaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void focusedControlShowsIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0}) {
      for (const char* control : {"Button", "Field", "List", "TypedList", "Option", "Table"}) {
        QTest::addRow("%s at %.0f", control, scale) << QString(control) << scale;
      }
    }
  }

  void focusedControlShowsIt() {
    QFETCH(QString, control);
    QFETCH(double, scale);
    ScaledLayout::Of(window_.get())->SetScale(scale);
    WAIT_COMPARE(ScaleOf(window_.get()), scale);
    auto* elsewhere = window_->findChild<QWidget*>("Elsewhere");
    auto* focused = window_->findChild<QWidget*>(control);
    elsewhere->setFocus(Qt::TabFocusReason);
    WAIT_VERIFY(elsewhere->hasFocus());
    const QImage before = Picture();
    focused->setFocus(Qt::TabFocusReason);
    WAIT_VERIFY(focused->hasFocus());
    const QImage after = Picture();

    const int ring = static_cast<int>(std::lround(2 * scale));
    const int depth = ShallowestSide(before, after, PlaceOf(focused));
    QVERIFY2(depth >= ring, qPrintable(QString("the focus shows %1 pixels deep, not %2").arg(depth).arg(ring)));
    QVERIFY2(SameOutside(before, after, PlaceOf(focused), PlaceOf(elsewhere)),
             "a control without the focus changed its look");
  }

  // The table's current cell, where the arrow keys work, shows it too while the table has the focus.
  void currentCellShowsIt_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 2") << 2.0;
  }

  void currentCellShowsIt() {
    QFETCH(double, scale);
    ScaledLayout::Of(window_.get())->SetScale(scale);
    WAIT_COMPARE(ScaleOf(window_.get()), scale);
    grid_->SetSelectionEnd(2, 1);
    auto* elsewhere = window_->findChild<QWidget*>("Elsewhere");
    elsewhere->setFocus(Qt::TabFocusReason);
    WAIT_VERIFY(elsewhere->hasFocus());
    const QImage before = Picture();
    grid_->setFocus(Qt::TabFocusReason);
    WAIT_VERIFY(grid_->hasFocus());
    const QImage after = Picture();
    const QRect cell = grid_->visualRect(grid_->currentIndex());
    const QRect place(grid_->viewport()->mapTo(window_.get(), cell.topLeft()), cell.size());
    const int ring = static_cast<int>(std::lround(2 * scale));
    const int depth = ShallowestSide(before, after, place);
    QVERIFY2(depth >= ring, qPrintable(QString("the current cell shows %1 pixels deep, not %2").arg(depth).arg(ring)));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::FocusLookTest)
#include "focus_look_test.moc"
