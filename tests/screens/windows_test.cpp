#include "ScreensTest.h"
#include "engine/gfx/Canvas.h"

namespace qm {
namespace {

constexpr double kSmallestButton = 80;

bool lies_under(const Node* node, const Node& root) {
  while (node && node != &root) node = node->parent();
  return node;
}

using EveryWindowTest = ScreensTest;

// A missing picture or widget is an error in the log, so this also finds those.
TEST_F(EveryWindowTest, KeepsAllTouchesAndHasButtonsLargeEnough) {
  options.settings.values["SHARING"] = "1";
  saved_progress(66, 0);
  launch_to_map();
  world().battle_manager->battleId = 1;
  GameUIManager& ui = *world().ui_manager;
  const Stage& stage = game->engine().stage;
  for (const char* key :
       {"map", "mappoint", "buytools2", "newergift", "new", "pause", "set", "win", "lost", "tili",
        "shop", "awardaily", "title", "newtitle", "help", "about", "isexit", "loading"}) {
    SCOPED_TRACE(key);
    ui.show_window(key);
    game->seconds(0.5);
    for (double x = 1; x < kScreenSize.width; x += 71.8) {
      for (double y = 1; y < kScreenSize.height; y += 127.8) {
        ASSERT_TRUE(lies_under(stage.node_at({x, y}).get(), *ui.find_window(key)->view));
      }
    }
    for (const SeenWidget& widget : game->widgets()) {
      if (!dynamic_cast<Button*>(widget.node.get()) || !widget.node->is_enabled()) continue;
      const Rect box = widget.node->screen_box();
      EXPECT_GE(std::min(box.width, box.height), kSmallestButton) << widget.node->name();
      EXPECT_TRUE(widget.is_touchable(stage)) << widget.node->name();
    }
    ui.hide_window(key);
  }
}

TEST_F(EveryWindowTest, PicturesKeepToTheirBudgetAndComeBackWhenNeeded) {
  const auto colours = [&] {
    const Image screen = game->engine().screenshot();
    return std::array{screen.pixel(360, 300), screen.pixel(360, 600), screen.pixel(700, 900)};
  };
  launch_to_map();
  const auto before = colours();
  world().ui_manager->hide_window("map");
  for (const char* key : {"help", "mappoint", "win", "about"}) {
    world().ui_manager->show_window(key);
    world().ui_manager->hide_window(key);
  }
  game->start_level(2);
  game->seconds(10);
  world().ui_manager->show_window("pause");
  tap("chooseItem");
  EXPECT_EQ(colours(), before);
  EXPECT_LT(game->engine().canvas.loaded_bytes(), 40'000'000);
}

}  // namespace
}  // namespace qm
