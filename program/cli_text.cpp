/*
 * Words the refusals shared by the command line's commands. Each sentence is looked up with Tr
 * and, where it has places for values, completed by Filled, with typed values passed through
 * Quoted first. Except for UnknownOption, the results are fragments to which the caller adds the
 * program and option names.
 */
#include "program/cli_text.h"

#include "engine/language.h"

namespace hallbrook {

// Copies the text in one pass, so a "%2" inside an inserted value stays as it is. With "%1 is not
// one of %2", the first value replaces "%1" and the second "%2". Only one digit is read: "%12" is
// the first value followed by "2". A place with no matching value is copied unchanged.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // '1' becomes index 0; a character below '1' wraps to a huge number, which the range test
    // below rejects.
    const auto index = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      filled.append(values.begin()[index]);
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::string Quoted(std::string_view text) {
  if (CurrentLanguage() == Language::French) {
    return std::string("\u00AB").append(kNoBreakSpace).append(text).append(kNoBreakSpace).append("\u00BB");
  }
  // Appended rather than `"\"" + text`, which g++ 12 at -O3 wrongly warns about (-Wrestrict).
  return std::string(1, '"').append(text).append(1, '"');
}

std::string NotARate(std::string_view value) {
  return Filled(Tr("CommandLine", "%1 is not a rate in percent"), {Quoted(value)});
}

std::string NotAnAmount(std::string_view value) {
  return Filled(Tr("CommandLine", "%1 is not an amount (digits and one point)"), {Quoted(value)});
}

std::string NotOneOf(std::string_view value, std::string_view choices) {
  // The choices go in unquoted, already joined by the caller.
  return Filled(Tr("CommandLine", "%1 is not one of %2"), {Quoted(value), choices});
}

std::string Because(std::string_view value, std::string_view why) {
  return Filled(Tr("CommandLine", "%1: %2"), {Quoted(value), why});
}

std::string WasNotRead(std::string_view value) {
  return Filled(Tr("CommandLine", "%1 was not read"), {Quoted(value)});
}

std::string NeedsAFileName() { return Tr("CommandLine", "needs a file name"); }
std::string NeedsAValue() { return Tr("CommandLine", "needs a value"); }
std::string TakesNoValue() { return Tr("CommandLine", "takes no value"); }
std::string GiveThePlanOnce() { return Tr("CommandLine", "give the plan once"); }
std::string IsRequired() { return Tr("CommandLine", "is required"); }
std::string BelongsToPenalty() { return Tr("CommandLine", "belongs to the penalty command"); }

Refusal UnknownOption(std::string_view name) {
  return {Field::Option, "hallbrook: " + Filled(Tr("CommandLine", "unknown option %1 (try hallbrook --help)"),
                                                {Quoted(name)})};
}

}  // namespace hallbrook
