/*
 * Checks that the score, gold and item labels change at a half-second poll and not at the moment
 * their values do, while the best score stays as loaded.
 */
#include "support/BattleTest.h"

namespace qm {
namespace {

using DisplayTest = BattleTest;

TEST_F(DisplayTest, TheLabelsKeepTheirOldTextsUntilTheFirstPollAndTheBestStaysPut) {
  // The label shows the part of the stored text before the colon.
  options.stored = {{"tower1", std::string("4200:2")}, {"itemCount3", std::int64_t{7}}};
  enter({.grid = {"8.11....."}});
  EXPECT_EQ(text("heightscoreNum"), "4200");
  EXPECT_FALSE(shows("scoreNum"));  // empty at first
  EXPECT_FALSE(shows("goldNum"));
  EXPECT_EQ(text("itemNum3"), "100");
  game->seconds(0.5);
  EXPECT_EQ(text("scoreNum"), "0");
  EXPECT_EQ(text("goldNum"), "100");
  EXPECT_EQ(text("itemNum3"), "7");

  frames_until([&] { return may_shoot(); });
  shoot_at({1, 5});
  // The shot joins the two ones and makes a group of three.
  ASSERT_EQ(score(), 300);
  game->seconds(0.5);
  EXPECT_EQ(text("scoreNum"), "300");
  EXPECT_EQ(text("heightscoreNum"), "4200");

  controller().restar();
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(text("scoreNum"), "300");
  game->seconds(0.5);
  EXPECT_EQ(text("scoreNum"), "0");
}

}  // namespace
}  // namespace qm
