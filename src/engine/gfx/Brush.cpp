/*
 * Turns a local rectangle into a quad on the list, unless it is transparent or outside the clip,
 * splitting the transform into size, angle and flips.
 */
#include "engine/gfx/Brush.h"

namespace qm {

void Brush::add(const Texture* texture, const Rect& source, const Rect& local, Color shade) const {
  const Rect bounds = transform.bounds(local);
  if (shade.a == 0 || bounds.intersection(clip).is_empty()) return;

  Quad quad{.texture = texture,
            .texture_id = texture ? texture->id() : 0,
            .source = source,
            .target = bounds,
            .angle = 0,
            .flip_x = transform.a < 0,
            .flip_y = transform.d < 0,
            .is_additive = is_additive,
            .color = shade,
            .clip = clip};
  if (transform.b != 0 || transform.c != 0) {
    const double scale_x = std::hypot(transform.a, transform.b);
    const double scale_y = transform.determinant() / scale_x;
    const Size size{local.width * scale_x, local.height * std::abs(scale_y)};
    const Vec2 corner = bounds.centre() - size.centre();
    quad.target = {corner.x, corner.y, size.width, size.height};
    // Design y points up but the angle runs clockwise, hence the minus: a = 0, b = 1 gives -90.
    quad.angle = -to_degrees(std::atan2(transform.b, transform.a));
    // scale_x is a length, so a mirroring shows only in the sign of scale_y.
    quad.flip_x = false;
    quad.flip_y = scale_y < 0;
  }
  list.push_back(quad);
}

}  // namespace qm
