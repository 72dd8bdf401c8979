/*
 * Tries the player's tools and the anger bomb in battle: what each one sweeps, freezes, smashes or
 * pushes back, when it leaves the stock, and which tool gets the launcher when several want it.
 * Levels and stocks come from options.stored, so they are set before start(). load() then puts a
 * tool in the launcher and shoot_at() or throw_at() fires it, the latter leaving the ball in
 * flight so that frames can be counted. The wave tests freeze the field before they compare
 * offset(), so that the push is measured alone.
 */
#include "battle/fallayer.h"
#include "core/LayerManager.h"
#include "progress/GamePlayer.h"
#include "screens/FightUI.h"
#include "support/BattleTest.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

// Adds shorthands for the player, the tool in the launcher and the fight window. They reach into
// the running battle, so start() has to come first; display() dereferences the window it looks up,
// which must therefore be open.
class ToolTest : public BattleTest {
 protected:
  GamePlayer& player() { return *world().player_manager; }
  ItemId loaded() { return gun().current().get_type(); }
  FightUI& display() { return *world().ui_manager->find_window<FightUI>("fight"); }
};

TEST_F(ToolTest, ABombTakesAllWithinItsRadiusButTheKey) {
  const Rows grid{"2222#8222", "333#$2333"};
  const std::vector<std::tuple<int, Rows, int>> cases{
      {1, {"2222#8222", "33..$2333"}, 300},  // the bomb counts too
      {2, {"22...8222", "3....2333"}, 800},
  };
  // From {3, 4}, level 1 reaches the 3 and the stone that touch the bomb: three at 100 with the
  // bomb itself. Level 2 takes seven, stones and gold among them, which makes 800 with the bomb.
  for (const auto& [level, left, points] : cases) {
    options.stored = {{"itemLevel1", std::int64_t{level}}};
    start({.grid = grid});
    load(ItemId::bomb);
    shoot_at({3, 4});
    EXPECT_EQ(rows(), left);
    EXPECT_EQ(score(), points);
    // A match would have made it 1 and a miss -1; a bomb is neither.
    EXPECT_EQ(controller().get_combo(), 0);
  }
  options.stored = {{"itemLevel1", std::int64_t{6}}};
  start({.grid = grid});
  load(ItemId::bomb);
  shoot_at({3, 4});
  // The 2 in column 7 is swept although it is farther from the bomb than the key in column 6. The
  // key is spared as the key, not by its distance.
  EXPECT_EQ(rows().front(), ".....8.22");
}

TEST_F(ToolTest, ABlastGrowsWithTheBombsLevelAndTheAngerBombsALittleAboveOne) {
  for (const auto& [tool, level, scale] :
       {std::tuple{ItemId::bomb, 1, 1.0}, {ItemId::bomb, 4, 4.0}, {ItemId::anger_bomb, 4, 1.1}}) {
    SCOPED_TRACE(level);
    options.stored = {{"itemLevel1", std::int64_t{level}}};
    start({.grid = {"8...2...."}});
    if (tool == ItemId::bomb) {
      load(tool);
    } else {
      // The anger bomb is not loaded like a tool; a full meter brings it.
      for (int i = 0; i < AngerMeter::kFull; ++i) controller().add_anger(1);
    }
    frames_until([&] { return loaded() == tool && may_shoot(); });
    throw_at({1, 5});
    frames_until([&] { return heard("sounds/bigbomb.mp3") == 1; });
    const auto blast = sprites("models/bubblebigbombeff_1.png");
    ASSERT_EQ(blast.size(), 1u);
    const Node& shown = *blast.front();
    // Width on screen over the sprite's own width gives the scale. The anger bomb stays at 1.1
    // although the stored bomb level is 4.
    EXPECT_NEAR(shown.screen_box().width / shown.size().width, scale, 1e-9);
  }
}

TEST_F(ToolTest, ABlastThatDropsNothingIsPraisedBesideIt) {
  options.stored = {{"itemLevel1", std::int64_t{6}}};
  Rows grid(5, "#########");
  grid[0] = "8########";
  start({.grid = grid});
  load(ItemId::bomb);
  shoot_at({6, 5});
  ASSERT_EQ(rows().size(), 5u) << "nothing fell";
  const auto praise = sprites("images/lable2.png");  // 15 or more, all swept by the blast
  ASSERT_EQ(praise.size(), 1u);
  // The field has moved since the start, so offset() is added to the cell's place.
  const Vec2 blast = cell_centre(6, 5, shared().topheight) + Vec2{0, offset()};
  // With no falling bubble to stand on, the label goes to the blast itself, about 50 below its
  // centre.
  EXPECT_NEAR(praise.front()->position().x, blast.x, 0.01);
  EXPECT_NEAR(praise.front()->position().y, blast.y - 50, 10);
}

