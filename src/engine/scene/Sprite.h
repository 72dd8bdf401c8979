#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace qm {

// The border of a nine-slice picture, in pixels.
struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  friend bool operator==(const Insets&, const Insets&) = default;
};

// A picture, anchored at its centre and stretched to the node's size.
class Sprite : public Node {
 public:
  explicit Sprite(Frame frame = {});

  const Frame& frame() const { return frame_; }
  // The sprite takes the frame's size.
  void set_frame(Frame frame);
  // The sprite keeps its size.
  void replace_frame(Frame frame) { frame_ = std::move(frame); }
  // Makes it a nine-slice sprite: only what lies inside the border is stretched.
  void set_slices(Insets border) { border_ = border; }
  void set_additive(bool is_additive) { is_additive_ = is_additive; }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<Sprite>(*this); }
  void draw(const Brush& brush) const override;

 private:
  void draw_slices(const Brush& brush) const;

  Frame frame_;
  Insets border_;
  bool is_additive_ = false;
};

}  // namespace qm
