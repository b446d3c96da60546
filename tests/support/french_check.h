#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>
#include <QXmlStreamReader>

// Checks of a window shown in French: every control's text fits its box, and no text a person reads
// is still English.
namespace hallbrook::testing {

namespace french_check_detail {

inline QString Plain(QString text) {
  if (Qt::mightBeRichText(text)) {
    QTextDocument document;
    document.setHtml(text);
    text = document.toPlainText();
  }
  // A mnemonic's "&" is not drawn ("&&" is one "&").
  text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
  return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

inline QString Name(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// What the style draws around a button's caption (its frame and padding, or a check box's box). A
// push button's hint has a least width of the style's, which a short caption's hint would count as
// padding: it is measured on a caption long enough to be above it.
inline int ButtonPadding(const QAbstractButton* button) {
  if (const auto* push = qobject_cast<const QPushButton*>(button)) {
    QPushButton probe(QString(40, QLatin1Char('x')));
    probe.setStyle(push->style());
    probe.setFont(push->font());
    probe.setAutoDefault(push->autoDefault());
    probe.setFlat(push->isFlat());
    return probe.sizeHint().width() - QFontMetrics(probe.font()).horizontalAdvance(probe.text());
  }
  return button->sizeHint().width() - QFontMetrics(button->font()).horizontalAdvance(Plain(button->text()));
}

inline bool Shown(const QWidget* widget, const QWidget* window) {
  return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

// Whether `text` fits `room` in `widget`'s font, line by line (a word-wrapped label wraps first).
inline bool Fits(const QWidget* widget, const QString& text, const QRect& room, bool wrap) {
  const QFontMetrics metrics(widget->font());
  if (wrap) {
    return metrics.boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
  }
  const QStringList lines = text.split('\n');
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest <= room.width() && metrics.height() * lines.size() <= room.height() + metrics.leading();
}

// Words of the catalogs' English texts that none of their French texts uses: a shown text with one of
// them has not been translated.
inline QSet<QString> EnglishOnlyWords() {
  static const QSet<QString> words = [] {
    QSet<QString> english;
    QSet<QString> french;
    const QRegularExpression word(QStringLiteral("[A-Za-zÀ-ÿ]{3,}"));
    const auto collect = [&](const QString& text, QSet<QString>& into) {
      auto matches = word.globalMatch(Plain(text));
      while (matches.hasNext()) into.insert(matches.next().captured().toLower());
    };
    const QDir folder(QStringLiteral(HALLBROOK_TRANSLATIONS_DIR));
    for (const QString& file : folder.entryList({QStringLiteral("*.ts")})) {
      QFile catalog(folder.filePath(file));
      if (!catalog.open(QIODevice::ReadOnly)) continue;
      QXmlStreamReader xml(&catalog);
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // A translation may hold an element (lupdate writes a carriage return as <byte value="xd"/>).
        const auto text = [&] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
        if (xml.name() == QLatin1String("source")) collect(text(), english);
        if (xml.name() == QLatin1String("translation")) collect(text(), french);
      }
      // A catalog read only in part would let its English words pass unseen.
      if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(catalog.fileName()), qPrintable(xml.errorString()));
      }
    }
    return english - french;
  }();
  return words;
}

inline bool LooksEnglish(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-zÀ-ÿ]{3,}"));
  auto matches = word.globalMatch(Plain(text));
  while (matches.hasNext()) {
    if (EnglishOnlyWords().contains(matches.next().captured().toLower())) return true;
  }
  return false;
}

// Every text `window` shows a person, with the control it is in: captions, buttons, list items,
// fields, the grids' visible cells, titles, and what a screen reader is told.
inline QList<QPair<QString, QString>> ShownTexts(const QWidget* window) {
  QList<QPair<QString, QString>> texts{{Name(window), window->windowTitle()}};
  QList<const QWidget*> widgets{window};
  for (const QWidget* child : window->findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!Shown(widget, window)) continue;
    const QString name = Name(widget);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts.append({name, label->text()});
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts.append({name, button->text()});
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts.append({name, group->title()});
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) texts.append({name, field->text()});
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i) texts.append({name, list->itemText(i)});
    }
    if (const auto* table = qobject_cast<const QTableView*>(widget); table && table->model()) {
      const QAbstractItemModel* model = table->model();
      for (int row = 0; row < std::min(model->rowCount(), 40); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          texts.append({name, model->index(row, column).data().toString()});
        }
      }
    }
    texts.append({name, widget->toolTip()});
    texts.append({name, widget->accessibleName()});
    texts.append({name, widget->accessibleDescription()});
  }
  return texts;
}

}  // namespace french_check_detail

// The shown controls of `window` whose text does not fit the box it is drawn in, as
// "name: «text»": labels (wrapped ones by height), buttons, group titles, fields and each item of a
// list against the list's text box.
inline QStringList ClippedTexts(const QWidget* window) {
  using namespace french_check_detail;
  QStringList clipped;
  const auto check = [&](const QWidget* widget, const QString& text, const QRect& room, bool wrap) {
    const QString plain = Plain(text);
    if (!plain.trimmed().isEmpty() && !Fits(widget, plain, room, wrap)) {
      clipped << QStringLiteral("%1: «%2» (%3×%4 px)").arg(Name(widget), plain).arg(room.width()).arg(room.height());
    }
  };
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!Shown(widget, window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->pixmap().isNull()) {
        const int margin = label->margin();
        check(label, label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin),
              label->wordWrap());
      }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      const int room = button->width() - ButtonPadding(button);
      check(button, button->text(), QRect(0, 0, std::max(room, 0), button->height()), false);
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      option.initFrom(list);
      option.editable = list->isEditable();
      const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
      for (int i = 0; i < list->count(); ++i) check(list, list->itemText(i), room, false);
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      const QMargins margins = field->textMargins();
      // QLineEdit keeps two pixels each side of its text within its frame.
      check(field, field->text(), field->contentsRect().marginsRemoved(margins).adjusted(2, 0, -2, 0), false);
    }
  }
  return clipped;
}

// The texts `window` shows that are still English, as "name: «text»": a text with a word that the
// catalogs' English texts use and none of their French ones does.
inline QStringList EnglishTexts(const QWidget* window) {
  using namespace french_check_detail;
  QStringList english;
  for (const auto& [name, text] : ShownTexts(window)) {
    if (LooksEnglish(text)) english << QStringLiteral("%1: «%2»").arg(name, Plain(text));
  }
  english.removeDuplicates();
  return english;
}

}  // namespace hallbrook::testing
