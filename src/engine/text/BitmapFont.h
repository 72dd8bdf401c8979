#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/text/Font.h"

namespace qm {

// A font whose glyphs are rectangles of one picture; docs/content.md gives the form of its file.
class BitmapFont : public Font {
 public:
  using PageLoader = std::function<std::shared_ptr<const Texture>(const std::string& file)>;

  // Throws std::runtime_error for a malformed description.
  BitmapFont(std::string name, const std::string& description, const PageLoader& load_page);

  double line_height() const override { return line_height_; }
  // Logs a character that the font lacks.
  double width(std::string_view line) const override;
  std::vector<Glyph> shape(std::string_view line, int density) const override;

 private:
  struct Character {
    Rect source;
    Vec2 offset;  // of its top-left corner from the pen, downwards from the top of the line
    double advance;
  };

  std::string name_;
  double line_height_ = 0;
  std::shared_ptr<const Texture> page_;
  std::map<char32_t, Character> characters_;
};

}  // namespace qm
