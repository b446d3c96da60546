/*
 * Hands the main menu the callbacks that create screens: one for each of five menu commands and
 * one for a plan that is opened. The plan callback picks the screen by the kind of plan the
 * variant holds and passes on the results calculated with it. The Affordability screen, opened
 * either way, also gets OpenTables, which sends its loan through OpenPlan.
 */
#include "program/register_screens.h"

#include <variant>

#include "app/main_menu.h"
#include "app/plan_files.h"
#include "plans/plan.h"
#include "screens/afford/affordability_screen.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "settings/personalize.h"

namespace hallbrook {

namespace {

// The Affordability screen's loan reaches Mortgage Tables as a plan does.
void OpenTables(QWidget* from, const TablePlan& plan, const std::function<bool()>& leave) {
  OpenPlan(from, "Affordability", Plan(plan), leave);
}

}  // namespace

void RegisterScreens() {
  SetWorkingScreen(MenuCommand::MortgageTables, [] { return CreateMortgageTables(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::MortgageComparisons, [] { return CreateMortgageComparisons(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::PersonalLoanTables, [] { return CreatePersonalLoanTables(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::PersonalizeSettings, [] { return CreatePersonalize(); });
  SetWorkingScreen(MenuCommand::Affordability, [] { return CreateAffordability(ShowMainMenu, OpenTables); });
  SetPlanScreen([](const CalculatedPlan& calculated, const QString& path) -> QWidget* {
    if (const auto* table = std::get_if<TablePlan>(&calculated.plan)) {
      return OpenTablePlan(*table, calculated.table, path, ShowMainMenu);
    }
    if (const auto* comparison = std::get_if<ComparisonPlan>(&calculated.plan)) {
      return OpenComparisonPlan(*comparison, calculated.rows, calculated.comparison, path, ShowMainMenu);
    }
    // Reached when the plan is neither a table nor a comparison: std::get throws for a kind other
    // than AffordabilityPlan, so a new kind needs its own branch above. calculated.affordability
    // must be set by now.
    return OpenAffordabilityPlan(std::get<AffordabilityPlan>(calculated.plan), *calculated.affordability,
                                 path, ShowMainMenu, OpenTables);
  });
}

void OpenPlanAtStart(const QString& path) {
  OpenPlanFile(MainMenu(), "Hallbrook", path, [] { return true; });
}

}  // namespace hallbrook
