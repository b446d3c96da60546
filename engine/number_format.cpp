#include "engine/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/engine_error.h"
#include "engine/language.h"

namespace hallbrook {
namespace {

struct PatternRule {
  std::string_view pattern;
  int decimals;        // digits after the point (the most, when trimmed)
  bool trimDecimals;   // "#" decimals: trailing zeros, and a bare point, are dropped
  bool grouped;        // thousands separated by commas
  int minIntegerDigits;
  bool emptyForZero;   // "###", "####": nothing at all for 0
};

constexpr std::array<PatternRule, 12> kRules{{
    {"####,,###.00", 2, false, true, 0, false},
    {"###,,###.00", 2, false, true, 0, false},
    {"##,,###.00", 2, false, true, 0, false},
    {"###,###.00", 2, false, true, 0, false},
    {"###.000", 3, false, false, 0, false},
    {"###.00", 2, false, false, 0, false},
    {"###.##", 2, true, false, 0, false},
    {"###", 0, false, false, 0, true},
    {"####", 0, false, false, 0, true},
    {"#.########", 8, true, false, 0, false},
    {"0.########", 8, true, false, 1, false},
    {"00", 0, false, false, 2, false},
}};

const PatternRule& RuleFor(std::string_view pattern) {
  for (const auto& rule : kRules) {
    if (rule.pattern == pattern) return rule;
  }
  throw std::invalid_argument("unknown number pattern: " + std::string(pattern));
}

// A decimal number as written: value = 0.digits × 10^pointPosition, i.e. `pointPosition` digits
// stand before the point (fewer than none means leading zeros after it).
struct Decimal {
  bool negative = false;
  std::string digits;
  int pointPosition = 0;
};

Decimal FromScientific(double value, int significantDigits) {
  if (!std::isfinite(value)) throw EngineError::Arithmetic();
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, significantDigits - 1);
  std::string_view text(buffer.data(), result.ptr - buffer.data());
  Decimal decimal;
  if (!text.empty() && text.front() == '-') {
    decimal.negative = true;
    text.remove_prefix(1);
  }
  const auto e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') decimal.digits.push_back(c);
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  decimal.pointPosition = exponent + 1;
  return decimal;
}

Decimal FromMoney(Money value) {
  Decimal decimal;
  const std::int64_t units = value.Units();
  decimal.negative = units < 0;
  // Negate in unsigned arithmetic so the smallest value has a magnitude too.
  std::uint64_t magnitude = decimal.negative ? 0 - static_cast<std::uint64_t>(units)
                                             : static_cast<std::uint64_t>(units);
  decimal.digits = std::to_string(magnitude);
  decimal.pointPosition = static_cast<int>(decimal.digits.size()) - 4;
  return decimal;
}

// Rounds half away from zero to `decimals` places; returns the digits of value × 10^decimals.
std::string RoundToDigits(const Decimal& decimal, int decimals) {
  const int keep = decimal.pointPosition + decimals;  // digits of `digits` that survive
  const int size = static_cast<int>(decimal.digits.size());
  std::string kept;
  if (keep > 0) {
    kept = decimal.digits.substr(0, std::min(keep, size));
    if (keep > size) kept.append(keep - size, '0');
  }
  const bool roundUp = keep >= 0 && keep < size && decimal.digits[keep] >= '5';
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  if (kept.size() < static_cast<std::size_t>(decimals) + 1) {
    kept.insert(0, decimals + 1 - kept.size(), '0');
  }
  return kept;
}

// How a figure separates its thousands and its decimals: the language's own, or the machine form the
// engine reads back (Round8), which never changes with the language.
struct Separators {
  std::string_view group;
  char decimal;
};

constexpr Separators kEnglishSeparators{",", '.'};
constexpr Separators kFrenchSeparators{kNoBreakSpace, ','};

bool FrenchInForce() { return CurrentLanguage() == Language::French; }

const Separators& SeparatorsInForce() { return FrenchInForce() ? kFrenchSeparators : kEnglishSeparators; }

std::string Layout(const Decimal& decimal, const PatternRule& rule, const Separators& separators) {
  const std::string rounded = RoundToDigits(decimal, rule.decimals);
  std::string integer = rounded.substr(0, rounded.size() - rule.decimals);
  std::string fraction = rounded.substr(rounded.size() - rule.decimals);
  const bool isZero = rounded.find_first_not_of('0') == std::string::npos;
  if (isZero && rule.emptyForZero) return {};

  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  if (static_cast<int>(integer.size()) < rule.minIntegerDigits) {
    integer.insert(0, rule.minIntegerDigits - integer.size(), '0');
  }
  if (rule.trimDecimals) {
    fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  }
  if (rule.grouped) {
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) {
      integer.insert(static_cast<std::size_t>(i), separators.group);
    }
  }
  std::string text = (decimal.negative && !isZero) ? "-" : "";
  text += integer;
  if (!fraction.empty()) text.append(1, separators.decimal).append(fraction);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double ParseDigits(const std::string& number) {
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc::result_out_of_range) return result.ec == std::errc() ? value : 0.0;
  // Beyond the doubles: a whole part that is not zero is too large (infinity, which no amount can
  // hold, so the entry is refused); anything else is too small to be anything but 0.
  const std::size_t firstNonZero = number.find_first_of("123456789");
  return firstNonZero < number.find('.') ? std::numeric_limits<double>::infinity() : 0.0;
}

