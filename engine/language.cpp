/*
 * Keeps one language and catalog for the whole program, which Tr, MoneyText and PercentText
 * consult at each call, so UseLanguage changes only texts built after it.
 */
#include "engine/language.h"

namespace hallbrook {
namespace {

struct LanguageInForce {
  Language language = Language::English;
  const TextCatalog* catalog = nullptr;
};

// The static is built on the first call, so code that runs during static initialization can use it
// too.
LanguageInForce& InForce() {
  static LanguageInForce inForce;
  return inForce;
}

}  // namespace

void UseLanguage(Language language, const TextCatalog* catalog) { InForce() = {language, catalog}; }

Language CurrentLanguage() { return InForce().language; }

std::string Tr(const char* context, const char* english) {
  const LanguageInForce& inForce = InForce();
  if (inForce.language != Language::English && inForce.catalog != nullptr) {
    std::string text = inForce.catalog->Translate(context, english);
    if (!text.empty()) return text;
  }
  return english;
}

std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size() + 16 * values.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '0');
    // A placeholder without a value is copied as it stands, such as "%3" with two values. Only one
    // digit is read, so "%12" gives value 1 followed by "2".
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
      text.append(values.begin()[number - 1]);
      // Steps over the digit; the inserted value is not scanned again, so a "%1" inside it stays.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string MoneyText(std::string_view symbol, std::string_view figure) {
  if (CurrentLanguage() == Language::English) return std::string(symbol).append(figure);
  std::string text(figure);
  if (!symbol.empty()) text.append(kNoBreakSpace).append(symbol);
  return text;
}

std::string PercentText(std::string_view figure) {
  if (CurrentLanguage() == Language::English) return std::string(figure).append("%");
  return std::string(figure).append(kNoBreakSpace).append("%");
}

}  // namespace hallbrook
