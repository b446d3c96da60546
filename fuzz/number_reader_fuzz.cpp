// Any text, any currency symbol of up to two characters: the field-number and display-form readers
// give a number that is neither negative nor NaN, and that the entry fields either store as money or
// refuse ("Wrong entry, try again"). What they read is the number the text starts with, and a
// principal's display form reads back as the amount it shows, whatever the symbol. Each input is read
// in English and again in French (a decimal comma too, the symbol after the figure).
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using hallbrook::EngineError;
using hallbrook::Language;
using hallbrook::Money;

// 2^63 ten-thousandths: the first amount money cannot hold.
constexpr double kMoneyLimit = 9223372036854775808.0 / Money::kScale;

// The entry fields' step after reading: store as money, or refuse.
void CheckStoredOrRefused(double value, const std::string& text) {
  FUZZ_CHECK(!std::isnan(value) && value >= 0, "[%s] reads as %g", text.c_str(), value);
  bool refused = false;
  try {
    Money::FromDouble(value);
  } catch (const EngineError&) {
    refused = true;
  }
  const bool fits = value < kMoneyLimit * (1 - 1e-15);
  if (fits)
    FUZZ_CHECK(!refused, "[%s] reads as %.17g, inside the money range, and is refused", text.c_str(), value);
  if (value >= kMoneyLimit)
    FUZZ_CHECK(refused, "[%s] reads as %.17g and is stored as money", text.c_str(), value);
}

// The reading of a typed field as a person reads it: blanks, then digits with at most one point (or,
// in French, one comma in its place).
double ReferenceFieldNumber(const std::string& text, bool french) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  std::string number;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if ((c == '.' || (french && c == ',')) && !point) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) return 0;
  return std::strtod(number.c_str(), nullptr);  // correctly rounded; infinity beyond the doubles
}

// The readers' checks on one input, in the language in force.
void CheckReaders(const std::string& text, const std::string& symbol, std::int64_t cents, int blanks,
                  bool french) {
  const double typed = hallbrook::ReadFieldNumber(text);
  CheckStoredOrRefused(typed, text);
  const double reference = ReferenceFieldNumber(text, french);
  // from_chars and strtod round the same way; below the normal doubles a reading of 0 is as good.
  const bool tiny = reference < 1e-300 && typed == 0;
  FUZZ_CHECK(typed == reference || tiny || (std::isinf(reference) && typed >= kMoneyLimit),
             "[%s] reads as %.17g, the number it starts with is %.17g", text.c_str(), typed, reference);

  CheckStoredOrRefused(hallbrook::ReadDisplayNumber(text, symbol), text);

  // The settings keep the symbol without outer blanks (the Personalize screen trims it).
  if (!symbol.empty() && symbol.front() != ' ') {
    const Money amount = Money::FromUnits(cents * 100);
    const std::string shown = std::string(static_cast<std::size_t>(blanks), ' ') +
                              hallbrook::MoneyText(symbol, hallbrook::FormatNumber(amount, "####,,###.00"));
    const double read = hallbrook::ReadDisplayNumber(shown, symbol);
    FUZZ_CHECK(Money::FromDouble(read) == amount, "[%s] with symbol [%s] reads as %.17g", shown.c_str(),
               symbol.c_str(), read);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::string symbol;
  const int symbolLength = input.ConsumeIntegralInRange(0, 2);
  for (int i = 0; i < symbolLength; ++i) {
    if (input.ConsumeBool()) {
      symbol += static_cast<char>(input.ConsumeIntegralInRange<int>(0x20, 0x7E));
    } else {
      char32_t code = input.ConsumeIntegralInRange<char32_t>(0x80, 0x10FFFF);
      if (code >= 0xD800 && code <= 0xDFFF) code = 0x20AC;
      AppendCodePoint(symbol, code);
    }
  }
  // A principal shown in its display form, to read back.
  const std::int64_t cents = input.ConsumeIntegralInRange<std::int64_t>(
      0, 9'999'999'999'999);  // below 100 billion: exact in a double
  const int blanks = input.ConsumeIntegralInRange(0, 16);
  const std::string text = input.ConsumeRemainingBytesAsString();

  for (const Language language : {Language::English, Language::French}) {
    hallbrook::UseLanguage(language, nullptr);
    CheckReaders(text, symbol, cents, blanks, language == Language::French);
  }
  hallbrook::UseLanguage(Language::English, nullptr);
  return 0;
}
