#include "graphs/graph_screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/engine_error.h"
#include "graphs/bar_graph.h"
#include "screen_parts/screen_parts.h"
#include "widgets/accessible.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/print_step.h"
#include "widgets/scaled_layout.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

class GraphText {
  Q_DECLARE_TR_FUNCTIONS(GraphText)
};

// The screen's design, in twips.
constexpr int kWidth = 9480;
constexpr int kHeight = 6360;
constexpr int kGraphHeight = 5895;
constexpr int kStripTop = 5940;
constexpr int kButtonTop = 6000;

// The control's content for a result's graph, in 2D and in the screen's colours.
GraphContent ToGraphContent(const ResultGraph& graph) {
  GraphContent content;
  content.title = QString::fromStdString(graph.title);
  content.leftTitle = QString::fromStdString(graph.valueTitle);
  content.currencySymbol = QString::fromStdString(graph.currencySymbol);
  content.legendStyle = GraphStyle::Colour;
  content.points.reserve(graph.points.size());
  for (const ResultGraphPoint& point : graph.points) {
    const QString text = QString::fromStdString(point.label);
    content.points.push_back(graph.labelsInLegend ? GraphPoint{QString(), text, point.value, point.marked}
                                                  : GraphPoint{text, QString(), point.value, point.marked});
  }
  content.note = QString::fromStdString(graph.note);
  return content;
}

class Graphics : public QWidget {
 public:
  Graphics(QWidget* source, const ResultGraph& graph) : source_(source) {
    BuildControls();
    Load(graph);
  }

 private:
  void BuildControls();
  void Load(const ResultGraph& graph);
  void ShowAs2D();
  void SwitchTo2D();
  void SwitchTo3D();
  void Print();
  bool PrintWindowImage(QPrinter& printer);
  void Exit();
  GraphStyle PrintStyle() const { return printInColour_ == 1 ? GraphStyle::Colour : GraphStyle::Monochrome; }

  QPointer<QWidget> source_;
  BarGraph* graph_ = nullptr;
  QLabel* strip_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* printer_ = nullptr;
  QPushButton* show2D_ = nullptr;
  QPushButton* threeDee_ = nullptr;

  bool shows3D_ = false;
  int printInColour_ = 0;  // 1 when the last print was asked for in colour
};

void Graphics::BuildControls() {
  MakeFixedWindow(this, "Graphics", GraphText::tr("Graphs"), 60, 345, kWidth, kHeight);
  // A window of the source's own parent (the background), so it stays in front of it as the source did.
  if (source_ && source_->parentWidget()) setParent(source_->parentWidget(), windowFlags());

  graph_ = new BarGraph(this);
  graph_->setObjectName("Graph1");
  PlaceTwips(graph_, 0, 30, 9465, kGraphHeight);

  LabelStyle strip;
  strip.background = palette().color(QPalette::Window);
  strip_ = MakeLabel(this, "Label1", QString(), 0, kStripTop, kWidth, 420, strip);
  strip_->setAutoFillBackground(false);
  KeepFrameSilent(strip_);
  exit_ = MakeButton(this, "ExitBut", GraphText::tr("E&xit to Menu"), 135, kButtonTop, 1455, 325);
  printer_ = MakeButton(this, "Ptr", GraphText::tr("&To Printer"), 1845, kButtonTop, 1230, 325);
  show2D_ = MakeButton(this, "Sav2D", GraphText::tr("Show Graph in &2D"), 4920, kButtonTop, 2220, 325);
  threeDee_ = MakeButton(this, "ThreeDee", GraphText::tr("Show Graph in &3D"), 7245, kButtonTop, 2130, 325);
  show2D_->hide();
  setTabOrder(exit_, printer_);
  setTabOrder(printer_, show2D_);
  setTabOrder(show2D_, threeDee_);

  connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
  connect(printer_, &QPushButton::clicked, this, [this] { Print(); });
  connect(show2D_, &QPushButton::clicked, this, [this] { SwitchTo2D(); });
  connect(threeDee_, &QPushButton::clicked, this, [this] { SwitchTo3D(); });
}

void Graphics::Load(const ResultGraph& graph) {
  GraphContent content = ToGraphContent(graph);
  content.printStyle = PrintStyle();
  graph_->SetContent(std::move(content));
  graph_->Draw();
  ShowAs2D();
}

// The 2D view's commands: 3D enabled and focused, 2D shown but disabled.
void Graphics::ShowAs2D() {
  if (!threeDee_->isEnabled()) {
    threeDee_->setEnabled(true);
    threeDee_->setFocus(Qt::OtherFocusReason);
  }
  show2D_->show();
  if (show2D_->isEnabled()) show2D_->setEnabled(false);
  shows3D_ = false;
}

