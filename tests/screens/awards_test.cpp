/*
 * Plays the daily award and the star titles through the map and win screens, with stored claims
 * and a clock that the tests move. Each day of a run has its own stamp, a date written as a number
 * such as 20260310, and the gold paid tells which day the game took it to be. The award opens as
 * the map is shown, so the clock and the saved values are set before that.
 */
#include "ScreensTest.h"
#include "screens/AwardsDaily.h"
#include "support/DiskWaits.h"

namespace qm {
namespace {

class AwardsTest : public ScreensTest {
 protected:
  AwardsTest() { saved_progress(3); }

  void come_back_after(int days) {
    game->move_clock(days * kDay);
    launch_to_map();
  }
  // The gold that the claim pays.
  std::int64_t claim() {
    const auto before = player().get_gold();
    tap("getItem");
    EXPECT_EQ(windows(), Strings{"map"});
    return player().get_gold() - before;
  }
};

TEST_F(AwardsTest, WeekOfRewardsRunsOverTheYearsEndAndBeginsAgain) {
  options.time += 293 * kDay;  // 28 December
  launch_to_map();
  // Days four and seven pay tools instead of gold. The count of day2_2 is that of the claims
  // already made in this run, from 0 at the first pass to 6 at the last.
  for (int day = 0; const int gold : {10, 20, 50, 0, 100, 500, 0}) {
    EXPECT_EQ(count("day2_2"), day++);
    EXPECT_EQ(count("day2_1"), 1);
    EXPECT_EQ(claim(), gold);
    come_back_after(0);
    EXPECT_EQ(windows(), Strings{"map"}) << "one award a day";
    come_back_after(1);
  }
  EXPECT_EQ(player().getItemcountbyId(ItemId::bomb), 1 + 2);
  EXPECT_EQ(player().getItemcountbyId(ItemId::iron), 5);
  EXPECT_EQ(claim(), 10);
  // Seven claims run from 28 December to 3 January, so the eighth falls on 4 January 2027 and
  // replaces the stamp of day one.
  EXPECT_EQ(store().get_integer("awardDaily_1"), 20270104);
}

// Were the gold on the disk without its mark, a sudden end would let the day be paid again.
TEST_F(AwardsTest, AClaimWaitsForTheDiskOnceForTheGoldAndTheMarkTogether) {
  const DiskWaits waits;
  options.time += kDay;
  launch_to_map();
  const int before = waits.of("save.db-wal");
  EXPECT_EQ(claim(), 20);
  EXPECT_EQ(waits.of("save.db-wal"), before + 1);
}

TEST_F(AwardsTest, SeventhDayIsKeptWhenShownTwiceBeforeTheClaim) {
  // The stamps run from 20260304 to 20260309, which was yesterday, so today is the seventh day.
  for (int day = 1; day <= 6; ++day) saved(fmt::format("awardDaily_{}", day), 20260303 + day);
  launch_to_map();
  come_back_after(0);
  EXPECT_EQ(claim(), 0);
  EXPECT_EQ(player().getItemcountbyId(ItemId::iron), 5);
}

TEST_F(AwardsTest, OnlyYesterdayContinuesARun) {
  // Today is 20260310. Only 20260309 leads to day two and its 20 gold; a gap, a date ahead, the
  // same day a year back, zero and a negative number each begin again at 10.
  for (const auto& [last, gold] : {std::pair{20260309, 20},
                                   {20260308, 10},
                                   {20260311, 10},
                                   {20250309, 10},
                                   {0, 10},
                                   {-7, 10}}) {
    saved("awardDaily_1", last);
    saved("awardDaily_2", 0);
    launch_to_map();
    EXPECT_EQ(claim(), gold) << last;
  }
}

TEST_F(AwardsTest, AGameLeftOpenOverNightsFindsEachNewDayOfTheRun) {
  launch_to_map();
  // Two nights, then two at once, which begins the run again.
  for (const auto& [nights, day, gold] : {std::tuple{1, 2, 20}, {1, 3, 50}, {2, 1, 10}}) {
    game->move_clock(nights * kDay);
    // There is no launch here: a visit to the shop shows the map again, and that is when the new
    // day is noticed.
    tap("toolsItem");
    tap("backBtn");
    EXPECT_EQ(windows(), (Strings{"map", "awardaily"})) << day;
    EXPECT_EQ(count("day2_2"), day - 1);
    EXPECT_EQ(count("day2_1"), 1);
    EXPECT_EQ(game->find("day2_1")->node->parent(),
              game->find(fmt::format("Panel_day_{}", day))->node.get());
    EXPECT_EQ(claim(), gold);
  }
}

TEST_F(AwardsTest, ANewRunOffersEveryDayAgain) {
  for (int day = 1; day <= 7; ++day) {
    saved(fmt::format("awardDaily_{}", day), 20260302 + day);
    options.stored[fmt::format("awardDaily_{}_isOpend", day)] = true;
  }
  launch_to_map();
  // Each day the game is closed while the award is open, and started again: no claim of the old
  // run stands in its way.
  for (int day = 1; const int gold : {10, 20, 50, 0, 100, 500, 0}) {
    come_back_after(0);
    EXPECT_EQ(windows(), (Strings{"map", "awardaily"})) << "day " << day << " is still there";
    EXPECT_EQ(claim(), gold);
    come_back_after(1);
    ++day;
  }
}

TEST_F(AwardsTest, WaitsForTheThirdLevel) {
  saved_progress(2);
  // A record without points does not open the award. The flag below is cleared so that today's
  // claim cannot be what holds it back.
  saved_record(3, "0:0");
  saved("awardDaily_1_isOpend", false);
  launch_to_map();
  EXPECT_EQ(windows(), Strings{"map"});
  win(3, 500);
  tap("chooseItem");
  EXPECT_EQ(windows(), (Strings{"map", "awardaily"}));
}

TEST_F(AwardsTest, FlyingPrizeLandsOnTheButtonAndIsGone) {
  saved("awardDaily_1", 0);
  launch_to_map();
  world().ui_manager->find_window<AwardsDaily>("awardaily")->getfun();
  // The prize is an eighth day_1_1 beside seven others. After 17 frames it is within 40 units of
  // the button, and the next frame removes it.
  game->frames(17);
  const auto centre = [&](auto... widget) {
    return game->find(widget...).value().node->screen_box().centre();
  };
  EXPECT_LT(distance(centre("day_1_1", 8), centre("getItem")), 40);
  game->frames(1);
  EXPECT_EQ(count("day_1_1"), 7);
}

TEST_F(AwardsTest, WinThatReachesATitlePaysItOnce) {
  options.settings.values["SHARING"] = "1";
  // Fourteen levels with two stars give 28, and the win of level 15 brings the first title. Level
  // 16 brings no other, so the gold stays at 100.
  saved_progress(14, 2);
  launch_to_map();
  win(15, 50000);
  tap("shaderItem");
  EXPECT_EQ(game->opened, Strings{}) << "the popup's share button does nothing";
  EXPECT_EQ(windows(), (Strings{"win", "newtitle"}));
  EXPECT_EQ(text("label_title"), "新手上路");
  EXPECT_EQ(text("label_tools_count"), "x100");
  tap("getItem");
  tap("chooseItem");
  win(16, 10000);
  EXPECT_EQ(windows(), Strings{"win"});
  EXPECT_EQ(player().get_gold(), 100);
}

TEST_F(AwardsTest, TitleListShowsTheProgressAndPaysNothing) {
  options.settings.values["SHARING"] = "1";
  // Fifty levels with two stars give 100: three titles are reached, and 100 of 116 fills the
  // fourth bar to 86 percent.
  saved_progress(50, 2);
  launch_to_map();
  tap_and_wait("titleItem");
  EXPECT_EQ(text("CurrentName"), "初成者");
  EXPECT_EQ(text("CurstarLabel"), "100");
  EXPECT_EQ(text("totoalStar"), "3/10");
  EXPECT_EQ(text("totoalStarLabel", 3), "87/87");
  EXPECT_EQ(text("totoalStarLabel", 4), "100/116");
  EXPECT_EQ(text("fontlabel", 4), "星星数量达到 116 个时获得");
  EXPECT_EQ(text("tools_count", 4), "X400");
  EXPECT_TRUE(is_selected("CheckBox_got", 3) && !is_selected("CheckBox_got", 4));
  EXPECT_EQ(dynamic_cast<LoadingBar&>(*game->find("progress", 4)->node).percent(), 86);
  tap("shareItem");
  EXPECT_THAT(game->opened, testing::ElementsAre(testing::EndsWith("/share.jpg")));
  EXPECT_EQ(player().get_gold(), 0);
}

}  // namespace
}  // namespace qm
