/*
 * Draws and updates simple widgets: a mark with two pictures, a bar cut off at its share and a
 * one-line text box. Typed text also goes through set_text, which applies the length limit and
 * replaces the label that draw shows.
 */
#include "engine/widgets/controls.h"

#include "engine/gfx/Brush.h"
#include "engine/text/utf8.h"

namespace qm {
namespace {

constexpr int kPlaceholderOpacity = 120;

}  // namespace

void CheckBox::set_selected(bool is_selected) {
  is_selected_ = is_selected;
  replace_frame(is_selected ? selected_ : normal_);
}

void LoadingBar::draw(const Brush& brush) const {
  Brush cut = brush;
  // The share is measured in the bar's own units, then mapped by the transform to meet the clip:
  // 25 percent of a width of 200 leaves 50.
  const Rect filled{0, 0, size().width * percent_ / 100, size().height};
  cut.clip = brush.clip.intersection(brush.transform.bounds(filled));
  Sprite::draw(cut);
}

TextField::TextField(std::shared_ptr<const Font> font, std::string placeholder)
    : font_(std::move(font)), placeholder_(std::move(placeholder)) {
  set_anchor({0.5, 0.5});
  set_touch_enabled(true);
  set_clipping(true);
  // Makes the first label, whose size the next line reads.
  set_text("");
  set_size(shown_->size());
}

void TextField::set_text(std::string_view text) {
  auto letters = characters(text);
  if (max_length_ > 0 && letters.size() > max_length_) {
    // With a limit of 3, "abcde" ends where "d" begins.
    text = {text.data(), letters[max_length_].data()};
  }
  text_ = std::string(text);
  shown_ = std::make_shared<Label>(font_, text_.empty() ? placeholder_ : text_);
  shown_->set_anchor({0, 0.5});
  if (text_.empty()) shown_->set_opacity(kPlaceholderOpacity);
}

void TextField::typed(std::string_view text) {
  if (text != "\b") return set_text(text_ + std::string(text));
  // Drops the whole last character, however many bytes it takes.
  if (!text_.empty()) set_text({text_.c_str(), characters(text_).back().data()});
}

void TextField::draw(const Brush& brush) const {
  // A line that is too long slides to the left, so that its end stays in view.
  const Vec2 start{std::min(0.0, size().width - shown_->size().width), size().height / 2};
  Brush moved = brush;
  moved.transform = brush.transform * Transform{.offset = start};
  shown_->visit(moved);
}

}  // namespace qm
