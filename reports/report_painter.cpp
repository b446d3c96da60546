#include "reports/report_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/number_format.h"

namespace hallbrook {
namespace {

// Every line a report can put on a page fits: a table page with its list of additional payments
// reaches line 59, a continuation page of the comparison report line 60.
constexpr int kLinesToFit = 62;
constexpr int kColumnsToFit = 80;

QFont ReportQFont(ReportFont face) {
  QFont font(face == ReportFont::CourierNew11 ? "Courier New" : "Liberation Mono");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setBold(face == ReportFont::CourierNew11);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);  // outlines go to the PDF as they are
  return font;
}

double NominalPoints(ReportFont face) { return face == ReportFont::CourierNew11 ? 11.0 : 10.0; }

// The character cells that carry text, across all pages, from 0: the first and last line with text,
// the first column with text and the column past the last. No text leaves lastLine below firstLine.
struct TextBlock {
  int firstLine = std::numeric_limits<int>::max();
  int lastLine = -1;
  int firstColumn = std::numeric_limits<int>::max();
  int endColumn = 0;
};

TextBlock InkedCells(const ReportPages& pages) {
  TextBlock block;
  for (const std::vector<std::string>& page : pages.pages) {
    for (std::size_t l = 0; l < page.size(); ++l) {
      const std::string& line = page[l];
      const std::size_t first = line.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const std::size_t last = line.find_last_not_of(' ');
      block.firstLine = std::min(block.firstLine, static_cast<int>(l));
      block.lastLine = std::max(block.lastLine, static_cast<int>(l));
      block.firstColumn = std::min(block.firstColumn, TextLength(std::string_view(line).substr(0, first)));
      block.endColumn = std::max(block.endColumn, TextLength(std::string_view(line).substr(0, last + 1)));
    }
  }
  return block;
}

// The face at its size on the printer, and where each line and column goes (device pixels, from the
// top left corner of the printable area).
class PageLayout {
 public:
  PageLayout(const QPrinter& printer, const ReportPages& pages) {
    raw_ = QRawFont::fromFont(ReportQFont(pages.font));
    constexpr double kReference = 100;
    raw_.setPixelSize(kReference);
    for (char32_t c = 0; c < ascii_.size(); ++c) {
      const QChar character(static_cast<char16_t>(c));
      int count = 1;
      raw_.glyphIndexesForChars(&character, 1, &ascii_[c], &count);
    }
    const double advance =
        raw_.advancesForGlyphIndexes(QList<quint32>{ascii_['0']}).value(0).x() / kReference;
    const double lineHeight = (raw_.ascent() + raw_.descent() + raw_.leading()) / kReference;
    const double ascent = raw_.ascent() / kReference;

    std::size_t lines = kLinesToFit;
    int columns = kColumnsToFit;
    for (const std::vector<std::string>& page : pages.pages) {
      lines = std::max(lines, page.size());
      for (const std::string& line : page) columns = std::max(columns, TextLength(line));
    }
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double nominal = NominalPoints(pages.font) * printer.resolution() / 72.0;
    const double pixels = std::min({nominal, area.width() / (columns * advance),
                                    area.height() / (static_cast<double>(lines) * lineHeight)});
    raw_.setPixelSize(pixels);
    advance_ = advance * pixels;
    pitch_ = lineHeight * pixels;
    ascent_ = ascent * pixels;

    // The cells that carry text on any page make one block, centred on the printable area, so that
    // every page keeps its columns and lines where the others have them.
    const TextBlock block = InkedCells(pages);
    if (block.lastLine >= block.firstLine) {
      left_ = (area.width() - (block.endColumn - block.firstColumn) * advance_) / 2 - block.firstColumn * advance_;
      top_ = (area.height() - (block.lastLine - block.firstLine + 1) * pitch_) / 2 - block.firstLine * pitch_;
    }
  }

  // Places every character of the line at its column; blanks are left out.
  void AddLine(int lineIndex, const std::string& line) {
    const QString text = QString::fromStdString(line);
    const double y = top_ + lineIndex * pitch_ + ascent_;
    int column = 0;
    for (qsizetype i = 0; i < text.size(); ++column) {
      const QChar c = text[i];
      const int units = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      if (c != u' ') {
        quint32 glyph = 0;
        if (units == 1 && c.unicode() < ascii_.size()) {
          glyph = ascii_[c.unicode()];
        } else {
          std::array<quint32, 2> found{};
          int count = 2;
          raw_.glyphIndexesForChars(text.constData() + i, units, found.data(), &count);
          glyph = found[0];
        }
        glyphs_.append(glyph);
        positions_.append(QPointF(left_ + column * advance_, y));
      }
      i += units;
    }
  }

  // One glyph run for the page.
  void PaintPage(QPainter& painter) {
    if (!glyphs_.isEmpty()) {
      QGlyphRun run;
      run.setRawFont(raw_);
      run.setGlyphIndexes(glyphs_);
      run.setPositions(positions_);
      painter.drawGlyphRun(QPointF(0, 0), run);
    }
    glyphs_.clear();
    positions_.clear();
  }

 private:
  QRawFont raw_;
  std::array<quint32, 128> ascii_{};
  double advance_ = 0;
  double pitch_ = 0;
  double ascent_ = 0;
  double left_ = 0;  // where column 1 and line 1 stand
  double top_ = 0;
  QList<quint32> glyphs_;
  QList<QPointF> positions_;
};

}  // namespace

bool PaintReport(QPrinter& printer, const ReportPages& pages) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PageLayout layout(printer, pages);
  painter.setPen(Qt::black);
  for (std::size_t p = 0; p < pages.pages.size(); ++p) {
    if (p > 0 && !printer.newPage()) return false;
    const std::vector<std::string>& page = pages.pages[p];
    for (std::size_t l = 0; l < page.size(); ++l) layout.AddLine(static_cast<int>(l), page[l]);
    layout.PaintPage(painter);
  }
  return painter.end();
}

std::int16_t UsableFontChoice(std::int16_t choice) {
  if (choice != 1) return choice;
  return QFontInfo(ReportQFont(ReportFont::CourierNew11)).fixedPitch() ? choice : 0;
}

}  // namespace hallbrook
