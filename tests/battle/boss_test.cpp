/*
 * Covers the boss as a bubble in the field that has a life of his own. He spits on two occasions:
 * one bubble each time his clock of 600 frames runs out, and four after a hit. A hit stops the
 * clock, his shake ends in the four bubbles, and then the clock starts from nought. Banner, pause
 * and the end of the level each hold him back, and the tests interleave them to show that lifting
 * one does not lift another.
 */
#include "battle/boss.h"

#include "support/BattleTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class BossTest : public BattleTest {
 protected:
  // The boss is in this list himself, so a field with nothing but him counts 1.
  std::size_t bubbles() { return shared().gethitchlist().size(); }
  void wait_for_hit() {
    // The life is captured when the wait begins, so any drop from there ends it, whatever it was
    // at the start.
    frames_until(
        [&, life = shared().boss->get_life()] { return shared().boss->get_life() < life; });
  }
  // Counts frames until the number of bubbles grows, by one or by four. A loss of bubbles does not
  // end the wait.
  int frames_to_next_spit() {
    return frames_until([&, before = bubbles()] { return bubbles() > before; });
  }
};

TEST_F(BossTest, AHitMakesHimShakeAndSpitFourAndTheLastOneWins) {
  start({.grid = {"....B...."}, .boss_life = 2});
  EXPECT_EQ(heard("sounds/bosshow.mp3"), 1);
  throw_at({1, 5});
  wait_for_hit();
  EXPECT_EQ(pictures("images/hitboss2.jpg"), 1);
  EXPECT_EQ(pictures("images/bbl.png"), 1);
  EXPECT_EQ(pictures("images/bbr.png"), 0);
  EXPECT_EQ(frames_until([&] { return gun().get_canshoot(); }), 12 + 21);
  // The four lie two beside him and two in the row below. Their colours are random among 4 to 7,
  // hence the patterns.
  EXPECT_THAT(rows(),
              ElementsAre(MatchesRegex("...[4-7]B[4-7]..."), MatchesRegex("...[4-7]{2}....")));

  load(ItemId::iron);
  shoot_at({1, 5});
  EXPECT_EQ(shared().isWin, Outcome::won);
  EXPECT_EQ(heard("sounds/hitkey.mp3"), 0);
  game->seconds(2);
  EXPECT_EQ(windows(), Strings{"win"});
}

// His first spit starts the count, and the next comes exactly 600 frames later. After the loss, 30
// seconds would have room for three more, but none may come.
TEST_F(BossTest, LeftAloneHeFillsTheFieldUntilItIsLost) {
  start({.grid = {"....B...."}, .boss_life = 1});
  frames_to_next_spit();
  EXPECT_THAT(rows(), ElementsAre(MatchesRegex("...[4-7]B....")));
  EXPECT_EQ(frames_to_next_spit(), 600);
  frames_until([&] { return shared().isWin == Outcome::lost; });
  const auto at_the_loss = bubbles();
  game->seconds(30);
  EXPECT_EQ(bubbles(), at_the_loss);
}

// Two gaps are left along the ceiling, and they take two of the four bubbles. The other two go to
// the end of the next free row beneath him, who stands in the last column; nothing lands beyond
// the wall.
TEST_F(BossTest, ClosedInHeSpitsAlongTheCeilingThenNearbyAndNeverOutside) {
  start({.grid = {"###.#.##B", "#########", "#########"}, .boss_life = 9});
  shared().boss->on_hit();
  game->seconds(1);
  EXPECT_THAT(rows().front(), MatchesRegex("###[4-7]#[4-7]##B"));
  EXPECT_THAT(rows().back(), MatchesRegex("\\.{7}[4-7]{2}"));
}

TEST_F(BossTest, AHitStopsHisClockAndTheEndOfHisOneShakeStartsItAfresh) {
  options.stored = {{"itemLevel2", std::int64_t{6}}};
  start({.grid = {"....B...."}, .boss_life = 3});
  for (int i = 0; i < 3; ++i) controller().set_freeze();  // the field holds still for 30 s
  frames_to_next_spit();
  // Nine of the ten seconds are gone when the ball is thrown, so a clock that ran on through the
  // hit would soon add a bubble of its own and spoil the count.
  game->seconds(9);
  throw_at({1, 5});
  wait_for_hit();
  game->frames(12 + 5);                                               // he shakes
  EXPECT_TRUE(shared().get_boss(WinType::boss)->special_ball(true));  // what a flight would do
  EXPECT_EQ(shared().boss->get_life(), 1);
  const std::size_t before = bubbles();
  frames_until([&] { return bubbles() > before; });
  // The second hit during the shake cost a life but brought no second shake, so four bubbles come
  // and not eight.
  EXPECT_EQ(bubbles(), before + 4);
  EXPECT_EQ(frames_to_next_spit(), 600);
}

