/*
 * Plays battles on small text grids and checks what a shot does to the field: bursts, falls,
 * scores, combos, praise, aiming, landing places and special bubbles. Options and stored values
 * come first, then start() lays out the grid and the queue. shoot_at() returns once the shot has
 * settled, while throw_at() returns with the ball under way, for tests that count frames. In a
 * grid a dot is an empty cell, 8 the key, # a stone and $ gold; cells are {row, column}, counted
 * from 1.
 */
#include "battle/fallayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"
#include "progress/GamePlayer.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using testing::UnorderedElementsAre;
using ShotTest = BattleTest;

// The shot is a 1. The three 1s pay 300, and the 2 that hung from them pays 100 as it falls. The
// fallen bubble gives the one point of anger, read a second later, but no burst sound.
TEST_F(ShotTest, GroupOfThreeBurstsAndDropsWhatHungFromIt) {
  start({.grid = {"8.11.....",  //
                  "..2......"}});
  shoot_at({1, 5});
  EXPECT_EQ(score(), 300 + 100);
  EXPECT_EQ(rows(), Rows{"8........"});
  EXPECT_EQ(controller().get_combo(), 1);
  game->seconds(1);
  EXPECT_EQ(controller().get_anger(), 1);
  EXPECT_EQ(heard("sounds/gembomb.wav"), 3);
}

TEST_F(ShotTest, AGroupBurstsOneByOneAndItsLabelsAddUpToItsValue) {
  start({.grid = {"1111....8"}});
  throw_at({1, 5});
  frames_until([&] { return rows() == Rows{"11111...8"}; });
  std::vector<int> gaps;
  for (int burst = 1; burst <= 5; ++burst) {
    gaps.push_back(frames_until([&] { return heard("sounds/gembomb.wav") == burst; }));
  }
  // The first gap runs from the landing to the first burst. The labels pay 100 for each of the
  // first three bubbles, then 200 and 300, which makes 800 for five.
  EXPECT_EQ(gaps, (std::vector{6, 6, 3, 3, 3}));
  EXPECT_THAT(field_labels(), UnorderedElementsAre("100", "100", "100", "200", "300"));
  EXPECT_EQ(score(), 800);
  game->seconds(1);
  EXPECT_EQ(field_labels(), Strings{});
}

TEST_F(ShotTest, WhatHangsOnlyByABubbleAddedLaterStays) {
  start({.grid = {"8.11..3..",  //
                  "...2..3..",  //
                  "....2.3..",  //
                  ".....3..."},
         .queue = {5, 1}});
  // Aimed at {4, 5}, the 5 comes to rest in {3, 6} and joins the 2 on its left to the 3 on its
  // right.
  shoot_at({4, 5});  // the bridge
  ASSERT_EQ(rows(), (Rows{"8.11..3..", "...2..3..", "....253..", ".....3..."}));
  // With the 1s gone, the 2 in row 2 has nothing above it, but it still hangs by the other 2, the
  // 5 and the 3s that lead up to the ceiling.
  shoot_at({2, 2});
  EXPECT_EQ(rows(), (Rows{"8.....3..", "...2..3..", "....253..", ".....3..."}));
}

TEST_F(ShotTest, CombosPayFromTheSecondMatchAndAMissCostsOne) {
  start({.grid = {"11.22.338"}, .queue = {1, 2, 7, 3}});
  shoot_at({2, 1});
  shoot_at({2, 4});
  // The second match in a row adds 200 to its own 300.
  EXPECT_EQ(score(), 300 + 300 + 200);
  EXPECT_EQ(heard("sounds/combo2.mp3"), 1);
  EXPECT_EQ(pictures("images/combo.png"), 1);
  shoot_at({1, 3});
  // After two matches the miss takes the count straight to -1, not down by one. The next match
  // brings it to 0 and so pays a plain 300.
  EXPECT_EQ(controller().get_combo(), -1);
  shoot_at({2, 7});
  EXPECT_EQ(controller().get_combo(), 0);
  EXPECT_EQ(score(), 800 + 300);
}

TEST_F(ShotTest, TheComboBadgeStandsOverTheSparksAndLabelsOfItsBurst) {
  start({.grid = {"11.22.338"}, .queue = {1, 2}});
  shoot_at({2, 1});
  // Thrown at once, so that the labels and sparks of the first burst are still on the field.
  throw_at({2, 4});
  frames_until([&] { return pictures("images/combo.png") == 1; });
  game->frames(12);  // all three have burst
  const Sprite* badge = sprites("images/combo.png").front();
  const Node* number = badge->children().front().get();
  std::array<int, 2> below{}, above{};  // labels and sparks
  // The test relies on field_nodes() listing nodes in drawing order: what comes before the badge
  // lies below it, what comes after lies above.
  auto* counts = &below;
  for (const Node* node : field_nodes()) {
    if (node == badge) counts = &above;
    // The number is part of the badge and must not count as a label above it.
    if (node == number) continue;
    (*counts)[0] += dynamic_cast<const Label*>(node) != nullptr;
    (*counts)[1] += dynamic_cast<const ParticleSystem*>(node) != nullptr;
  }
  EXPECT_EQ(below, (std::array{3 + 3, 3 + 3}));  // of both bursts
  EXPECT_EQ(above, (std::array{0, 0}));
}

