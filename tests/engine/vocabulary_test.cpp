// The engine's one home for each domain fact: the day count found by its days, a term in months kept
// in years and shown again, and dates written yyyy-MM-dd.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dates.h"
#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/entry_limits.h"
#include "engine/language.h"

namespace hallbrook {
namespace {

using namespace std::chrono;

// The interest-rate factor table: each choice by the days of its year, and what a plan's day count
// that no choice has falls back to ("365 Normal").
struct DayCountCase {
  const char* name;
  float daysInYear;
  std::optional<std::int16_t> choice;
  std::string_view number;  // what a plan file writes
  double weeklyPeriods;     // what the calculation then uses
};

TEST(DayCounts, FoundByTheDaysOfTheirYear) {
  const DayCountCase cases[] = {
      {"the quarter day of 365.25", 365.25f, 0, "365.25", 52.17857143},
      {"365 Normal is written 365", 365.0f, 1, "365", 52.14285714},
      {"364: exactly 52 weeks", 364.0f, 2, "364", 52.0},
      {"360, the last choice", 360.0f, 6, "360", 51.42857143},
      {"359 is no choice: 365 Normal", 359.0f, std::nullopt, "365", 52.14285714},
      {"365.5 is no choice: 365 Normal", 365.5f, std::nullopt, "365", 52.14285714},
  };
  for (const DayCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayCountChoiceOf(c.daysInYear), c.choice);
    EXPECT_EQ(DayCountChoiceWith(c.daysInYear).number, c.number);
    EXPECT_EQ(DayCountOf(c.daysInYear).WeeklyPeriods, c.weeklyPeriods);
  }
}

TEST(DayCounts, AChoiceOutsideTheTableIsTheNormalOne) {
  const struct {
    const char* name;
    std::int16_t choice;
    std::string_view caption;
  } cases[] = {
      {"first", 0, "365.25"},
      {"start-up's", 1, "365 Normal"},
      {"last", 6, "360"},
      {"one past the end", 7, "365 Normal"},
      {"negative", -1, "365 Normal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayCountChoiceAt(c.choice).caption, c.caption);
  }
}

// The personal loan screen's term is typed in months and kept as months / 12 years to four decimals;
// the field shows 12 × that through "###", and a plan keeps the whole months typed.
TEST(TermInMonths, KeptInYearsAndShownAgain) {
  const struct {
    const char* name;
    std::int64_t months;
    std::int64_t storedUnits;  // years × 10,000
    std::int64_t shownUnits;   // 12 × the stored years, months × 10,000
  } cases[] = {
      {"a whole year", 12, 10000, 120000},
      {"7 months: 0.5833 years, shown 6.9996", 7, 5833, 69996},
      {"8 months: 0.6667 years, shown 8.0004", 8, 6667, 80004},
      {"1 month: 0.0833 years", 1, 833, 9996},
      {"the longest, 480 months", 480, 400000, 4800000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Money stored = StoredYears(Money::FromWhole(c.months));
    EXPECT_EQ(stored.Units(), c.storedUnits);
    EXPECT_EQ(MonthsOfStoredYears(stored).Units(), c.shownUnits);
    EXPECT_EQ(TypedMonths(stored), c.months);
  }
}

TEST(TermLimits, MessagesNameTheLimit) {
  EXPECT_EQ(LongestTerm(false), 40);
  EXPECT_EQ(LongestTerm(true), 480);
  EXPECT_STREQ(TermLimitMessage(false), "Wrong entry, 40 Years limit.");
  EXPECT_STREQ(TermLimitMessage(true), "Wrong entry, 480 Month limit.");
  // What a person reads is the same text in English.
  EXPECT_EQ(TermLimitText(false), "Wrong entry, 40 Years limit.");
  EXPECT_EQ(TermLimitText(true), "Wrong entry, 480 Month limit.");
  EXPECT_EQ(WrongEntryText(), "Wrong entry, try again");
}

// A sentence translated whole takes its figures where its words put them.
TEST(FilledIn, PutsEachValueInItsPlace) {
  const struct {
    const char* name;
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  } cases[] = {
      {"in order", "Year %1 is beyond %2.", {"30", "25 years"}, "Year 30 is beyond 25 years."},
      {"in another order", "%2, then %1", {"one", "two"}, "two, then one"},
      {"twice", "%1 and %1", {"x"}, "x and x"},
      {"a percent sign that is no placeholder", "100% of %1", {"it"}, "100% of it"},
      {"a number with no value stays", "%1 %2", {"only"}, "only %2"},
      {"at the very end", "ends with %", {}, "ends with %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FilledIn(c.pattern, c.values), c.filled);
  }
}

TEST(IsoDates, ReadAsWritten) {
  const struct {
    const char* name;
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"a plain day", "2027-03-01", sys_days{2027y / March / 1}},
      {"a leap day", "2028-02-29", sys_days{2028y / February / 29}},
      {"the first year", "0001-01-01", sys_days{year(1) / January / 1}},
      {"no leap day in 2027", "2027-02-29", std::nullopt},
      {"month 13", "2027-13-01", std::nullopt},
      {"year 0", "0000-06-15", std::nullopt},
      {"one digit of day", "2027-03-1", std::nullopt},
      {"slashes", "2027/03/01", std::nullopt},
      {"a sign in the month", "2027-+3-01", std::nullopt},
      {"a trailing blank", "2027-03-01 ", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadIsoDate(c.text), c.date);
    if (c.date) {
      EXPECT_EQ(IsoDateText(*c.date), c.text);
    }
  }
}

}  // namespace
}  // namespace hallbrook
