#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/dates.h"
#include "engine/money.h"

namespace hallbrook {

// What a result cell holds beside its display text, so that a copy or an export writes plain
// numbers and dates rather than padded display texts: nothing, an amount, a count (payment, year or
// row number), a date, or a text.
using CellValue = std::variant<std::monostate, Money, std::int64_t, Date, std::string>;

// One cell of a result table: the text a screen or report shows and the value it stands for.
struct ResultCell {
  std::string text;
  CellValue value;
};

}  // namespace hallbrook
