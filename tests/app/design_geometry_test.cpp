// Every window at scale 1 stands as it did before windows could grow: each control of each screen and
// dialog at its place and size, in its font, to the pixel. The golden file lists them; set
// HALLBROOK_UPDATE_GOLDEN=1 to write it from the current windows (then read the difference).

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/main_menu.h"
#include "graphs/graph_screen.h"
#include "program/register_screens.h"
#include "screens/afford/affordability_screen.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "settings/personalize.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/support/working_screen.h"

namespace hallbrook::testing {
namespace {

// One line per widget: its path of names (class and index for unnamed ones), geometry and font.
void Describe(const QWidget* widget, const QString& path, QStringList& lines) {
  // For a child widget, geometry() is relative to its parent, so moving a container changes the
  // container's line but not those of the controls inside it.
  const QRect place = widget->geometry();
  const QFont font = widget->font();
  // A QPushButton at 10,20 that is 80 wide and 25 high reads "path QPushButton 10,20 80x25"; the
  // font, "bold" and "hidden" follow on the same line.
  QString line = QString("%1 %2 %3,%4 %5x%6")
                     .arg(path, widget->metaObject()->className())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height());
  line += QString(" %1 %2").arg(font.family()).arg(font.pointSizeF());
  if (font.bold()) line += " bold";
  // Asked relative to the window, so a control counts as hidden when it or a container of it is
  // hidden, even if the window itself has not been shown.
  if (!widget->isVisibleTo(widget->window())) line += " hidden";
  lines << line;
  int index = 0;
  // A parent's line comes before its children's, and siblings follow the order of children(), so
  // creating controls in another order changes the list even when nothing moves.
  for (const QObject* child : widget->children()) {
    const auto* childWidget = qobject_cast<const QWidget*>(child);
    // Layouts and other non-widgets are passed over before the index advances, so they do not
    // renumber the unnamed controls. Child windows are left out here too.
    if (!childWidget || childWidget->isWindow()) continue;
    // The index also counts named siblings: an unnamed label, a button "Calc4" and another unnamed
    // label become #0, Calc4 and #2.
    const QString name = childWidget->objectName().isEmpty() ? QString("#%1").arg(index) : childWidget->objectName();
    Describe(childWidget, path + "/" + name, lines);
    ++index;
  }
}

QStringList Describe(const QWidget* window) {
  QStringList lines;
  // A window's own place is the window manager's; its size is the design's.
  lines << QString("%1 window %2x%3").arg(window->objectName()).arg(window->width()).arg(window->height());
  int index = 0;
  for (const QObject* child : window->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    Describe(widget, window->objectName() + "/" + (widget->objectName().isEmpty() ? QString("#%1").arg(index)
                                                                                   : widget->objectName()),
             lines);
    ++index;
  }
  return lines;
}

// A dialog a screen opens from `button`, described while it is open.
QStringList DescribeDialog(QWidget* screen, const char* button) {
  QStringList lines;
  // The dialog is turned into text while it is open, so no pointer to it is needed afterwards. The
  // button must exist, as the click does not check for null; the callers look it up first.
  DriveDialog([&] { QTest::mouseClick(screen->findChild<QPushButton*>(button), Qt::LeftButton); },
              [&](QDialog* dialog) { lines = Describe(dialog); });
  return lines;
}

}  // namespace

// The windows form one list compared by position, so the order of the steps below is part of the
// golden file: moving or adding a step means writing the file again.
class DesignGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlStandsWhereItStood() {
    ShellGuard guard;
    QTemporaryDir programDirectory;
    RegisterScreens();
    StartHallbrook(programDirectory.path());
    QStringList lines = Describe(MainMenu());
    lines << Describe(BackgroundScreen());

    // These creators share one signature, a single callback, which is left empty here. The
    // affordability screen takes two arguments and so has its own block further down.
    const std::function<QWidget*(std::function<void()>)> working[] = {
        CreateMortgageTables, CreatePersonalLoanTables, CreateMortgageComparisons};
    for (const auto& create : working) {
      std::unique_ptr<QWidget> screen(create({}));
      screen->show();
      QVERIFY(WaitForWindowActive(screen.get()));
      lines << Describe(screen.get());
      if (screen->findChild<QPushButton*>("AddPrePay")) lines << DescribeDialog(screen.get(), "AddPrePay");
      if (screen->findChild<QPushButton*>("DateNumber")) lines << DescribeDialog(screen.get(), "DateNumber");
      if (screen->findChild<QPushButton*>("OpenSolve")) lines << DescribeDialog(screen.get(), "OpenSolve");
      // Breaking the term asks for a term first, within the personal loan's four years.
      if (screen->findChild<QPushButton*>("OpenBreakTerm")) {
        Renewals term;
        term.TermYears = 2;
        // The term is set only after the screen's own lines were taken, so those show it without
        // one. The Break Term button is disabled until a term is set, and a click on it would then
        // open nothing.
        QVERIFY(SetRenewals(screen.get(), term));
        lines << DescribeDialog(screen.get(), "OpenBreakTerm");
      }
    }
    {
      std::unique_ptr<QWidget> screen(CreateMortgageTables({}));
      screen->show();
      QVERIFY(WaitForWindowActive(screen.get()));
      QTest::mouseClick(screen->findChild<QPushButton*>("Calc4"), Qt::LeftButton);
      // The two bars are made up here, so the graph window does not draw on the screen's
      // calculated figures.
      QPointer<QWidget> graphs = OpenGraphs(screen.get(), [] {
        ResultGraph graph;
        graph.title = "Balance";
        graph.points = {{"1", 100.0}, {"2", 50.0}};
        return graph;
      });
      QVERIFY(graphs);
      lines << Describe(graphs);
      // Deleted before the block ends, while the screen it was opened from still exists.
      delete graphs;
    }
    std::unique_ptr<QWidget> personalize(CreatePersonalize());
    personalize->show();
    lines << Describe(personalize.get());
    {
      std::unique_ptr<QWidget> screen(CreateAffordability({}, {}));
      screen->show();
      QVERIFY(WaitForWindowActive(screen.get()));
      lines << Describe(screen.get());
    }

    const QString path = QStringLiteral(HALLBROOK_GOLDEN_DIR "/design_geometry.txt");
    QFile file(path);
    // Only the exact value "1" writes the file, and that run returns before any comparison, so it
    // passes whatever the windows look like.
    if (qgetenv("HALLBROOK_UPDATE_GOLDEN") == "1") {
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(lines.join('\n').toUtf8() + '\n');
      return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("no golden file " + path));
    // Dropping empty parts removes the one left by the newline at the end of the file, which would
    // otherwise count as an extra line.
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // The shared length is compared first so that a failure shows the first differing line, not
    // just two counts. With 120 lines against 118, the first 118 are compared and the size check
    // below then reports the other two.
    for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i) QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.size(), expected.size());
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::DesignGeometryTest)
#include "design_geometry_test.moc"