// A decimal separator as a field takes it typed: the point, and in French the comma too (the French
// key, while the keypad of a Québec keyboard still gives the point).
bool IsTypedDecimal(char c) { return c == '.' || (c == ',' && FrenchInForce()); }

// Digits with at most one decimal separator (IsTypedDecimal) from `start`, stopping at the first
// character that cannot continue the number; the language's thousands separators before the decimal
// separator are passed over when `skipSeparators`.
double ReadNumberFrom(std::string_view text, std::size_t start, bool skipSeparators) {
  const std::string_view group = SeparatorsInForce().group;
  std::string number;
  bool seenPoint = false;
  for (std::size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      number.push_back(c);
    } else if (IsTypedDecimal(c) && !seenPoint) {
      seenPoint = true;
      number.push_back('.');
    } else if (skipSeparators && !seenPoint && text.substr(i).starts_with(group)) {
      i += group.size() - 1;
    } else {
      break;
    }
  }
  return ParseDigits(number);
}

Money Shown(const Decimal& decimal, std::string_view pattern) {
  const PatternRule& rule = RuleFor(pattern);
  if (rule.decimals > 4)
    throw std::invalid_argument("more decimals than an amount holds: " + std::string(pattern));
  // The digits of value × 10^decimals, widened to the ten-thousandths Money counts in.
  std::string digits = RoundToDigits(decimal, rule.decimals);
  digits.append(static_cast<std::size_t>(4 - rule.decimals), '0');
  std::int64_t units = 0;
  for (const char c : digits) {
    if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
      throw EngineError::Arithmetic();
  }
  return Money::FromUnits(decimal.negative ? -units : units);
}

}  // namespace

Money ShownAmount(double value, std::string_view pattern) {
  return Shown(FromScientific(value, 15), pattern);
}

Money ShownAmount(float value, std::string_view pattern) {
  return Shown(FromScientific(static_cast<double>(value), 7), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
  return Layout(FromScientific(value, 15), RuleFor(pattern), SeparatorsInForce());
}

std::string FormatNumber(float value, std::string_view pattern) {
  return Layout(FromScientific(static_cast<double>(value), 7), RuleFor(pattern), SeparatorsInForce());
}

std::string FormatNumber(Money value, std::string_view pattern) {
  return Layout(FromMoney(value), RuleFor(pattern), SeparatorsInForce());
}

char DecimalSeparator() { return SeparatorsInForce().decimal; }

int TextLength(std::string_view text) {
  int length = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++length;
  }
  return length;
}

