/*
 * Runs the level-start dialog with three tool offers. open_before() is the way in: it shows the
 * window, which fills in the tool counts, then hands over the level and the start function, which
 * fills in the rest. A purchase changes only the counts, so only those are written again.
 */
#include "screens/LevelStart2.h"

#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr int kFirstLevelWithDialog = 5;
constexpr int kPairPrice = 400;

}  // namespace

LevelStart2::LevelStart2(GameWorld& world)
    : LevelStartWindow(world, "CUI/quillmarsh/LevelStart2.json", "buytools2") {
  on_click("Button_Ok", [this] { begin_level(); });
  on_click("Button_Close", [this] { closeFun(); });
  on_click("Iceball", [this] { IceballFun(); });
  on_click("Colorball", [this] { ColorballFun(); });
  on_click("Waveball", [this] { WaveballFun(); });
  // `Image_guanka` is also the `guangka` member, which setItemData() shows again for a reward
  // level.
  for (const char* name : {"Level_num", "Image_Level", "Image_guanka"}) {
    find(name)->set_visible(false);
  }
}

void LevelStart2::open_before(GameWorld& world, int id, std::function<void()> start) {
  // Level 4 starts at once, with no window shown; level 5 is the first to wait for the dialog's
  // button.
  if (id < kFirstLevelWithDialog) return start();
  world.ui_manager->show_window("buytools2");
  world.ui_manager->find_window<LevelStart2>("buytools2")->set_show_type(1, id, std::move(start));
}

void LevelStart2::show() {
  LevelStartWindow::show();
  show_counts();
}

void LevelStart2::show_counts() {
  iceballnum->set_text(std::to_string(player().getItemcountbyId(ItemId::ice)));
  colorballnum->set_text(std::to_string(player().getItemcountbyId(ItemId::colour)));
  waveballnum->set_text(std::to_string(player().getItemcountbyId(ItemId::wave)));
}

void LevelStart2::setItemData() {
  show_stars("star_");
  gift->set_visible(!is_reward_level(show_level_index));
  guangka->set_visible(is_reward_level(show_level_index));
  level_score->set_text(std::to_string(record().point));
  label_target->set_text(goal());
}

void LevelStart2::closeFun() {
  ui().hide_window("buytools2");
  // Only the close button leads here; beginning the level gives no tool.
  player().setItemAddCount(world_.engine.random.pick(kTools), 1);
}

void LevelStart2::buy(ItemId tool) {
  if (buy_pair(tool, kPairPrice)) show_counts();
}

}  // namespace qm
