#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text for the catalog without translating it (a table's items, translated where
// they are shown with Tr). The catalog tools read it as they read Tr.
#define HB_TR_NOOP(context, text) text

namespace hallbrook {

// The language a person reads. English is the program's own; every other comes from a catalog.
enum class Language { English, French };

// The seam through which the engine's texts reach their translation: the application hands one in
// (made from its translation files), so the engine needs no translation library of its own.
class TextCatalog {
 public:
  virtual ~TextCatalog() = default;
  // `english` in the catalog's language; empty when the catalog has no translation of it.
  virtual std::string Translate(const char* context, const char* english) const = 0;
};

// Puts `language` in force for every text and figure the engine writes from now on; `catalog` (kept,
// not owned: it must outlive its use) gives the texts, null for none. English needs no catalog.
void UseLanguage(Language language, const TextCatalog* catalog);
Language CurrentLanguage();

// `english` in the language in force: the catalog's translation, or the English itself when there is
// none (or no catalog). `context` names the catalog's group of the text.
std::string Tr(const char* context, const char* english);

// `pattern` with "%1" to "%9" replaced by `values` in order: a sentence translated whole, its figures
// where its language puts them ("Rate changed to %1" / "Taux modifié à %1").
std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// A money figure (as FormatNumber wrote it) with its currency symbol where the language puts it:
// "$1,234.50" in English, "1 234,50 $" in French (a no-break space before the symbol). An empty
// symbol gives the figure alone.
std::string MoneyText(std::string_view symbol, std::string_view figure);

// A percentage figure with its sign: "5.290%" in English, "5,290 %" in French (no-break space).
std::string PercentText(std::string_view figure);

// The no-break space French writes between groups of digits and before "$", "%" and ":".
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace hallbrook
