#include "engine/line_builder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace hallbrook {
namespace {

// One piece of a line: a text placed as it is (width 0) or a figure right-aligned in `width` columns.
struct Piece {
  const char* text;
  int width = 0;
};

std::string Build(std::initializer_list<Piece> pieces) {
  LineBuilder line;
  for (const Piece& piece : pieces) {
    if (piece.width == 0) {
      line.Add(piece.text);
    } else {
      line.AddRightAligned(piece.text, piece.width);
    }
  }
  return line.Line();
}

TEST(LineBuilder, FiguresAreNeverCut) {
  struct Case {
    const char* name;
    std::string line;
    const char* expected;
  };
  // The stored-line rule: a figure that does not fit its field keeps its right edge and takes the
  // blank columns on its left, keeping one blank after the text before it; when that is not enough it
  // starts one blank after that text and takes columns to its right, keeping one blank before the next
  // text.
  const Case cases[] = {
      {"figures that fit are right-aligned in their fields", Build({{"ab"}, {"12", 5}, {"345", 4}}),
       "ab   12 345"},
      {"a figure filling its field touches the text before it", Build({{"ab"}, {"12345", 5}}), "ab12345"},
      {"a principal of ten million takes a blank on its left",
       Build({{"12"}, {"   "}, {"$10,000,000.00", 13}}), "12  $10,000,000.00"},
      {"a hundred million takes every blank but one", Build({{"12"}, {"   "}, {"$100,000,000.00", 13}}),
       "12 $100,000,000.00"},
      {"too few blanks: one blank after the text, and the rest of the line moves right",
       Build({{"12"}, {" "}, {"$917,528.53", 10}, {" "}, {"x", 3}}), "12 $917,528.53   x"},
      {"a figure right after a full field starts one blank after it",
       Build({{"$91,752.85"}, {"$17,525,806.73", 13}}), "$91,752.85 $17,525,806.73"},
      {"after a figure that pushed the line, a full field keeps one blank before it",
       Build({{"a"}, {" "}, {"$123,456.00", 10}, {"$1,234,567.00", 13}}), "a $123,456.00 $1,234,567.00"},
      {"after a figure that pushed the line, a text keeps one blank before it",
       Build({{"a "}, {"12345", 4}, {"b"}}), "a 12345 b"},
      {"with nothing before it a figure may take the first column", Build({{"   "}, {"123456", 4}}),
       " 123456"},
      {"with nothing at all before it a figure starts the line", Build({{"123456", 4}, {"x", 2}}),
       "123456 x"},
      {"a currency symbol of several bytes is one column", Build({{"12"}, {"   "}, {"€10,000,000.00", 13}}),
       "12  €10,000,000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected) << c.name;
}

}  // namespace
}  // namespace hallbrook
