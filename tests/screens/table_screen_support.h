#pragma once

// What the table-screen tests share: a guard that sets the shared state as start-up leaves it, and
// small readers of what a screen shows.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

#include "app/app_globals.h"
#include "engine/money.h"
#include "tests/support/shared_state_guard.h"
#include "tests/support/working_screen.h"
#include "widgets/date_text.h"
#include "widgets/grid.h"

namespace hallbrook::testing {

// Sets the shared state as start-up leaves it for a table screen (the "$" symbol, 365 days, monthly
// compounding, a fixed first payment date).
class TableScreenGuard : public SharedStateGuard {
 public:
  TableScreenGuard() {
    AppGlobals& globals = Globals();
    globals.CurrencySymbol = std::string("$");
    globals.DayCountChoice = 1;
    globals.FirstPaymentDate = FromQDate(QDate(2027, 1, 20));
  }
};

template <typename T>
T* Child(QWidget* screen, const char* name) {
  return screen->findChild<T*>(name);
}

inline QString LabelText(QWidget* screen, const char* name) { return Child<QLabel>(screen, name)->text(); }

inline QString FieldText(QWidget* screen, const char* name) {
  if (auto* box = Child<QLineEdit>(screen, name)) return box->text();
  return Child<QComboBox>(screen, name)->currentText();
}

// The row of a grid as one list of cell texts, for comparisons that print both sides.
inline QStringList GridRow(const Grid* grid, int row) {
  QStringList cells;
  for (int column = 0; column < grid->Cols(); ++column) cells << grid->Text(row, column);
  return cells;
}

// A dialog opened from a screen reports itself active a moment before the focus moves into it.
inline bool HoldsTheFocus(const QWidget* dialog) { return dialog->isAncestorOf(QApplication::focusWidget()); }

// What is wrong, to a person reading it, with an open Quick Help, or an empty text when nothing is: the
// box must lie inside the screen where the grid it hides was, name each topic, and show all its text.
inline QString QuickHelpFault(const QWidget* screen, const QPlainTextEdit* help, const QWidget* grid,
                              const QStringList& topics) {
  if (!help->isVisible()) return "the help is hidden";
  if (!screen->rect().contains(help->geometry())) return "the help reaches past the screen's edge";
  if (!help->geometry().intersects(grid->geometry())) return "the help is not where the grid was";
  const QString text = help->toPlainText();
  for (const QString& topic : topics) {
    if (!text.contains(topic, Qt::CaseInsensitive)) return "the help does not mention " + topic;
  }
  if (help->horizontalScrollBar()->maximum() > 0) return "lines run past the help's right edge";
  if (help->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    // With no scroll bar, the last words must be in view from the start; the middle of their line is
    // enough, as fonts differ by a pixel or two in height.
    QTextCursor end(help->document());
    end.movePosition(QTextCursor::End);
    while (end.block().text().trimmed().isEmpty() && end.block().previous().isValid()) {
      end.movePosition(QTextCursor::PreviousBlock);
      end.movePosition(QTextCursor::EndOfBlock);
    }
    if (!help->viewport()->rect().contains(help->cursorRect(end).center())) {
      return "the end of the help is cut off with no scroll bar to reach it";
    }
  }
  return {};
}

inline QString Right(const QString& text, int width) { return text.rightJustified(width, ' '); }

// What a table screen holds for Calculate, as "Save Plan..." writes it; a test fails when none is written.
inline TablePlan HeldPlan(QWidget* screen) {
  const std::optional<TablePlan> plan = SavedTablePlan(screen);
  if (!plan) QTest::qFail("no plan was saved", __FILE__, __LINE__);
  return plan.value_or(TablePlan{});
}

// The entry of field 1 (principal), 2 (rate) or 3 (term, in the field's unit) in a saved plan.
inline double EntryOf(const TablePlan& plan, int cell) {
  return (cell == 1 ? plan.loan.principal : cell == 2 ? plan.loan.ratePercent : plan.loan.term).ToDouble();
}

}  // namespace hallbrook::testing
