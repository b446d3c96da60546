#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/language.h"
#include "engine/rate_model.h"

namespace hallbrook {

// One choice of the interest-rate factor: its caption (English: a list shows Tr("DayCount", caption)), the
// number a plan file and the command line name it by ("365 Normal" is "365"), and the day-count fields it
// sets. The periods are DaysInYear / 14 and / 7 held to eight decimals, written out as constants so that no
// run computes them differently.
struct DayCountChoiceRow {
  std::string_view caption;
  std::string_view number;
  DayCount days;
};

inline constexpr std::array<DayCountChoiceRow, 7> kDayCountChoices{{
    {"365.25", "365.25", {365.25f, 26.08928571, 52.17857143}},
    {HB_TR_NOOP("DayCount", "365 Normal"), "365", {365.0f, 26.07142857, 52.14285714}},
    {"364", "364", {364.0f, 26.0, 52.0}},
    {"363", "363", {363.0f, 25.92857143, 51.85714286}},
    {"362", "362", {362.0f, 25.85714286, 51.71428571}},
    {"361", "361", {361.0f, 25.78571429, 51.57142857}},
    {"360", "360", {360.0f, 25.71428571, 51.42857143}},
}};

// Every run starts with "365 Normal"; the choice is never stored.
inline constexpr std::int16_t kDefaultDayCountChoice = 1;

// The choice (an index of kDayCountChoices) whose year has `daysInYear` days, if any.
constexpr std::optional<std::int16_t> DayCountChoiceOf(float daysInYear) {
  for (std::size_t i = 0; i < kDayCountChoices.size(); ++i) {
    if (kDayCountChoices[i].days.DaysInYear == daysInYear) return static_cast<std::int16_t>(i);
  }
  return std::nullopt;
}

// The choice at `choice`; "365 Normal" for an index no choice has.
constexpr const DayCountChoiceRow& DayCountChoiceAt(std::int16_t choice) {
  const bool known = choice >= 0 && static_cast<std::size_t>(choice) < kDayCountChoices.size();
  return kDayCountChoices[static_cast<std::size_t>(known ? choice : kDefaultDayCountChoice)];
}

// The choice whose year has `daysInYear` days; "365 Normal" for any other.
constexpr const DayCountChoiceRow& DayCountChoiceWith(float daysInYear) {
  return DayCountChoiceAt(DayCountChoiceOf(daysInYear).value_or(kDefaultDayCountChoice));
}

// The day count whose year has `daysInYear` days; "365 Normal" for any other.
constexpr const DayCount& DayCountOf(float daysInYear) { return DayCountChoiceWith(daysInYear).days; }

}  // namespace hallbrook
