#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <vector>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/engine_error.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/tables.h"

namespace hallbrook {
namespace {

TEST(Money, ConvertsFromDoubleRoundingHalfToEven) {
  struct Case {
    const char* name;
    double value;
    std::int64_t units;
  };
  // Source: the money type holds four decimals; ties of the fifth go to the even neighbour.
  const Case cases[] = {
      {"worked example: payment 1 interest", 843.751, 8437510},
      {"whole amount", 100000.0, 1000000000},
      // Ties are exact only where value × 10,000 is exactly half-way in binary.
      {"tie rounds down to even", 0.03125, 312},
      {"tie rounds up to even", 0.09375, 938},
      {"negative tie", -0.03125, -312},
      {"zero", 0.0, 0},
      {"negative balance", -1.23456, -12346},
      // From 2^53 / 10,000 on a product × 10,000 in a double would lose units: these stay exact.
      {"longest typed principal, 14 digits", 99999999999999.0, 999999999999990000},
      {"negative, 14 digits", -99999999999999.0, -999999999999990000},
      {"just past 2^53 / 10,000, with a half", 900719925475.5, 9007199254755000},
      {"large tie rounds down to even", 1000000000000.03125, 10000000000000312},
      {"largest half that fits", 922337203685477.5, 9223372036854775000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Money::FromDouble(c.value).Units(), c.units) << c.name;
  }
}

TEST(Money, RefusesWhatDoesNotFit) {
  EXPECT_THROW(Money::FromDouble(1e15), EngineError);
  EXPECT_THROW(Money::FromDouble(-1e15), EngineError);
  EXPECT_THROW(Money::FromDouble(922337203685477.625), EngineError);  // 2^63 − 1 units is ...477.5807
  EXPECT_THROW(Money::FromDouble(-922337203685477.625), EngineError);
  EXPECT_THROW(Money::FromDouble(std::numeric_limits<double>::infinity()), EngineError);
  EXPECT_THROW(Money::FromDouble(std::numeric_limits<double>::quiet_NaN()), EngineError);
  EXPECT_THROW(Money::FromWhole(std::numeric_limits<std::int64_t>::max() / 1000), EngineError);
  const Money largest = Money::FromUnits(std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(largest + Money::FromUnits(1), EngineError);
  EXPECT_THROW(-largest - Money::FromUnits(2), EngineError);
  EXPECT_THROW(-Money::FromUnits(std::numeric_limits<std::int64_t>::min()), EngineError);
  EXPECT_EQ((Money::FromWhole(5) - Money::FromDouble(0.25)).Units(), 47500);
}

TEST(FormatNumber, PatternsOfTheSystem) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  // Source: the system's pattern rules (commas, two decimals, no digit before the point below 1,
  // "###" empty for 0, half away from zero on the decimal value).
  const Case cases[] = {
      {"####,,###.00", 1234567.891, "1,234,567.89"},
      {"####,,###.00", 0.5, ".50"},
      {"####,,###.00", 0.0, ".00"},
      {"###,,###.00", 917.5285, "917.53"},
      {"##,,###.00", 1000.0, "1,000.00"},
      {"###,###.00", 999.995, "1,000.00"},
      {"###,,###.00", -1234.5, "-1,234.50"},
      {"###,,###.00", -0.004, ".00"},
      {"###.000", 8.5, "8.500"},
      {"###.000", 10.125, "10.125"},
      {"###.00", 29.625, "29.63"},
      {"###.00", 0.285, ".29"},
      {"###.00", -29.625, "-29.63"},
      {"###.##", 365.25, "365.25"},
      {"###.##", 365.0, "365"},
      {"###", 0.0, ""},
      {"###", 0.4, ""},
      {"###", 2.5, "3"},
      {"###", 1.0833, "1"},
      {"####", 2080.0, "2080"},
      {"#.########", 0.008437514305114746, ".00843751"},
      {"#.########", 0.080408505, ".08040851"},
      {"#.########", 0.0, ""},
      {"0.########", 0.008437514305114746, "0.00843751"},
      {"0.########", 0.5, "0.5"},
      {"00", 5.0, "05"},
      {"00", 12.0, "12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.pattern << " of " << c.value;
  }
}

TEST(FormatNumber, MoneyIsExactAndFloatKeepsSevenDigits) {
  // Money formats from its integer: 0.005 exactly is a tie and goes away from zero.
  EXPECT_EQ(FormatNumber(Money::FromUnits(50), "###.00"), ".01");
  EXPECT_EQ(FormatNumber(Money::FromUnits(-50), "###.00"), "-.01");
  EXPECT_EQ(FormatNumber(Money::FromUnits(9999999999999949), "####,,###.00"), "999,999,999,999.99");
  EXPECT_EQ(FormatNumber(Money::FromUnits(9999999999999950), "####,,###.00"), "1,000,000,000,000.00");
  EXPECT_EQ(FormatNumber(Money::FromDouble(99926.2225), "####,,###.00"), "99,926.22");
  EXPECT_EQ(FormatNumber(Money{}, "###"), "");
  // 2.1 as a float is 2.0999999; seven digits read it as 2.100000.
  EXPECT_EQ(FormatNumber(2.1f, "###.00"), "2.10");
  EXPECT_EQ(FormatNumber(300.0f / 12.0f, "###.00"), "25.00");
  EXPECT_EQ(FormatNumber(0.125f, "###.00"), ".13");
}

TEST(FormatNumber, UnknownPatternIsAProgrammingError) {
  EXPECT_THROW(FormatNumber(1.0, "#,##0.00"), std::invalid_argument);
}

TEST(RightAlign, PadsOrCuts) {
  struct Case {
    const char* text;
    int width;
    const char* result;
  };
  const Case cases[] = {
      {"12", 4, "  12"},
      {"", 3, "   "},
      {"$917.53", 12, "     $917.53"},
      {"$1,079,190.65", 12, "$1,079,190.6"},  // longer than the width: cut at its right end
      {"€5.00", 7, "  €5.00"},                // characters, not bytes
      {"€1,000.00", 4, "€1,0"},
      {"abc", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RightAlign(c.text, c.width), c.result) << c.text;
}

TEST(FieldForm, CutsOnlyThePointAndDecimals) {
  struct Case {
    const char* prefix;
    const char* number;
    int width;
    const char* result;
  };
  const Case cases[] = {
      {"$", "100,000.00", 16, "     $100,000.00"},
      {"$", "1,234,567,890.12", 16, "$1,234,567,890.1"},
      {"$", "123,456,789,012.34", 16, "$123,456,789,012"},            // the point goes with the decimals
      {"$", "1,234,567,890,123.45", 16, "$1,234,567,890,123.45"},     // a digit would go: whole
      {"$", "99,999,999,999,999.00", 16, "$99,999,999,999,999.00"},
      {"€", "123,456,789,012.34", 16, "€123,456,789,012"},  // characters, not bytes
      {"EUR ", "123,456,789,012.34", 16, "EUR 123,456,789,012.34"},  // the prefix counts
      {"", "123456789012.500", 15, "123456789012.50"},
      {"", "1234567890123456.000", 15, "1234567890123456.000"},
      {"", "40", 16, "              40"},
      {"", "12345678901234567", 16, "12345678901234567"},  // no point: every digit is before it
  };
  for (const auto& c : cases) EXPECT_EQ(FieldForm(c.prefix, c.number, c.width), c.result) << c.prefix << c.number;
}

TEST(ReadFieldNumber, TakesTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"8.5", 8.5},        {"   25", 25},         {"10.125%", 10.125}, {"1.2.3", 1.2},
      {"", 0},             {"abc", 0},           {"   $100,000.00", 0}, {".5", 0.5},
      {"100,000", 100},    {"-5", 0},            {"45x", 45},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadFieldNumber(c.text), c.value) << c.text;
}

TEST(ReadFieldNumber, ANumberBeyondTheDoublesIsRefusedNotZero) {
  // Found by fuzzing: four hundred typed nines read as 0 and were stored as a principal of 0.
  const std::string nines(400, '9');
  struct Case {
    const char* name;
    double value;
    bool refused;  // the entry fields cannot store it as money
  };
  const Case cases[] = {
      {"typed: four hundred nines", ReadFieldNumber(nines), true},
      {"typed: four hundred nines and a fraction", ReadFieldNumber(nines + ".5"), true},
      {"display form: the symbol, then four hundred nines", ReadDisplayNumber("   $" + nines, "$"), true},
      {"typed: a fraction below the smallest double", ReadFieldNumber("0." + std::string(400, '0') + "1"), false},
  };
  for (const auto& c : cases) {
    bool refused = false;
    try {
      Money::FromDouble(c.value);
    } catch (const EngineError&) {
      refused = true;
    }
    EXPECT_EQ(refused, c.refused) << c.name << ": read as " << c.value;
  }
}

TEST(ReadDisplayNumber, ReadsWhatAFieldShows) {
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("   $100,000.00", "$"), 100000.0);
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("  €20,000.00", "€"), 20000.0);
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("         10.125%", "$"), 10.125);
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("            25", "$"), 25.0);
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("8.5", "$"), 8.5);
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("1.5.0", ""), 1.5);
  EXPECT_DOUBLE_EQ(ReadDisplayNumber("", "$"), 0.0);
}

