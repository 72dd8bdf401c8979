#pragma once

#include <vector>

#include "engine/gfx/Texture.h"

namespace qm {

// One thing to draw, in design points. A frame of the game is a list of these, so a picture that
// has not changed is known by comparing two lists.
struct Quad {
  const Texture* texture;  // none: a plain fill
  std::uint64_t texture_id;
  Rect source;
  Rect target;   // before it is turned about its centre
  double angle;  // clockwise degrees
  bool flip_x;
  bool flip_y;
  bool is_additive;
  Color color;
  Rect clip;

  friend bool operator==(const Quad&, const Quad&) = default;
};

using DrawList = std::vector<Quad>;

// What a node draws with: it carries the place, colour and clipping that the node inherits.
struct Brush {
  DrawList& list;
  Rect clip;
  int density = 1;  // pixels a point that text is worth drawing with
  Transform transform{};
  Color color = kWhite;
  bool is_additive = false;

  bool can_see(const Rect& local) const {
    return !transform.bounds(local).intersection(clip).is_empty();
  }
  void draw(const Frame& frame, const Rect& local) const {
    if (frame.texture) add(frame.texture.get(), frame.rect, local, color);
  }
  void draw(const Texture& texture, const Rect& source, const Rect& local, Color tint) const {
    add(&texture, source, local, color * tint);
  }
  void fill(const Rect& local, Color fill) const { add(nullptr, {}, local, color * fill); }

 private:
  void add(const Texture* texture, const Rect& source, const Rect& local, Color shade) const;
};

}  // namespace qm
