#include "graphs/graph_screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/app_globals.h"
#include "engine/balance_graph.h"
#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/tables.h"
#include "graphs/bar_graph.h"
#include "screen_parts/screen_parts.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/print_step.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

enum class GraphView { Balance2D, Balance3D, Comparison2D, Comparison3D };

// The screen's design, in twips.
constexpr int kWidth = 9480;
constexpr int kHeight = 6360;
constexpr int kGraphHeight = 5895;
constexpr int kStripTop = 5940;
constexpr int kButtonTop = 6000;

// A point's label as text: labels are whole numbers (balance) or texts (comparison).
QString LabelText(const GraphCell& cell) {
  return std::visit(
      [](const auto& value) -> QString {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return QString();
        } else if constexpr (std::is_same_v<T, std::string>) {
          return QString::fromStdString(value);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
          return QString::number(value);
        } else {
          return QString::fromStdString(FormatNumber(value, "0.########"));
        }
      },
      cell);
}

// A point's value: an empty cell counts as 0, a text by the number it starts with.
double ValueOf(const GraphCell& cell) {
  return std::visit(
      [](const auto& value) -> double {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return ReadFieldNumber(value);
        } else if constexpr (std::is_same_v<T, Money>) {
          return value.ToDouble();
        } else {
          return static_cast<double>(value);
        }
      },
      cell);
}

class Graphics : public QWidget {
 public:
  explicit Graphics(QWidget* source) : source_(source) {
    BuildControls();
    Load();
  }

 protected:
  // The graph takes whatever height the window gets (for the printout); the strip stays at the bottom.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const int extra = height() - TwipsToPixels(kHeight);
    graph_->setGeometry(TwipsRect(0, 30, 9465, kGraphHeight).adjusted(0, 0, 0, extra));
    for (const auto& [widget, top] : bottomEdge_) widget->move(widget->x(), top + extra);
  }

 private:
  void BuildControls();
  void Load();
  void BuildBalanceGraph() { Build(false); }
  void BuildComparisonGraph() { Build(true); }
  void Build(bool comparison);
  void SwitchTo3D();
  void Show2D();
  void Show3D();
  void Print();
  bool PrintWindowImage(QPrinter& printer);
  void SetOuterHeight(int pixels);
  void Exit();
  GraphStyle PrintStyle() const { return printInColour_ == 1 ? GraphStyle::Colour : GraphStyle::Monochrome; }

  QPointer<QWidget> source_;
  BarGraph* graph_ = nullptr;
  QLabel* strip_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* printer_ = nullptr;
  QPushButton* show2D_ = nullptr;
  QPushButton* threeDee_ = nullptr;
  std::vector<std::pair<QWidget*, int>> bottomEdge_;  // the strip and its buttons, at their design tops

  GraphView view_ = GraphView::Balance2D;  // GraphView
  int printInColour_ = 0;                  // PrintInColour
};

void Graphics::BuildControls() {
  MakeFixedWindow(this, "Graphics", "Graphs", 60, 345, kWidth, kHeight);
  // A window of the source's own parent (the background), so it stays in front of it as the source did.
  if (source_ && source_->parentWidget()) setParent(source_->parentWidget(), windowFlags());

  graph_ = new BarGraph(this);
  graph_->setObjectName("Graph1");
  PlaceTwips(graph_, 0, 30, 9465, kGraphHeight);

  LabelStyle strip;
  strip.background = palette().color(QPalette::Window);
  strip_ = MakeLabel(this, "Label1", QString(), 0, kStripTop, kWidth, 420, strip);
  strip_->setAutoFillBackground(false);
  exit_ = MakeButton(this, "ExitBut", "E&xit to Menu", 135, kButtonTop, 1455, 325);
  printer_ = MakeButton(this, "Ptr", "&To Printer", 1845, kButtonTop, 1230, 325);
  show2D_ = MakeButton(this, "Sav2D", "Show Graph in &2D", 4920, kButtonTop, 2220, 325);
  threeDee_ = MakeButton(this, "ThreeDee", "Show Graph in &3D", 7245, kButtonTop, 2130, 325);
  show2D_->hide();
  for (QWidget* widget : std::initializer_list<QWidget*>{strip_, exit_, printer_, show2D_, threeDee_}) {
    bottomEdge_.emplace_back(widget, widget->y());
  }
  setTabOrder(exit_, printer_);
  setTabOrder(printer_, show2D_);
  setTabOrder(show2D_, threeDee_);

  connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
  connect(printer_, &QPushButton::clicked, this, [this] { Print(); });
  connect(show2D_, &QPushButton::clicked, this, [this] { Show2D(); });
  connect(threeDee_, &QPushButton::clicked, this, [this] { Show3D(); });
}

void Graphics::Load() {
  AppGlobals& globals = Globals();
  if (!globals.GraphDataTable) throw EngineError::Arithmetic();  // no screen with a result is open
  if (globals.GraphSource == 1) {
    view_ = GraphView::Comparison2D;
    BuildComparisonGraph();
  } else if (globals.GraphSource == 2 || globals.GraphSource == 4) {
    const std::shared_ptr<const TableResult> result = globals.LastTableResult;
    if (!result) throw EngineError::Arithmetic();
    globals.ResultRowCount =
        PrepareBalanceGraph(result->Entries.view, result->YearsToFinal, result->Terms.PaymentsPerYear,
                            result->Rows, result->Entries.principal, *globals.GraphDataTable);
    view_ = GraphView::Balance2D;
    BuildBalanceGraph();
  }
}

