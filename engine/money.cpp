#include "engine/money.h"

#include <cmath>
#include <limits>

#include "engine/engine_error.h"

namespace hallbrook {

void Money::FailOutOfRange() { throw EngineError::Arithmetic(); }

Money Money::operator+(Money other) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(units_, other.units_, &sum)) throw EngineError::Arithmetic();
  return Money(sum);
}

Money Money::operator-(Money other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(units_, other.units_, &difference)) throw EngineError::Arithmetic();
  return Money(difference);
}

Money Money::operator-() const {
  if (units_ == std::numeric_limits<std::int64_t>::min()) throw EngineError::Arithmetic();
  return Money(-units_);
}

}  // namespace hallbrook