TEST_F(ShotTest, PraiseCountsWhatBurstAndWhatFell) {
  // Burst and fallen bubbles are added up. The shot with two 1s and six 2s makes 9, too few for
  // praise; one 3 more makes 10 and earns the first label; four 3s and two 4s make 15 and earn the
  // second in its place.
  const std::vector<std::tuple<std::string, std::string, int, int>> cases{
      {".........", ".........", 0, 0},  // 9 bubbles
      {"....3....", ".........", 1, 0},
      {"...3333..", "....44...", 0, 1}};  // 15
  for (const auto& [third, fourth, good, great] : cases) {
    start({.grid = {"11......8", ".222222..", third, fourth}});
    shoot_at({2, 1});
    EXPECT_EQ(rows(), Rows{"........8"});
    EXPECT_EQ(pictures("images/lable1.png"), good) << third;
    EXPECT_EQ(pictures("images/lable2.png"), great) << third;
  }
}

TEST_F(ShotTest, APraiseLabelStaysWithinTheMiddleOfTheScreen) {
  // Three burst, and seven fall from the wall; the label stands on the first that falls.
  Rows left{"111.....8"}, right{"8.....111"};
  for (int row = 2; row <= 8; ++row) {
    left.push_back("2........");
    right.push_back("........2");
  }
  // Ten bubbles earn the label. The falling ones hang in column 1 or 9, right at a wall, but the
  // label's x stops at 180 or 580.
  for (const auto& [grid, aim, x] :
       {std::tuple{left, Cell{1, 3}, 180.0}, {right, Cell{1, 7}, 580.0}}) {
    start({.grid = grid});
    throw_at(aim);
    frames_until([&] { return pictures("images/lable1.png") == 1; });
    EXPECT_EQ(rows(), Rows{grid.front().find('8') == 0 ? "8........" : "........8"});
    EXPECT_EQ(sprites("images/lable1.png").front()->position().x, x);
  }
}

TEST_F(ShotTest, AimIsClampedAndTheToolBarDoesNotShoot) {
  Strings landings;
  // Seen from {360, 100}, the second target lies 30 degrees above the horizontal, 300 away. The
  // first lies at only about 8 degrees, yet both shots have to end in the same cell.
  for (const Vec2 target : {Vec2{700, 150}, Vec2{360 + 300 * std::sqrt(0.75), 250}}) {
    start({.grid = {"8........"}});
    // One unit lower than the first target, this tap still belongs to the tool bar.
    game->tap({700, 149});
    EXPECT_EQ(heard("sounds/shoot.mp3"), 0);
    game->tap(target);
    frames_until([&] { return may_shoot(); });
    EXPECT_EQ(heard("sounds/hitwall.mp3"), 3);  // both walls and the ceiling
    landings.push_back(rows().front());
  }
  EXPECT_EQ(landings[0], landings[1]);
}

TEST_F(ShotTest, NoShotLandsOutsideTheWalls) {
  const Rows edges{"....8....", "....#....", "#####....", "....#####"};
  start({.grid = edges});
  // A hook point beyond a wall has to count as taken even with no bubble there, or a ball could
  // settle outside the field.
  for (const auto& bubble : shared().gethitchlist()) {
    for (const Direction direction : kDirections) {
      const double x = bubble->hitchpoint(direction).x;
      if (x < kLeftmost || x > 679) {
        EXPECT_FALSE(bubble->is_free(direction)) << x;
      }
    }
  }
  // Up the left wall, from above the bubble that stands against it.
  ball shot(world());
  shot.setface(BallFace{1});
  shot.set_parent(controller().get_fallayer().get_layer());
  shot.set_position(cell_centre(3, 1, shared().topheight) + Vec2{-10, 60});
  // The cell to take is {2, 1}, inside the wall, although the ball stands up and to the left of
  // the stone.
  shared().get_hitball_bypoint(cell_centre(3, 1, shared().topheight))->go_hook(shot);
  EXPECT_EQ(rows()[1], "1...#....");
}

TEST_F(ShotTest, AShotThatTouchesAClosedInBubbleLandsAtTheNearestFreeHook) {
  start({.grid = {"8########", "#########", "#########"}});
  // Built by hand, the ball can start in the midst of the stones. The pointer kept here lets the
  // test ask after the landing whether the ball was removed.
  const auto shot = std::make_shared<moveball>(world());
  shot->setface(BallFace{1});
  shot->set_parent(controller().get_fallayer().get_layer());
  shot->set_position(cell_centre(2, 5, shared().topheight) + Vec2{5, 0});
  shot->go_move();
  game->frames(1);
  // All three rows are full, so the nearest free place is in row 4.
  EXPECT_EQ(rows().back(), "....1....");
  EXPECT_TRUE(shot->is_removed());
}

