/*
 * Puts the gift window between a choice of level and its start. offer_before() either goes on
 * directly or leaves the continuation and the level with the window, whose buttons later run it.
 */
#include "screens/DlgNewergift.h"

#include "progress/GamePlayer.h"

namespace qm {

DlgNewergift::DlgNewergift(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/NewerGift.json") {
  on_click("Button_Ok", [this] { okFun(); });
  on_click("Button_Close", [this] { closeFun(); });
}

void DlgNewergift::offer_before(GameWorld& world, int id, std::function<void()> go_on) {
  const bool is_waiting = world.player_manager->get_isgetgift(id) == 0;
  if (!is_waiting) return go_on();
  world.ui_manager->show_window("newergift");
  world.ui_manager->find_window<DlgNewergift>("newergift")->setBackCall(std::move(go_on), id);
}

void DlgNewergift::setBackCall(std::function<void()> go_on, int id) {
  backcall = std::move(go_on);
  index = id;
}

void DlgNewergift::okFun() {
  player().setItemAddCount(world_.engine.random.pick(kTools), 1);
  // Marks this level's gift as taken. closeFun() leaves the mark at 0, which is what makes
  // offer_before() offer it again.
  player().set_isgetgift(1, index);
  if (backcall) backcall();
  ui().hide_window("newergift");
}

void DlgNewergift::closeFun() {
  ui().hide_window("newergift");
  world_.engine.store.set_bool("newgift", true);
  if (backcall) backcall();
}

}  // namespace qm
