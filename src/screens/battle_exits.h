#pragma once

#include "ui/GameUIManager.h"

// The ways out of a window that interrupts or follows a battle. Each hides that window first.
namespace qm {

// Ends the battle, if it still runs, and shows the map.
void leave_battle(GameWorld& world, WindowKey window);
// Starts the level afresh, for a point of stamina.
void replay_battle(GameWorld& world, WindowKey window);
// When no stamina is left, leaves for the map with the refill over it. Tells whether it left.
bool leave_if_exhausted(GameWorld& world, WindowKey window);

}  // namespace qm
