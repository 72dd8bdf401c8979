#pragma once

#include "battle/ball.h"
#include "battle/battle.h"
#include "engine/actions/actions.h"

namespace qm {

// The copy of a fallen bubble that flies to the anger meter and adds a point to it.
class fallball : public ball {
 public:
  using ball::ball;

  // The later its place in the fall list, the longer it waits.
  void go_fall(int place) {
    constexpr Vec2 kMeter{628, 280};
    get_view().run(sequence(delay(0.3 + 0.05 * place), move_to(0.3, kMeter), call([this] {
                              on_remove();
                              controller().add_anger(1);
                            })));
  }
};

}  // namespace qm
