#pragma once

#include "players/Board.h"

namespace qm::players {

struct Plan {
  double degrees = 90;
  double worth = 0;  // about one for each bubble that it should take away
};

// The best shot with `ball`, looking one shot ahead and only at what is on the screen.
Plan plan_shot(const Board& board, Ball ball);

}  // namespace qm::players