TEST_F(ToolTest, ABubbleAtExactlyABlastsRadiusIsInsideIt) {
  start({.grid = {"8.2.3...."}});
  const auto centre = shared().get_hitball_bypoint(cell_centre(1, 3, shared().topheight));
  // Two columns make 150, so columns 1 and 5 both lie exactly on the limit around column 3. The
  // centre bubble comes first in the list.
  const Bubbles swept = shared().get_hb_bydis(*centre, 150);  // the key and the 3 are as far
  ASSERT_EQ(swept.size(), 2u) << "never the key";
  EXPECT_EQ(swept[0].get(), centre);
  EXPECT_EQ(swept[1]->getface(), BallFace{3});
}

TEST_F(ToolTest, ABlastShakesTheBattleAndLeavesItWhereItWas) {
  start({.grid = {"8...2...."}});
  load(ItemId::bomb);
  throw_at({1, 5});
  frames_until([&] { return heard("sounds/bigbomb.mp3") == 1; });
  std::vector<double> swings;
  for (int i = 0; i < 62; ++i) {
    game->frames(1);
    swings.push_back(world().layer_manager->get_layer_model().position().x);
  }
  // One swing takes eight frames and goes 6 to either side.
  EXPECT_THAT(std::span(swings).first(8), testing::ElementsAre(3, 6, 3, 0, -3, -6, -3, 0));
  // Counted in rounds of eight, frame 61 is the fifth of its round, at -3. The round would go on
  // to -6, but frame 62 ends the shake and puts the view back at 0.
  EXPECT_THAT(std::span(swings).last(2), testing::ElementsAre(-3, 0));
}

TEST_F(ToolTest, ASecondBlastStartsTheShakeOverAroundTheMiddle) {
  start({.grid = {"8...2...2"}});
  load(ItemId::bomb);
  throw_at({1, 5});
  const Node& battle_view = world().layer_manager->get_layer_model();
  frames_until([&] { return battle_view.position().x == -6; });
  // Called directly, so that the second blast comes just when the first shake is at its far left.
  controller().bomb_hit(*shared().get_hitball_bypoint(cell_centre(1, 9, shared().topheight)));
  std::vector<double> swings;
  for (int i = 0; i < 62; ++i) {
    game->frames(1);
    swings.push_back(battle_view.position().x);
  }
  // The new shake carries on from -6 but swings around 0. Had it taken the place where it started
  // as its middle, the view would reach -12 and come to rest at -6.
  EXPECT_THAT(std::span(swings).first(8), testing::ElementsAre(-3, 0, 3, 6, 3, 0, -3, -6));
  EXPECT_THAT(swings, testing::Each(testing::AllOf(testing::Ge(-6), testing::Le(6))));
  EXPECT_EQ(swings.back(), 0);
}

TEST_F(ToolTest, AToolIsSpentByItsShotAndTheQueueLosesNothing) {
  start({.grid = {"8........"}, .queue = {1, 2, 3}});
  game->tap("tool2");  // the player has none
  EXPECT_EQ(loaded(), ItemId::none);
  load(ItemId::iron);
  // The ice takes the place of the iron, which stays in stock: a tool is spent by its shot, not by
  // loading it.
  load(ItemId::ice);
  game->tap({130, 180});  // a tool is not swapped
  EXPECT_FALSE(store().get_bool("itemed"));
  shoot_at({1, 5});
  EXPECT_EQ(player().getItemcountbyId(ItemId::iron), 1);
  EXPECT_EQ(player().getItemcountbyId(ItemId::ice), 0);
  EXPECT_TRUE(store().get_bool("itemed"));
  // Neither the tap on the swap nor the tool's shot has used up or reordered the queue.
  EXPECT_EQ(gun().current().getface(), BallFace{1});
  EXPECT_EQ(gun().next().getface(), BallFace{2});
}

TEST_F(ToolTest, IceFreezesTheFieldForItsSecondsAndAPauseKeepsThem) {
  start({.grid = {"8...2...."}});
  load(ItemId::ice);
  throw_at({1, 5});
  frames_until([&] { return controller().get_fallayer().is_frozen(); });
  // The ice ball leaves no bubble behind.
  EXPECT_EQ(rows(), Rows{"8...2...."});
  EXPECT_EQ(pictures("images/freeze.png"), 2);
  const double before = offset();
  game->seconds(1);
  EXPECT_NEAR(offset(), before + 7.8, 1e-6);  // the landing's push-back alone

  controller().pause(true);
  game->seconds(30);
  controller().pause(false);
  controller().set_freeze();
  // One of the ball's 4 seconds has passed and the pause took none, so 3 are left. set_freeze()
  // adds its 4 to them instead of starting over, which makes 420 frames.
  EXPECT_EQ(frames_until([&] { return !controller().get_fallayer().is_frozen(); }), (3 + 4) * 60);
  EXPECT_EQ(pictures("images/freeze.png"), 0);
}

