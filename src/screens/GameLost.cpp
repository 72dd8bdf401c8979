#include "screens/GameLost.h"

#include "battle/BattleManager.h"
#include "core/AudioManager.h"
#include "screens/battle_exits.h"

namespace qm {

GameLost::GameLost(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/GameLost.json") {
  on_click("restartItem", [this] { RestartFun(); });
  on_click("chooseItem", [this] { choosefun(); });
  find("tip_lab")->set_visible(false);
}

void GameLost::show() {
  LayoutWindow::show();
  show_level_id(world_.battle_manager->battleId, *find<Label>("levelabel"), *find("levelabel1"));
  world_.audio_manager->playEffect("sounds/lost.mp3");
}

void GameLost::RestartFun() {
  if (!leave_if_exhausted(world_, "lost")) RestartCallFunc();
}

void GameLost::RestartCallFunc() { replay_battle(world_, "lost"); }

void GameLost::choosefun() { leave_battle(world_, "lost"); }

}  // namespace qm
