#pragma once

#include "ui/GameUIManager.h"

// The ways out of a window that lies over a battle. Each hides that window first.
namespace qm {

// Ends the battle and shows the map.
void leave_battle(GameWorld& world, WindowKey window);
// Starts the level afresh for a point of stamina; without one, leaves for the map and the refill.
void replay_battle(GameWorld& world, WindowKey window);

}  // namespace qm
