#pragma once

#include <filesystem>
#include <map>

#include "engine/text/Font.h"

struct _TTF_Font;

namespace qm {

class Canvas;

struct TextStyle {
  int points = 30;
  Color color = kWhite;
  Color outline = kBlack;
  int outline_width = 0;
  bool is_bold = false;
};

// A font file, opened at every size and rim width that is asked for.
class Typeface {
 public:
  // Throws std::runtime_error when the file is no font.
  explicit Typeface(std::filesystem::path file);

  // Throws std::runtime_error when the file has gone since.
  _TTF_Font* at(int points, int rim = 0);

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    ~Library();
  };
  struct Close {
    void operator()(_TTF_Font* font) const;
  };

  Library library_;
  std::filesystem::path file_;
  std::map<std::pair<int, int>, std::unique_ptr<_TTF_Font, Close>> sizes_;
};

// A typeface in one style. Each line becomes one picture.
class OutlineFont : public Font {
 public:
  OutlineFont(std::shared_ptr<Typeface> typeface, Canvas& canvas, TextStyle style)
      : typeface_(std::move(typeface)), canvas_(canvas), style_(style) {}

  double line_height() const override;
  // Logs a character that the typeface lacks.
  double width(std::string_view line) const override;
  std::vector<Glyph> shape(std::string_view line, int density) const override;

 private:
  std::shared_ptr<Typeface> typeface_;
  Canvas& canvas_;
  TextStyle style_;
};

}  // namespace qm
