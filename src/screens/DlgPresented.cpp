/*
 * Shows the picture of the tool that belongs to the current level, and on the click closes,
 * resumes the battle and sees that the tool is handed over. The level is looked up in
 * FightUI::present_of() first, then in own_gift().
 */
#include "screens/DlgPresented.h"

#include <utility>

#include "battle/battle.h"
#include "progress/GamePlayer.h"
#include "screens/FightUI.h"

namespace qm {
namespace {

constexpr PerItem<const char*> kPictures{
    {"boomitem", "iceitem", "caiqiuitem", "waveitem", "tieqiuitem"}};

// The tools of the four battles after the five whose tools the display flies in.
std::optional<ItemId> own_gift(int level) {
  using enum ItemId;
  constexpr int kFirstLevel = 6;
  constexpr std::array kGifts{bomb, ice, colour, iron};
  // Level 6 gives kGifts[0], the bomb, and level 9 gives kGifts[3], the iron; 5 and 10 give
  // nothing.
  if (level < kFirstLevel || level >= kFirstLevel + std::ssize(kGifts)) return std::nullopt;
  return kGifts[level - kFirstLevel];
}

}  // namespace

DlgPresented::DlgPresented(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/DlgPresented.json") {
  on_click("OKItem", [this] { GetCall(); });
}

void DlgPresented::show() {
  LayoutWindow::show();
  isClick = false;
  const int level = world_.battle_manager->battleId;
  const auto flown = FightUI::present_of(level);
  const auto shown = flown ? flown : own_gift(level);
  // With no tool for the level, shown is empty and equals no tool, so each picture is hidden.
  for (const ItemId tool : kTools) find(kPictures[tool])->set_visible(tool == shown);
}

void DlgPresented::GetCall() {
  if (std::exchange(isClick, true)) return;
  onhide();
  battle* running = world_.battle_manager->battle;
  if (!running) return;
  running->pause(false);
  ui().find_window<FightUI>("fight")->show_boom();
  // Empty in the first five levels, where show_boom() adds the tool, so none is given twice.
  if (const auto gift = own_gift(world_.battle_manager->battleId)) {
    world_.player_manager->setItemAddCount(*gift, 1);
  }
}

}  // namespace qm