std::string RightAlign(std::string_view text, int width) {
  if (width <= 0) return {};
  const int length = TextLength(text);
  if (length <= width) return std::string(width - length, ' ') + std::string(text);
  // Cut after `width` code points.
  std::size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
      if (seen == width) break;
      ++seen;
    }
    ++end;
  }
  return std::string(text.substr(0, end));
}

std::string FieldForm(std::string_view prefix, std::string_view number, int width) {
  std::string form = std::string(prefix).append(number);
  const int wholePart = TextLength(prefix) + TextLength(number.substr(0, number.find(DecimalSeparator())));
  return wholePart > width ? form : RightAlign(form, width);
}

bool IsPlainNumber(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (IsTypedDecimal(c) && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

double ReadFieldNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return ReadNumberFrom(text, start, false);
}

double ReadDisplayNumber(std::string_view text, std::string_view currencySymbol) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  // French writes the symbol after the figure, where reading stops anyway.
  if (!FrenchInForce() && !currencySymbol.empty() && text.substr(start).starts_with(currencySymbol)) {
    start += currencySymbol.size();
  }
  return ReadNumberFrom(text, start, true);
}

Money RoundToCents(double value) {
  const Decimal decimal = FromScientific(value, 15);
  const std::string cents = RoundToDigits(decimal, 2);
  std::int64_t count = 0;
  const auto read = std::from_chars(cents.data(), cents.data() + cents.size(), count);
  std::int64_t units = 0;
  if (read.ec != std::errc() || __builtin_mul_overflow(count, Money::kScale / 100, &units)) {
    throw EngineError::Arithmetic();
  }
  return Money::FromUnits(decimal.negative ? -units : units);
}

double Round8(double x) {
  // The rates and factors it rounds lie between 1e-8 and 1e7: their digits are rounded here, as the
  // layout would round them, without building the text. n / 1e8 is the double nearest n × 10^-8, as
  // reading that text back gives.
  // Below 1 the fifteen digits reach 10^-15, far past the eighth decimal: unless the value lies
  // within a hair of a half there, rounding the double itself rounds the same way.
  if (std::fabs(x) < 1) {
    const double scaled = std::fabs(x) * 1e8;
    const double below = std::floor(scaled);
    if (std::fabs(scaled - below - 0.5) > 1e-6) {
      const double kept = scaled - below > 0.5 ? below + 1 : below;
      const double magnitude = kept / 1e8;
      return x < 0 && kept != 0 ? -magnitude : magnitude;
    }
  }
  if (std::isfinite(x) && std::fabs(x) >= 1e-8 && std::fabs(x) < 1e7) {
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                       std::chars_format::scientific, 14);
    // d.dddddddddddddde±xx: fifteen digits, then the exponent.
    const std::string_view text(buffer.data(), written.ptr - buffer.data());
    int exponent = 0;
    const std::size_t e = text.find('e');
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    const int keep = exponent + 1 + 8;  // digits before the rounding place
    if (keep >= 0 && keep < 15) {
      std::int64_t kept = 0;
      int taken = 0;
      char next = '0';
      for (std::size_t i = 0; i < e; ++i) {
        if (text[i] == '.') continue;
        if (taken == keep) {
          next = text[i];
          break;
        }
        kept = kept * 10 + (text[i] - '0');
        ++taken;
      }
      if (next >= '5') ++kept;
      const double magnitude = static_cast<double>(kept) / 1e8;
      return x < 0 && kept != 0 ? -magnitude : magnitude;
    }
  }
  const std::string text = Layout(FromScientific(x, 15), RuleFor("#.########"), kEnglishSeparators);
  if (text.empty()) return 0.0;
  const bool negative = text.front() == '-';
  const double magnitude = ParseDigits(text.substr(negative ? 1 : 0));
  return negative ? -magnitude : magnitude;
}

std::int16_t ToInt16(double x) {
  const double rounded = std::nearbyint(x);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw EngineError::Arithmetic();
  return static_cast<std::int16_t>(rounded);
}

}  // namespace hallbrook