TEST_F(ToolTest, AnIceBallFreezesForItsStrengthsSeconds) {
  for (const auto& [level, seconds] : {std::pair{1, 4}, {6, 10}}) {
    options.stored = {{"itemLevel2", std::int64_t{level}}};
    start({.grid = {"8...2...."}});
    load(ItemId::ice);
    throw_at({1, 5});
    frames_until([&] { return controller().get_fallayer().is_frozen(); });
    // Level 1 gives 240 frames and level 6 gives 600.
    EXPECT_EQ(frames_until([&] { return !controller().get_fallayer().is_frozen(); }), seconds * 60)
        << level;
  }
}

TEST_F(ToolTest, AnIceBallThatLandsDuringAPauseFreezesFromTheResume) {
  start({.grid = {"8...2...."}});
  load(ItemId::ice);
  throw_at({1, 5});
  game->tap("pause");
  game->seconds(30);
  ASSERT_TRUE(controller().get_fallayer().is_frozen()) << "the ball landed in the pause";
  game->tap("backItem");
  // The ball flies on during the pause, but its freeze does not run down: after 30 paused seconds
  // all 240 frames are still to come.
  EXPECT_EQ(frames_until([&] { return !controller().get_fallayer().is_frozen(); }), 4 * 60);
}

TEST_F(ToolTest, AnIceBallThatCollectsGoldDropsWhatHungFromIt) {
  start({.grid = {"8...$....", "...2....."}});
  load(ItemId::ice);
  game->tap({395, shared().topheight + offset()});  // grazing it
  frames_until([&] { return may_shoot(); });
  // The 2 has to fall even though the ice ball adds no bubble to the field.
  EXPECT_EQ(rows(), Rows{"8........"});
}

TEST_F(ToolTest, AColourBallJoinsEveryNeighbourButStonesAndTheKey) {
  start({.grid = {"8.44#....",  //
                  "...4#....",  //
                  "...5.#..."}});
  load(ItemId::colour);
  shoot_at({3, 5});
  // The ball touches a 4, a 5 and two stones. It takes the whole group of three 4s and also the
  // single 5, which has no match of its own; the last stone still hangs from the one above it.
  EXPECT_EQ(rows(), (Rows{"8...#....", "....#....", ".....#..."}));
  // Five burst, the ball included: 100 + 100 + 100 + 200 + 300.
  EXPECT_EQ(score(), 800);
}

TEST_F(ToolTest, AnIronBallSmashesOnForItsTravel) {
  Rows grid(7, "....#....");
  grid[0] = "8...#....";
  start({.grid = grid});
  load(ItemId::iron);
  game->tap({360, 600});
  frames_until([&] { return may_shoot(); });
  EXPECT_EQ(rows().size(), 3u);
  // Four stones, in rows 7 to 4, are smashed for 100 each before the ball's travel ends. Unlike a
  // bomb, the ball adds nothing for itself.
  EXPECT_EQ(score(), 400);
}

TEST_F(ToolTest, TheWaveActsAtOnceAndTheDisplayFollowsWithinHalfASecond) {
  options.stored = {{"itemCount4", std::int64_t{3}}, {"itemLevel4", std::int64_t{6}}};
  start({.grid = {"8........"}});
  // Holds the field still, so that only the pushes change offset().
  controller().set_freeze();
  const double before = offset();
  game->tap("tool4");
  EXPECT_EQ(heard("sounds/wave.mp3"), 1);
  game->seconds(0.5);
  EXPECT_EQ(text("itemNum4"), "2");
  game->seconds(2);
  EXPECT_NEAR(offset(), before + 851.5, 1e-6);

  // A landing's push-back takes the place of the wave's.
  controller().set_freeze();
  const double after_the_wave = offset();
  game->tap("tool4");
  // Comes right after the tap, while the wave's push has hardly begun.
  controller().hit_respeend();
  game->seconds(2);
  // Only the landing's 7.8 is left; the two pushes do not add up.
  EXPECT_NEAR(offset(), after_the_wave + 7.8, 1e-6);
}

TEST_F(ToolTest, AWaveBallThatReachesTheCeilingOnlyPushesTheFieldBack) {
  start({.grid = {"8........"}});
  controller().set_freeze();
  controller().insert_item(ItemId::wave);
  game->seconds(0.3);
  const double before = offset();
  shoot_at({1, 5});
  game->seconds(1);
  // At the ceiling there is nothing to burst, and the ball does not stay as a bubble either.
  EXPECT_NEAR(offset(), before + 127.5, 1e-6);
  EXPECT_EQ(rows(), Rows{"8........"});
}

