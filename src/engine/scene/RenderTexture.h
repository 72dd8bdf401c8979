#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qm {

class Canvas;
class Texture;

// The values are those that graphics drivers use.
enum class BlendFactor { zero = 0, one = 1, source_alpha = 770, one_minus_source_alpha = 771 };

// What is drawn times `source`, plus what was there times `destination`.
struct BlendFunc {
  BlendFactor source = BlendFactor::source_alpha;
  BlendFactor destination = BlendFactor::one_minus_source_alpha;
};

// A picture, clear at first and anchored at its centre, into which other nodes are drawn. It blends
// in memory because SDL's software renderer refuses blend functions.
class RenderTexture : public Node {
 public:
  RenderTexture(Canvas& canvas, Size size);

  // Draws a node as if it were a child of this one.
  void render(const Node& node, BlendFunc blend = {});

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<RenderTexture>(*this); }
  void draw(const Brush& brush) const override;

 private:
  Canvas& canvas_;
  int width_;
  int height_;
  std::vector<Color> pixels_;  // multiplied by their alpha
  mutable std::shared_ptr<const Texture> texture_;
};

}  // namespace qm
