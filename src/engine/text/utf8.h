/*
 * Splits UTF-8 text into characters and works out the code point of each.
 */
#pragma once

#include <string_view>
#include <vector>

namespace qm {

// The characters of a UTF-8 text, each as its bytes.
inline std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> found;
  while (!text.empty()) {
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    found.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return found;
}

inline char32_t code_point(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead;
  // The shift leaves the lead byte's own bits: for the three bytes e4 b8 ad the mask is 0x0f,
  // giving 4, then 0x138, then 0x4e2d.
  char32_t code = character.size() <= 4 ? lead & 0x7f >> character.size() : 0;
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
  return code;
}

}  // namespace qm
