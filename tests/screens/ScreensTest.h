#pragma once

#include "battle/BattleManager.h"
#include "engine/base/Files.h"
#include "engine/host/folders.h"
#include "engine/widgets/controls.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "support/fixtures.h"
#include "ui/GameUIManager.h"

namespace qm {

constexpr std::int64_t kDay = 24 * 60 * 60;

// The game of a player who has been here before, and has claimed today's award.
class ScreensTest : public GameTest {
 protected:
  ScreensTest() {
    options.stored = {{"isOpened", true},
                      {"firstOpened", true},
                      {"BgSong", true},
                      {"EffSong", true},
                      {"awardDaily_1_isOpend", true}};
    saved("awardDaily_1", 20260310);
    saved("bubblelife", 5);
    saved("bubbleaddtime", options.time + 900);
  }

  void saved(const std::string& key, std::int64_t value) { options.stored[key] = value; }
  void saved_record(int id, std::string record) { options.stored[tower_key(id)] = record; }
  // Levels 1 to `best` have been won with 20000 points and so many stars.
  void saved_progress(int best, int stars = 1) {
    saved("towermax", best);
    saved("bubblenew", 2);
    for (int id = 1; id <= best; ++id) saved_record(id, fmt::format("20000:{}", stars));
  }

  // From the next launch on, a layout file lacks that widget, as a damaged one might: it is named
  // otherwise. Only the last call holds.
  void lose_widget(const std::string& file, std::string_view name) {
    if (!damaged_.empty()) std::filesystem::remove(overlay.path() / damaged_);
    std::string layout = read_file(assets_folder() / file).value();
    const std::string quoted = fmt::format("\"{}\"", name);
    layout.replace(layout.find(quoted), quoted.size(), "\"lost\"");
    write_asset(file, layout);
    damaged_ = file;
  }

  GamePlayer& player() { return *world().player_manager; }
  std::int64_t tools_owned() {
    std::int64_t sum = 0;
    for (const ItemId tool : kTools) sum += player().getItemcountbyId(tool);
    return sum;
  }
  // The level whose battle is running, or 0.
  int playing() { return world().battle_manager->battle ? world().battle_manager->battleId : 0; }

  void tap(std::string_view name, int k = 1) { game->tap(name, k); }
  // Taps, and waits for a page to turn, the menu to open or the heart to land.
  void tap_and_wait(std::string_view name, int k = 1) {
    tap(name, k);
    game->seconds(1);
  }
  void swipe(double distance) {
    game->drag({360, 700}, {360 + distance, 700});
    game->seconds(1);
  }
  // Shows the win screen as the battle does.
  void win(int id, int score) {
    world().ui_manager->hide_window("map");
    world().battle_manager->battleId = id;
    world().battle_manager->score = score;
    world().ui_manager->show_window("win");
  }

  int count(std::string_view name) {
    int found = 0;
    while (game->find(name, found + 1)) ++found;
    return found;
  }
  bool is_selected(std::string_view name, int k = 1) {
    return dynamic_cast<CheckBox&>(*game->find(name, k).value().node).is_selected();
  }

 private:
  std::string damaged_;  // the layout file that lose_widget() has written
};

}  // namespace qm
