/*
 * Common ground of the level-start dialogs: keeps the level and the caller's start function, reads
 * record and goal for display, and sells tools in pairs.
 */
#include "screens/LevelStartWindow.h"

#include "progress/GamePlayer.h"

namespace qm {

void LevelStartWindow::set_show_type(int type, int id, std::function<void()> start) {
  show_type = type;
  show_level_index = id;
  begin_call_Func = std::move(start);
  // Last, because the derived dialogs read the level stored above.
  setItemData();
}

TowerRecord LevelStartWindow::record() const {
  const TowerRecord* found = levels().getTowerData_byId(show_level_index);
  // A level without a record shows as a default one.
  return found ? *found : TowerRecord{};
}

std::string LevelStartWindow::goal() const {
  const battleConfig* level = get_battleData(show_level_index);
  return level && level->winType == WinType::key ? "射穿钥匙泡泡" : "打倒Boss";
}

void LevelStartWindow::show_stars(std::string_view prefix) const {
  const int stars = check_star();
  for (int i = 1; i <= kMostStars; ++i) {
    find<CheckBox>(fmt::format("{}{}", prefix, i))->set_selected(i <= stars);
  }
}

void LevelStartWindow::begin_level() {
  // Runs a copy, so the start function may set a new one on this dialog without destroying itself
  // midway. An empty function is skipped.
  if (const auto start = begin_call_Func) start();
  ui().hide_window(key_);
}

// The price is for both tools together, not for each.
bool LevelStartWindow::buy_pair(ItemId tool, int price) {
  if (player().get_gold() < price) {
    // The win screen would stay under the map, and then cover the next battle.
    if (ui().get_win_status("win")) ui().hide_window("win");
    switch_window(key_, "map");
    return false;
  }
  player().add_gold(-price);
  player().setItemAddCount(tool, 2);
  return true;
}

}  // namespace qm
