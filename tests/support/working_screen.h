#pragma once

// A working screen driven and read as a person does: the Additional Payments and Renewals dialogs
// opened by their buttons and filled in by keys, the plan "Save Plan..." writes of what the screen
// holds, and what Show Graph shows.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "app/plan_files.h"
#include "engine/money.h"
#include "engine/renewals.h"
#include "plans/plan.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/waiting.h"
#include "widgets/grid.h"

namespace hallbrook::testing {

// A number as a person types it: no grouping, no trailing zeros.
inline QString TypedNumber(double value) { return QString::number(value, 'g', 15); }

// The button of `screen` named one of `names` (the table screens and the comparison screen name theirs
// apart).
inline QAbstractButton* ButtonOf(QWidget* screen, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (auto* button = screen->findChild<QAbstractButton*>(name)) return button;
  }
  return nullptr;
}

// Makes `payments` (year, amount) the screen's additional payments through its Additional Payments
// dialog: Erase all, then each year, Enter, its amount, Enter, and OK. True once the screen is active
// again.
inline bool SetAdditionalPayments(QWidget* screen, const std::vector<std::pair<int, double>>& payments) {
  QAbstractButton* open = ButtonOf(screen, {"AddPrePay", "AddPrePay1"});
  if (!open) return false;
  DriveDialog([open] { QTest::mouseClick(open, Qt::LeftButton); },
              [](QDialog* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>("DoNotUse"), Qt::LeftButton);
              });
  if (!WaitForWindowActive(screen)) return false;
  if (payments.empty()) return true;
  const bool leftOpen =
      DriveDialog([open] { QTest::mouseClick(open, Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    WAIT_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
                    auto* year = dialog->findChild<QLineEdit*>("InYear");
                    auto* amount = dialog->findChild<QLineEdit*>("InPayment");
                    for (const auto& [number, value] : payments) {
                      QTest::keyClicks(year, QString::number(number));
                      QTest::keyClick(year, Qt::Key_Return);
                      QTest::keyClicks(amount, TypedNumber(value));
                      QTest::keyClick(amount, Qt::Key_Return);
                    }
                    QTest::mouseClick(dialog->findChild<QPushButton*>("UsePrePay"), Qt::LeftButton);
                  });
  return !leftOpen && WaitForWindowActive(screen);
}

// The amounts the Additional Payments dialog lists, as "year: amount" for each year with one; the
// dialog is left with OK, which keeps them.
inline QStringList ShownAdditionalPayments(QWidget* screen) {
  QStringList shown;
  QAbstractButton* open = ButtonOf(screen, {"AddPrePay", "AddPrePay1"});
  if (!open) return {"no Additional Payments button"};
  DriveDialog([open] { QTest::mouseClick(open, Qt::LeftButton); },
              [&](QDialog* dialog) {
                const Grid* grid = dialog->findChild<Grid*>("Grid2");
                for (int row = 1; row < grid->Rows(); ++row) {
                  const QString amount = grid->Text(row, 1).trimmed();
                  if (!amount.isEmpty() && amount != ".00")
                    shown << grid->Text(row, 0).trimmed() + ": " + amount;
                }
                QTest::mouseClick(dialog->findChild<QPushButton*>("UsePrePay"), Qt::LeftButton);
              });
  if (!WaitForWindowActive(screen)) shown << "the screen did not come back";
  return shown;
}

