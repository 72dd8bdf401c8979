/*
 * Follows a level to its end through the win, lost and pause windows, and from there to the map,
 * the next level, a replay or the refill. win() shows its window without starting a battle,
 * whereas interrupt() enters one and lets it run before laying a window over it. The checks read
 * the stored records, which hold score and stars as in 30000:2, along with stamina, gold and the
 * sounds played. Windows are kept between shows, so several tests show one again to catch what an
 * earlier show left behind.
 */
#include "ScreensTest.h"
#include "battle/battle.h"
#include "progress/battleConfig.h"

namespace qm {
namespace {

class LevelEndTest : public ScreensTest {
 protected:
  int stars_shown() { return shows("starArr_1") + shows("starArr_2") + shows("starArr_3"); }

  // Shows a window over that level's battle, once it is under way.
  void interrupt(int id, WindowKey window) {
    world().ui_manager->hide_window("map");
    // enter() takes no level, so battleId has to name it first.
    world().battle_manager->battleId = id;
    world().battle_controller->enter();
    game->seconds(10);
    world().ui_manager->show_window(window);
  }
};

TEST_F(LevelEndTest, FirstWinPaysOnceAndOnlyABetterScoreIsKept) {
  saved_progress(6);
  saved("bubblelife", 2);
  launch_to_map();
  win(7, 30000);
  EXPECT_EQ(text("levelabel"), "7");
  EXPECT_EQ(stars_shown(), 1);
  // The stars come one after another: the first is lit at once, the second within half a second.
  game->seconds(0.5);
  EXPECT_EQ(stars_shown(), 2);
  EXPECT_TRUE(shows("BG7"));
  EXPECT_EQ(heard("sounds/win.mp3"), 1);
  EXPECT_FALSE(shows("Panel_msg") || game->engine().audio.is_music_playing());
  tap("chooseItem");

  // The window is kept: this show must hide again what is shown now, and stop the map's music.
  world().ui_manager->find_window("win")->view->find("Panel_msg")->set_visible(true);
  ASSERT_TRUE(game->engine().audio.is_music_playing());
  // The worse second win lights one star and plays its sound again, but the record and the best
  // level stay. The ice and the stamina were paid by the first win alone, so 2 became 3 and is
  // still 3.
  win(7, 10000);
  EXPECT_EQ(heard("sounds/win.mp3"), 2);
  EXPECT_FALSE(shows("Panel_msg") || game->engine().audio.is_music_playing());
  game->seconds(2);
  EXPECT_EQ(stars_shown(), 1);
  EXPECT_FALSE(shows("BG7"));
  EXPECT_EQ(text("scorelabel"), "10000");
  EXPECT_EQ(text("mostscorelabel"), "30000");
  EXPECT_EQ(store().get_text("tower7"), "30000:2");
  EXPECT_EQ(player().get_towermax(), 7);
  EXPECT_EQ(player().getItemcountbyId(ItemId::ice), 1);
  EXPECT_EQ(player().getLife(), 3);
}

TEST_F(LevelEndTest, AScoreThatOnlyEqualsTheBestIsNoNewBest) {
  saved_progress(6);
  launch_to_map();
  win(6, 20000);
  EXPECT_FALSE(shows("BG7"));
  EXPECT_FALSE(shows("BG8"));
  EXPECT_EQ(store().get_text("tower6"), "20000:1");
}

TEST_F(LevelEndTest, StarsOfAWinLeftEarlyDoNotShowOnTheNext) {
  launch_to_map();
  win(1, 20000);
  tap("chooseItem");
  // 9999 points earn no star, so the score is recorded but the best level stays at 1. The two
  // seconds give a star left over from level 1 the time to appear.
  win(2, 9999);
  game->seconds(2);
  EXPECT_EQ(stars_shown(), 0);
  EXPECT_EQ(store().get_text("tower2"), "9999:0");
  EXPECT_EQ(player().get_towermax(), 1);
}

TEST_F(LevelEndTest, RaysTurnAndSparksFlyOnlyWhileTheWinIsShown) {
  launch_to_map();
  for (int visit = 1; visit <= 2; ++visit) {
    win(1, 20000);
    const auto view = world().ui_manager->find_window("win")->view;
    const auto sparks = [&] {
      return std::ranges::count_if(view->children(),
                                   [](const auto& child) { return child->depth() == 10; });
    };
    const auto rays = view->find("lineBG");
    const double before = rays->rotation();
    game->seconds(1);
    // The same 23 degrees on the second visit show that the turning was not started twice over,
    // which would give 46.
    EXPECT_NEAR(rays->rotation() - before, 23, 0.5) << visit;
    EXPECT_EQ(sparks(), 3);

    tap("chooseItem");
    EXPECT_EQ(sparks(), 0);
    const double left_at = rays->rotation();
    game->seconds(1);
    EXPECT_EQ(rays->rotation(), left_at);
  }
}

TEST_F(LevelEndTest, RewardLevelHasNoNumberAndNoNext) {
  launch_to_map();
  // A reward level must not raise the best level, although its id is the greater number.
  win(10002, 50000);
  EXPECT_TRUE(shows("levellabel1") && !shows("levelabel") && !shows("nextItem"));
  EXPECT_EQ(player().get_towermax(), 0);
  tap("restartItem");
  EXPECT_EQ(playing(), 10002);
}

// Each of these is made once and kept, so its show must undo what the last one set.
TEST_F(LevelEndTest, KeptWindowsShowTheLevelOfEachShowing) {
  // What differs between the three windows: the names of their number and reward mark, whether
  // levelBG and nextItem appear for a main level, and how often the lost sound plays at a show.
  struct Case {
    WindowKey window;
    const char *number, *reward_mark;
    bool has_backing, has_next;
    int lost_sounds;
  };
  saved_progress(6);
  launch_to_map();
  for (const Case& c : {Case{"win", "levelabel", "levellabel1", true, true, 0},
                        {"lost", "levelabel", "levelabel1", false, false, 1},
                        {"pause", "levelLabel", "levelLabel1", true, false, 0}}) {
    // Reward, main and reward again, so that each kind is shown after the other and must hide what
    // that one had set.
    for (const int id : {10002, 7, 10002}) {
      SCOPED_TRACE(fmt::format("{} of {}", c.window, id));
      const int lost_sounds = heard("sounds/lost.mp3");
      c.window == "win" ? win(id, 500) : interrupt(id, c.window);
      const bool is_main = !is_reward_level(id);
      EXPECT_NE(shows(c.reward_mark), is_main);
      EXPECT_EQ(text(c.number), is_main ? "7" : "<none>");
      EXPECT_EQ(shows("levelBG"), is_main && c.has_backing);
      EXPECT_EQ(shows("nextItem"), is_main && c.has_next);
      EXPECT_EQ(heard("sounds/lost.mp3"), lost_sounds + c.lost_sounds);
      tap("chooseItem");
      EXPECT_EQ(windows(), Strings{"map"});
    }
  }
  win(7, 500);
  tap("nextItem");
  EXPECT_EQ(windows(), (Strings{"win", "buytools2"}));
}

TEST_F(LevelEndTest, NextGoesThroughTheGiftOrTheDialogAndStopsAtTheLastLevel) {
  // All 66 levels are won already, so these wins pay no stamina back and starting the next level
  // costs exactly one point. After 66 there is no later level, and it is played again.
  saved_progress(66, 0);
  for (const auto& [id, dialog, next] :
       {std::tuple{2, "newergift", 3}, {4, "buytools2", 5}, {66, "buytools2", 66}}) {
    launch_to_map();
    const int stamina = player().getLife();
    win(id, 500);
    tap("nextItem");
    EXPECT_EQ(windows(), (Strings{"win", dialog}));
    tap("Button_Ok");
    EXPECT_EQ(windows(), Strings{"fight"});
    EXPECT_EQ(playing(), next);
    EXPECT_EQ(player().getLife(), stamina - 1);
  }
}

TEST_F(LevelEndTest, PlayingOnWithoutStaminaLeadsToTheRefill) {
  saved_progress(5);
  saved("bubblelife", 0);
  launch_to_map();
  for (const auto& [window, button] : {std::pair{"win", "nextItem"},
                                       {"win", "restartItem"},
                                       {"lost", "restartItem"},
                                       {"pause", "chongwanItem"}}) {
    // The std::string makes this compare the text, since window is a bare pointer here.
    window == std::string("win") ? win(5, 500) : interrupt(5, window);
    tap(button);
    EXPECT_EQ(windows(), (Strings{"map", "tili"})) << window;
    EXPECT_EQ(playing(), 0);
    tap("backItem");
  }
}

TEST_F(LevelEndTest, ReplayCostsAPointAndTheMapNothing) {
  for (const auto& [window, replay] :
       {std::pair{"lost", "restartItem"}, {"pause", "chongwanItem"}}) {
    // One point is just enough for the replay. interrupt() takes none, or there would be nothing
    // left to pay with, and going back to the map leaves the count at 0.
    saved("bubblelife", 1);
    launch_to_map();
    interrupt(12, window);
    tap(replay);
    EXPECT_EQ(windows(), Strings{"fight"});
    EXPECT_EQ(playing(), 12);
    world().ui_manager->show_window(window);
    tap("chooseItem");
    EXPECT_EQ(windows(), Strings{"map"});
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(player().getLife(), 0);
  }
}

TEST_F(LevelEndTest, PauseHoldsTheFieldUntilItIsLeft) {
  // This offset falls as the field moves, so an equal value means a standstill and a lower one
  // means that play went on.
  const auto offset = [&] { return world().battle_controller->getfallyer_cy(); };
  for (const char* resume : {"backItem", "closeBtn"}) {
    launch_to_map();
    interrupt(12, "pause");
    EXPECT_EQ(text("levelLabel"), "12");
    const double before = offset();
    game->seconds(2);
    EXPECT_EQ(offset(), before);
    tap_and_wait(resume);
    EXPECT_EQ(windows(), Strings{"fight"}) << resume;
    EXPECT_LT(offset(), before) << resume;
  }
}

TEST_F(LevelEndTest, SoundSwitchesAreSharedAndKept) {
  launch_to_map();
  interrupt(1, "pause");
  tap("musicItem");
  tap("EffmusicItem");
  EXPECT_FALSE(game->engine().audio.is_music_playing());

  launch_to_map();
  win(1, 500);
  tap("chooseItem");
  world().ui_manager->show_window("set");
  EXPECT_TRUE(shows("musicCloseMark") && shows("EffmusicCloseMark"));
  EXPECT_EQ(game->sounds(), Strings{}) << "neither the map's music nor the win's sound";
  tap("musicItem");
  tap("EffmusicItem");
  EXPECT_FALSE(shows("musicCloseMark") || shows("EffmusicCloseMark"));
  // Switching the effects on plays a shot at once, beside the music that starts again.
  EXPECT_EQ(game->sounds(), (Strings{"sounds/game_music.mp3", "sounds/shoot.mp3"}));

  // At the next start each follows its own flag: the map's music, and the win's sound.
  for (const auto& [switches, sounds] :
       {std::pair{Strings{"EffmusicItem"}, Strings{"sounds/game_music.mp3"}},
        {Strings{"musicItem", "EffmusicItem"}, Strings{"sounds/win.mp3"}}}) {
    // The taps go to the sound window left open by the step before. First only the effects go off;
    // then both flip, which leaves the music off and the effects on.
    for (const std::string& name : switches) tap(name);
    launch_to_map();
    win(1, 500);
    EXPECT_EQ(game->sounds(), sounds);
    tap("chooseItem");
    world().ui_manager->show_window("set");
  }
}

// Each window is left with its marks as they were, and the other then changes the flags, which
// also differ either way round.
TEST_F(LevelEndTest, SoundMarksShowTheFlagsAsTheyAreAtEachShow) {
  launch_to_map();
  // The music's and the effects' as each show finds them. The sound window and the pause take
  // turns.
  constexpr std::pair<bool, bool> kFlags[] = {{true, true},  {false, true}, {true, false},
                                              {true, false}, {false, true}, {false, false}};
  // Between the shows the taps flip the music, both, neither, both, and at last the effects. The
  // sound window, for one, turns the music off at show 1 and must show it on at show 3, because
  // the pause has flipped both since.
  for (std::size_t show = 0; show < std::size(kFlags); ++show) {
    SCOPED_TRACE(fmt::format("show {}", show + 1));
    const bool is_set = show % 2 == 0;
    is_set ? world().ui_manager->show_window("set") : interrupt(1, "pause");
    const auto [music, effects] = kFlags[show];
    EXPECT_EQ(shows("musicCloseMark"), !music);
    EXPECT_EQ(shows("EffmusicCloseMark"), !effects);
    // The last entry has none after it to change to, and reading one would run past the array.
    if (show + 1 == std::size(kFlags)) break;
    if (kFlags[show + 1].first != music) tap("musicItem");
    if (kFlags[show + 1].second != effects) tap("EffmusicItem");
    tap(is_set ? "backItem" : "chooseItem");
  }
}

TEST_F(LevelEndTest, SharingPaysOnceADayAndOnlyWhereItIsOn) {
  launch_to_map();
  win(1, 500);
  EXPECT_FALSE(shows("shareItem") || shows("Label_share"));

  options.settings.values["SHARING"] = "1";
  launch_to_map();
  win(1, 500);
  const auto in_the_way = save.path() / "share.jpg";
  // A directory with the picture's name makes the save fail. The failure neither pays nor uses up
  // the day, as the next try still earns 20.
  std::filesystem::create_directory(in_the_way);
  tap("shareItem");
  EXPECT_TRUE(take_error("cannot save the screenshot"));
  EXPECT_EQ(player().get_gold(), 0);

  std::filesystem::remove(in_the_way);
  tap("shareItem");
  tap("shareItem");
  EXPECT_EQ(player().get_gold(), 20);
  EXPECT_THAT(game->opened, testing::SizeIs(2));
  game->move_clock(kDay);
  tap("shareItem");
  // With the bridge gone, a share on a new day pays nothing, so the 40 are the 20 of each of the
  // two days before.
  game->engine().bridge.reset();
  game->move_clock(kDay);
  tap("shareItem");
  EXPECT_EQ(player().get_gold(), 40);
}

}  // namespace
}  // namespace qm
