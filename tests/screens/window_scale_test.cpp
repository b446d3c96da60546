// The working screens grow and shrink as a whole: resized by the mouse or zoomed with Ctrl+Plus,
// Ctrl+Minus and Ctrl+0, every control keeps its place relative to the others, its text still fits,
// the design stays centred in its aspect, dialogs and message boxes follow the screen that opened them,
// no window opens or zooms past the screen, and the last scale is there again after a restart.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "app/main_menu.h"
#include "app/plan_files.h"
#include "app/preferences.h"
#include "engine/renewals.h"
#include "screens/afford/affordability_screen.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/support/working_screen.h"
#include "widgets/grid.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/print_step.h"
#include "widgets/scaled_layout.h"

namespace hallbrook::testing {
namespace {

using ScreenFactory = QWidget* (*)(std::function<void()>);

// The Affordability screen alone, with no way to Mortgage Tables.
QWidget* CreateAffordabilityAlone(std::function<void()> onExit) { return CreateAffordability(std::move(onExit), {}); }
using Opener = void (*)(QWidget* screen);  // opens a window Qt lays out from `screen`

// What a person sees of one control: its place in the window, whether its text fits, its font size.
struct Seen {
  QRect place;
  bool fits = true;
  double points = 0;
};

// The controls a screen is laid out with: the window's children and those of its frames.
QList<QWidget*> Controls(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const QWidget* parent = widget->parentWidget();
    if (widget->isWindow() || widget->objectName().isEmpty()) continue;
    if (parent == window || qobject_cast<const QGroupBox*>(parent)) controls << widget;
  }
  return controls;
}

// A label's text or a button's caption fits inside it, as its own size hint measures it.
bool TextFits(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return true;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    const QSize text = label->fontMetrics().size(0, label->text());
    return text.width() <= room.width() && text.height() <= room.height();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    QString caption = button->text();
    caption.remove('&');
    const QSize hint = button->sizeHint();
    // A push button's hint carries the style's minimum width; its caption and height are what count.
    return button->fontMetrics().horizontalAdvance(caption.trimmed()) <= button->width() &&
           hint.height() <= button->height() + 2 * 3;
  }
  return true;
}

QHash<QString, Seen> SeenControls(QWidget* window) {
  QHash<QString, Seen> seen;
  for (QWidget* widget : Controls(window)) {
    seen.insert(widget->objectName(), {QRect(widget->mapTo(window, QPoint()), widget->size()), TextFits(widget),
                                       widget->font().pointSizeF()});
  }
  return seen;
}

// The grid's inside: its columns' right edges, a row's height and the heading's.
QList<int> GridMeasures(const Grid* grid) {
  QList<int> measures;
  int edge = 0;
  for (int column = 0; column < grid->Cols(); ++column) {
    edge += grid->columnWidth(column);
    measures << edge;
  }
  measures << grid->verticalHeader()->defaultSectionSize() << grid->horizontalHeader()->height();
  return measures;
}

// Within a pixel of `design` × `scale` moved by `offset`, as rounding leaves it.
bool Proportional(int shown, int design, double scale, int offset = 0) {
  return std::abs(shown - (design * scale + offset)) <= 1.0;
}

QString Disproportion(const QRect& shown, const QRect& design, double scale, QPoint offset) {
  if (!Proportional(shown.left(), design.left(), scale, offset.x()) ||
      !Proportional(shown.top(), design.top(), scale, offset.y()) ||
      !Proportional(shown.left() + shown.width(), design.left() + design.width(), scale, offset.x()) ||
      !Proportional(shown.top() + shown.height(), design.top() + design.height(), scale, offset.y())) {
    return QString("(%1,%2 %3x%4) for (%5,%6 %7x%8)")
        .arg(shown.x())
        .arg(shown.y())
        .arg(shown.width())
        .arg(shown.height())
        .arg(design.x())
        .arg(design.y())
        .arg(design.width())
        .arg(design.height());
  }
  return {};
}

