#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/affordability.h"
#include "engine/comparison.h"
#include "engine/table_result.h"
#include "plans/plan.h"

class QWidget;

namespace hallbrook {

// The two file dialogs of plans.
enum class PlanDialog { Open, Save };

// Asks for a plan file through the system's dialog: Open lists the plans (*.hallbrook) in the folder of
// `suggested`; Save opens on `suggested`, and a name typed without a suffix gets ".hallbrook". An
// empty path is a cancel.
QString AskPlanPath(QWidget* parent, PlanDialog dialog, const QString& suggested);

// Tests answer the dialogs: `choose` receives the dialog and the suggested path and returns the path
// (empty for a cancel). An empty function restores the dialogs.
void SetPlanPathSeam(std::function<QString(PlanDialog dialog, const QString& suggested)> choose);

// Where a new plan is suggested: "<caption> <yyyy-MM-dd>.hallbrook" in the documents folder.
QString SuggestedPlanPath(const QString& caption);

// A window's title while it holds the plan kept in `path`: "Mortgage Tables — offer.hallbrook".
QString PlanWindowTitle(const QString& caption, const QString& path);

// Writes `plan` to `path` (a failure leaves an older file as it was and is shown in a message box over
// `parent`, titled `title`) and puts it first among the recent plans. A plan that reading would refuse
// (a value against a field's rule, as a rate of 0 typed and never calculated) is not written, and the
// box says why. True when written.
bool SavePlan(QWidget* parent, const QString& title, const QString& path, const Plan& plan);

// What a person answers when the changes to a plan would be lost.
enum class UnsavedChanges { Save, Discard, Cancel };

// "Save the changes to offer.hallbrook?" with Save, Discard and Cancel (the default, also Escape).
UnsavedChanges AskAboutUnsavedChanges(QWidget* parent, const QString& title, const QString& path);

// A plan calculated as its screen's Calculate would calculate it once its entries are shown: the
// table's result, the comparison's rows in order and the state after the last, or the affordability
// figures. The screen shows
// these rather than calculating again.
struct CalculatedPlan {
  Plan plan;
  std::shared_ptr<const TableResult> table;
  std::vector<ComparisonRow> rows;
  ComparisonState comparison;
  std::optional<AffordabilityResult> affordability;
};

// `plan` calculated with the settings in force (a plan with its own day count), or why its screen
// could not calculate it: "Wrong entry, try again", or "row 7: " and the message of that row's
// refusal. Changes nothing.
std::variant<CalculatedPlan, PlanRefusal> CalculatePlan(const Plan& plan);

}  // namespace hallbrook
