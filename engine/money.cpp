#include "engine/money.h"

#include <cmath>
#include <limits>

#include "engine/engine_error.h"

namespace hallbrook {

Money Money::FromDouble(double value) {
  const double scaled = std::nearbyint(value * kScale);  // default rounding mode: half to even
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(scaled) || scaled >= kLimit || scaled < -kLimit) throw EngineError::Arithmetic();
  return Money(static_cast<std::int64_t>(scaled));
}

Money Money::FromWhole(std::int64_t whole) {
  std::int64_t units = 0;
  if (__builtin_mul_overflow(whole, kScale, &units)) throw EngineError::Arithmetic();
  return Money(units);
}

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
