/*
 * Plays a new player's first days from an empty store to a second start, almost wholly by taps.
 * The first four levels are replaced by tiny ones, so that battles can be won by direct shots or
 * lost by waiting. The single long test carries hearts, gold, tools and stars through wins,
 * losses, awards and a refill, so each expected total depends on all the steps before it.
 */
#include <nlohmann/json.hpp>

#include "ScreensTest.h"
#include "battle/ballgun.h"
#include "battle/battle.h"

namespace qm {
namespace {

// The first four levels are a single row, with nothing in the way of its key or boss.
class NewPlayerTest : public ScreensTest {
 protected:
  NewPlayerTest() {
    // Both the empty store and the level files must be in place before the launch.
    options.stored.clear();
    for (const auto& [id, boss_life] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 0}}) {
      Strings grid(13, ".........");
      // The middle cell holds the target, a boss in levels 2 and 3 and a key in levels 1 and 4.
      // The other twelve rows stay empty.
      grid.front() = boss_life > 0 ? "12..B..34" : "12..8..34";
      const nlohmann::json record{{"id", id},
                                  {"screenNum", 1.5},
                                  {"winType", boss_life > 0 ? 2 : 1},
                                  {"ballNum", {1, 2, 3, 4}},
                                  {"ballControl", grid},
                                  {"shootlist", {13}},
                                  {"boss", {{"index", 1}, {"life", boss_life}}},
                                  {"scoreLevel", {100, 200, 300}}};
      write_asset(fmt::format("levels/{:02}.json", id), record.dump());
    }
  }

  // Runs the battle for at most three minutes, with a move every tenth of a second.
  void play_until(
      const std::string& window, const std::function<void()>& move = [] {}) {
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(windows(), Strings{"fight"});
    // 1800 rounds of 6 frames are 180 seconds at 60 frames a second. With the default move nobody
    // shoots, and the battle runs on to its loss.
    for (int i = 0; i < 1800 && windows().back() != window; ++i) {
      move();
      game->frames(6);
    }
    ASSERT_EQ(windows().back(), window);
  }

  void win_by(WinType type) {
    play_until("win", [&] {
      // Fetched anew for each move, because the battle and its target can be gone by then.
      const battle* running = world().battle_manager->battle;
      const hitchball* target = world().battle_manager->get_boss(type);
      if (!running || !target || !running->get_gun().get_canshoot()) return;
      // The field scrolls, so its offset is added to get the place on the screen. A target still
      // above 1000 is left until it has come down.
      const Vec2 spot = target->get_position() + Vec2{0, running->getfallyer_cy()};
      if (spot.y < 1000) game->tap(spot);
    });
  }
};

TEST_F(NewPlayerTest, GoesTheWholeRoadByTapsAndFindsItAllAgain) {
  launch();
  EXPECT_EQ(windows(), Strings{"loading"});
  game->seconds(3.3);
  EXPECT_EQ(windows(), Strings{"map"}) << "after the logo";
  tap("map_btn");
  tap("open");
  tap_and_wait("Button_Ok");
  tap_and_wait("nextItem2_2");
  tap_and_wait("nextItem2_2");
  tap("homeItem2_1");
  win_by(WinType::key);

  tap("nextItem");
  tap("Button_Ok");
  EXPECT_EQ(windows(), Strings{"new"});
  tap("homeItem2_2");
  win_by(WinType::boss);

  tap("nextItem");
  tap("Button_Close");
  win_by(WinType::boss);
  EXPECT_EQ(text("levelabel"), "3");
  EXPECT_EQ(player().getLife(), 5) << "each first win gives its heart back";

  tap("chooseItem");
  EXPECT_EQ(windows(), (Strings{"map", "awardaily"}));
  tap("getItem");
  tap("toolsItem");
  tap("intensifyItem");
  tap("backBtn");
  // The start gold, the first day's award and one upgrade.
  EXPECT_EQ(player().get_gold(), 100 + 10 - 50);

  // The map comes back at chapter 1, the last one opened, so the page has to be turned to reach
  // level 4.
  tap_and_wait("nextItem");
  tap("map_btn");
  tap("open");
  tap_and_wait("Button_Ok");
  // Each start costs a heart and a loss does not return it. After the fifth loss none is left, and
  // Restart leads to the refill instead of a battle.
  for (int hearts = 4; hearts >= 0; --hearts) {
    play_until("lost");
    EXPECT_EQ(player().getLife(), hearts);
    tap("restartItem");
  }
  EXPECT_EQ(windows(), (Strings{"map", "tili"}));
  tap("OKItem");
  EXPECT_EQ(player().getLife(), 0) << "60 gold buy no refill";

  // The next four days' awards pay for one.
  for (int day = 2; day <= 5; ++day) {
    game->move_clock(kDay);
    launch_to_map();
    tap("getItem");
  }
  tap("map_btn");
  tap_and_wait("open");
  play_until("lost");
  tap("chooseItem");
  tap("tilitItem");
  tap("OKItem");
  tap("backBtn");
  tap("OKItem");
  EXPECT_TRUE(game->has_quit());

  launch_to_map();
  EXPECT_EQ(windows(), Strings{"map"});
  // The 60 left over, three gold awards and the refill's price leave 10. The day 4 award is tools,
  // not gold.
  EXPECT_EQ(text("goldlabel"), std::to_string(60 + 20 + 50 + 100 - 220));
  EXPECT_TRUE(shows("max"));
  EXPECT_EQ(player().getItemlevelbyId(ItemId::bomb), 2);
  EXPECT_EQ(tools_owned(), 1 + 3 + 3 + 2) << "the first bomb, the gifts, the wins and day 4";
  EXPECT_EQ(text("chapterName"), "第2章 芦苇小径") << "the newest open chapter";
  tap_and_wait("lastItem");
  // Three levels won with three stars each, out of six in the chapter.
  EXPECT_EQ(text("starTxt"), "9/18");
}

}  // namespace
}  // namespace qm
