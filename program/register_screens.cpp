#include "program/register_screens.h"

#include <variant>

#include "app/main_menu.h"
#include "app/plan_files.h"
#include "plans/plan.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "settings/personalize.h"

namespace hallbrook {

void RegisterScreens() {
  SetWorkingScreen(MenuCommand::MortgageTables, [] { return CreateMortgageTables(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::MortgageComparisons, [] { return CreateMortgageComparisons(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::PersonalLoanTables, [] { return CreatePersonalLoanTables(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::PersonalizeSettings, [] { return CreatePersonalize(); });
  SetPlanScreen([](const CalculatedPlan& calculated, const QString& path) -> QWidget* {
    if (const auto* table = std::get_if<TablePlan>(&calculated.plan)) {
      return OpenTablePlan(*table, calculated.table, path, ShowMainMenu);
    }
    if (const auto* comparison = std::get_if<ComparisonPlan>(&calculated.plan)) {
      return OpenComparisonPlan(*comparison, calculated.rows, calculated.comparison, path, ShowMainMenu);
    }
    return nullptr;  // an affordability plan: OpenPlanFile refuses it before any screen is asked
  });
}

void OpenPlanAtStart(const QString& path) { OpenPlanFile(MainMenu(), "Hallbrook", path, [] { return true; }); }

}  // namespace hallbrook
