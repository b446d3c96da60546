/*
 * Builds the controls that the working screens share and runs the behaviour common to them:
 * leaving a screen, the busy pointer and the Quick Help. The functions that make a control create
 * it as a child of `parent`, which owns it, then style it and place it. A WorkingScreen ignores
 * requests to close until Leave has set its flag. QuickHelp keeps no flag of its own and reads its
 * state from its button's caption, which Show and Close must therefore keep in step with the rest.
 */
#include "screen_parts/screen_parts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/choices.h"
#include "engine/language.h"
#include "widgets/accessible.h"
#include "widgets/focus_rules.h"
#include "widgets/look.h"
#include "widgets/twips.h"

namespace hallbrook {

WorkingScreen::WorkingScreen(std::function<void()> onExit) : onExit_(std::move(onExit)) {
  // The fields' checks rely on an accelerator moving the focus first, and the command buttons (the
  // dialogs' too) on Enter clicking the focused one; make sure the rules are in force.
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) InstallFocusRules(*app);
}

// The flag must be set before close(), or closeEvent would ignore the request. The exit function
// is copied to a local first, so that calling it does not depend on the screen, which is marked to
// be deleted once closed.
void WorkingScreen::Leave() {
  leaving_ = true;
  const std::function<void()> onExit = onExit_;
  setAttribute(Qt::WA_DeleteOnClose);
  close();
  if (onExit) onExit();
}

// Ignoring the event keeps the window open, so the system's own close command has no effect.
void WorkingScreen::closeEvent(QCloseEvent* event) {
  if (leaving_) {
    event->accept();
  } else {
    event->ignore();
  }
}

QFont FullSizeFont(double points) {
  QFont font = SansFont(points);
  // Set again on the finished font, so that the size asked for replaces whatever size SansFont
  // chose.
  font.setPointSizeF(points);
  return font;
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { Restore(); }

// Qt stacks override cursors, so each one set must be restored exactly once. After an early
// Restore the destructor finds `active_` false; a second restore would take away the cursor of an
// enclosing BusyCursor.
void BusyCursor::Restore() {
  if (active_) QApplication::restoreOverrideCursor();
  active_ = false;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
  LabelStyle style;
  style.font = FullSizeFont(8.25);
  return MakeLabel(parent, name, caption, left, top, width, height, style);
}

QLabel* MakeResultLabel(QWidget* parent, const QString& name, const QLabel* caption, int left, int top,
                        int width, int height, const QFont& font) {
  LabelStyle style;
  style.background = colour::kWhite;
  style.alignment = Qt::AlignCenter;
  style.font = font;
  QLabel* label = MakeLabel(parent, name, QString(), left, top, width, height, style);
  label->setWordWrap(false);
  // Captions carry runs of blanks for layout; simplified() reduces them to single blanks for
  // speech.
  label->setAccessibleDescription(caption->text().simplified());
  return label;
}

QComboBox* MakeEntryList(QWidget* parent, const QString& name, const QLabel* caption, int left, int top,
                         int width, int height, bool typed, const QFont& font) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(caption->text().simplified());
  list->setFont(font);
  if (typed) {
    // Must come first: the completer belongs to the line edit that this creates. Removing it stops
    // Qt from completing typed text with a list item.
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
  }
  HearListByName(list);
  list->setMaxVisibleItems(8);
  SetBackground(list, colour::kYellow);
  PlaceTwips(list, left, top, width, height);
  return list;
}

QString ShownText(const char* context, std::string_view english) {
  // Copied into a string because a string_view need not end in the null that Tr's C string
  // requires.
  return QString::fromStdString(Tr(context, std::string(english).c_str()));
}

// Items are appended, so both lists should be empty on entry. The default is used directly as an
// index: 3 selects the fourth item, while 0, -1 or 7 select the first.
void FillChoiceLists(QComboBox* compounding, QComboBox* frequency, int defaultCompounding) {
  for (const CompoundingChoice& choice : kCompoundingChoices)
    compounding->addItem(QString::fromStdString(ShownItem(choice)));
  for (const FrequencyChoice& choice : kFrequencyChoices)
    frequency->addItem(QString::fromStdString(ShownItem(choice)));
  compounding->setCurrentIndex(defaultCompounding >= 1 && defaultCompounding <= 4 ? defaultCompounding : 0);
  frequency->setCurrentIndex(0);
}

QPlainTextEdit* MakeQuickHelpBox(QWidget* parent, const QString& name, int left, int top, int width,
                                 int height, bool scrollBar) {
  auto* help = new QPlainTextEdit(parent);
  help->setObjectName(name);
  help->setAccessibleName(QCoreApplication::translate("QuickHelp", "Quick Help"));
  help->setReadOnly(true);
  help->setTabChangesFocus(true);
  help->setFont(FullSizeFont(8.25));
  help->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  SetBackground(help, colour::kCyan);
  PlaceTwips(help, left, top, width, height);
  help->hide();
  return help;
}

QString QuickHelpCaption() { return QCoreApplication::translate("QuickHelp", "Quick &Help"); }

QString CloseHelpCaption() { return QCoreApplication::translate("QuickHelp", "Close &Help"); }

// Captions are compared in the language in force, so a change of language while the help shows
// must also renew the button's caption.
bool QuickHelp::Showing() const { return button->text() == CloseHelpCaption(); }

void QuickHelp::Show(const QString& helpText) {
  button->setText(CloseHelpCaption());
  printer->setEnabled(false);
  graphs->setEnabled(false);
  for (QWidget* widget : covered) widget->hide();
  SetBackground(text, colour::kCyan);
  text->setPlainText(helpText);
  text->show();
  text->setFocus(Qt::OtherFocusReason);
}

bool QuickHelp::Close() {
  // Without this test, closing a help that is not open would enable the two buttons and show every
  // covered control, whatever state the screen had put them in.
  if (!Showing()) return false;
  button->setText(QuickHelpCaption());
  printer->setEnabled(true);
  graphs->setEnabled(true);
  text->hide();
  for (QWidget* widget : covered) widget->show();
  return true;
}

QString JoinLines(const std::vector<QString>& lines, bool endLastLine) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    // With lines "a" and "b" the text is "a", CR LF, "b", and one more CR LF if `endLastLine` is
    // set. Comparing i + 1 avoids size() - 1, which would wrap round for an empty vector.
    if (i + 1 < lines.size() || endLastLine) text += "\r\n";
  }
  return text;
}

QString JoinTranslatedLines(const char* context, const std::vector<const char*>& lines, bool endLastLine) {
  std::vector<QString> translated;
  translated.reserve(lines.size());
  for (const char* line : lines)
    translated.push_back(*line ? QCoreApplication::translate(context, line) : QString());
  return JoinLines(translated, endLastLine);
}

}  // namespace hallbrook
