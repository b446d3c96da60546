/*
 * Raises the error behind Money's inline range checks, and negates, refusing the lowest count,
 * which has no positive counterpart.
 */
#include "engine/money.h"

#include <cmath>
#include <limits>

#include "engine/engine_error.h"

namespace hallbrook {

void Money::FailOutOfRange() { throw EngineError::Arithmetic(); }

Money Money::operator-() const {
  if (units_ == std::numeric_limits<std::int64_t>::min()) throw EngineError::Arithmetic();
  return Money(-units_);
}

}  // namespace hallbrook
