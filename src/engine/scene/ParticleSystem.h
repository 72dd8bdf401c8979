#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace qm {

// A particle file; docs/content.md explains its keys.
struct ParticleRecipe {
  struct Spread {
    double mean = 0;
    double variance = 0;
  };

  // Throws std::runtime_error. `frame` is left for the caller, who can load `texture`.
  static ParticleRecipe parse(const std::string& plist);

  std::string texture;
  Frame frame;
  int count = 0;
  double duration = 0;
  Spread life, angle, speed, x, y, start_size;
  double gravity_y = 0;
  double end_size = 0;
  Color start_color, end_color;
};

// Throws its particles out once, from when it enters the scene. Each particle's path is fixed at
// the start, so a step costs nothing and only drawing works out where they are.
class ParticleSystem : public Node {
 public:
  // Without a recipe it shows nothing.
  ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe, Random random);

 protected:
  void draw(const Brush& brush) const override;

 private:
  struct Particle {
    double birth;
    double life;
    Vec2 origin;
    Vec2 velocity;
    double size;
  };

  std::shared_ptr<const ParticleRecipe> recipe_;
  std::vector<Particle> particles_;
  double time_ = 0;
};

}  // namespace qm
