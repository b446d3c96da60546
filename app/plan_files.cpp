/*
 * Connects plans kept in files with the windows that show them: asking for a path, saving, asking
 * about unsaved changes and calculating a plan. A save checks the plan's text, writes it and then
 * updates the recent plans, and each step runs only if the one before succeeded. Calculation
 * follows the kind of plan held in the variant and returns either a filled CalculatedPlan or the
 * reason for a refusal, without showing a message itself. The path dialogs can be replaced by a
 * function held for the whole process.
 */
#include "app/plan_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <utility>
#include <variant>

#include "app/app_globals.h"
#include "app/preferences.h"
#include "engine/comparison.h"
#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/table_result.h"
#include "widgets/message_box.h"
#include "widgets/save_file.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

// Gives the free functions here a tr() whose translation context is "PlanText"; renaming the class
// would detach the existing translations.
class PlanText {
  Q_DECLARE_TR_FUNCTIONS(PlanText)
};

using PlanPathChooser = std::function<QString(PlanDialog, const QString&)>;

// The function is created on first use and starts empty, which AskPlanPath takes as leave to show
// the real dialogs.
PlanPathChooser& PlanPathSeam() {
  static PlanPathChooser choose;
  return choose;
}

QString PlanFilter() { return PlanText::tr("Hallbrook plans (*.%1)").arg(kPlanSuffix); }

// Only a TermLimit error keeps its own message; other kinds become the general wrong-entry text.
std::string EngineMessage(const EngineError& error) {
  return error.kind() == EngineErrorKind::TermLimit ? error.what() : WrongEntryText();
}

}  // namespace

QString AskPlanPath(QWidget* parent, PlanDialog dialog, const QString& suggested) {
  // The replacement's answer is returned untouched, so a Save name from it gets no suffix added.
  if (PlanPathSeam()) return PlanPathSeam()(dialog, suggested);
  QString path;
  if (dialog == PlanDialog::Open) {
    path = QFileDialog::getOpenFileName(
        parent, PlanText::tr("Open Plan"), QFileInfo(suggested).absolutePath(),
        PlanFilter() + ";;" + PlanText::tr("All files (*)"), nullptr, kFileDialogOptions);
  } else {
    path = QFileDialog::getSaveFileName(parent, PlanText::tr("Save Plan"), suggested, PlanFilter(), nullptr,
                                        kFileDialogOptions);
    // A cancel must stay empty, so it is tested before the suffix is added. "offer" becomes
    // "offer.hallbrook", while "offer.old" already has a suffix and is kept.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QString(".") + kPlanSuffix;
  }
  GiveBackActivation(parent);
  return path;
}

void SetPlanPathSeam(std::function<QString(PlanDialog dialog, const QString& suggested)> choose) {
  PlanPathSeam() = std::move(choose);
}

QString SuggestedPlanPath(const QString& caption) {
  return QDir(DocumentsFolder()).filePath(caption + " " + Today().toString("yyyy-MM-dd") + "." + kPlanSuffix);
}

QString PlanWindowTitle(const QString& caption, const QString& path) {
  return caption + QString::fromUtf8(" \u2014 ") + QFileInfo(path).fileName();
}

bool SavePlan(QWidget* parent, const QString& title, const QString& path, const Plan& plan) {
  // A plan that could not be opened again (a rate of 0 typed and never calculated) is not written.
  const std::variant<QByteArray, PlanRefusal> text = CheckedPlanText(plan);
  if (const auto* refusal = std::get_if<PlanRefusal>(&text)) {
    ShowMessage(parent, title,
                PlanText::tr("The plan was not saved: it could not be opened again.\n%1")
                    .arg(QString::fromStdString(refusal->reason)));
    return false;
  }
  // Writes the very bytes that passed the check above, rather than turning the plan into text a
  // second time.
  if (const std::optional<PlanRefusal> failure = WritePlanText(path, std::get<QByteArray>(text))) {
    ShowMessage(parent, title,
                PlanText::tr("The plan could not be saved:\n%1\n\nAny older file of that name is as it was.")
                    .arg(QString::fromStdString(failure->reason)));
    return false;
  }
  // Both failures have returned by now, so a path that was not written never enters the recent
  // plans.
  UserPreferences().RememberPlan(path);
  return true;
}

UnsavedChanges AskAboutUnsavedChanges(QWidget* parent, const QString& title, const QString& path) {
  QMessageBox box(QMessageBox::Information, title,
                  PlanText::tr("Save the changes to %1?").arg(QFileInfo(path).fileName()),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName("MessageBox");
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  GiveBackActivation(parent);
  if (answer == QMessageBox::Save) return UnsavedChanges::Save;
  if (answer == QMessageBox::Discard) return UnsavedChanges::Discard;
  // Whatever is neither Save nor Discard counts as Cancel, so closing the box does not lose the
  // changes.
  return UnsavedChanges::Cancel;
}

std::variant<CalculatedPlan, PlanRefusal> CalculatePlan(const Plan& plan) {
  const AppGlobals& globals = Globals();
  // Starts with a copy of the plan and empty results; the branch for the plan's kind fills only
  // its own.
  CalculatedPlan calculated{plan, nullptr, {}, {}, std::nullopt};
  if (const auto* table = std::get_if<TablePlan>(&plan)) {
    TableSettings settings = TableSettingsOf(*table);
    // The screen keeps the date in force when the plan has none.
    if (!table->firstPaymentDate) settings.firstPaymentDate = globals.FirstPaymentDate;
    try {
      calculated.table = CalculateTable(TableEntriesOf(LoanEntriesOf(table->loan), settings));
    } catch (const EngineError& error) {
      return PlanRefusal{EngineMessage(error)};
    }
    return calculated;
  }
  if (const auto* afford = std::get_if<AffordabilityPlan>(&plan)) {
    AffordabilityOutcome outcome = CalculateAffordability(afford->entries);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) return PlanRefusal{refusal->message};
    calculated.affordability = std::move(std::get<AffordabilityResult>(outcome));
    return calculated;
  }
  // The other two kinds have returned above. A further kind added to Plan would make this std::get
  // throw std::bad_variant_access.
  const auto& comparison = std::get<ComparisonPlan>(plan);
  const std::optional<std::int16_t> choice = DayCountChoiceOf(comparison.daysInYear);
  if (!choice) return PlanRefusal{PlanText::tr("a day count no choice has").toStdString()};
  const DayCount& days = DayCountChoiceAt(*choice).days;
  for (std::size_t row = 0; row < comparison.rows.size(); ++row) {
    // Every row is given the same running state, so rows must be calculated in their stored order.
    // A refusal drops the rows already calculated.
    ComparisonOutcome outcome = CalculateComparison(
        calculated.comparison,
        ComparisonEntriesOf(LoanEntriesOf(comparison.rows[row]), days, globals.CurrencySymbol));
    if (const auto* refusal = std::get_if<ComparisonRefusal>(&outcome)) {
      // Rows are counted from 1 for the reader: index 6 reads "row 7". Passing both texts to one
      // arg() call keeps a "%1" inside the message from being replaced.
      return PlanRefusal{PlanText::tr("row %1: %2")
                             .arg(QString::number(row + 1), QString::fromStdString(refusal->Reason.message))
                             .toStdString()};
    }
    calculated.rows.push_back(std::move(std::get<ComparisonRow>(outcome)));
  }
  return calculated;
}

}  // namespace hallbrook
