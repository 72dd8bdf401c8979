#include "screens/DlgPresented.h"

#include <utility>

#include "battle/battle.h"
#include "progress/GamePlayer.h"
#include "screens/FightUI.h"

namespace qm {
namespace {

constexpr PerItem<const char*> kPictures{
    {"boomitem", "iceitem", "caiqiuitem", "waveitem", "tieqiuitem"}};

}  // namespace

std::optional<ItemId> DlgPresented::shown_tool(int level) {
  using enum ItemId;
  constexpr std::array kShown{bomb, ice, iron, colour, wave, bomb, ice, colour, iron};
  if (level < 1 || level > std::ssize(kShown)) return std::nullopt;
  return kShown[level - 1];
}

DlgPresented::DlgPresented(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/DlgPresented.json") {
  on_click("OKItem", [this] { GetCall(); });
}

void DlgPresented::show() {
  LayoutWindow::show();
  isClick = false;
  const auto shown = shown_tool(world_.battle_manager->battleId);
  for (const ItemId tool : kTools) find(kPictures[tool])->set_visible(tool == shown);
}

void DlgPresented::GetCall() {
  if (std::exchange(isClick, true)) return;
  onhide();
  battle* running = world_.battle_manager->battle;
  if (!running) return;
  running->pause(false);
  ui().find_window<FightUI>("fight")->show_boom();
  const int level = world_.battle_manager->battleId;
  const auto shown = shown_tool(level);
  if (shown && !FightUI::present_of(level)) world_.player_manager->setItemAddCount(*shown, 1);
}

}  // namespace qm
