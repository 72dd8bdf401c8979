#include "screens/DlgNew.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"

namespace qm {
namespace {

// Holds the highest level whose guide has been shown.
constexpr std::string_view kGuidedKey = "bubblenew";
constexpr int kBossGuideLevel = 2;
constexpr int kLastPage = 2;

}  // namespace

DlgNew::DlgNew(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/DlgNew.json") {
  pageView->set_turn_handler([this] { page_turned(); });
}

void DlgNew::enter_level(GameWorld& world, int id) {
  world.battle_manager->battleId = id;
  LocalStore& store = world.engine.store;
  if (id > kBossGuideLevel || store.get_integer(kGuidedKey) >= id) {
    return world.battle_controller->enter();
  }
  store.set_integer(kGuidedKey, id);
  world.ui_manager->show_window("new");
}

void DlgNew::show() {
  LayoutWindow::show();
  const bool is_boss_guide = world_.battle_manager->battleId == kBossGuideLevel;
  pageView->jump_to_page(0);
  pageView->set_visible(!is_boss_guide);
  nextItem.setEnabled(!is_boss_guide);
  experItem.setEnabled(false);
  Page4->set_visible(is_boss_guide);
  fightItem.setEnabled(is_boss_guide);
}

void DlgNew::NextCall() {
  if (pageView->current_page() < kLastPage) pageView->scroll_to_page(pageView->current_page() + 1);
}

void DlgNew::page_turned() {
  cclog("page {}", pageView->current_page() + 1);
  if (pageView->current_page() < kLastPage) return;
  nextItem.setEnabled(false);
  experItem.setEnabled(true);
}

void DlgNew::HomeCall() {
  ui().hide_window("new");
  world_.battle_controller->enter();
}

}  // namespace qm