TEST_F(ShotTest, TheQueueIsDealtInOrderThenThePaletteAndTheSwapExchanges) {
  start({.grid = {"8........"}, .queue = {1, 2, 3}});
  game->tap({130, 180});  // the next bubble
  game->tap({130, 180});  // too soon
  // A second swap would have brought the 1 back.
  EXPECT_EQ(gun().current().getface(), BallFace{2});
  EXPECT_EQ(frames_until([&] { return may_shoot(); }), 18);
  for (const int column : {3, 5, 7, 9}) shoot_at({1, column});
  // The swap turns 1, 2, 3 into 2, 1, 3. The fourth shot is past the end of the queue, so any
  // colour from 4 to 7 will do.
  EXPECT_THAT(rows().front(), testing::MatchesRegex("8\\.2\\.1\\.3\\.[4-7]"));
}

TEST_F(ShotTest, ALandingNudgesTheBubblesWithinTwoLinks) {
  start({.grid = {"8..2.....", "...3.....", "....4...."}});
  throw_at({4, 5});
  frames_until([&] { return rows().size() == 4; });
  game->frames(3);
  std::vector<Vec2> nudges;
  for (const auto& bubble : shared().gethitchlist()) {
    nudges.push_back(bubble->getfaceimg()->parent()->position());
  }
  // The list holds the key, the 2, the 3, the 4 and the landed ball. The 4 is one link from the
  // ball and the 3 two, so both are pushed up and to the left, away from it; the 2 is three links
  // off and stays.
  EXPECT_EQ(nudges, (std::vector<Vec2>{{0, 0}, {0, 0}, {-6, 6}, {-6, 6}, {0, 6}}));
}

TEST_F(ShotTest, TheLauncherReloadsEvenWithoutTheCatsFrames) {
  // Written before start(), so that the battle meets the junk when it loads.
  write_asset("models/catmoveeff.json", "junk");
  start({.grid = {"8........"}, .queue = {1, 2}});
  shoot_at({1, 5});
  shoot_at({1, 7});
  EXPECT_EQ(rows(), Rows{"8...1.2.."});
  EXPECT_TRUE(take_error("models/catmoveeff.json"));
}

TEST_F(ShotTest, GoldIsCollectedInFlightAndWhatItHeldFalls) {
  start({.grid = {"8...$....",  //
                  "...2.....",  //
                  "...#....."}});
  const auto gold = world().player_manager->get_gold();
  // The ball takes the gold on its way to {1, 6}. The 2 and the stone lose their hold and fall,
  // for 100 points and one point of anger each.
  shoot_at({1, 6});
  EXPECT_EQ(rows(), Rows{"8....1..."});
  EXPECT_EQ(score(), 200);
  EXPECT_EQ(field_labels(), Strings{"100"});  // a stone shows none
  game->seconds(1);
  EXPECT_EQ(store().get_integer("bubblegold"), gold + 1);
  EXPECT_EQ(shared().inBattleGold, 1);
  EXPECT_EQ(controller().get_anger(), 2);
}

TEST_F(ShotTest, AToolBubbleLoadsItsToolOrMakesAWave) {
  std::set<ItemId> seen;
  // Tries one seed after another, up to 39, until each outcome has come up.
  for (options.seed = 1; seen.size() < kTools.size() && options.seed < 40; ++options.seed) {
    start({.grid = {"8...9...."}});
    const auto before = world().player_manager->getItemCount();
    shoot_at({1, 5});
    game->seconds(1);
    const bool is_wave = heard("sounds/wave.mp3") > 0;
    const ItemId loaded = gun().current().get_type();
    // A wave acts by itself and leaves the launcher without a tool. Any other tool is loaded and
    // also raises the player's stock by one.
    EXPECT_EQ(is_wave, loaded == ItemId::none);
    for (const ItemId tool : kTools) {
      EXPECT_EQ(world().player_manager->getItemCount()[tool], before[tool] + (tool == loaded));
    }
    // A wave goes in as ItemId::none and so fills one of the kTools.size() places.
    seen.insert(loaded);
  }
  EXPECT_EQ(seen.size(), kTools.size());
}

TEST_F(ShotTest, ADyeBubblePaintsItsColouredNeighboursAndNothingBursts) {
  start({.grid = {"8..2#....",  //
                  "...d3...."}});
  throw_at({3, 5});
  frames_until([&] { return rows().size() == 3; });
  // The paint comes late: 17 frames after the landing the colours are still the old ones.
  game->frames(17);
  EXPECT_EQ(rows(), (Rows{"8..2#....", "...d3....", "....1...."}));
  game->seconds(1);
  // The dye bubble, the 2, the 3 and the shot all turn into 4s, while the stone stays. Four
  // touching bubbles of one colour are enough for a match, but painting does not set one off.
  EXPECT_EQ(rows(), (Rows{"8..4#....", "...44....", "....4...."}));
  EXPECT_EQ(score(), 0);
  EXPECT_TRUE(may_shoot());
}

}  // namespace
}  // namespace qm