// Makes `renewals` the screen's renewals through its Renewals dialog: Erase all, the term and Enter,
// then each year with its new rate and its increase, Enter after each, and OK. True once the screen is
// active again.
inline bool SetRenewals(QWidget* screen, const Renewals& renewals) {
  QAbstractButton* open = ButtonOf(screen, {"OpenRenewals"});
  if (!open) return false;
  std::set<int> years;
  for (const RateChange& change : renewals.RateChanges) years.insert(change.Year);
  for (const PaymentIncrease& increase : renewals.Increases) years.insert(increase.Year);
  const bool leftOpen =
      DriveDialog([open] { QTest::mouseClick(open, Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    WAIT_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
                    QTest::mouseClick(dialog->findChild<QPushButton*>("EraseRenewals"), Qt::LeftButton);
                    auto* term = dialog->findChild<QLineEdit*>("InRenewTerm");
                    auto* year = dialog->findChild<QLineEdit*>("InRenewYear");
                    auto* rate = dialog->findChild<QLineEdit*>("InRenewRate");
                    auto* raise = dialog->findChild<QLineEdit*>("InRaise");
                    if (renewals.TermYears != 0) {
                      term->setFocus();
                      QTest::keyClicks(term, QString::number(renewals.TermYears));
                      QTest::keyClick(term, Qt::Key_Return);
                    }
                    for (const int number : years) {
                      year->setFocus();
                      QTest::keyClicks(year, QString::number(number));
                      QTest::keyClick(year, Qt::Key_Return);
                      for (const RateChange& change : renewals.RateChanges) {
                        if (change.Year == number)
                          QTest::keyClicks(rate, TypedNumber(change.RatePercent.ToDouble()));
                      }
                      QTest::keyClick(rate, Qt::Key_Return);
                      for (const PaymentIncrease& increase : renewals.Increases) {
                        if (increase.Year == number)
                          QTest::keyClicks(raise, TypedNumber(increase.Percent.ToDouble()));
                      }
                      QTest::keyClick(raise, Qt::Key_Return);
                    }
                    QTest::mouseClick(dialog->findChild<QPushButton*>("UseRenewals"), Qt::LeftButton);
                  });
  return !leftOpen && WaitForWindowActive(screen);
}

// What a table screen holds, as "Save Plan..." writes it: what a later Calculate would read. Empty when
// no plan was written.
inline std::optional<TablePlan> SavedTablePlan(QWidget* screen) {
  QTemporaryDir folder;
  const QString path = folder.filePath("held.hallbrook");
  SetPlanPathSeam([path](PlanDialog, const QString&) { return path; });
  const auto refusal = AnswerNextMessageBox();
  QTest::mouseClick(screen->findChild<QPushButton*>("SavePlan"), Qt::LeftButton);
  SetPlanPathSeam({});
  if (refusal->seen) {
    qWarning("the plan was not saved: %s", qPrintable(refusal->text));
    return std::nullopt;
  }
  const std::variant<Plan, PlanRefusal> read = ReadPlanFile(path);
  const Plan* plan = std::get_if<Plan>(&read);
  const TablePlan* table = plan ? std::get_if<TablePlan>(plan) : nullptr;
  if (!table) return std::nullopt;
  return *table;
}

// A plan's additional payments as "year: amount", for comparisons that print both sides.
inline QStringList PaymentsOf(const PlanLoan& loan) {
  QStringList payments;
  for (const auto& [year, amount] : loan.additionalPayments) {
    payments << QString::number(year) + ": " + TypedNumber(amount.ToDouble());
  }
  return payments;
}

// What a screen reader hears of the graph the screen's Show Graph shows, or an empty text when it shows
// none and says "No Data to work with. Calculate." (answered). The graph is left again, and the
// button is pressed without taking the focus from a field being typed in.
inline QString GraphHeard(QWidget* screen) {
  QAbstractButton* button = ButtonOf(screen, {"Graphs", "Graphs1"});
  if (!button) return "no Show Graph button";
  QString said;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&said] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->accept();
    }
  });
  answer.start(0);
  button->click();
  answer.stop();
  QWidget* graphs = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "Graphics" && window->isVisible()) graphs = window;
  }
  if (!graphs) {
    // The focus comes back to where it was once the screen is active again.
    if (!WaitForWindowActive(screen)) return "the screen did not come back";
    return said.isEmpty() || said == "No Data to work with. Calculate." ? QString() : "the message " + said;
  }
  const QString heard = graphs->findChild<QWidget*>("Graph1")->accessibleDescription();
  QTest::mouseClick(graphs->findChild<QAbstractButton*>("ExitBut"), Qt::LeftButton);
  if (!WaitFor([screen] { return screen->isVisible(); }) || !WaitForWindowActive(screen)) {
    return "the screen did not come back";
  }
  return heard;
}

// How many bars the screen's graph shows, 0 when Show Graph shows none, -1 when it says otherwise.
inline int GraphBars(QWidget* screen) {
  const QString heard = GraphHeard(screen);
  if (heard.isEmpty()) return 0;
  const QRegularExpressionMatch bars = QRegularExpression(R"((\d+) bars?:)").match(heard);
  return bars.hasMatch() ? bars.captured(1).toInt() : -1;
}

// How many comparison rows the graph names ("Row 2 $..."), 0 when Show Graph shows none.
inline int GraphedRows(QWidget* screen) {
  const QString heard = GraphHeard(screen);
  return static_cast<int>(heard.count(QRegularExpression(R"(Row \d+ \$)")));
}

}  // namespace hallbrook::testing
