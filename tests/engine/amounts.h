#pragma once

#include <ostream>

#include "engine/money.h"
#include "engine/number_format.h"

namespace hallbrook {

// A failed comparison of amounts prints them as amounts.
inline void PrintTo(Money amount, std::ostream* out) { *out << FormatNumber(amount, "###,###.00"); }

namespace test {

// An amount as a worked example writes it.
inline Money Amount(double value) { return Money::FromDouble(value); }

}  // namespace test
}  // namespace hallbrook
