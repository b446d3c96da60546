#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/rate_model.h"

namespace hallbrook {

// One choice of the interest-rate factor: its caption and the day-count fields it sets. The
// periods are DaysInYear / 14 and / 7 held to eight decimals, written out as constants so that no
// run computes them differently.
struct DayCountChoiceRow {
  std::string_view caption;
  DayCount days;
};

inline constexpr std::array<DayCountChoiceRow, 7> kDayCountChoices{{
    {"365.25", {365.25f, 26.08928571, 52.17857143}},
    {"365 Normal", {365.0f, 26.07142857, 52.14285714}},
    {"364", {364.0f, 26.0, 52.0}},
    {"363", {363.0f, 25.92857143, 51.85714286}},
    {"362", {362.0f, 25.85714286, 51.71428571}},
    {"361", {361.0f, 25.78571429, 51.57142857}},
    {"360", {360.0f, 25.71428571, 51.42857143}},
}};

// Every run starts with "365 Normal"; the choice is never stored.
inline constexpr std::int16_t kDefaultDayCountChoice = 1;

}  // namespace hallbrook
