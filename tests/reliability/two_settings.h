#pragma once

#include <string>

#include "app/app_globals.h"

namespace hallbrook::testing {

// Two settings that differ in every field and in length, so a file cut short or mixed from both
// cannot pass for either.
inline AppGlobals FirstSettings() {
  AppGlobals globals;
  globals.PrinterFontChoice = 0;
  globals.UserName = "Ann Lee";
  globals.CurrencySymbol = "$";
  globals.DefaultCompounding = 0;
  return globals;
}

inline AppGlobals SecondSettings() {
  AppGlobals globals;
  globals.PrinterFontChoice = 1;
  globals.UserName =
      "Zoë Marie-Thérèse Ørsted, Bookkeeping and Loans Department, Hallbrook " + std::string(26, 'x');
  globals.CurrencySymbol = "€";
  globals.DefaultCompounding = 4;
  return globals;
}

}  // namespace hallbrook::testing
