#pragma once

#include <filesystem>

#include "engine/base/MappedFile.h"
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

// A font file. It is opened once and set to each size in turn, since every opening costs memory.
class Typeface {
 public:
  // Throws std::runtime_error when the file is no font.
  explicit Typeface(const std::filesystem::path& file);

  // Until the next call.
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
  MappedFile file_;  // read from disk, every glyph would take several system calls
  int points_ = TextStyle{}.points;
  int rim_ = 0;
  std::unique_ptr<_TTF_Font, Close> font_;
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