// The user may choose a digit or a point as the currency symbol (Personalize): a display form reads
// as it shows only through ReadDisplayNumber, a typed entry as typed only through ReadFieldNumber.
TEST(ReadDisplayNumber, SkipsASymbolThatIsADigitOrAPointOnce) {
  struct Case {
    const char* text;
    const char* symbol;
    double shown;  // read as a display form
    double typed;  // read as a typed entry
  };
  const Case cases[] = {
      {"  1100,000.00", "1", 100000.0, 1100.0},
      {"  .100,000.00", ".", 100000.0, 0.1},
      {"100000", "1", 0.0, 100000.0},
      {".5", ".", 5.0, 0.5},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ReadDisplayNumber(c.text, c.symbol), c.shown) << c.text;
    EXPECT_DOUBLE_EQ(ReadFieldNumber(c.text), c.typed) << c.text;
  }
}

TEST(Round8, EightDecimalsThroughThePattern) {
  EXPECT_DOUBLE_EQ(Round8(0.008437514305114746), 0.00843751);
  EXPECT_DOUBLE_EQ(Round8(0.0804085049), 0.0804085);
  EXPECT_DOUBLE_EQ(Round8(26.071428571428573), 26.07142857);
  EXPECT_DOUBLE_EQ(Round8(-0.123456789), -0.12345679);
  EXPECT_DOUBLE_EQ(Round8(0.0), 0.0);
  EXPECT_DOUBLE_EQ(Round8(3.0), 3.0);
}

