#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/refusal.h"

namespace hallbrook {

// `text` (a catalog's sentence) with %1, %2 ... replaced by `values` in order, so that a language may
// put them where its sentence needs them. Replaced values are not read again.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// A value the person typed, quoted as the language in force quotes: "ten", or « ten » in French.
std::string Quoted(std::string_view text);

// The command line's refusals that more than one command words, in the language in force: each the
// part after "hallbrook: --option: ", `value` as the person typed it.
std::string NotARate(std::string_view value);
std::string NotAnAmount(std::string_view value);
std::string NotOneOf(std::string_view value, std::string_view choices);
std::string Because(std::string_view value, std::string_view why);  // "value": why
std::string WasNotRead(std::string_view value);
std::string NeedsAFileName();
std::string NeedsAValue();
std::string TakesNoValue();
std::string GiveThePlanOnce();
std::string IsRequired();
std::string BelongsToPenalty();

// An option no command knows, as the whole line of its refusal.
Refusal UnknownOption(std::string_view name);

}  // namespace hallbrook