void Graphics::Build(bool comparison) {
  const AppGlobals& globals = Globals();
  if (!globals.GraphDataTable) return;
  if (!threeDee_->isEnabled()) {
    threeDee_->setEnabled(true);
    threeDee_->setFocus(Qt::OtherFocusReason);
  }
  show2D_->show();
  if (show2D_->isEnabled()) show2D_->setEnabled(false);

  const int count = globals.ResultRowCount == 1 ? 2 : globals.ResultRowCount;
  const GraphData& data = *globals.GraphDataTable;
  const QString symbol = QString::fromStdString(globals.CurrencySymbol);
  graph_->SetDataSets(1);
  graph_->SetPoints(count);
  graph_->SetTitle(QString::fromStdString(globals.GraphTitle));
  if (comparison) graph_->SetLeftTitle("Value " + symbol);
  graph_->SetCurrencySymbol(symbol);
  graph_->SetLegendStyle(GraphStyle::Colour);
  graph_->SetAutoAdvance(true);
  graph_->SetPrintStyle(PrintStyle());
  for (int r = 1; r <= count; ++r) {
    const QString text = LabelText(data.at(r, 1));
    if (comparison) {
      graph_->SetLegendText(text);
    } else {
      graph_->SetLabelText(text);
    }
  }
  graph_->SetPoints(count);
  graph_->SetDataSets(1);
  graph_->SetAutoAdvance(true);
  const int points = graph_->Points();
  for (int r = 1; r <= points; ++r) graph_->SetValue(ValueOf(data.at(r, 5)));
  graph_->SetGraphType(GraphType::Bar2D);
  graph_->Draw();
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
}

void Graphics::Show2D() {
  if (Globals().GraphSource == 1) {
    BuildComparisonGraph();
    view_ = GraphView::Comparison2D;
  } else {
    view_ = GraphView::Balance2D;
    BuildBalanceGraph();  // with the points already prepared
  }
}

void Graphics::Show3D() {
  SwitchTo3D();
  view_ = Globals().GraphSource == 1 ? GraphView::Comparison3D : GraphView::Balance3D;
}

void Graphics::Print() {
  if (!AskYesNo(this, "Printer", "Continue with Printout.")) return;
  printInColour_ = AskYesNo(this, "Printer", "Print in Color.") ? 1 : 0;
  switch (view_) {
    case GraphView::Balance2D:
      BuildBalanceGraph();
      break;
    case GraphView::Comparison2D:
      BuildComparisonGraph();
      break;
    case GraphView::Balance3D:
    case GraphView::Comparison3D:
      SwitchTo3D();
      break;
  }
  // The print dialog comes first; the busy pointer and the tall window belong to the printing itself.
  PrintDocument(this, "Hallbrook graph", [this](QPrinter& printer) { return PrintWindowImage(printer); });
}

// The window's image as one page: the window made 0.88 of the screen's height (the graph grows with
// it), put on the page as large as it fits, then back to its design height. The graph is painted in
// the printer's own resolution and in the print style; the strip of buttons as the window shows it.
bool Graphics::PrintWindowImage(QPrinter& printer) {
  BusyCursor busy;
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  if (display) SetOuterHeight(static_cast<int>(std::lround(0.88 * display->availableGeometry().height())));
  bool printed = false;
  QPainter painter;
  if (painter.begin(&printer)) {
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const double scale = std::min(page.width() / width(), page.height() / height());
    const QPointF origin((page.width() - width() * scale) / 2, 0);
    const auto onPage = [&](const QRect& rect) {
      return QRectF(origin + QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale);
    };
    painter.fillRect(onPage(rect()), palette().color(QPalette::Window));
    const int graphBottom = graph_->geometry().bottom() + 1;
    const QRect strip(0, graphBottom, width(), height() - graphBottom);
    constexpr int kStripResolution = 4;  // times the screen's: sharp on paper, small in the file
    QImage image(strip.size() * kStripResolution, QImage::Format_RGB32);
    image.setDevicePixelRatio(kStripResolution);
    image.fill(palette().color(QPalette::Window));
    render(&image, QPoint(), QRegion(strip), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.drawImage(onPage(strip), image);
    graph_->PaintShown(painter, onPage(graph_->geometry()), true);
    printed = painter.end();
  }
  // Back to the design height (6,765 twips with its frame, as it opened).
  setFixedHeight(TwipsToPixels(kHeight));
  busy.Restore();
  return printed;
}

void Graphics::SetOuterHeight(int pixels) {
  const int frame = frameGeometry().height() - height();
  setFixedHeight(std::max(TwipsToPixels(kHeight), pixels - frame));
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

QWidget* OpenGraphs(QWidget* source) {
  std::unique_ptr<Graphics> screen;
  try {
    screen = std::make_unique<Graphics>(source);
  } catch (const EngineError& error) {
    ShowMessage(source, "Graphs", QString::fromStdString(error.what()));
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
