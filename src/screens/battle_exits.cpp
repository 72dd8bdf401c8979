/*
 * Holds the steps shared by windows that end or restart a battle. The battle pointer may be null,
 * and the window changes still happen then.
 */
#include "screens/battle_exits.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "progress/GamePlayer.h"

namespace qm {

void leave_battle(GameWorld& world, WindowKey window) {
  world.ui_manager->hide_window(window);
  if (auto* running = world.battle_manager->battle) running->game_over();
  world.ui_manager->show_window("map");
}

void replay_battle(GameWorld& world, WindowKey window) {
  world.ui_manager->hide_window(window);
  if (auto* running = world.battle_manager->battle) {
    // Spends a point without testing that one is left; PauseUI calls leave_if_exhausted first for
    // that reason.
    world.player_manager->uselife();
    running->restar();
  }
}

bool leave_if_exhausted(GameWorld& world, WindowKey window) {
  if (world.player_manager->getLife() > 0) return false;
  leave_battle(world, window);
  world.ui_manager->show_window("tili");
  return true;
}

}  // namespace qm
