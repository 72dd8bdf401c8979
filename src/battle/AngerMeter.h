#pragma once

#include "core/GameWorld.h"

namespace qm {

// The pictures of the anger meter: seven bars under a bomb, which catches fire when it is full.
class AngerMeter {
 public:
  static constexpr int kFull = 10;

  AngerMeter(GameWorld& world, Node& parent);

  void show(int anger);

 private:
  void light_fire();

  GameWorld& world_;
  Owned<Sprite> lubg;
  std::shared_ptr<Sprite> boxbg;
  std::shared_ptr<Sprite> maxfontbg;
  std::array<Owned<Sprite>, 7> imgs;
  std::shared_ptr<Effect> fireff;  // made when the meter first fills
  Owned<Sprite> fireffsp;
};

}  // namespace qm
