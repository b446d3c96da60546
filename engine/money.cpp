#include "engine/money.h"

#include <cmath>
#include <limits>

#include "engine/engine_error.h"

namespace hallbrook {

Money Money::FromLargeDouble(double value) {
  // Every whole part below this fits in int64 before it is scaled; infinities fail here too.
  constexpr double kWholeLimit = 9223372036854775808.0;
  if (!(std::fabs(value) < kWholeLimit)) FailOutOfRange();
  const double whole = std::trunc(value);
  const auto fraction = static_cast<std::int64_t>(std::nearbyint((value - whole) * kScale));
  std::int64_t units = 0;
  if (__builtin_mul_overflow(static_cast<std::int64_t>(whole), kScale, &units)) FailOutOfRange();
  if (__builtin_add_overflow(units, fraction, &units)) FailOutOfRange();
  return Money(units);
}

void Money::FailOutOfRange() { throw EngineError::Arithmetic(); }

Money Money::operator-() const {
  if (units_ == std::numeric_limits<std::int64_t>::min()) throw EngineError::Arithmetic();
  return Money(-units_);
}

}  // namespace hallbrook
