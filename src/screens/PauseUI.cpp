/*
 * Freezes the running battle while the pause window is up and offers three ways on. Resuming is
 * done here, through pause_battle; replaying and leaving are handed to the shared battle exits.
 */
#include "screens/PauseUI.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "progress/battleConfig.h"
#include "screens/battle_exits.h"

namespace qm {

PauseUI::PauseUI(GameWorld& world) : SoundWindow(world, "CUI/quillmarsh/PauseUI.json") {
  on_click("chooseItem", [this] { choosefun(); });
  on_click("chongwanItem", [this] { chongwangfun(); });
  on_click("backItem", [this] { BackFun(); });
  on_click("closeBtn", [this] { BackFun(); });
}

void PauseUI::show() {
  SoundWindow::show();
  const int id = world_.battle_manager->battleId;
  show_level_id(id, *find<Label>("levelLabel"), *find("levelLabel1"));
  find("levelBG")->set_visible(!is_reward_level(id));
  pause_battle(true);
}

void PauseUI::pause_battle(bool is_paused) {
  // There may be no battle at all, in which case nothing is paused or resumed.
  if (auto* running = world_.battle_manager->battle) running->pause(is_paused);
}

void PauseUI::BackFun() {
  ui().hide_window("pause");
  pause_battle(false);
}

void PauseUI::chongwangfun() {
  // A true result means the window has already been left for the map, so a replay must not follow.
  if (!leave_if_exhausted(world_, "pause")) replay_battle(world_, "pause");
}

void PauseUI::choosefun() { leave_battle(world_, "pause"); }

}  // namespace qm
