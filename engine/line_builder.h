#pragma once

#include <string>
#include <string_view>

namespace hallbrook {

// One fixed-width text line, built left to right from texts placed as they are and from figures
// right-aligned in fields. A figure is never cut: one wider than its field keeps its right edge and
// takes the blank columns on its left, keeping one blank after the text before it; when that is not
// enough it starts one blank after that text and takes columns to its right, so the rest of the line
// moves right, keeping one blank before the next text. A line whose figures fit is laid out exactly
// as RightAlign lays out each field. Columns are counted as UTF-8 code points.
class LineBuilder {
 public:
  LineBuilder& Add(std::string_view text);
  LineBuilder& AddRightAligned(std::string_view figure, int width);

  const std::string& Line() const { return line_; }

 private:
  std::string line_;
  bool keepBlankBeforeNext_ = false;  // the last figure took columns to its right
};

}  // namespace hallbrook
