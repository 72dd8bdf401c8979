/*
 * Checks rules that hold across many windows rather than in one: touches do not fall through,
 * buttons are large and reachable, costly buttons keep clear of double clicks, and pictures stay
 * within a memory budget. Windows are shown and hidden directly by key, one after another, so no
 * path of taps is needed. What a window displays depends on progress, chapter and battle number,
 * which are therefore set first.
 */
#include "ScreensTest.h"
#include "engine/gfx/Canvas.h"

namespace qm {
namespace {

// The least width and height of an enabled button, in screen units.
constexpr double kSmallestButton = 80;

// Climbs the parents until it meets the root or runs out. The root counts as lying under itself,
// and a null node, where nothing was hit, gives false.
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
  // The map comes first and is hidden at the end of its round, so every later window has to catch
  // the touches without it.
  for (const char* key :
       {"map", "mappoint", "buytools2", "newergift", "new", "pause", "set", "win", "lost", "tili",
        "shop", "awardaily", "title", "newtitle", "help", "about", "isexit", "loading"}) {
    SCOPED_TRACE(key);
    ui.show_window(key);
    game->seconds(0.5);
    // Samples points all over the screen. Empty areas must belong to the window too, or a touch
    // there would reach what lies behind.
    for (double x = 1; x < kScreenSize.width; x += 71.8) {
      for (double y = 1; y < kScreenSize.height; y += 127.8) {
        ASSERT_TRUE(lies_under(stage.node_at({x, y}).get(), *ui.find_window(key)->view));
      }
    }
    for (const SeenWidget& widget : game->widgets()) {
      // Disabled buttons take no tap, so size and reach do not matter for them.
      if (!dynamic_cast<Button*>(widget.node.get()) || !widget.node->is_enabled()) continue;
      const Rect box = widget.node->screen_box();
      EXPECT_GE(std::min(box.width, box.height), kSmallestButton) << widget.node->name();
      EXPECT_TRUE(widget.is_touchable(stage)) << widget.node->name();
    }
    ui.hide_window(key);
  }
}

// The second click of a double click lands in the window that the first has opened.
TEST_F(EveryWindowTest, NothingThatCostsGoldAppearsUnderAButtonThatLeadsToIt) {
  struct Buttons {
    const char* window;
    Strings names;
  };
  // Each entry pairs a window that takes gold with the windows and buttons that can lead to it.
  const std::pair<Buttons, std::vector<Buttons>> sellers_and_ways[] = {
      {{"buytools2", {"Iceball", "Colorball", "Waveball"}},
       {{"mappoint", {"open"}}, {"win", {"nextItem"}}}},
      {{"shop", {"buyItem", "intensifyItem"}}, {{"map", {"toolsItem"}}}},
      {{"tili", {"OKItem"}},
       {{"mappoint", {"open", "tilitItem"}},
        {"buytools2", {"Button_Ok"}},
        {"newergift", {"Button_Ok", "Button_Close"}},
        {"win", {"nextItem", "restartItem"}},
        {"lost", {"restartItem"}},
        {"pause", {"chongwanItem"}}}},
  };
  saved_progress(9);
  launch_to_map();
  // With the map hidden, a search by name meets only the window being measured.
  world().ui_manager->hide_window("map");
  world().map_manager->set_mapoint(2);  // it fills all nine slots
  world().battle_manager->battleId = 5;
  const auto boxes = [&](const Buttons& buttons) {
    std::vector<Rect> found;
    world().ui_manager->show_window(buttons.window);
    for (const std::string& name : buttons.names) {
      // A button that is not shown would give no box, and the comparison would then pass without
      // checking anything.
      EXPECT_TRUE(shows(name)) << name;
      for (int k = count(name); k > 0; --k)
        found.push_back(game->find(name, k)->node->screen_box());
    }
    world().ui_manager->hide_window(buttons.window);
    return found;
  };
  for (const auto& [seller, ways] : sellers_and_ways) {
    const std::vector<Rect> offers = boxes(seller);
    for (const Buttons& way : ways) {
      // Every copy of a button counts, so with nine open levels each one is compared with each
      // offer.
      for (const Rect& clicked : boxes(way)) {
        const auto is_clear = [&](Rect offer) { return offer.intersection(clicked).is_empty(); };
        EXPECT_TRUE(std::ranges::all_of(offers, is_clear)) << way.window << " to " << seller.window;
      }
    }
  }
}

TEST_F(EveryWindowTest, PicturesKeepToTheirBudgetAndComeBackWhenNeeded) {
  // Three points on the screen stand for the whole picture.
  const auto colours = [&] {
    const Image screen = game->engine().screenshot();
    return std::array{screen.pixel(360, 300), screen.pixel(360, 600), screen.pixel(700, 900)};
  };
  launch_to_map();
  const auto before = colours();
  world().ui_manager->hide_window("map");
  // Going through other windows and a battle makes many pictures load. The map must then look the
  // same as before, even if some of its own had been dropped.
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
