#pragma once

#include <compare>
#include <cstdint>

namespace hallbrook {

// Fixed-point currency: a 64-bit integer count of ten-thousandths. Every operation that would
// leave the range raises EngineError instead of wrapping.
class Money {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;

  static constexpr Money FromUnits(std::int64_t units) { return Money(units); }
  // Rounds value × 10,000 half to even; NaN, infinities and values beyond the range fail.
  static Money FromDouble(double value);
  static Money FromWhole(std::int64_t whole);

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
  std::int64_t units_ = 0;
};

}  // namespace hallbrook
