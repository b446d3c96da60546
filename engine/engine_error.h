#pragma once

#include <stdexcept>
#include <string>

namespace hallbrook {

// The one error the engine raises. The kind lets a screen choose its message box and title.
enum class EngineErrorKind {
  TermLimit,   // the 40-year refusal of a calculation
  Arithmetic,  // division by zero, overflow, a row or value out of range
};

// The longest term: 40 years for a mortgage, 480 months for a personal loan. A term between 40 and
// 41 years would run past the payment tables, so anything above 40 is refused.
inline constexpr int kLongestTermYears = 40;
inline constexpr int kLongestTermMonths = 12 * kLongestTermYears;
inline constexpr const char* kTermLimitMessage = "Wrong entry, 40 Years limit.";
inline constexpr const char* kMonthLimitMessage = "Wrong entry, 480 Month limit.";
inline constexpr const char* kWrongEntryMessage = "Wrong entry, try again";

class EngineError : public std::runtime_error {
 public:
  EngineError(EngineErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}

  EngineErrorKind kind() const { return kind_; }

  static EngineError TermLimit() { return {EngineErrorKind::TermLimit, kTermLimitMessage}; }
  static EngineError Arithmetic() { return {EngineErrorKind::Arithmetic, kWrongEntryMessage}; }

 private:
  EngineErrorKind kind_;
};

}  // namespace hallbrook
