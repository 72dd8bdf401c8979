/*
 * Draws a stage's button and leads from it to the next window. The parts are made once; set_index
 * then fits them to a stage's record and may be called again to show another stage. A click on an
 * open stage goes to the goods window while fight life is left, and otherwise to the shop.
 */
#include "kit/mapButton.h"

#include <fmt/core.h>

#include "ui/GameUIManager.h"

namespace qm {
namespace {

// What is on screen while a stage is being chosen.
constexpr std::array<WindowKey, 2> kChoosingWindows{"chooseguan", "user"};
constexpr int kPictureCount = 10;
constexpr int kFightLifeTab = 2;

}  // namespace

mapButton::mapButton(GameWorld& world, OlderGame& game) : ListItem(world), game_(game) {
  sp1 = add_picture("ChooseLevel/bgblue.png");
  sp2 = add_picture("ChooseLevel/bgred.png");
  // Drawn at random, not by stage, and kept when set_index changes the stage.
  const int picture = world.engine.random.between(1, kPictureCount);
  Item = add_button(fmt::format("ChooseLevel/{}.png", picture), {0, -30});
  indexlabel = add_figures("fonts/guanka.fnt", "", {0, -30});
  star1 = add_picture("ChooseLevel/star1.png", {-62, 60});
  star2 = add_picture("ChooseLevel/star2.png", {0, 70});
  star3 = add_picture("ChooseLevel/star3.png", {60, 60});
}

std::shared_ptr<mapButton> mapButton::create(GameWorld& world, OlderGame& game, int stage) {
  auto button = std::make_shared<mapButton>(world, game);
  button->Item->setTouchClickFun(button->calling(&mapButton::on_clickFun));
  button->set_index(stage);
  return button;
}

void mapButton::set_index(int stage) {
  index = stage;
  const OlderGame::Stage record = game_.stage(stage);
  // Opacity alters only the look and leaves the click handler in place, which is why on_clickFun
  // tests is_open itself.
  Item->image->set_opacity(record.is_open ? 255 : 0);
  indexlabel->set_text(record.is_open ? std::to_string(stage) : "");
  set_starNum(record.stars);
  sp1->set_visible(!record.has_boss);
  sp2->set_visible(record.has_boss);
}

void mapButton::set_starNum(int count) {
  // A count of 2 shows star1 and star2, as 2 >= 1 and 2 >= 2, and hides star3.
  for (int k = 0; const auto& star : {star1, star2, star3}) star->set_visible(count >= ++k);
}

void mapButton::on_clickFun() {
  if (!game_.stage(index).is_open) return;
  GameUIManager& windows = *world_.ui_manager;
  for (const WindowKey key : kChoosingWindows) windows.hide_window(key);
  if (game_.fight_life() > 0) {
    windows.show_window("buygoods");
    return game_.set_buygoods_stage(type, index);
  }
  windows.show_window("shop");
  game_.set_shop_tab(kFightLifeTab);
  // Closing the shop brings back the windows hidden above. The function holds the window manager
  // and not this button, so it does not need the button to be there still.
  game_.set_shop_close_function([&windows] {
    for (const WindowKey key : kChoosingWindows) windows.show_window(key);
  });
}

void mapButton::remove() {
  view->remove_all_children();
  view->remove_from_parent();
}

}  // namespace qm
