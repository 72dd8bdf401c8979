#pragma once

#include "engine/gfx/Brush.h"
#include "engine/scene/Node.h"

namespace qm {

// A sheet the size of the screen. With touch enabled it takes every touch that reaches it, wherever
// it has been moved.
class Layer : public Node {
 public:
  Layer() { set_size(kScreenSize); }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<Layer>(*this); }
  bool covers(Vec2) const override { return true; }
};

// A filled rectangle. The fill's alpha, unlike the node's opacity, does not reach the children.
class ColorLayer : public Node {
 public:
  explicit ColorLayer(Color fill = kTransparent, Size size = kScreenSize) : fill_(fill) {
    set_size(size);
  }

  Color fill() const { return fill_; }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<ColorLayer>(*this); }
  void draw(const Brush& brush) const override { brush.fill(Rect::of(size()), fill_); }

 private:
  Color fill_;
};

}  // namespace qm
