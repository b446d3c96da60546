/*
 * Turns cell values into plain text and joins finished fields into export lines. PlainValue picks
 * the form by the type a cell holds. CsvLine and TabLine take strings as given and differ in how
 * they protect the separators: one quotes the field, the other puts blanks in their place.
 */
#include "engine/table_text.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace hallbrook {
namespace {

std::string AmountText(Money amount) {
  const std::int64_t units = amount.Units();
  // The magnitude as unsigned, so that the lowest amount has one too.
  const std::uint64_t magnitude =
      units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  std::uint64_t fraction = magnitude % scale;
  int digits = 4;
  // Trailing zeros go, but two digits stay: 101250 units leave fraction 1250, cut to 125 with
  // three digits, so "10.125".
  while (digits > 2 && fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  char buffer[48];
  // The sign is written apart because a whole part of 0 would lose it: -5000 units give "-0.50".
  // Padding to `digits` keeps leading zeros, as in "10.05".
  std::snprintf(buffer, sizeof buffer, "%s%llu.%0*llu", units < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / scale), digits,
                static_cast<unsigned long long>(fraction));
  return buffer;
}

bool NeedsQuotes(const std::string& field) {
  // front() and back() need a non-empty string.
  if (field.empty()) return false;
  if (field.front() == ' ' || field.back() == ' ') return true;
  return field.find_first_of(",\"\r\n") != std::string::npos;
}

}  // namespace

std::string PlainValue(const CellValue& value) {
  if (const auto* amount = std::get_if<Money>(&value)) return AmountText(*amount);
  if (const auto* count = std::get_if<std::int64_t>(&value)) return std::to_string(*count);
  if (const auto* date = std::get_if<Date>(&value)) return IsoDateText(*date);
  if (const auto* text = std::get_if<std::string>(&value)) return TrimBlanks(*text);
  return {};
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks only ends here, so the search from the end below always finds a character.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string SingleSpaced(std::string_view text) {
  std::string spaced;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // A blank is only noted here and written before the next visible character, so leading and
      // trailing runs leave nothing.
      blank = !spaced.empty();
      continue;
    }
    if (blank) spaced += ' ';
    blank = false;
    spaced += c;
  }
  return spaced;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& field = fields[i];
    if (!NeedsQuotes(field)) {
      line += field;
      continue;
    }
    line += '"';
    for (const char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}

std::string TabLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    // Replaced one for one, so a CR LF inside a field becomes two blanks.
    for (const char c : fields[i]) line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
  }
  return line + '\n';
}

}  // namespace hallbrook
