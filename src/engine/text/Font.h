#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/Texture.h"

namespace qm {

// A piece of a line's picture, placed from the line's bottom-left corner.
struct Glyph {
  Frame frame;
  Rect place;
};

// Measures and draws single lines of text.
class Font {
 public:
  virtual ~Font() = default;

  virtual double line_height() const = 0;
  virtual double width(std::string_view line) const = 0;
  virtual std::vector<Glyph> shape(std::string_view line, int density) const = 0;
};

}  // namespace qm
