/*
 * Buys, upgrades and refills through the shop and checks gold, stock and levels after each step.
 * Gold is saved before the launch, and amounts are chosen to be exactly enough or one short. A
 * purchase that cannot be paid closes the shop and leaves the gold as it was, so the list of
 * windows tells success from refusal.
 */
#include "ScreensTest.h"

namespace qm {
namespace {

class ShopTest : public ScreensTest {
 protected:
  void open_shop(int gold) {
    saved("bubblegold", gold);
    launch_to_map();
    tap("toolsItem");
  }
};

TEST_F(ShopTest, EachRowSellsItsToolUntilTheGoldRunsOut) {
  open_shop(1000);
  // The tools are listed in the order of the rows. The count is read before the tap because the
  // player already owns a bomb.
  for (int row = 0; const ItemId tool :
                    {ItemId::bomb, ItemId::ice, ItemId::iron, ItemId::wave, ItemId::colour}) {
    const auto owned = player().getItemcountbyId(tool) + 1;
    tap_and_wait("buyItem", ++row);
    EXPECT_EQ(player().getItemcountbyId(tool), owned);
    EXPECT_EQ(text("countTxt", row), std::to_string(owned));
  }
  EXPECT_EQ(text("goldlabel"), "0");
  tap("backBtn_1");
  EXPECT_EQ(windows(), Strings{"map"});

  // One gold short of the bomb's price of 200.
  player().set_gold(199);
  tap("toolsItem");
  tap("buyItem");
  EXPECT_EQ(windows(), Strings{"map"});
  EXPECT_EQ(player().get_gold(), 199);
}

TEST_F(ShopTest, UpgradesEndAtLevelSixAndTheColourBallHasNone) {
  // Six upgrades at 50 leave 49, one short of a seventh.
  open_shop(349);
  EXPECT_EQ(text("labelBox"), "消除2层泡泡");
  EXPECT_EQ(text("labelBox2"), "消除2-3层泡泡");
  // Four upgrades take the bomb from level 1 to 5, and the fifth below takes it to 6.
  for (int i = 0; i < 4; ++i) tap("intensifyItem");
  EXPECT_EQ(text("labelBox"), "消除4层泡泡");
  EXPECT_EQ(count("labelBox2"), 3);
  // Four of the five rows can still be upgraded, since the colour ball has no levels. At level 6
  // the bomb drops out as well, which leaves 3.
  EXPECT_EQ(count("nextTag"), 4);
  EXPECT_EQ(count("afterNextTag"), 3);
  tap("intensifyItem");
  EXPECT_EQ(text("labelBox"), "LV:MAX");
  EXPECT_EQ(text("labelBox2"), "道具已到满级");
  EXPECT_EQ(text("goldfont1"), "0");
  EXPECT_EQ(count("nextTag"), 3);

  // Only row 3 is charged: the bomb is at its limit and the colour ball has no upgrade. The shop
  // stays open for both.
  for (const int row : {1, 5, 3}) tap("intensifyItem", row);
  EXPECT_EQ(player().getItemlevel().values, (std::array{6, 1, 1, 1, 2, 1}));
  tap("intensifyItem", 2);
  EXPECT_EQ(windows(), Strings{"map"});
  EXPECT_EQ(player().get_gold(), 49);
}

TEST_F(ShopTest, AButtonThatTheRowsLackIsLoggedAndTheOtherStillWorks) {
  // The second round taps the button that the first removed, so each loss must start from the
  // intact layout. An upgrade costs 50 of the 200 gold, a purchase all of it.
  for (const auto& [lost, kept, gold] :
       {std::tuple{"buyItem", "intensifyItem", 150}, {"intensifyItem", "buyItem", 0}}) {
    lose_widget("CUI/kit.json", lost);
    open_shop(200);
    tap(kept);
    game->seconds(1);
    EXPECT_EQ(windows(), Strings{"shop"}) << kept;
    EXPECT_EQ(player().get_gold(), gold) << kept;
    EXPECT_TRUE(take_error("guiObj is not null .............."));
  }
}

TEST_F(ShopTest, EveryWayOutOfTheRefillClosesTheShopToo) {
  struct Case {
    const char* button;
    int gold, stamina, gold_after, stamina_after;
  };
  // 220 is just enough and 219 is refused. With full stamina the price is still taken, 300 to 80.
  // Going back costs nothing.
  for (const Case& c : {Case{"OKItem", 220, 0, 0, 5},
                        {"OKItem", 219, 1, 219, 1},
                        {"OKItem", 300, 5, 80, 5},
                        {"backItem", 300, 2, 300, 2}}) {
    saved("bubblelife", c.stamina);
    open_shop(c.gold);
    tap("tilitItem");
    tap(c.button);
    EXPECT_EQ(windows(), Strings{"map"});
    EXPECT_EQ(player().get_gold(), c.gold_after);
    EXPECT_EQ(player().getLife(), c.stamina_after);
  }
}

TEST_F(ShopTest, TheRefillTakesATapAgainAtEachShow) {
  saved("bubblelife", 4);
  saved("bubblegold", 440);
  launch_to_map();
  // Both purchases happen in one launch. If the button stayed spent after the first, the gold
  // would remain at 220.
  for (const int gold : {220, 0}) {
    tap("tilitItem");
    tap("OKItem");
    EXPECT_EQ(windows(), Strings{"map"});
    EXPECT_EQ(player().get_gold(), gold);
  }
}

}  // namespace
}  // namespace qm
