#pragma once

// What the table-screen tests share: a guard over the shared state and the seams, a recorder that
// answers the next message box, and small readers of what a screen shows.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "app/app_globals.h"
#include "engine/money.h"
#include "widgets/date_text.h"
#include "widgets/grid.h"
#include "widgets/seams.h"

namespace hallbrook::testing {

// Sets the shared state as start-up leaves it (the "$" symbol, 365 days, monthly compounding, a
// fixed first payment date), counts beeps, and puts everything back at the end of the test.
class SharedStateGuard {
 public:
  SharedStateGuard() {
    Globals() = AppGlobals{};
    AppGlobals& globals = Globals();
    globals.CurrencySymbol = std::string("$");
    globals.DayCountChoice = 1;
    globals.Days = DayCount{365.0f, 26.07142857, 52.14285714};
    globals.FirstPaymentDate = FromQDate(QDate(2027, 1, 20));
    SetBeepHandler([this] { ++beeps; });
  }
  ~SharedStateGuard() {
    SetBeepHandler({});
    Globals() = AppGlobals{};
  }
  SharedStateGuard(const SharedStateGuard&) = delete;
  SharedStateGuard& operator=(const SharedStateGuard&) = delete;

  int beeps = 0;
};

// Answers the next modal message box with OK and keeps its title and text. Arm it right before the
// action that may open the box; a box that never opens leaves both texts empty.
class MessageRecorder {
 public:
  void Arm() {
    title.clear();
    text.clear();
    tries_ = 0;
    Poll();
  }

  QString title;
  QString text;

 private:
  void Poll() {
    QTimer::singleShot(tries_ == 0 ? 0 : 10, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
      } else if (++tries_ < 20) {
        Poll();
      }
    });
  }
  int tries_ = 0;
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

inline QString Right(const QString& text, int width) { return text.rightJustified(width, ' '); }

inline double LoanInput(int cell) { return Globals().LoanInputsTable->at(cell, 0).ToDouble(); }

}  // namespace hallbrook::testing
