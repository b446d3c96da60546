#pragma once

#include <cstdint>
#include <string>

#include "engine/dates.h"
#include "engine/day_counts.h"

namespace hallbrook {

// The one record of program-wide state: the settings, the day count in force and what outlives a
// working screen. Screens read and write its fields directly; what belongs to one working screen is
// that screen's WorkingEntries. Engine functions never see it (they take what they need as
// arguments).
struct AppGlobals {
  // The first payment date outlives the screens: start-up sets today, the date dialog what is typed.
  Date FirstPaymentDate{};
  // Whether the focused entry has been typed into since it was last read; the entry fields, the date
  // dialog and the Personalize screen share it.
  bool EntryChanged = false;

  // Settings: the first four are stored in Personal.Mtg, the day count is not.
  std::int16_t PrinterFontChoice = 0;
  std::string UserName;        // UTF-8, up to 97 characters
  std::string CurrencySymbol;  // UTF-8, up to 2 characters
  std::int16_t DefaultCompounding = 0;
  std::int16_t DayCountChoice = kDefaultDayCountChoice;

  // The day count in force: always the one of DayCountChoice, never kept beside it.
  const DayCount& Days() const { return DayCountChoiceAt(DayCountChoice).days; }
};

// The program's one instance.
AppGlobals& Globals();

}  // namespace hallbrook