void Graphics::SwitchTo2D() {
  graph_->SetPrintStyle(PrintStyle());
  graph_->SetGraphType(GraphType::Bar2D);
  graph_->Redraw();
  ShowAs2D();
}

void Graphics::SwitchTo3D() {
  show2D_->show();
  if (!show2D_->isEnabled()) {
    show2D_->setEnabled(true);
    threeDee_->setEnabled(false);
  }
  show2D_->setFocus(Qt::OtherFocusReason);
  graph_->SetPrintStyle(PrintStyle());
  graph_->SetGraphType(GraphType::Bar3D);
  graph_->Redraw();
  shows3D_ = true;
}

void Graphics::Print() {
  if (!AskYesNo(this, GraphText::tr("Printer"), GraphText::tr("Continue with Printout."))) return;
  printInColour_ = AskYesNo(this, GraphText::tr("Printer"), GraphText::tr("Print in Color.")) ? 1 : 0;
  // The view shown is drawn again in the print style just chosen.
  if (shows3D_) {
    SwitchTo3D();
  } else {
    SwitchTo2D();
  }
  // The print dialog comes first; the busy pointer and the tall window belong to the printing itself.
  PrintDocument(this, GraphText::tr("Hallbrook graph"),
                [this](QPrinter& printer) { return PrintWindowImage(printer); });
}

// The window's image as one page, as the window would show it made 0.88 of the screen's height at its
// design scale: the graph takes the extra height and the strip of buttons stays below it. The page is
// the same at any scale the window is shown at. The graph is painted in the printer's own resolution and
// in the print style; the strip of buttons as the window shows it.
bool Graphics::PrintWindowImage(QPrinter& printer) {
  BusyCursor busy;
  const QRect design = TwipsRect(0, 0, kWidth, kHeight);
  const QRect graphDesign = TwipsRect(0, 30, 9465, kGraphHeight);
  const QRect stripDesign(0, graphDesign.bottom() + 1, design.width(),
                          design.height() - graphDesign.bottom() - 1);
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  const int frame = frameGeometry().height() - height();
  const int tall =
      display ? static_cast<int>(std::lround(0.88 * display->availableGeometry().height())) - frame : 0;
  const int extra = std::max(0, tall - design.height());
  const QSize page(design.width(), design.height() + extra);
  const QRect graphOnPage = graphDesign.adjusted(0, 0, 0, extra);
  const QRect stripOnPage = stripDesign.translated(0, extra);

  bool printed = false;
  QPainter painter;
  if (painter.begin(&printer)) {
    const QSizeF paper = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const double scale = std::min(paper.width() / page.width(), paper.height() / page.height());
    const QPointF origin((paper.width() - page.width() * scale) / 2, 0);
    const auto onPaper = [&](const QRect& rect) {
      return QRectF(origin + QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale);
    };
    painter.fillRect(onPaper(QRect(QPoint(), page)), palette().color(QPalette::Window));
    const ScaledLayout* layout = ScaledLayout::Of(this);
    const QRect stripShown = layout ? layout->ToWindow(stripDesign) : stripDesign;
    constexpr int kStripResolution = 4;  // times the screen's: sharp on paper, small in the file
    QImage image(stripShown.size() * kStripResolution, QImage::Format_RGB32);
    image.setDevicePixelRatio(kStripResolution);
    image.fill(palette().color(QPalette::Window));
    render(&image, QPoint(), QRegion(stripShown), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.drawImage(onPaper(stripOnPage), image);
    graph_->PaintShown(painter, onPaper(graphOnPage), true);
    printed = painter.end();
  }
  busy.Restore();
  return printed;
}

void Graphics::Exit() {
  // The source takes the activation before this screen closes, so that it does not go to the
  // background in between.
  if (source_) {
    source_->show();
    source_->raise();
    source_->activateWindow();
  }
  setAttribute(Qt::WA_DeleteOnClose);
  close();
}

}  // namespace

QWidget* OpenGraphs(QWidget* source, const std::function<ResultGraph()>& prepare) {
  std::unique_ptr<Graphics> screen;
  try {
    screen = std::make_unique<Graphics>(source, prepare());
  } catch (const EngineError& error) {
    ShowMessage(source, GraphText::tr("Graphs"), QString::fromStdString(error.what()));
    return nullptr;
  }
  Graphics* shown = screen.release();
  // The graph belongs to its source: it goes when the source goes (a test, or the program's end).
  if (source) {
    QObject::connect(source, &QObject::destroyed, shown, [shown] {
      shown->hide();
      shown->deleteLater();
    });
  }
  shown->show();
  shown->raise();
  shown->activateWindow();
  if (source) source->hide();
  return shown;
}

}  // namespace hallbrook
