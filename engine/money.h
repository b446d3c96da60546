#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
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
    const double scaled = value * kScale;
    // 2^63 is exactly representable; anything at or beyond it does not fit. NaN fails the test too.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(std::fabs(scaled) < kLimit)) FailOutOfRange();
    return Money(RoundHalfToEven(scaled));
  }
  static Money FromWhole(std::int64_t whole) {
    std::int64_t units = 0;
    if (__builtin_mul_overflow(whole, kScale, &units)) FailOutOfRange();
    return Money(units);
  }

  constexpr std::int64_t Units() const { return units_; }
  double ToDouble() const { return static_cast<double>(units_) / kScale; }

  Money operator+(Money other) const;
  Money operator-(Money other) const;
  Money operator-() const;
  Money& operator+=(Money other) { return *this = *this + other; }
  Money& operator-=(Money other) { return *this = *this - other; }

  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t units) : units_(units) {}

  // The nearest whole number, halves to even (the default rounding mode), of a value in range. One
  // instruction where the processor has it: std::llrint is a library call unless errno is ignored.
  static std::int64_t RoundHalfToEven(double value) {
#if defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(value));
#else
    return std::llrint(value);
#endif
  }
  [[noreturn]] static void FailOutOfRange();  // raises EngineError (Arithmetic)

  std::int64_t units_ = 0;
};

}  // namespace hallbrook
