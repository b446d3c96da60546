// Any sequence of texts and right-aligned figures, with any widths: the line builder never cuts a
// figure or a text, lays out exactly what RightAlign would when every figure fits, and places a
// figure wider than its field by its two rules (keep the right edge and take blanks on the left,
// or start one blank after the text before it and push the rest of the line right).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/line_builder.h"
#include "engine/number_format.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using hallbrook::LineBuilder;
using hallbrook::RightAlign;
using hallbrook::TextLength;

// The first `columns` code points of `text` (a column is a UTF-8 code point, as the builder counts).
std::string FirstColumns(const std::string& text, int columns) {
  std::size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
      if (seen == columns) break;
      ++seen;
    }
    ++end;
  }
  return text.substr(0, end);
}

std::string TrimRight(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// A text of whole UTF-8 characters (the builder's domain), mostly blanks, digits and the characters
// of money, sometimes any code point.
std::string MakeText(FuzzedDataProvider& input) {
  static constexpr char kCommon[] = " 0123456789$,.-%";
  std::string text;
  const int characters = input.ConsumeIntegralInRange(0, 24);
  for (int i = 0; i < characters && input.remaining_bytes() > 0; ++i) {
    const auto pick = input.ConsumeIntegral<std::uint8_t>();
    if (pick < 200) {
      text += kCommon[pick % (sizeof kCommon - 1)];
      continue;
    }
    char32_t code = input.ConsumeIntegralInRange<char32_t>(0x21, 0x10FFFF);
    if (code >= 0xD800 && code <= 0xDFFF) code = 0x20AC;
    AppendCodePoint(text, code);
  }
  return text;
}

struct Piece {
  std::string text;
  bool figure;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  LineBuilder builder;
  // The placement rules, counted in columns: the line so far and whether the last figure pushed it.
  std::string expected;
  bool pushed = false;
  bool everyFigureFits = true;
  std::string asRightAlign;  // the line as RightAlign lays out each field
  std::vector<Piece> pieces;

  while (input.remaining_bytes() > 0) {
    const bool isFigure = input.ConsumeBool();
    const int width = isFigure ? input.ConsumeIntegralInRange(0, 40) : 0;
    const std::string text = MakeText(input);
    pieces.push_back({text, isFigure});

    std::string placed = text;  // what lands on the line, for a figure that fits or a text
    const int length = TextLength(text);
    if (isFigure) {
      builder.AddRightAligned(text, width);
      asRightAlign += RightAlign(text, width);
      if (length <= width) placed = std::string(width - length, ' ') + text;
    } else {
      builder.Add(text);
      asRightAlign += text;
    }

    if (!isFigure || length <= width) {
      if (!placed.empty()) {
        if (pushed && placed.front() != ' ') expected += ' ';
        expected += placed;
        pushed = false;
      }
    } else {
      everyFigureFits = false;
      const std::string before = TrimRight(expected);
      const int textEnd = TextLength(before);
      const int earliestStart = textEnd == 0 ? 0 : textEnd + 1;
      const int fieldEnd = TextLength(expected) + width;
      if (fieldEnd - length >= earliestStart) {
        expected = FirstColumns(expected, fieldEnd - length) + text;  // keeps its right edge
        pushed = false;
      } else {
        expected = before + (textEnd > 0 ? " " : "") + text;  // starts one blank after the text
        pushed = true;
      }
    }
    FUZZ_CHECK(builder.Line() == expected, "line [%s] expected [%s] after %s [%s] width %d",
               builder.Line().c_str(), expected.c_str(), isFigure ? "figure" : "text", text.c_str(), width);
  }

  const std::string& line = builder.Line();
  if (everyFigureFits) {
    FUZZ_CHECK(line == asRightAlign, "line [%s], RightAlign gives [%s]", line.c_str(), asRightAlign.c_str());
  }
  // Nothing is cut: every text and figure stands whole in the line, in order. Only blanks at their
  // right end may be taken by a wider figure after them.
  std::size_t from = 0;
  for (const Piece& piece : pieces) {
    const std::string whole = TrimRight(piece.text);
    if (whole.empty()) continue;
    const std::size_t at = line.find(whole, from);
    FUZZ_CHECK(at != std::string::npos, "%s [%s] is not whole in [%s]", piece.figure ? "figure" : "text",
               whole.c_str(), line.c_str());
    from = at + whole.size();
  }
  return 0;
}
