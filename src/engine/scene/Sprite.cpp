/*
 * Draws a frame of a texture over the node's size, whole or cut into nine slices when a border is
 * set. draw() prepares a brush of its own with the blending and the frame's offset, and
 * draw_slices() matches each piece of the frame to its place on the node.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/gfx/Brush.h"

namespace qm {
namespace {

// The four edges along one axis. Borders that do not fit shrink alike.
std::array<double, 4> cuts(double length, double first, double last) {
  // A length of 30 with borders of 20 and 40 halves both, giving cuts at 0, 10, 10 and 30 and an
  // empty middle.
  const double squeeze = first + last > length ? length / (first + last) : 1;
  return {0, first * squeeze, length - last * squeeze, length};
}

}  // namespace

Sprite::Sprite(Frame frame) {
  set_anchor({0.5, 0.5});
  set_frame(std::move(frame));
}

void Sprite::set_frame(Frame frame) {
  set_size(frame.rect.size());
  frame_ = std::move(frame);
}

void Sprite::draw(const Brush& brush) const {
  if (!frame_.texture) return;
  Brush own = brush;
  own.is_additive = is_additive_;
  own.transform.offset = brush.transform(frame_.offset);
  if (border_ == Insets{}) return own.draw(frame_, Rect::of(size()));
  draw_slices(own);
}

void Sprite::draw_slices(const Brush& brush) const {
  const Rect& sheet = frame_.rect;
  const auto from_x = cuts(sheet.width, border_.left, border_.right);
  const auto from_y = cuts(sheet.height, border_.top, border_.bottom);
  const auto to_x = cuts(size().width, border_.left, border_.right);
  const auto to_y = cuts(size().height, border_.top, border_.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect source{sheet.x + from_x[column], sheet.y + from_y[row],
                        from_x[column + 1] - from_x[column], from_y[row + 1] - from_y[row]};
      // Rows count from the top in the sheet but from the bottom in the node: at a height of 100
      // with a top border of 10, row 0 lands at y 90.
      const Rect target{to_x[column], size().height - to_y[row + 1],
                        to_x[column + 1] - to_x[column], to_y[row + 1] - to_y[row]};
      if (!source.is_empty()) brush.draw(*frame_.texture, source, target, kWhite);
    }
  }
}

}  // namespace qm
