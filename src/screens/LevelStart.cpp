/*
 * Fills and runs the level-start dialog with five tool offers. set_show_type() stores the level
 * and calls setItemData(), which is also the refresh after a purchase. The dialog ends through
 * begin_level(), through Close(), or by leaving for the map when the gold is short.
 */
#include "screens/LevelStart.h"

#include "battle/BattleManager.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

// The order ties each tool to its panel: offer 1 is `Panel_Game Props_1` and sells the colour
// tool. Reordering one side alone would sell the wrong tool.
constexpr std::array itemdata{ItemId::colour, ItemId::ice, ItemId::wave, ItemId::bomb,
                              ItemId::iron};
constexpr int kPairPrice = 200;
constexpr int kMovedOnType = 3;
constexpr int kLevelWithoutNotice = 3;

}  // namespace

LevelStart::LevelStart(GameWorld& world)
    : LevelStartWindow(world, "CUI/quillmarsh/LevelStart.json", "buytools") {
  on_click("begin_Item", [this] { begin_level(); });
  on_click("close_Item", [this] { Close(); });
  for (int offer = 1; offer <= std::ssize(itemdata); ++offer) {
    // The reference is to the node, not to the vector's slot, so it holds while the list grows.
    const Node& panel = *itemlist.emplace_back(find(fmt::format("Panel_Game Props_{}", offer)));
    ComponentUtil::createGUIbutton(panel.find("getItem"), [this, offer] { set_Item(offer); });
  }
}

void LevelStart::set_show_type(int type, int id, std::function<void()> start) {
  if (type < 1 || type > kMovedOnType) {
    // A type out of range is only logged; the dialog is filled all the same.
    log_error("LevelStart:set_show_type(_type,_level_index,_func)  ERROR");
  }
  LevelStartWindow::set_show_type(type, id, std::move(start));
}

void LevelStart::Close() {
  // Only closing takes the step back. Beginning the level keeps the `battleId` that the caller
  // moved on.
  if (show_type == kMovedOnType) --world_.battle_manager->battleId;
  ui().hide_window("buytools");
}

void LevelStart::set_Item(int offer) {
  cclog("this is {}", offer);
  // After a failed purchase the dialog has already given way to the map, so there is nothing to
  // refresh.
  if (buy_pair(itemdata.at(offer - 1), kPairPrice)) setItemData();
}

int LevelStart::check_star() const {
  const int stars = LevelStartWindow::check_star();
  cclog("星星数量是：{}", stars);
  return stars;
}

void LevelStart::setItemData() {
  for (std::size_t i = 0; i < itemlist.size(); ++i) {
    set_label(*itemlist[i], "gold_count", kPairPrice);
    set_label(*itemlist[i], "lable_count", player().getItemcountbyId(itemdata[i]));
  }
  cclog("关卡等级{}", show_level_index);
  set_label(*view, "Label_level", show_level_index);
  set_label(*view, "Lable_score_count", record().point);
  set_label(*view, "Lable_target", goal());
  show_stars("start_");
  find("Panel_msg")->set_visible(false);

  const bool is_reward = is_reward_level(show_level_index);
  find("award_title")->set_visible(is_reward);
  find("Label_level")->set_visible(!is_reward);
  find("level_title")->set_visible(!is_reward);
  set_label(*view, "Label_1", "首次通关奖励，马上有球！您将获得随机道具x2，通关奖励关关送。\n");
  // The notice is set for every level and hidden on level 3 alone.
  find("Label_1")->set_visible(show_level_index != kLevelWithoutNotice);
}

}  // namespace qm