// One part of a window Qt lays out, as a person sees it.
struct Part {
  bool measured = false;  // a control whose height follows its text and the style: a button, a field, a list
  bool shown = false;
  double points = 0;
  QSize size;
  QSize needs;      // its minimum size hint: less and it is cut
  QSize iconSize;   // a label's picture or a button's icon
  bool inside = true;  // within its window
};

void DescribeParts(QWidget* window, QWidget* widget, const QString& path, QHash<QString, Part>& parts) {
  int index = 0;
  for (QObject* child : widget->children()) {
    auto* part = qobject_cast<QWidget*>(child);
    if (!part || part->isWindow()) continue;
    const QString name = path + "/" + (part->objectName().isEmpty()
                                           ? QString("%1#%2").arg(part->metaObject()->className()).arg(index)
                                           : part->objectName());
    ++index;
    Part seen;
    seen.shown = part->isVisible();
    seen.measured = qobject_cast<QAbstractButton*>(part) || qobject_cast<QLineEdit*>(part) ||
                    qobject_cast<QComboBox*>(part);
    seen.points = part->font().pointSizeF();
    seen.size = part->size();
    seen.needs = part->minimumSizeHint();
    if (const auto* label = qobject_cast<const QLabel*>(part)) seen.iconSize = label->pixmap().size();
    if (const auto* button = qobject_cast<const QAbstractButton*>(part); button && !button->icon().isNull()) {
      seen.iconSize = button->iconSize();
    }
    seen.inside = window->rect().contains(QRect(part->mapTo(window, QPoint()), part->size()));
    parts.insert(name, seen);
    DescribeParts(window, part, name, parts);
  }
}

// Opens a window Qt lays out through `open` and describes it: the first modal window that `steps`
// has no step for. A step (by object name) is done on each window on the way, such as a button to press.
struct Opened {
  QSize size;
  bool onScreen = false;
  double points = 0;
  QHash<QString, Part> parts;
};

Opened OpenAndDescribe(const std::function<void()>& open,
                       const QHash<QString, std::function<void(QWidget*)>>& steps) {
  Opened opened;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) return;
    poll.stop();
    if (!WaitForWindowActive(window)) return;
    if (steps.contains(window->objectName())) {
      steps[window->objectName()](window);
      poll.start();
      return;
    }
    opened.size = window->size();
    opened.onScreen = window->screen()->availableGeometry().contains(window->frameGeometry());
    opened.points = window->font().pointSizeF();
    DescribeParts(window, window, window->metaObject()->className(), opened.parts);
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
  });
  poll.start();
  open();
  return opened;
}

// Presses a zoom key where the person's focus is.
void Zoom(QWidget* screen, Qt::Key key) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen;
  QTest::keyClick(target, key, Qt::ControlModifier);
}

}  // namespace

class WindowScaleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> screen_;

  QWidget* Open(ScreenFactory create) {
    screen_ = create({});
    screen_->show();
    if (!WaitForWindowActive(screen_)) return nullptr;
    return screen_;
  }

  void Calculate() {
    const char* const names[] = {"Calc4", "Calc2", "Calc1", "CalcAfford"};
    for (const char* name : names) {
      if (auto* button = Child<QPushButton>(screen_, name)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    QFAIL("no Calculate button");
  }

 private slots:
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }
  void cleanup() {
    delete screen_;
    SetScaleMemory({});
    guard_.reset();
  }

  void resizedScreenKeepsItsDesign_data() {
    QTest::addColumn<ScreenFactory>("create");
    QTest::addColumn<QSize>("extra");  // beyond the design size × scale: margin, the design centred
    QTest::addColumn<double>("scale");
    QTest::newRow("Mortgage Tables at 1.5") << &CreateMortgageTables << QSize(0, 0) << 1.5;
    QTest::newRow("Mortgage Tables at 2") << &CreateMortgageTables << QSize(0, 0) << 2.0;
    QTest::newRow("Mortgage Tables at 1.25, wider than its aspect") << &CreateMortgageTables << QSize(301, 0) << 1.25;
    QTest::newRow("Mortgage Tables at 1.1, between the steps") << &CreateMortgageTables << QSize(0, 0) << 1.1;
    QTest::newRow("Personal Loan Tables at 1.5, taller than its aspect")
        << &CreatePersonalLoanTables << QSize(0, 120) << 1.5;
    QTest::newRow("Mortgage Comparisons at 2") << &CreateMortgageComparisons << QSize(0, 0) << 2.0;
    QTest::newRow("Mortgage Comparisons at 1.75") << &CreateMortgageComparisons << QSize(0, 0) << 1.75;
    QTest::newRow("Affordability at 2") << &CreateAffordabilityAlone << QSize(0, 0) << 2.0;
  }

  // The mouse resizes the window: every control stands where the design puts it at the new scale,
  // within a pixel, its font scaled with it, and a text that fitted at scale 1 fits still.
  void resizedScreenKeepsItsDesign() {
    QFETCH(ScreenFactory, create);
    QFETCH(QSize, extra);
    QFETCH(double, scale);
    QVERIFY(Open(create));
    Calculate();
    const QSize design = screen_->size();
    const QHash<QString, Seen> atOne = SeenControls(screen_);
    QList<int> gridAtOne;
    const Grid* grid = screen_->findChild<Grid*>();
    if (grid) gridAtOne = GridMeasures(grid);

    const QSize scaled(std::lround(design.width() * scale), std::lround(design.height() * scale));
    screen_->resize(scaled + extra);
    WAIT_COMPARE(screen_->size(), scaled + extra);
    // The window's size in whole pixels gives the scale to a pixel of the design's height.
    WAIT_VERIFY(std::abs(ScaleOf(screen_) - scale) <= 1.0 / design.height());
    scale = ScaleOf(screen_);
    const QPoint offset(extra.width() / 2, extra.height() / 2);
    const QHash<QString, Seen> shown = SeenControls(screen_);
    QCOMPARE(shown.keys().size(), atOne.keys().size());
    for (auto control = atOne.begin(); control != atOne.end(); ++control) {
      const Seen& now = shown[control.key()];
      // A frame's children are placed inside their frame, which carries the offset.
      const QString fault = Disproportion(now.place, control->place, scale, offset);
      if (!fault.isEmpty()) QFAIL(qPrintable(control.key() + " stands at " + fault));
      if (control->fits && !now.fits) QFAIL(qPrintable(control.key() + "'s text is cut at this scale"));
      if (control->points > 0) QCOMPARE(std::round(now.points * 100), std::round(control->points * scale * 100));
    }
    if (grid) {
      const QList<int> measures = GridMeasures(grid);
      QCOMPARE(measures.size(), gridAtOne.size());
      for (int i = 0; i < measures.size(); ++i) {
        if (!Proportional(measures[i], gridAtOne[i], scale)) {
          QFAIL(qPrintable(QString("grid measure %1 is %2 for %3").arg(i).arg(measures[i]).arg(gridAtOne[i])));
        }
      }
      QVERIFY2(!grid->Text(1, 1).isEmpty(), "the table is gone");
    }

    // Back to the design size: every control where it was, to the pixel.
    screen_->resize(design);
    WAIT_COMPARE(ScaleOf(screen_), 1.0);
    const QHash<QString, Seen> again = SeenControls(screen_);
    for (auto control = atOne.begin(); control != atOne.end(); ++control) {
      QCOMPARE(again[control.key()].place, control->place);
      QCOMPARE(again[control.key()].points, control->points);
    }
    if (grid) QCOMPARE(GridMeasures(grid), gridAtOne);
  }

  // Ctrl+Plus and Ctrl+Minus step through the zoom steps, wherever the focus is; Ctrl+0 goes back to 1.
  // Nothing makes a window smaller than its design, where small fonts would no longer fit.
  void zoomKeysStepTheScale() {
    QVERIFY(Open(&CreateMortgageTables));
    const QSize design = screen_->size();
    screen_->resize(design / 2);
    QCOMPARE(screen_->size(), design);
    QCOMPARE(ScaleOf(screen_), 1.0);
    const QRect calculate = Child<QWidget>(screen_, "Calc4")->geometry();
    Child<QWidget>(screen_, "InPrincipal")->setFocus(Qt::OtherFocusReason);

    struct Step {
      Qt::Key key;
      double scale;
    };
    const Step steps[] = {{Qt::Key_Plus, 1.25}, {Qt::Key_Plus, 1.5},  {Qt::Key_Equal, 1.75}, {Qt::Key_Minus, 1.5},
                          {Qt::Key_0, 1.0},     {Qt::Key_Minus, 1.0}, {Qt::Key_Plus, 1.25}};
    for (const Step& step : steps) {
      Zoom(screen_, step.key);
      WAIT_COMPARE(ScaleOf(screen_), step.scale);
      WAIT_COMPARE(screen_->size(), QSize(std::lround(design.width() * step.scale),
                                          std::lround(design.height() * step.scale)));
      const QRect shown = Child<QWidget>(screen_, "Calc4")->geometry();
      QVERIFY2(Disproportion(shown, calculate, step.scale, QPoint()).isEmpty(),
               qPrintable("Calculate stands at " + Disproportion(shown, calculate, step.scale, QPoint())));
    }
    // The keys reach the screen from its grid too.
    QTest::mouseClick(Child<Grid>(screen_, "Grid4")->viewport(), Qt::LeftButton);
    Zoom(screen_, Qt::Key_0);
    WAIT_COMPARE(ScaleOf(screen_), 1.0);
    QCOMPARE(Child<QWidget>(screen_, "Calc4")->geometry(), calculate);
  }

  // The dialogs and message boxes a scaled screen opens are at its scale, every control in the dialog
  // and its text whole; the Break the Term dialog with its figures shown.
  void dialogsFollowTheirScreen() {
    QVERIFY(Open(&CreateMortgageTables));
    Zoom(screen_, Qt::Key_Plus);
    Zoom(screen_, Qt::Key_Plus);
    WAIT_COMPARE(ScaleOf(screen_), 1.5);
    Renewals term;
    term.TermYears = 5;
    QVERIFY(SetRenewals(screen_, term));
    const double labelPoints = SansFont(8.25).pointSizeF();

    // The Break the Term dialog before the date dialog, which shows dates, so that it counts payments.
    for (const char* button : {"AddPrePay", "OpenBreakTerm", "DateNumber", "OpenSolve"}) {
      DriveDialog([&] { QTest::mouseClick(Child<QPushButton>(screen_, button), Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    const ScaledLayout* layout = ScaledLayout::Of(dialog);
                    QVERIFY(layout);
                    QCOMPARE(layout->Scale(), 1.5);
                    QCOMPARE(dialog->size(), QSize(std::lround(layout->DesignSize().width() * 1.5),
                                                   std::lround(layout->DesignSize().height() * 1.5)));
                    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
                      QCOMPARE(field->font().pointSizeF(), labelPoints * 1.5);
                    }
                    if (auto* payment = Child<QLineEdit>(dialog, "InBreakPayment")) {
                      QTest::keyClicks(payment, "12");
                      QTest::keyClicks(Child<QLineEdit>(dialog, "InComparisonRate"), "4.5");
                      QVERIFY2(Child<QWidget>(dialog, "Figure9")->isVisible(),
                               qPrintable(Child<QLabel>(dialog, "BreakNote")->text()));
                    }
                    for (QWidget* control : Controls(dialog)) {
                      if (!control->isVisible()) continue;
                      const QString name = dialog->objectName() + "/" + control->objectName();
                      QVERIFY2(
                          dialog->rect().contains(QRect(control->mapTo(dialog, QPoint()), control->size())),
                          qPrintable(name + " lies outside its dialog"));
                      QVERIFY2(TextFits(control), qPrintable(name + "'s text is cut at this scale"));
                    }
                    dialog->accept();
                  });
    }

    // "No Data to work with" before a calculation: its text at the screen's scale.
    double boxPoints = 0;
    double applicationPoints = 0;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      boxPoints = box->font().pointSizeF();
      applicationPoints = QApplication::font(box).pointSizeF();
      box->accept();
    });
    poll.start();
    QTest::mouseClick(Child<QPushButton>(screen_, "Graphs"), Qt::LeftButton);
    QCOMPARE(boxPoints, applicationPoints * 1.5);
  }

  // Qt's own windows (a message box, the plan file dialogs, the print dialog and its preview) opened by
  // a scaled screen follow it as a whole, not in their text alone: every part's font, every button's
  // and field's height, every icon at the screen's scale, no part squeezed below what it needs, and
  // the window on the screen.
  void laidOutWindowsFollowWholly_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("through");  // a window on the way, whose "PreviewButton" is pressed
    const Opener message = [](QWidget* screen) {
      ShowMessage(screen, "Mortgage Tables", "No data to Print. Calculate.");
    };
    const Opener openPlan = [](QWidget* screen) {
      AskPlanPath(screen, PlanDialog::Open, SuggestedPlanPath("Mortgage Tables"));
    };
    const Opener savePlan = [](QWidget* screen) {
      AskPlanPath(screen, PlanDialog::Save, SuggestedPlanPath("Mortgage Tables"));
    };
    const Opener print = [](QWidget* screen) {
      PrintDocument(screen, "Mortgage Tables", [](QPrinter&) { return true; });
    };
    QTest::newRow("a message box") << message << QString();
    QTest::newRow("Open Plan") << openPlan << QString();
    QTest::newRow("Save Plan") << savePlan << QString();
    QTest::newRow("the print dialog") << print << QString();
    QTest::newRow("the print preview") << print << QString("PrintDialog");
  }

  void laidOutWindowsFollowWholly() {
    QFETCH(Opener, open);
    QFETCH(QString, through);
    QHash<QString, std::function<void(QWidget*)>> steps;
    if (!through.isEmpty()) {
      steps.insert(through, [](QWidget* window) {
        QTest::mouseClick(Child<QPushButton>(window, "PreviewButton"), Qt::LeftButton);
      });
    }
    QVERIFY(Open(&CreateMortgageTables));
    const Opened atOne = OpenAndDescribe([&] { open(screen_); }, steps);
    QVERIFY(!atOne.parts.isEmpty());
    constexpr double kScale = 2.0;
    ScaledLayout::Of(screen_)->SetScale(kScale);
    WAIT_COMPARE(ScaleOf(screen_), kScale);
    const Opened scaled = OpenAndDescribe([&] { open(screen_); }, steps);

    QVERIFY2(scaled.onScreen, "the window is larger than the screen or off it");
    QCOMPARE(std::round(scaled.points * 100), std::round(atOne.points * kScale * 100));
    int measured = 0;
    for (auto part = atOne.parts.begin(); part != atOne.parts.end(); ++part) {
      if (!scaled.parts.contains(part.key())) continue;
      const Part& now = scaled.parts[part.key()];
      const QString name = part.key();
      if (part->points > 0) {
        QVERIFY2(std::abs(now.points - part->points * kScale) < 0.01,
                 qPrintable(QString("%1 reads at %2 points for %3").arg(name).arg(now.points).arg(part->points)));
      }
      if (!part->iconSize.isEmpty()) {
        QVERIFY2(now.iconSize == part->iconSize * kScale,
                 qPrintable(QString("%1's picture is %2 pixels high for %3")
                                .arg(name).arg(now.iconSize.height()).arg(part->iconSize.height())));
      }
      if (!now.shown) continue;
      QVERIFY2(now.inside, qPrintable(name + " lies outside its window"));
      if (!now.measured) continue;
      QVERIFY2(now.size.height() >= now.needs.height() && now.size.width() >= now.needs.width(),
               qPrintable(QString("%1 is cut: %2x%3 for %4x%5")
                              .arg(name).arg(now.size.width()).arg(now.size.height())
                              .arg(now.needs.width()).arg(now.needs.height())));
      if (part->shown) {
        ++measured;
        // The style's margins and frames grow with the text; a few of its pixels are fixed.
        QVERIFY2(now.size.height() >= part->size.height() * kScale * 0.9,
                 qPrintable(QString("%1 is %2 pixels high for %3")
                                .arg(name).arg(now.size.height()).arg(part->size.height())));
      }
    }
    QVERIFY(measured > 0);
  }

  // No window opens larger than the screen's available area: a screen remembered at a scale it does
  // not fit opens at the largest scale that fits, and the scale asked for stays remembered for a larger
  // screen. The zoom keys never grow it past the area either.
  void windowsStayOnTheScreen_data() {
    QTest::addColumn<ScreenFactory>("create");
    QTest::addColumn<double>("remembered");
    QTest::newRow("Mortgage Comparisons at 2") << &CreateMortgageComparisons << 2.0;
    QTest::newRow("Mortgage Comparisons at 3") << &CreateMortgageComparisons << 3.0;
    QTest::newRow("Mortgage Tables at 2.5") << &CreateMortgageTables << 2.5;
  }

  void windowsStayOnTheScreen() {
    QFETCH(ScreenFactory, create);
    QFETCH(double, remembered);
    QTemporaryDir folder;
    Preferences preferences(folder.filePath("hallbrook.ini"));
    preferences.SetWindowScale(remembered);
    KeepWindowScaleIn(&preferences);
    QVERIFY(Open(create));
    const QRect room = screen_->screen()->availableGeometry();
    const QSize design = ScaledLayout::Of(screen_)->DesignSize();
    const QSize frame = screen_->frameGeometry().size() - screen_->size();
    const double fits = std::min((room.width() - frame.width()) / static_cast<double>(design.width()),
                                 (room.height() - frame.height()) / static_cast<double>(design.height()));
    QVERIFY2(fits < remembered, "the case needs a scale the screen cannot show");
    const auto onScreen = [&] { return room.contains(screen_->frameGeometry()); };
    QVERIFY2(onScreen(), qPrintable(QString("the window opens %1x%2 at %3,%4")
                                        .arg(screen_->frameGeometry().width()).arg(screen_->frameGeometry().height())
                                        .arg(screen_->frameGeometry().x()).arg(screen_->frameGeometry().y())));
    // The largest that fits, to a pixel of the design's height.
    QVERIFY2(std::abs(ScaleOf(screen_) - fits) <= 1.0 / design.height(),
             qPrintable(QString("opened at %1 where %2 fits").arg(ScaleOf(screen_)).arg(fits)));
    QCOMPARE(preferences.WindowScale(), remembered);

    Zoom(screen_, Qt::Key_Minus);
    WAIT_VERIFY(ScaleOf(screen_) < fits - 0.01);
    const double chosen = ScaleOf(screen_);
    QCOMPARE(preferences.WindowScale(), chosen);
    Zoom(screen_, Qt::Key_Plus);
    WAIT_VERIFY(std::abs(ScaleOf(screen_) - fits) <= 1.0 / design.height());
    QVERIFY2(onScreen(), "Ctrl+Plus grows the window past the screen");
    Zoom(screen_, Qt::Key_Plus);
    QVERIFY2(onScreen(), "Ctrl+Plus grows the window past the screen");
    QVERIFY(std::abs(ScaleOf(screen_) - fits) <= 1.0 / design.height());
    KeepWindowScaleIn(nullptr);
  }

  // The scale is kept with the preferences: a screen opened after a restart (new preferences read from
  // the file, a new screen) opens at it, and so does the graph it shows.
  void scaleIsRememberedAcrossRestart() {
    QTemporaryDir folder;
    const QString file = folder.filePath("hallbrook/hallbrook.ini");
    {
      Preferences preferences(file);
      QCOMPARE(preferences.WindowScale(), 1.0);
      KeepWindowScaleIn(&preferences);
      QVERIFY(Open(&CreateMortgageTables));
      for (int i = 0; i < 4; ++i) Zoom(screen_, Qt::Key_Plus);
      WAIT_COMPARE(ScaleOf(screen_), 2.0);
      Zoom(screen_, Qt::Key_Minus);
      WAIT_COMPARE(ScaleOf(screen_), 1.75);
      delete screen_;
      KeepWindowScaleIn(nullptr);
    }

    Preferences restarted(file);
    QCOMPARE(restarted.WindowScale(), 1.75);
    KeepWindowScaleIn(&restarted);
    QVERIFY(Open(&CreateMortgageTables));
    const ScaledLayout* layout = ScaledLayout::Of(screen_);
    QCOMPARE(layout->Scale(), 1.75);
    QCOMPARE(screen_->size(), QSize(std::lround(layout->DesignSize().width() * 1.75),
                                    std::lround(layout->DesignSize().height() * 1.75)));
    QCOMPARE(Child<QWidget>(screen_, "InPrincipal")->font().pointSizeF(), SansFont(9.75).pointSizeF() * 1.75);

    // Shrunk by the mouse, a scale between the steps is kept too.
    screen_->resize(QSize(std::lround(layout->DesignSize().width() * 1.1), std::lround(layout->DesignSize().height() * 1.1)));
    WAIT_VERIFY(std::abs(ScaleOf(screen_) - 1.1) < 0.005);
    QCOMPARE(restarted.WindowScale(), 1.1);
    KeepWindowScaleIn(nullptr);
  }

  // The menu grows too, and its name label, fitted to the name, stays fitted at every scale and stands
  // where the design puts it; a new name shown while the menu is scaled is fitted at that scale.
  void menuNameFitsAtEveryScale() {
    ShellGuard shell;
    QTemporaryDir programDirectory;
    QWidget* menu = StartHallbrook(programDirectory.path());
    QVERIFY(WaitForWindowActive(menu));
    Globals().UserName = "Alexandra Whitcombe-Hallbrook";
    UpdateNameLabel();
    auto* name = Child<QLabel>(menu, "MyName");
    QVERIFY(name->isVisible());
    const QPoint designPlace = name->pos();
    const auto fitted = [name] { return name->sizeHint() == name->size(); };
    QVERIFY(fitted());
    for (const double scale : {1.5, 2.0}) {
      ScaledLayout::Of(menu)->SetScale(scale);
      WAIT_COMPARE(ScaleOf(menu), scale);
      QVERIFY2(fitted(), qPrintable(QString("the name does not fit at %1").arg(scale)));
      QVERIFY(Proportional(name->x(), designPlace.x(), scale));
      QVERIFY(Proportional(name->y(), designPlace.y(), scale));
      QCOMPARE(Child<QPushButton>(menu, "MortCalc")->font().pointSizeF(), SansFont(9.75).pointSizeF() * scale);
    }
    Globals().UserName = "Al";
    UpdateNameLabel();
    QVERIFY2(fitted(), "a new name is not fitted at the menu's scale");
    QVERIFY(Proportional(name->x(), designPlace.x(), 2.0));
    Zoom(menu, Qt::Key_0);
    WAIT_COMPARE(ScaleOf(menu), 1.0);
    QCOMPARE(name->pos(), designPlace);
    QVERIFY(fitted());
  }

  // A stored scale that is no scale opens the windows at their design size, or the nearest scale.
  void unreadableScalesAreRefused_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("scale");
    QTest::newRow("a word") << "large" << 1.0;
    QTest::newRow("beyond the largest") << "100" << kLargestScale;
    QTest::newRow("below the smallest") << "0.1" << kSmallestScale;
    QTest::newRow("not a number") << "nan" << 1.0;
  }

  void unreadableScalesAreRefused() {
    QFETCH(QString, stored);
    QTemporaryDir folder;
    const QString file = folder.filePath("hallbrook.ini");
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[windows]\nscale=" + stored.toUtf8() + "\n");
    ini.close();
    Preferences preferences(file);
    QTEST(preferences.WindowScale(), "scale");
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::WindowScaleTest)
#include "window_scale_test.moc"
