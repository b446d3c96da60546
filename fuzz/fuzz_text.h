/*
 * Encodes one code point as one to four UTF-8 bytes, chosen by its size.
 */
#pragma once

#include <string>

// Appends `code` to `text` as UTF-8: the targets build their inputs of whole characters.
inline void AppendCodePoint(std::string& text, char32_t code) {
  // Surrogates and values above 0x10FFFF are not tested here, so callers must keep them out.
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // 0x20AC comes this way and gives 0xE2, 0x82, 0xAC.
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}