TEST_F(ToolTest, TenFallenBubblesLoadTheAngerBombWhoseBlastEmptiesTheMeter) {
  start({.grid = {"11......8", ".222222..", "...33333."}});
  shoot_at({2, 1});
  // Three 1s burst and eleven bubbles fall; the tenth of these fills the meter.
  frames_until([&] { return loaded() == ItemId::anger_bomb; });
  EXPECT_EQ(pictures("images/lable0.png"), 1);
  EXPECT_EQ(pictures("uiimages/fightUI/anger7.png"), 1);
  EXPECT_EQ(pictures("models/angerfireff_1.png"), 1);
  frames_until([&] { return heard("sounds/anger.wav") == 11; });
  EXPECT_EQ(pictures("images/lable0.png"), 1) << "the eleventh only plays the sound";
  // The anger bomb keeps its place in the launcher when a tool is asked for.
  load(ItemId::iron);
  EXPECT_EQ(loaded(), ItemId::anger_bomb);
  EXPECT_EQ(heard("sounds/anger.wav"), 11);

  shoot_at({1, 5});
  EXPECT_EQ(controller().get_anger(), 0);
  EXPECT_EQ(pictures("uiimages/fightUI/anger1.png") + pictures("models/angerfireff_1.png"), 0);
  // Unlike a shot with a tool from the stock, the anger bomb leaves this flag unset.
  EXPECT_FALSE(store().get_bool("itemed"));
}

TEST_F(ToolTest, AToolTappedWhileAnotherWaitsIsDropped) {
  start({.grid = {"8........"}});
  // The iron ball must be in stock, or its tap would be refused for that reason alone.
  player().setItemAddCount(ItemId::iron, 1);
  throw_at({1, 5});  // the launcher is reloading
  game->tap("tool1");
  game->tap("tool5");
  game->seconds(2);
  EXPECT_EQ(loaded(), ItemId::bomb);
}

TEST_F(ToolTest, AToolTappedOnceTheBattleIsDecidedSpendsNothing) {
  // Ten rows lose the battle without a shot, while the other grid is won by hitting the key.
  // Either way the taps find tools in stock but must not use them.
  Rows losing(10, "#........");
  losing[0] = "#...8....";
  for (const auto& [grid, outcome] :
       {std::pair{Rows{"....8...."}, Outcome::won}, {losing, Outcome::lost}}) {
    options.stored = {{"itemCount4", std::int64_t{3}}};
    start({.grid = grid});
    if (outcome == Outcome::won) throw_at({1, 5});
    frames_until([&] { return shared().isWin == outcome; });
    game->frames(10);
    game->tap("tool4");
    game->tap("tool1");
    game->seconds(0.5);
    EXPECT_EQ(player().getItemcountbyId(ItemId::wave), 3);
    EXPECT_EQ(heard("sounds/wave.mp3"), 0);
    EXPECT_EQ(loaded(), ItemId::none);
  }
}

TEST_F(ToolTest, TheAngerBombTakesThePlaceOfAWaitingTool) {
  start({.grid = {"8........"}});
  throw_at({1, 5});
  game->tap("tool1");
  for (int i = 0; i < AngerMeter::kFull; ++i) controller().add_anger(1);
  // The second tap must not push the waiting anger bomb out again.
  game->tap("tool1");
  game->seconds(2);
  EXPECT_EQ(loaded(), ItemId::anger_bomb);
}

TEST_F(ToolTest, BuyingInBattleTakesThePriceOrSaysThatGoldIsShort) {
  start({.grid = {"8........"}});
  display().index = ItemId::iron;
  display().goBuy();
  // The gold at the start pays for exactly one iron ball, which goes straight into the launcher.
  EXPECT_EQ(player().get_gold(), 0);
  EXPECT_EQ(loaded(), ItemId::iron);
  display().goBuy();
  // The first ball is loaded but not yet shot, so it still counts. The second purchase has added
  // none.
  EXPECT_EQ(player().getItemcountbyId(ItemId::iron), 1);
  EXPECT_EQ(text("notice"), "金币不足");
  game->tap("ok");
  EXPECT_FALSE(shows("notice"));
}

TEST_F(ToolTest, TheHintArrowsGoOnceAToolHasBeenShot) {
  start({.grid = {"8........"}});
  EXPECT_FALSE(shows("arrow"));
  display().showArrow();
  load(ItemId::ice);
  game->seconds(1);
  // Loading a tool is not enough to hide the arrows; the shot does it.
  EXPECT_TRUE(shows("arrow"));
  shoot_at({1, 5});
  game->seconds(0.5);
  EXPECT_FALSE(shows("arrow"));
}

}  // namespace
}  // namespace qm
