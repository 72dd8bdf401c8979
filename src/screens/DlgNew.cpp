#include "screens/DlgNew.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"

namespace qm {
namespace {

// Holds the highest level whose guide has been shown.
constexpr std::string_view kGuidedKey = "bubblenew";
constexpr int kFirstGuideLevel = 1;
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
  for (GUIbutton* item : {&nextItem, &experItem, &fightItem}) item->setEnabled(false);
  pageView->set_visible(true);
  Page4->set_visible(false);
  switch (world_.battle_manager->battleId) {
    case kFirstGuideLevel:
      nextItem.setEnabled(true);
      pageView->jump_to_page(0);
      break;
    case kBossGuideLevel:
      pageView->set_visible(false);
      Page4->set_visible(true);
      fightItem.setEnabled(true);
      break;
  }
}

// A page swiped to by hand changes no button: Next stays, and turns the pages that follow it only
// from the pages before the last.
void DlgNew::NextCall() {
  if (pageView->current_page() >= kLastPage) return;
  pageView->scroll_to_page(pageView->current_page() + 1);
  if (pageView->current_page() < kLastPage) return;
  nextItem.setEnabled(false);
  experItem.setEnabled(true);
}

void DlgNew::page_turned() { cclog("page {}", pageView->current_page() + 1); }

void DlgNew::HomeCall() {
  ui().hide_window("new");
  world_.battle_controller->enter();
}

}  // namespace qm
