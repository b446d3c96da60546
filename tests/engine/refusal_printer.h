#pragma once

#include <ostream>

#include "engine/refusal.h"

namespace hallbrook {

// A refusal as a failing expectation shows it: its field's number and its message.
inline void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << "{field " << static_cast<int>(refusal.field) << ", \"" << refusal.message << "\"}";
}

}  // namespace hallbrook
