#include "engine/line_builder.h"

#include "engine/number_format.h"

namespace hallbrook {

LineBuilder& LineBuilder::Add(std::string_view text) {
  if (text.empty()) return *this;
  if (keepBlankBeforeNext_ && text.front() != ' ') line_ += ' ';
  keepBlankBeforeNext_ = false;
  line_ += text;
  return *this;
}

LineBuilder& LineBuilder::AddRightAligned(std::string_view figure, int width) {
  const int length = TextLength(figure);
  if (length <= width) return Add(std::string(width - length, ' ') + std::string(figure));

  // Blanks are one byte each, so the blank columns at the line's end can be counted in bytes.
  const std::size_t textEnd = line_.find_last_not_of(' ') + 1;  // 0 when nothing stands before
  const std::size_t earliestStart = textEnd == 0 ? 0 : textEnd + 1;
  const std::size_t fieldEnd = line_.size() + static_cast<std::size_t>(width);
  if (fieldEnd >= earliestStart + static_cast<std::size_t>(length)) {
    line_.resize(fieldEnd - static_cast<std::size_t>(length));
    keepBlankBeforeNext_ = false;
  } else {
    line_.resize(textEnd);
    if (textEnd > 0) line_ += ' ';
    keepBlankBeforeNext_ = true;
  }
  line_ += figure;
  return *this;
}

}  // namespace hallbrook
