/*
 * Exercises the chapter map: its pages and their marks, the status bar, the side menu, the quit
 * question, the web links and the help pages. Most tests launch to the map and judge it by visible
 * text, lit marks and the list of open windows. Two reach into the map window itself, to hand it a
 * server reply or to ask for a web page, since no tap in them would do that. The map remembers the
 * chapter last opened while the game runs, so the order of taps matters in the paging tests.
 */
#include <nlohmann/json.hpp>

#include "ScreensTest.h"
#include "screens/MapUI.h"

namespace qm {
namespace {

class MapTest : public ScreensTest {
 protected:
  // The place of the one lit mark, from 1 at the left.
  int lit_mark() {
    // Keyed by screen position, so the order is what the player sees and not the numbers in the
    // names. If no mark is lit, the count check fails and the result is 13, one past the last
    // place.
    std::map<double, bool> marks;
    for (int i = 0; i < 12; ++i) {
      const std::string name = fmt::format("page_1_{}", i);
      marks[game->find(name)->node->screen_box().x] = is_selected(name);
    }
    const auto is_lit = [](const auto& mark) { return mark.second; };
    EXPECT_EQ(std::ranges::count_if(marks, is_lit), 1);
    return std::distance(marks.begin(), std::ranges::find_if(marks, is_lit)) + 1;
  }
};

TEST_F(MapTest, FirstRunSwitchesSoundOnAndReachesTheMapAfterTheLogo) {
  // An empty store makes this a first start; it has to be cleared before the launch.
  options.stored.clear();
  launch();
  EXPECT_TRUE(store().get_bool("isOpened") && store().get_bool("BgSong") &&
              store().get_bool("EffSong"));
  // The logo lasts 198 frames, or 3.3 seconds at 60 frames a second, and the two steps pin down
  // the exact frame of the change.
  game->frames(197);
  EXPECT_EQ(windows(), Strings{"loading"});
  game->frames(1);
  EXPECT_EQ(windows(), Strings{"map"});
  EXPECT_EQ(heard("sounds/game_music.mp3"), 1);
  EXPECT_TRUE(store().get_bool("firstOpened"));
  EXPECT_EQ(store().get_integer("awardDaily_1"), 20260310);
  EXPECT_EQ(text("goldlabel"), "100");
  EXPECT_TRUE(shows("max") && !shows("timelable"));
}

TEST_F(MapTest, StatusBarCountsDownToTheNextHeart) {
  saved("bubblelife", 0);
  // The saved stamina is 0, yet one heart is lit after the launch, because the 830 seconds away
  // count. The second is due 67 seconds later, and the wait of 69 gets past that.
  saved("bubbleaddtime", options.time - 830);
  launch_to_map();
  EXPECT_TRUE(is_selected("tili1") && !is_selected("tili2") && !shows("max"));
  EXPECT_EQ(text("timelable"), "01:07");
  game->seconds(69);
  EXPECT_TRUE(is_selected("tili2") && !is_selected("tili3"));
}

TEST_F(MapTest, MarksFollowButtonsAndSwipesAndStopAtTheEnds) {
  launch_to_map();
  // Already on the first page, so this must leave the mark in place.
  tap_and_wait("lastItem");
  EXPECT_EQ(lit_mark(), 1);
  swipe(-200);
  EXPECT_EQ(lit_mark(), 2);
  EXPECT_EQ(windows(), Strings{"map"}) << "a swipe over a card is no tap on it";
  // From page 2, ten steps reach page 12; the other two check that it stops there.
  for (int i = 0; i < 12; ++i) tap_and_wait("nextItem");
  EXPECT_EQ(lit_mark(), 12);
  EXPECT_EQ(text("chapterEnglish"), "Heart of the Stars");
}

TEST_F(MapTest, ShowsTheNewestOpenChapterAndLaterTheOneLastOpened) {
  // Levels 1 to 9 complete the first two chapters, so the third is the newest open one.
  saved_progress(9, 2);
  saved_record(10004, "50000:3");
  launch_to_map();
  EXPECT_EQ(lit_mark(), 3);
  tap_and_wait("nextItem");
  // Page 4 is still locked, and its lock leads nowhere.
  tap("lock_btn");
  EXPECT_EQ(windows(), Strings{"map"});

  tap_and_wait("lastItem");
  tap_and_wait("lastItem");
  // Chapter 2 has six levels at two stars, 12 in all, and the reward record adds 3. The total is
  // nine levels times three.
  EXPECT_EQ(text("starTxt"), "15/27");
  tap("map_btn");
  EXPECT_EQ(text("levelabel"), "2");
  tap("backBtn");
  EXPECT_EQ(heard("sounds/game_music.mp3"), 1) << "the map never left the screen";
  // The shop replaces the map, unlike the chapter window, which lies over it. Coming back shows
  // the map anew, now at chapter 2 instead of 3.
  tap("toolsItem");
  tap("backBtn");
  EXPECT_EQ(lit_mark(), 2);
}

TEST_F(MapTest, SideMenuIgnoresTapsWhileItMovesAndIsFoldedAtTheNextShow) {
  launch_to_map();
  for (const auto& [item, window, back] : {std::tuple{"helpItem", "help", "homeItem"},
                                           {"setItem", "set", "backItem"},
                                           {"aboutItem", "about", "closeBtn"}}) {
    tap("sideBtn");
    // Half a second in, the menu is still moving. If the second tap counted, it would fold the
    // menu again and the item could not be tapped.
    game->seconds(0.5);
    tap_and_wait("sideBtn");
    tap(item);
    EXPECT_EQ(windows(), Strings{window});
    tap(back);
  }
  // The menu was left open when the last item was tapped, so it must have folded by itself. The
  // next two taps open and close it as usual.
  game->seconds(1);
  EXPECT_FALSE(shows("helpItem"));
  tap_and_wait("sideBtn");
  tap_and_wait("sideBtn");
  EXPECT_FALSE(shows("helpItem"));
}

TEST_F(MapTest, AButtonThatTheLayoutLacksIsLoggedAndTheRestStillWork) {
  lose_widget("CUI/kit.json", "aboutItem");
  launch_to_map();
  EXPECT_TRUE(take_error("guiObj is not null .............."));
  // Opening and folding must not depend on the missing item, so both are tried before another item
  // is used.
  tap_and_wait("sideBtn");
  tap_and_wait("sideBtn");
  EXPECT_FALSE(shows("helpItem")) << "the menu opened and folded again";
  tap_and_wait("sideBtn");
  tap("helpItem");
  EXPECT_EQ(windows(), Strings{"help"});
}

TEST_F(MapTest, AButtonThatAPieceLacksIsLoggedAndTheRestStillWork) {
  struct Case {
    const char *file, *button;
    bool is_its_picture;  // which is then logged as missing too
  };
  for (const Case& c : {Case{"CUI/quillmarsh/big_mappoint_2.json", "map_btn", true},
                        {"CUI/quillmarsh/UserInfo.json", "tilitItem", false}}) {
    SCOPED_TRACE(c.button);
    lose_widget(c.file, c.button);
    // Less than full stamina makes the countdown visible, which shows that the status bar is still
    // filled in after the missing button.
    saved("bubblelife", 4);
    launch_to_map();
    EXPECT_EQ(text("starTxt"), "0/18");
    EXPECT_TRUE(shows("timelable") && !shows("max"));
    tap("toolsItem");
    tap("backBtn");
    EXPECT_EQ(windows(), Strings{"map"});
    EXPECT_TRUE(take_error("guiObj is not null .............."));
    // The result of the call tells whether the message was logged, so this also checks that it is
    // absent in the second case.
    EXPECT_EQ(take_error(fmt::format("no fitting widget \"{}\"", c.button)), c.is_its_picture);
  }
}

TEST_F(MapTest, BackKeyAsksBeforeQuitting) {
  launch_to_map();
  game->key(kBackKey);
  tap("cancelItem");
  EXPECT_EQ(windows(), Strings{"map"});
  game->key(kBackKey);
  EXPECT_FALSE(game->has_quit());
  tap("OKItem");
  EXPECT_TRUE(game->has_quit());
}

TEST_F(MapTest, TakesRecordsFromAGoodReplyAndSkipsBadEntries) {
  launch_to_map();
  auto& map = *world().ui_manager->find_window<MapUI>("map");
  // Only the first entry is good: its 2.9 stars count as 2. The second has its stars as text, and
  // the third is not an object.
  const auto reply = nlohmann::json::parse(
      R"({"tower": [{"id": 1, "point": 9.5, "star": 2.9}, {"id": 2, "star": "3"}, 7]})");
  // A non-zero code discards even a good reply, and a null reply with code 0 is ignored too.
  map.get_mapDataOver(1, reply);
  map.get_mapDataOver(0, nullptr);
  EXPECT_EQ(text("starTxt"), "0/18");
  map.get_mapDataOver(0, reply);
  EXPECT_EQ(text("starTxt"), "2/18");
}

TEST_F(MapTest, WebPagesOpenOnlyThroughTheHostBridge) {
  options.settings.values["SHARING"] = "1";
  options.settings.values["MORE_GAMES_URL"] = "https://games.example";
  options.settings.values["FORUM_URL"] = "https://forum.example";
  launch_to_map();
  auto& map = *world().ui_manager->find_window<MapUI>("map");
  map.morefun();
  map.bbsfun();
  // With the bridge gone, the third request opens nothing, so just the first two addresses are
  // listed.
  game->engine().bridge.reset();
  map.morefun();
  EXPECT_EQ(game->opened, (Strings{"https://games.example", "https://forum.example"}));
}

TEST_F(MapTest, HelpKeepsItsPageAndLightsItsMark) {
  launch_to_map();
  // Counts from 0, and gives the number of marks if none is lit. A child that is no check box
  // would throw here.
  const auto lit = [&] {
    const auto marks = game->find("checkGroupPanel")->node->children();
    return std::ranges::find_if(
               marks,
               [](const auto& mark) { return dynamic_cast<CheckBox&>(*mark).is_selected(); }) -
           marks.begin();
  };
  world().ui_manager->show_window("help");
  tap("backItem");
  EXPECT_EQ(lit(), 0);
  swipe(-200);
  tap("nextItem");
  // The log counts pages from 1, so index 2 is page 3.
  EXPECT_EQ(logged("the page index is:page 3 "), 1);
  tap("homeItem");
  world().ui_manager->show_window("help");
  EXPECT_EQ(lit(), 2);
  // From index 2, nine taps reach the last of the twelve pages and the rest must change nothing.
  for (int i = 0; i < 20; ++i) tap("nextItem");
  EXPECT_EQ(lit(), 11);
}

}  // namespace
}  // namespace qm
