// The graph saved as a picture from its context menu: a PNG of the control's size that shows what the
// screen shows, an SVG drawing with the title's text, the format chosen by the name or the filter, and
// a file that cannot be written.

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "graphs/bar_graph.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/widgets/export_support.h"
#include "widgets/seams.h"

namespace hallbrook::testing {
namespace {

// The menu text ends in the single ellipsis character, not three full stops, and is compared
// exactly.
const QString kSaveImage = QString("Save image") + QChar(0x2026);
const QString kTitle = "Mortgage balance at start of each Year";

// What an SVG file holds, as an XML reader sees it.
struct SvgReading {
  // Stays false until the reader has come to the end of the bytes without an error.
  bool wellFormed = false;
  QString root;
  QString viewBox;
  QString texts;  // every character of every element, joined
};

// The reader's atEnd is also true after an error, so bytes that are not XML, such as a PNG, end
// the loop early with no root and wellFormed false. The format test relies on that to tell the two
// kinds of file apart.
SvgReading ReadSvg(const QByteArray& bytes) {
  SvgReading reading;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    xml.readNext();
    // Only the first element is the root; once its name is kept, later elements are passed over.
    if (xml.isStartElement() && reading.root.isEmpty()) {
      reading.root = xml.name().toString();
      reading.viewBox = xml.attributes().value("viewBox").toString();
    }
    if (xml.isCharacters()) reading.texts += xml.text();
  }
  reading.wellFormed = !xml.hasError();
  return reading;
}

}  // namespace

class GraphImageTest : public QObject {
  Q_OBJECT

 private:
  // Filled by ShownGraph, which a test must call before SaveFromMenu or SaveImage, and destroyed
  // in cleanup so that no window stays open into the next test.
  std::unique_ptr<BarGraph> graph_;
  QTemporaryDir folder_;

  // A balance graph of ten years in its own window, as the Graphs screen draws one.
  BarGraph* ShownGraph() {
    graph_ = std::make_unique<BarGraph>();
    // The window's title is also what the message box about a failed write must carry.
    graph_->setWindowTitle("Graphs");
    // The size of the Graphs screen's graph: 9,465 by 5,895 twips at 15 twips to the pixel.
    graph_->resize(631, 393);
    graph_->SetPoints(10);
    graph_->SetTitle(kTitle);
    graph_->SetCurrencySymbol("$");
    graph_->SetAutoAdvance(true);
    for (int year = 1; year <= 10; ++year) graph_->SetLabelText(QString::number(year));
    // Starts again at point 1, so that the values land on the points that have just been labelled.
    graph_->SetPoints(10);
    for (int year = 1; year <= 10; ++year) graph_->SetValue(10000.0 * (11 - year));
    graph_->SetGraphType(GraphType::Bar3D);
    graph_->Draw();
    graph_->show();
    // Null tells the caller that the window never became active. The caller has to check it, since
    // a QVERIFY in here would leave only this helper and not the test.
    return WaitForWindowActive(graph_.get()) ? graph_.get() : nullptr;
  }

  // The answer must exist before this call, because choosing the entry brings up the save dialog.
  // The menu has to hold exactly the one entry, and the dialog must have been asked for once and
  // no more.
  bool SaveFromMenu(SaveDialogAnswer& answer) {
    QMenu* menu = OpenContextMenu(graph_.get(), QPoint(100, 100));
    if (!menu || ActionTexts(menu) != QStringList{kSaveImage}) return false;
    return ChooseFromMenu(menu, kSaveImage) && answer.asked == 1;
  }

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }
  void init() {
    // A fixed day makes the suggested file name predictable: "Hallbrook graph 2027-01-20.png".
    SetToday([] { return QDate(2027, 1, 20); });
  }
  // Qt Test runs this after a failed test as well, so neither the graph nor the fixed day carries
  // over.
  void cleanup() {
    graph_.reset();
    SetToday({});
  }

  void pngShowsWhatTheScreenShows() {
    BarGraph* graph = ShownGraph();
    QVERIFY(graph);
    const QString path = folder_.filePath("balance.png");
    SaveDialogAnswer answer(path);
    QVERIFY(SaveFromMenu(answer));
    QCOMPARE(QFileInfo(answer.suggested).fileName(), QString("Hallbrook graph 2027-01-20.png"));
    QCOMPARE(answer.offered, QStringList({"PNG image (*.png)", "SVG image (*.svg)"}));

    QImage saved;
    QVERIFY(saved.load(path, "PNG"));
    QCOMPARE(saved.size(), graph->size());
    const QImage screen = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), saved.size());
    // Both sides are brought to one format first, since a loaded PNG may come back in another and
    // would then compare unequal.
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == screen);
  }

  void svgIsADrawingWithTheTitle() {
    BarGraph* graph = ShownGraph();
    QVERIFY(graph);
    const QString path = folder_.filePath("balance.svg");
    SaveDialogAnswer answer(path);
    QVERIFY(SaveFromMenu(answer));
    const SvgReading svg = ReadSvg(FileBytes(path));
    QVERIFY(svg.wellFormed);
    QCOMPARE(svg.root, QString("svg"));
    QCOMPARE(svg.viewBox, QString("0 0 %1 %2").arg(graph->width()).arg(graph->height()));
    // The title is looked for in the joined text of the file, so it must have been written as
    // text; a title drawn as outlines would fail here.
    QVERIFY2(svg.texts.contains(kTitle), qPrintable(svg.texts.left(300)));
  }

  // The name the user types, the filter left selected, and the format of the file written.
  void formatFollowsTheNameThenTheFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("svg");
    QTest::newRow("svg name, png filter") << "graph.svg"
                                          << "PNG image (*.png)"
                                          << "graph.svg" << true;
    QTest::newRow("upper-case PNG name, svg filter") << "graph.PNG"
                                                     << "SVG image (*.svg)"
                                                     << "graph.PNG" << false;
    QTest::newRow("bare name, svg filter") << "graph"
                                           << "SVG image (*.svg)"
                                           << "graph.svg" << true;
    QTest::newRow("bare name, png filter") << "graph"
                                           << "PNG image (*.png)"
                                           << "graph.png" << false;
  }

  void formatFollowsTheNameThenTheFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, svg);
    QVERIFY(ShownGraph());
    // Each row gets a folder of its own, so that the listing below can demand exactly one file and
    // catch one left under the typed name.
    QTemporaryDir folder;
    SaveDialogAnswer answer(folder.filePath(typed), filter);
    QVERIFY(graph_->SaveImage());
    const QByteArray bytes = FileBytes(folder.filePath(written));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(ReadSvg(bytes).root == "svg", svg);
    // The content decides, not the name: the bytes must read as a PNG exactly when they do not
    // read as an SVG.
    QCOMPARE(QImage::fromData(bytes, "PNG").isNull(), svg);
  }

  void failedWriteIsShownAndLeavesNoFile() {
    QVERIFY(ShownGraph());
    // The folder in this path is never created, which makes the write fail.
    const QString path = folder_.filePath("no such folder/graph.png");
    SaveDialogAnswer answer(path);
    // Set up before SaveImage, which brings up the box that has to be answered.
    const auto seen = AnswerNextMessageBox();
    QCOMPARE(graph_->SaveImage(), false);
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Graphs"));
    QCOMPARE(seen->text, "The image could not be saved: the file\n" + QDir::toNativeSeparators(path) +
                             "\ncould not be written.");
    QCOMPARE(QFileInfo::exists(path), false);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::GraphImageTest)
#include "graph_image_test.moc"
