#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace hallbrook {

// Fixed-point currency: a 64-bit integer count of ten-thousandths. Every operation that would
// leave the range raises EngineError instead of wrapping.
class Money {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;

  static constexpr Money FromUnits(std::int64_t units) { return Money(units); }
  // Rounds value × 10,000 half to even; NaN, infinities and values beyond the range fail.
  // Inline: a schedule converts six amounts per payment.
  static Money FromDouble(double value) {
    // From 2^53 / 10,000 on, value × 10,000 is no longer exact in a double (99,999,999,999,999 would gain
    // sixteen ten-thousandths), so such a value is scaled in two exact halves.
    if (std::fabs(value) >= kExactlyScaled) return FromLargeDouble(value);
    const double scaled = value * kScale;
#if defined(__x86_64__)
    // The conversion is its own range check: it gives INT64_MIN for NaN and for anything out of range,
    // a magnitude below 2^63 never rounds to INT64_MIN, and -2^63 itself fails as the limit test did.
    const std::int64_t units = _mm_cvtsd_si64(_mm_set_sd(scaled));
    if (units == std::numeric_limits<std::int64_t>::min()) FailOutOfRange();
    return Money(units);
#else
    // 2^63 is exactly representable; anything at or beyond it does not fit. NaN fails the test too.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(std::fabs(scaled) < kLimit)) FailOutOfRange();
    return Money(std::llrint(scaled));
#endif
  }
  static Money FromWhole(std::int64_t whole) {
    std::int64_t units = 0;
    if (__builtin_mul_overflow(whole, kScale, &units)) FailOutOfRange();
    return Money(units);
  }

  constexpr std::int64_t Units() const { return units_; }
  double ToDouble() const { return static_cast<double>(units_) / kScale; }

  // Inline: the annual summary adds two amounts per payment.
  Money operator+(Money other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(units_, other.units_, &sum)) FailOutOfRange();
    return Money(sum);
  }
  Money operator-(Money other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(units_, other.units_, &difference)) FailOutOfRange();
    return Money(difference);
  }
  Money operator-() const;
  Money& operator+=(Money other) { return *this = *this + other; }
  Money& operator-=(Money other) { return *this = *this - other; }

  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t units) : units_(units) {}

  static constexpr double kExactlyScaled = 9007199254740992.0 / kScale;
  // Its whole part and its fraction scaled apart: both exact at this size, where a double has at most
  // 13 bits below the point. Rounds half to even, as the inline path does.
  static Money FromLargeDouble(double value);
  [[noreturn]] static void FailOutOfRange();  // raises EngineError (Arithmetic)

  std::int64_t units_ = 0;
};

}  // namespace hallbrook
