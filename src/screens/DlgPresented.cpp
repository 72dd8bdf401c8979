#include "screens/DlgPresented.h"

#include <utility>

#include "battle/battle.h"
#include "screens/FightUI.h"

namespace qm {
namespace {

constexpr PerItem<const char*> kPictures{
    {"boomitem", "iceitem", "caiqiuitem", "waveitem", "tieqiuitem"}};

}  // namespace

DlgPresented::DlgPresented(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/DlgPresented.json") {
  on_click("OKItem", [this] { GetCall(); });
}

void DlgPresented::show() {
  LayoutWindow::show();
  isClick = false;
  const auto present = FightUI::present_of(world_.battle_manager->battleId);
  for (const ItemId tool : kTools) find(kPictures[tool])->set_visible(tool == present);
}

void DlgPresented::GetCall() {
  if (std::exchange(isClick, true)) return;
  onhide();
  battle* running = world_.battle_manager->battle;
  if (!running) return;
  running->pause(false);
  ui().find_window<FightUI>("fight")->show_boom();
}

}  // namespace qm
