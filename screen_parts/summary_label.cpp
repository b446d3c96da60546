#include "screen_parts/summary_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace hallbrook {
namespace {

// The lines a paragraph breaks into at `width`, as a word-wrapped label draws them (measured on the
// label, whose screen may not have the default resolution).
QStringList WrappedLines(const QString& paragraph, const QLabel* label, int width) {
  if (paragraph.isEmpty()) return {QString()};
  QTextLayout layout(paragraph, label->font(), label);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // A blank where the line breaks is not shown.
    QString text = paragraph.mid(line.textStart(), line.textLength());
    while (text.endsWith(' ')) text.chop(1);
    lines << text;
  }
  layout.endLayout();
  return lines;
}

// Where a label draws its text: inside its frame and margin, and, when it has a frame but no indent of
// its own, half an "x" in from the edges it is aligned to.
QRect TextRoom(const QLabel* label) {
  QRect room = label->contentsRect();
  const int margin = label->margin();
  room.adjust(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0) {
    indent = label->fontMetrics().horizontalAdvance(QChar('x')) / 2 - margin;
  }
  if (indent > 0) {
    const Qt::Alignment alignment = label->alignment();
    if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
    if (alignment & Qt::AlignTop) room.setTop(room.top() + indent);
    if (alignment & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  return room;
}

// Kept on the label: the whole text, fitted again after every change of the label's size or font.
class SummaryFit : public QObject {
 public:
  explicit SummaryFit(QLabel* label)
      : QObject(label), label_(label), caption_(label->accessibleDescription()) {
    label->installEventFilter(this);
  }

  void Show(const QString& whole) {
    whole_ = whole;
    Fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) Fit();
    return false;
  }

 private:
  void Fit() {
    const QRect room = TextRoom(label_);
    const QFontMetrics metrics = label_->fontMetrics();
    // One pixel to spare, so that the label's own measure of a line never breaks it again.
    const int width = std::max(1, room.width() - 1);
    const int height = room.height();
    QStringList lines;
    for (const QString& paragraph : whole_.split('\n')) lines << WrappedLines(paragraph, label_, width);
    if (metrics.size(0, lines.join('\n')).height() <= height) {
      label_->setWordWrap(true);
      label_->setText(whole_);
      label_->setToolTip(QString());
      label_->setAccessibleDescription(caption_);
      return;
    }
    // As many lines as the label holds, the last taking the rest of the text, shortened to its width;
    // the lines are the label's own, so it does not wrap them again.
    QStringList shown;
    for (qsizetype fitting = 1; fitting < lines.size(); ++fitting) {
      QStringList candidate = lines.mid(0, fitting - 1);
      candidate << metrics.elidedText(lines.mid(fitting - 1).join(' ').simplified(), Qt::ElideRight, width);
      if (fitting > 1 && metrics.size(0, candidate.join('\n')).height() > height) break;
      shown = candidate;
    }
    label_->setWordWrap(false);
    label_->setText(shown.join('\n'));
    label_->setToolTip(whole_);
    label_->setAccessibleDescription(whole_);
  }

  QLabel* label_;
  QString caption_;  // what the label is described as while its text is shown whole
  QString whole_;
};

}  // namespace

void ShowSummary(QLabel* label, const QString& whole) {
  SummaryFit* fit = nullptr;
  for (QObject* child : label->children()) {
    if ((fit = dynamic_cast<SummaryFit*>(child))) break;
  }
  if (!fit) fit = new SummaryFit(label);
  fit->Show(whole);
}

}  // namespace hallbrook
