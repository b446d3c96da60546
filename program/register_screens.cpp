#include "program/register_screens.h"

#include <variant>

#include "app/main_menu.h"
#include "plans/plan.h"
#include "screens/compare/comparison_screen.h"
#include "screens/tables/table_screens.h"
#include "settings/personalize.h"
#include "widgets/message_box.h"

namespace hallbrook {

void RegisterScreens() {
  SetWorkingScreen(MenuCommand::MortgageTables, [] { return CreateMortgageTables(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::MortgageComparisons, [] { return CreateMortgageComparisons(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::PersonalLoanTables, [] { return CreatePersonalLoanTables(ShowMainMenu); });
  SetWorkingScreen(MenuCommand::PersonalizeSettings, [] { return CreatePersonalize(); });
}

void OpenPlanAtStart(const QString& path) {
  const auto read = ReadPlanFile(path);
  if (const auto* refusal = std::get_if<PlanRefusal>(&read)) {
    ShowMessage(MainMenu(), "Hallbrook", QString::fromStdString(refusal->reason));
    return;
  }
  // The plan screens open std::get<Plan>(read) in its screen here.
}

}  // namespace hallbrook
