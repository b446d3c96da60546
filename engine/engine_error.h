#pragma once

#include <stdexcept>
#include <string>

#include "engine/entry_limits.h"
#include "engine/refusal.h"

namespace hallbrook {

// The one error the engine raises. The kind lets a screen choose its message box and title; the
// refusal names the field it concerns (the term, for the 40-year limit) and carries the message.
enum class EngineErrorKind {
  TermLimit,   // the 40-year refusal of a calculation
  Arithmetic,  // division by zero, overflow, a row or value out of range
};

// The refusal of an entry that cannot be used, in English whatever the language (WrongEntryText is
// what a person reads).
inline constexpr const char* kWrongEntryMessage = "Wrong entry, try again";
inline std::string WrongEntryText() { return Tr("Refusals", "Wrong entry, try again"); }

class EngineError : public std::runtime_error {
 public:
  EngineError(EngineErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}

  EngineErrorKind kind() const { return kind_; }
  Refusal refusal() const {
    return {kind_ == EngineErrorKind::TermLimit ? Field::Term : Field::None, what()};
  }

  static EngineError TermLimit() { return {EngineErrorKind::TermLimit, TermLimitText(false)}; }
  static EngineError Arithmetic() { return {EngineErrorKind::Arithmetic, WrongEntryText()}; }

 private:
  EngineErrorKind kind_;
};

}  // namespace hallbrook