TEST_F(BossTest, InACrowdedFieldHeNeverSpitsBesideABubbleByTheWalls) {
  // All but him stand by the walls: x 41.5 and 79 at the left, and x 679 at the right in every
  // second row.
  Rows grid(14, "#........");
  for (std::size_t row = 1; row < grid.size(); row += 2) grid[row] = "#.......#";
  grid[0] = "#...B....";
  for (options.seed = 1; options.seed <= 3; ++options.seed) {
    start({.grid = grid, .boss_life = 1});
    frames_to_next_spit();
    frames_to_next_spit();
    const Rows now = rows();
    // The second cell of the top row must stay empty because it touches the wall bubble. The cells
    // near him may be filled or not, depending on the seed.
    EXPECT_THAT(now.front(), MatchesRegex("#\\.[.4-7]{2}B[.4-7]\\.{3}"));
    EXPECT_EQ(std::vector(now.begin() + 1, now.end()), std::vector(grid.begin() + 1, grid.end()));
  }
}

// Banner and pause hold the field independently, and whichever ends last sets it going. In one
// round the player resumes while the banner still plays, in the other the pause outlasts it.
TEST_F(BossTest, TheBannersEndDoesNotLiftThePlayersPauseNorTheOtherWayRound) {
  for (const bool resumes_early : {false, true}) {
    enter({.grid = {"....B...."}, .boss_life = 1});
    frames_until([&] { return heard("sounds/bosshow.mp3") == 1; });
    const double held_at = offset();
    game->tap("pause");
    ASSERT_EQ(windows(), (Strings{"fight", "pause"}));
    if (resumes_early) game->tap("backItem");
    game->seconds(resumes_early ? 1.9 : 30);
    EXPECT_EQ(offset(), held_at);
    EXPECT_FALSE(may_shoot());
    EXPECT_EQ(bubbles(), 1u);

    // The 1.9 seconds and six more frames take the banner past its end, while in the other round
    // the button ends the hold. Either way his clock then begins with a full 600 frames.
    resumes_early ? game->frames(6) : game->tap("backItem");
    EXPECT_TRUE(may_shoot());
    EXPECT_EQ(frames_to_next_spit(), 600);
  }
}

TEST_F(BossTest, AShakeThatEndsDuringAPauseRestartsNothing) {
  start({.grid = {"....B...."}, .boss_life = 2});
  throw_at({1, 5});
  wait_for_hit();
  game->tap("pause");
  game->seconds(30);
  // The four from the shake still arrive during the pause. Had his clock restarted too, 30 seconds
  // would have added three more.
  EXPECT_EQ(bubbles(), 1u + 4);
  EXPECT_FALSE(may_shoot());
}

TEST_F(BossTest, AHitAfterCollectingGoldDropsWhatHungFromTheGold) {
  start({.grid = {"....B...#",  //
                  "........#",  //
                  ".....####",  //
                  "....$....",  //
                  ".....2..."},
         .boss_life = 2});
  // The gold is collected directly, without a landing. The 2 beneath it touched nothing else, and
  // it falls when the hit on the boss follows, leaving three rows.
  shared().get_hitball_bypoint(cell_centre(4, 5, shared().topheight))->special_ball();
  shared().get_boss(WinType::boss)->special_ball(true);
  game->seconds(1);
  EXPECT_EQ(rows().size(), 3u);
}

// The bomb goes off neither in sound nor in the meter when it meets the boss, yet it is used up:
// the gun holds a plain ball afterwards.
TEST_F(BossTest, AnAngerBombThatHitsHimLeavesTheMeterFull) {
  start({.grid = {"....B...."}, .boss_life = 2});
  controller().add_anger(AngerMeter::kFull);
  game->seconds(0.3);
  shoot_at({1, 5});
  EXPECT_EQ(heard("sounds/bigbomb.mp3"), 0);
  EXPECT_EQ(controller().get_anger(), AngerMeter::kFull);
  EXPECT_EQ(gun().current().get_type(), ItemId::none);
}

TEST_F(BossTest, TheShakeAfterAnIronBallDoesNotEndTheNextTurn) {
  start({.grid = {"....B...."}, .boss_life = 3});
  load(ItemId::iron);
  shoot_at({1, 5});
  ASSERT_EQ(bubbles(), 1u) << "he is still shaking";
  game->tap({700, 150});  // a long way round
  // The bubbles that end this wait come from the shake, while the second ball is still on its way.
  // The gun must stay shut until that ball has landed.
  frames_to_next_spit();
  EXPECT_EQ(bubbles(), 1u + 4);
  EXPECT_FALSE(gun().get_canshoot());
}

}  // namespace
}  // namespace qm
