/*
 * Breaks a text into lines, sizes the node to them and draws them. A change of text or width runs
 * lay_out(), which renews the lines, the shrink factor and the size, and marks the glyphs as stale
 * with a density of 0. draw() has shape() make them again when the density it made them for
 * differs from the brush's.
 */
#include "engine/text/Label.h"

#include "engine/gfx/Brush.h"
#include "engine/text/utf8.h"

namespace qm {
namespace {

bool may_break_between(std::string_view before, std::string_view after) {
  constexpr std::string_view kNeverFirst = "，。、！？：；）”… ";
  constexpr std::size_t kChineseBytes = 3;
  // The blank is in this list too, so it stays at the end of its line and the break comes after
  // it.
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  return before == " " || before.size() >= kChineseBytes || after.size() >= kChineseBytes;
}

std::string_view without_end_blanks(std::string_view text) {
  // For blanks alone the search gives npos, and adding 1 wraps it to 0, which leaves an empty
  // text.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

Label::Label(std::shared_ptr<const Font> font, std::string text)
    : font_(std::move(font)), text_(std::move(text)) {
  set_anchor({0.5, 0.5});
  lay_out();
}

void Label::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  lay_out();
}

void Label::set_alignment(Alignment alignment) {
  alignment_ = alignment;
  // Alignment moves lines within the same size, so new glyphs are enough and no layout is needed.
  shaped_density_ = 0;
}

void Label::set_wrap_width(double width) {
  wrap_width_ = width;
  lay_out();
}

void Label::set_break_anywhere(bool breaks_anywhere) {
  breaks_anywhere_ = breaks_anywhere;
  lay_out();
}

void Label::set_fit_width(double width) {
  fit_width_ = width;
  lay_out();
}

void Label::lay_out() {
  lines_.clear();
  shaped_density_ = 0;
  if (!font_) return;
  for (std::size_t start = 0; start < text_.size();) {
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    break_paragraph(std::string_view(text_).substr(start, end - start));
    // Steps over the "\n": "a\n\nb" gives three lines, the middle one empty, while "a\n" gives
    // one.
    start = end + 1;
  }

  double width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  shrink_ = fit_width_ > 0 && width > fit_width_ ? fit_width_ / width : 1;
  // An empty text still takes the height of one line.
  const double rows = std::max<double>(1, lines_.size());
  set_size({width * shrink_, rows * font_->line_height() * shrink_});
}

void Label::break_paragraph(std::string_view paragraph) {
  const auto add_line = [this](std::string_view text) {
    lines_.push_back({std::string(text), font_->width(text)});
  };
  if (wrap_width_ <= 0 || font_->width(paragraph) <= wrap_width_) return add_line(paragraph);

  const char* start = paragraph.data();
  const char* last_break = start;
  std::string_view before;
  for (const auto letter : characters(paragraph)) {
    if (breaks_anywhere_ || may_break_between(before, letter)) last_break = letter.data();
    before = letter;
    const std::string_view so_far(start, letter.data() + letter.size());
    // Without a break since the start, a long word runs on past the width. With room for five
    // equal letters, "aa bb cc" overflows at the first "c", where the last break also lies: "aa
    // bb" is added and the next line starts at that "c".
    if (last_break == start || font_->width(without_end_blanks(so_far)) <= wrap_width_) continue;
    add_line(without_end_blanks({start, last_break}));
    start = last_break;
  }
  add_line({start, paragraph.data() + paragraph.size()});
}

void Label::shape(int density) const {
  glyphs_.clear();
  shaped_density_ = density;
  // 0, 0.5 or 1 of the spare width goes to the left of a line.
  const double share_before = static_cast<int>(alignment_) / 2.0;
  double bottom = size().height;
  for (const Line& line : lines_) {
    bottom -= font_->line_height() * shrink_;
    const double left = (size().width - line.width * shrink_) * share_before;
    const Transform placing{shrink_, 0, 0, shrink_, {left, bottom}};
    for (Glyph& glyph : font_->shape(line.text, density)) {
      glyphs_.push_back({std::move(glyph.frame), placing.bounds(glyph.place)});
    }
  }
}

void Label::draw(const Brush& brush) const {
  if (!brush.can_see(Rect::of(size()))) return;
  if (shaped_density_ != brush.density) shape(brush.density);
  for (const Glyph& glyph : glyphs_) brush.draw(glyph.frame, glyph.place);
}

}  // namespace qm
