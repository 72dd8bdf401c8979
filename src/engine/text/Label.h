#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace qm {

enum class Alignment { left, center, right };

// A text in a bitmap or an outline font, anchored at its centre and as large as its lines.
class Label : public Node {
 public:
  // Without a font it shows nothing.
  explicit Label(std::shared_ptr<const Font> font = nullptr, std::string text = {});

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  void set_alignment(Alignment alignment);
  // Lines break before they get wider: at a blank or beside a Chinese character. 0: only at "\n".
  void set_wrap_width(double width);
  void set_break_anywhere(bool breaks_anywhere);
  // A wider text shrinks to this width. 0: never.
  void set_fit_width(double width);

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<Label>(*this); }
  void draw(const Brush& brush) const override;

 private:
  struct Line {
    std::string text;
    double width;
  };

  void lay_out();
  void break_paragraph(std::string_view paragraph);
  void shape(int density) const;

  std::shared_ptr<const Font> font_;
  std::string text_;
  Alignment alignment_ = Alignment::center;
  double wrap_width_ = 0;
  double fit_width_ = 0;
  bool breaks_anywhere_ = false;

  std::vector<Line> lines_;
  double shrink_ = 1;
  // Made when the label is first seen, so that text on far pages costs nothing.
  mutable std::vector<Glyph> glyphs_;
  mutable int shaped_density_ = 0;
};

}  // namespace qm
