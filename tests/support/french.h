#pragma once

#include "app/language.h"

namespace hallbrook::testing {

// French in force for a test's lifetime: the program's catalogs, Qt's own and the French forms of
// numbers; English again when it goes, as every other test expects.
class FrenchInForce {
 public:
  FrenchInForce() { InstallLanguage(Language::French); }
  ~FrenchInForce() { InstallLanguage(Language::English); }
  FrenchInForce(const FrenchInForce&) = delete;
  FrenchInForce& operator=(const FrenchInForce&) = delete;
};

}  // namespace hallbrook::testing