// Round8 is the value written through "#.########" and read back; it skips the text for the values
// it usually meets, so it must agree with the text bit for bit everywhere: random values of every
// size and sign, values that are halves at the eighth decimal, and the edges of its quick way.
TEST(Round8, AgreesWithTheTextItStandsFor) {
  const auto throughText = [](double x) {
    const std::string text = FormatNumber(x, "#.########");
    return text.empty() ? 0.0 : std::stod(text);
  };
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 9);
  std::vector<double> values{1e-8, 5e-9, 4.9999999e-9, 1e7, 9999999.999999995, 0.5e-8, 0.000000015, 0.123456785,
                             26.071428571428573, 52.142857142857146, 1.0000000050000001};
  for (int i = 0; i < 200000; ++i) {
    const double x = mantissa(random) * std::pow(10.0, exponent(random));
    values.push_back(i % 2 ? -x : x);
    // A half at the eighth decimal, as near as a double comes to it.
    values.push_back((std::floor(x * 1e8) + 0.5) / 1e8);
  }
  for (const double x : values) {
    const double expected = throughText(x);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(Round8(x)), std::bit_cast<std::uint64_t>(expected == 0 ? 0.0 : expected))
        << std::setprecision(17) << x;
  }
}

TEST(ToInt16, NearestHalvesToEven) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(2.99), 3);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_THROW(ToInt16(32767.5), EngineError);
  EXPECT_THROW(ToInt16(-32769.0), EngineError);
  EXPECT_THROW(ToInt16(std::numeric_limits<double>::quiet_NaN()), EngineError);
}

TEST(Tables, AccessBeyondTheTableIsAnError) {
  auto rows = std::make_unique<PaymentRows>();
  rows->at(2100, 7) = Money::FromWhole(1);
  EXPECT_EQ(rows->at(2100, 7), Money::FromWhole(1));
  EXPECT_EQ(rows->at(0, 0), Money{});
  EXPECT_THROW(rows->at(2101, 0), EngineError);
  EXPECT_THROW(rows->at(0, 8), EngineError);
  YearRows years;
  EXPECT_THROW(years.at(46, 1), EngineError);
  ExtraPayments extra;
  EXPECT_THROW(extra.at(1, 3), EngineError);
}

}  // namespace
}  // namespace hallbrook
