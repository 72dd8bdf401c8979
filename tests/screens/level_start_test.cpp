/*
 * Drives the chapter screen by taps, from a saved game to a running level, and checks which levels
 * open and what stands between a tap and the fight. A test first writes its saved values, then
 * launches, because progress, stamina and gold are set up before the game starts. Buttons are
 * counted in slot order, so in chapter 2 the open buttons 1 to 6 stand for levels 4 to 9 and
 * button 7 for the first reward level. On the way to the fight a gift, a level dialog, a guide or
 * a stamina refill can come in between, depending on the saved values.
 */
#include "ScreensTest.h"

namespace qm {
namespace {

class LevelStartTest : public ScreensTest {
 protected:
  // Launches afresh each time, so values saved just before take effect, and enters the chapter
  // that the map shows first.
  void open_chapter() {
    launch_to_map();
    tap("map_btn");
  }
};

TEST_F(LevelStartTest, OpensTheLevelsWonTheNextOneAndEveryRewardLevel) {
  struct Case {
    int best, stars, open, locked, rewards;
  };
  // Reward levels count as open too. With nothing won, level 1 and three rewards make 4 open, and
  // levels 2 and 3 make 2 locked. With 5 won at two stars, levels 4 to 6 and three rewards make 6;
  // at zero stars one button fewer is open. The last case is a chapter with three levels and no
  // rewards.
  for (const Case& c :
       {Case{0, 0, 4, 2, 3}, {1, 1, 5, 1, 3}, {5, 2, 6, 3, 3}, {5, 0, 5, 4, 3}, {66, 3, 3, 0, 0}}) {
    SCOPED_TRACE(c.best);
    saved_progress(c.best, c.stars);
    open_chapter();
    EXPECT_EQ(count("open"), c.open);
    EXPECT_EQ(count("lock"), c.locked);
    EXPECT_EQ(count("hpointTxt"), c.rewards);
  }
}

TEST_F(LevelStartTest, RewardLevelsTakeTheLastRowOfSlots) {
  // Looks the window up at each call, since every round launches again and shows a new chapter.
  const auto slot = [&](int number) {
    return world().ui_manager->find_window("mappoint")->view->find(fmt::format("po_{}", number));
  };
  for (const auto& [chapter, empty_slots] :
       {std::pair{1, std::set{4, 5, 6}}, {2, std::set<int>{}}, {12, std::set{4, 5, 6, 7, 8, 9}}}) {
    SCOPED_TRACE(chapter);
    saved_progress(66, 0);
    launch_to_map();
    world().ui_manager->hide_window("map");
    // Sets the chapter directly instead of paging to it, with the map hidden so that only the
    // chapter window is up.
    world().map_manager->set_mapoint(chapter);
    world().ui_manager->show_window("mappoint");
    for (int number = 1; number <= 9; ++number) {
      // A slot's own node is visible exactly where no level fills it.
      EXPECT_EQ(slot(number)->is_visible(), empty_slots.contains(number)) << number;
    }
    for (int k = 1; k <= count("hpointTxt"); ++k) {
      // Reward k belongs in slot 6 + k, so the three rewards take slots 7 to 9 even in chapter 1,
      // where 4 to 6 stay empty. Chapter 12 has no rewards and skips this loop.
      EXPECT_EQ(game->find("hpointTxt", k)->node->parent()->position(), slot(6 + k)->position());
    }
  }
}

TEST_F(LevelStartTest, TheHeartSetsOffAboveTheStaminaMarkItLeaves) {
  saved_progress(2);
  // The column is 6 minus the stamina for 5, 4 and 2, so 4 gives 2. Stamina 1 is expected at
  // column 1, not 5.
  for (const auto& [stamina, column] : {std::pair{5, 1}, {4, 2}, {2, 4}, {1, 1}}) {
    saved("bubblelife", stamina);
    open_chapter();
    const auto heart = game->find("open", 3)->node->parent()->find("bof");
    tap("open", 3);
    // The heart and the marker have different parents, so their positions compare only once both
    // are turned into screen coordinates.
    const auto on_screen = [](const std::shared_ptr<Node>& node) {
      return node->parent()->to_screen(node->position());
    };
    const auto marker = world().ui_manager->find_window("mappoint")->view->find("bof");
    EXPECT_EQ(on_screen(heart).x, on_screen(marker).x - 65 * column) << stamina;
  }
}

TEST_F(LevelStartTest, LockedLevelStartsOnlyWithAStoredScore) {
  // Records have the form score:stars. Level 3 gets a score without stars while level 2 has no
  // record, so both show a lock.
  saved_record(3, "500:0");
  open_chapter();
  // The first lock is level 2, which has no score: nothing starts and no stamina is spent. The
  // second is level 3, which starts.
  tap_and_wait("lock", 1);
  EXPECT_EQ(player().getLife(), 5);
  tap_and_wait("lock", 2);
  EXPECT_EQ(playing(), 3);
}

TEST_F(LevelStartTest, ALevelButtonThatLacksItsOpenButtonIsLoggedAndItsLockStillWorks) {
  lose_widget("CUI/quillmarsh/small_mappoint.json", "open");
  saved_record(3, "500:0");
  open_chapter();
  EXPECT_TRUE(take_error("guiObj is not null .............."));
  tap_and_wait("lock", 2);
  EXPECT_EQ(playing(), 3);
}

TEST_F(LevelStartTest, GiftIsOfferedUntilTakenButNeverBeforeLevelThree) {
  saved_progress(2);
  open_chapter();
  tap("open", 2);
  // Declining the gift still starts the level, but the tool count stays at 1, so the next visit
  // offers it again.
  tap_and_wait("Button_Close");
  EXPECT_EQ(playing(), 2);
  EXPECT_EQ(tools_owned(), 1);
  EXPECT_TRUE(store().get_bool("newgift"));

  open_chapter();
  tap("open", 2);
  // Accepting adds one tool. After that, levels 2 and 3 both start straight from the tap, with no
  // window between.
  tap_and_wait("Button_Ok");
  EXPECT_EQ(playing(), 2);
  EXPECT_EQ(tools_owned(), 2);

  for (const int id : {2, 3}) {
    open_chapter();
    tap_and_wait("open", id);
    EXPECT_EQ(playing(), id);
  }
}

TEST_F(LevelStartTest, NothingIsTakenWhileTheHeartFlies) {
  saved_progress(2);
  // Marks the gift as taken, so that the tap on level 3 sends the heart off at once.
  saved("isget2", 1);
  open_chapter();
  tap("open", 3);
  // The other taps come 35 frames into the flight, one frame before the fight opens. Level 3 and 4
  // hearts at the end show that no second start was taken and only one heart was paid.
  game->frames(35);
  for (int k = 1; k <= count("open"); ++k) tap("open", k);
  tap("tilitItem");
  tap("backBtn");
  game->key(kBackKey);
  EXPECT_EQ(windows(), (Strings{"map", "mappoint"}));
  game->frames(1);
  EXPECT_EQ(windows(), Strings{"fight"});
  EXPECT_EQ(playing(), 3);
  EXPECT_EQ(player().getLife(), 4);
}

TEST_F(LevelStartTest, WithoutStaminaTheRefillOpensOverTheMap) {
  saved_progress(4);
  saved("bubblelife", 0);
  open_chapter();
  tap("open", 2);
  tap_and_wait("Button_Ok");
  // The chapter window is gone and the refill stands directly on the map.
  EXPECT_EQ(windows(), (Strings{"map", "tili"}));
  EXPECT_EQ(store().get_integer("isfristhand"), 1);
}

TEST_F(LevelStartTest, OnlyNextBringsUpTheGuidesStartButtonSwipingLeavesItAlone) {
  // Without this the gift would come before the guide.
  saved("isget1", 1);
  open_chapter();
  tap_and_wait("open");
  EXPECT_EQ(windows(), Strings{"new"});
  const auto buttons = [this] {
    return std::tuple{shows("nextItem2_2"), shows("homeItem2_1"), shows("homeItem2_2")};
  };
  // Two swipes reach the last page, but only the Next button changes what is shown. It has to be
  // pressed on the page before, which is why the swipe back follows.
  swipe(-200);
  swipe(-200);
  EXPECT_EQ(buttons(), std::tuple(true, false, false)) << "on the last page, swiped to by hand";
  tap_and_wait("nextItem2_2");
  EXPECT_EQ(buttons(), std::tuple(true, false, false)) << "Next does nothing there";

  swipe(200);
  tap_and_wait("nextItem2_2");
  EXPECT_EQ(buttons(), std::tuple(false, true, false));
  tap("homeItem2_1");
  EXPECT_EQ(playing(), 1);

  open_chapter();
  tap_and_wait("open");
  EXPECT_EQ(windows(), Strings{"fight"}) << "the guide comes only once";
}

TEST_F(LevelStartTest, DialogDescribesItsLevelAndEveryCloseGivesATool) {
  saved_progress(8, 2);
  open_chapter();
  struct Case {
    int button;
    std::string score, goal, heading;
    bool has_stars;
  };
  // Button 2 is level 5, won with two stars; button 6 is level 9, still to be won; button 7 is
  // reward level 10004. Only the reward uses the other heading, and the check below wants exactly
  // one of the two visible.
  for (const Case& c : {Case{2, "20000", "射穿钥匙泡泡", "Image_gift", true},
                        {6, "0", "打倒Boss", "Image_gift", false},
                        {7, "0", "射穿钥匙泡泡", "Image_guanka", false}}) {
    tap("open", c.button);
    EXPECT_EQ(text("Level_Score"), c.score);
    EXPECT_EQ(text("Label_Target"), c.goal);
    EXPECT_EQ(is_selected("star_2"), c.has_stars);
    EXPECT_FALSE(is_selected("star_3"));
    EXPECT_TRUE(shows(c.heading) && shows("Image_gift") != shows("Image_guanka"));
    tap_and_wait("Button_Close");
  }
  // One tool from the start and one for each of the three closes, none of which costs a heart.
  EXPECT_EQ(tools_owned(), 1 + 3);
  EXPECT_EQ(player().getLife(), 5);
  tap("open", 7);
  tap_and_wait("Button_Ok");
  EXPECT_EQ(playing(), 10004);
}

TEST_F(LevelStartTest, OffersSellPairsUntilTheGoldRunsOut) {
  saved_progress(4);
  // Exactly enough for one pair of each of the three tools.
  saved("bubblegold", 1200);
  open_chapter();
  tap("open", 2);
  for (const auto& [name, tool] : {std::pair{"Iceball", ItemId::ice},
                                   {"Colorball", ItemId::colour},
                                   {"Waveball", ItemId::wave}}) {
    tap(name);
    EXPECT_EQ(text(name + std::string("_num")), "2");
    EXPECT_EQ(player().getItemcountbyId(tool), 2);
  }
  EXPECT_EQ(player().get_gold(), 0);
  player().set_gold(399);
  tap("Iceball");
  // A refused purchase closes the dialog, leaves the chapter open and takes no gold.
  EXPECT_EQ(windows(), (Strings{"map", "mappoint"}));
  EXPECT_EQ(player().get_gold(), 399);
}

TEST_F(LevelStartTest, TooLittleGoldAfterAWinLeavesNoWinScreenBehind) {
  saved_progress(4);
  launch_to_map();
  win(5, 20000);
  tap("nextItem");
  tap("Iceball");
  // Reached from the win screen, the same refusal falls back to the map alone, not to a chapter or
  // the finished level.
  EXPECT_EQ(windows(), Strings{"map"});
}

}  // namespace
}  // namespace qm
