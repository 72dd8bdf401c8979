/*
 * Runs battles frame by frame and checks how the field descends, is pushed back, is won or lost,
 * and is cleared away. The field is stored in its own coordinates, and a falling offset brings it
 * down the screen towards the deadline. Many tests put two events into one moment, such as a ball
 * still flying when the level is lost, paused or won, and check that the outcome is decided once
 * and nothing restarts. The last three need no field rules: two follow rising bubbles, one a
 * falling shot.
 */
#include "battle/boss.h"
#include "battle/fallayer.h"
#include "battle/riseball.h"
#include "core/KeypadMainLayer.h"
#include "core/LayerManager.h"
#include "progress/GamePlayer.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class FieldTest : public BattleTest {
 protected:
  // The bottom line is in field coordinates, and adding the offset gives its height on the screen.
  double bottom() { return shared().get_bottomLine() + offset(); }
  double descent_in_a_frame() {
    const double before = offset();
    game->frames(1);
    return before - offset();
  }
  void wait_for_decision() {
    frames_until([&] { return shared().isWin != Outcome::playing; });
  }

  // All that a battle could leave behind: timers, and nodes on either layer.
  std::array<std::size_t, 3> traces() {
    // Open windows are nodes on the second layer too and are subtracted, so a result window does
    // not count as a trace.
    return {game->engine().scheduler.entries().size(),
            world().layer_manager->get_layer_model().children().size(),
            world().layer_manager->get_layer_ui().children().size() - windows().size()};
  }
};

TEST_F(FieldTest, NeitherShotNorPauseWorksUntilGoHasPlayed) {
  enter({.grid = {"8........"}, .screens = 2});
  EXPECT_EQ(frames_until([&] { return shared().isbegin; }), 120);
  // The banner ends 96 frames after the field begins. Tap and pause are tried at frame 95, and one
  // frame later shooting is allowed.
  game->frames(95);
  game->tap({360, 600});
  game->tap("pause");
  EXPECT_EQ(heard("sounds/shoot.mp3"), 0);
  EXPECT_EQ(windows(), Strings{"fight"});
  game->frames(1);
  EXPECT_TRUE(may_shoot());
  EXPECT_EQ(logged("FightUI 当前关卡数：1"), 1);
}

TEST_F(FieldTest, TheFieldSlowsAsItComesDownAndTheDeadlineLosesTheLevel) {
  enter({.grid = {"8........"}});
  frames_until([&] { return shared().isbegin; });
  // Each height lies just inside a zone of its own: the field falls by 7 a frame high up, by 0.3
  // in the middle and by 0.1 near the deadline.
  for (const auto& [height, speed] : {std::pair{1500, 7.0}, {810, 0.3}, {447, 0.1}}) {
    frames_until([&, height = height] { return bottom() < height; });
    EXPECT_NEAR(descent_in_a_frame(), speed, 1e-9) << height;
  }
  wait_for_decision();
  // At 0.1 a frame the first position past the deadline at 320 lies between 319.9 and 320, which
  // is what the tolerance spans.
  EXPECT_NEAR(bottom(), 319.95, 0.051);
  EXPECT_EQ(shared().isWin, Outcome::lost);
  EXPECT_EQ(windows(), (Strings{"fight", "lost"}));
  EXPECT_EQ(descent_in_a_frame(), 0);
}

TEST_F(FieldTest, APushBackLosesATenthEachFrameAndEndsExactlyAtNought) {
  // On a field far above the deadline, which rushes down at 7 a frame but for the push-back.
  struct Case {
    int wave_level;         // 0: a landing's push-back
    int frames_before = 1;  // into the descent
  };
  // In the last row a wave of 5 has lost twenty tenths when the field next culls, which a
  // push-back faster than 3 would skip.
  constexpr std::array<double, 7> kStrengths{1.2, 3, 5, 7, 9, 11, 13};
  // The level picks the strength from kStrengths, and 0 stands for the landing, which uses no
  // tool.
  for (const auto& [level, frames_before] :
       {Case{0}, {1}, {2}, {3}, {4}, {5}, {6}, {2, 200 - 20 - 1}}) {
    SCOPED_TRACE(level);
    options.stored = {{"itemLevel4", std::int64_t{level}}, {"itemCount4", std::int64_t{1}}};
    enter({.grid = {"8........"}, .screens = 4});
    frames_until([&] { return shared().isbegin; });
    game->frames(frames_before);
    level == 0 ? controller().hit_respeend() : game->tap("tool4");

    // Strengths are handled as whole tenths so that the count of frames is exact. For 1.2 that is
    // 12: the first frame moves 1.2 - 7, the next eleven run from 1.1 - 0.3 down to 0.1 - 0.3, and
    // then the field falls at 7 again.
    const int tenths = static_cast<int>(std::lround(kStrengths[level] * 10));
    std::vector<double> expected{tenths / 10.0 - 7};  // the speed of the frame before
    for (int left = tenths - 1; left > 0; --left) expected.push_back(left / 10.0 - 0.3);
    expected.push_back(-7);
    std::vector<double> rises;
    for (std::size_t i = 0; i < expected.size(); ++i) rises.push_back(-descent_in_a_frame());
    EXPECT_THAT(rises, testing::Pointwise(testing::DoubleNear(1e-9), expected));
  }
}

TEST_F(FieldTest, TheMarkerSweepsTheDeadlineEveryFiveSecondsAlsoInAPause) {
  enter({.grid = {"8........"}});
  const auto is_sweeping = [&] { return pictures("uiimages/fightUI/deadpoint.png") == 1; };
  // The marker shows after 300 frames, stays for 120 and is gone for 180, which makes a round of
  // 300. The pause opened in between must not stretch any of these.
  EXPECT_EQ(frames_until(is_sweeping), 300);
  world().game_KeypadMainLayer->HomeClickFun();
  EXPECT_EQ(windows(), (Strings{"fight", "pause"}));
  EXPECT_EQ(frames_until(std::not_fn(is_sweeping)), 120);
  EXPECT_EQ(frames_until(is_sweeping), 180);
}

TEST_F(FieldTest, NoBubbleOnTheScreenIsHiddenAfterABigDrop) {
  Rows grid(24, "222222222");
  grid[0] = "822222222";
  // Adds 14 rows with a single 1 each, a chain hanging below 24 full rows. Bursting it makes the
  // bottom of the field jump up by 14 rows at once.
  grid.resize(38, "....1....");
  start({.grid = grid, .screens = 4});
  ASSERT_FALSE(shared().gethitchlist()[1]->is_shown());
  shoot_at({39, 5});
  for (int frame = 0; frame < 200; ++frame) {
    game->frames(1);
    for (const auto& bubble : shared().gethitchlist()) {
      // A bubble counts as on the screen as soon as its lower edge is below 1280. Hidden bubbles
      // are fine above that, and no frame may be late in showing one.
      const bool is_on_screen = bubble->get_position().y + offset() - kBallRadius < 1280;
      ASSERT_TRUE(bubble->is_shown() || !is_on_screen) << "frame " << frame;
    }
  }
  EXPECT_EQ(rows().size(), 24u);
}

TEST_F(FieldTest, HittingTheKeyBurstsTheRestAndShowsTheWin) {
  start({.grid = {"23..8..#5"}});
  throw_at({1, 5});
  wait_for_decision();
  EXPECT_EQ(score(), 500);
  EXPECT_EQ(heard("sounds/hitkey.mp3"), 1);
  EXPECT_EQ(pictures("images/win_key.png"), 1);
  // The battle object lasts 108 frames past the decision, which leaves time for the win picture
  // before the window opens.
  EXPECT_EQ(frames_until([&] { return !shared().battle; }), 108);
  EXPECT_EQ(windows(), Strings{"win"});
}

TEST_F(FieldTest, TheWinPictureFliesToTheMiddleTurningAndGrowing) {
  struct Case {
    Field field;
    std::string picture;
    double angle, scale;
  };
  // Three full turns make 1080 degrees; the key makes a quarter more and ends at 1170, while the
  // boss grows to five times his size.
  for (const auto& [field, picture, angle, scale] :
       {Case{{.grid = {"23..8..#5"}}, "images/win_key.png", 1170, 1},
        Case{{.grid = {"....B...."}, .boss_life = 1}, "images/hitboss2.jpg", 1080, 5}}) {
    SCOPED_TRACE(picture);
    start(field);
    const Vec2 goal = cell_centre(1, 5, shared().topheight);
    throw_at({1, 5});
    // The log keeps the lines of the earlier case, so the wait looks for one more win than there
    // was before the throw.
    frames_until([&, wins = logged("你已经赢了")] { return logged("你已经赢了") > wins; });
    const auto flying = sprites(picture);
    ASSERT_EQ(flying.size(), 1u);
    const Node& trophy = *flying.front();
    // The goal is in field coordinates, and the picture lies on the screen, hence the offset. It
    // starts there at scale 0.
    EXPECT_EQ(trophy.position(), (goal + Vec2{0, offset()}));
    EXPECT_EQ(trophy.scale(), (Vec2{0, 0}));
    game->seconds(1.5);
    EXPECT_EQ(trophy.position(), (Vec2{360, 600}));
    EXPECT_DOUBLE_EQ(trophy.rotation(), angle);
    EXPECT_EQ(trophy.scale(), (Vec2{scale, scale}));
  }
}

TEST_F(FieldTest, ABallThatArrivesAfterTheLossChangesNothing) {
  // It reaches the key, or it lands beside a bubble of its colour and so ends a turn, or it bursts
  // a group from which a bubble hangs: the burst is paid, but no fall test follows.
  for (const auto& [top, burst] : {std::pair{Rows{"#...8...."}, 0},
                                   {Rows{"#...1...8"}, 0},
                                   {Rows{"#.11....8", "#.2......"}, 300}}) {
    // Ten rows hung on the left wall bring the bottom line down to the deadline while the top row,
    // where the ball goes, is still a long flight away.
    Rows grid(10, "#........");
    std::ranges::copy(top, grid.begin());
    start({.grid = grid});
    // At 0.1 a frame this leaves about five frames before the loss, fewer than the ball needs to
    // arrive.
    frames_until([&] { return bottom() < 320.5; });
    throw_at({1, 5});
    game->seconds(4);
    EXPECT_EQ(shared().isWin, Outcome::lost);
    EXPECT_EQ(windows(), (Strings{"fight", "lost"}));
    EXPECT_EQ(logged("你已经死了"), 1) << top[0];
    EXPECT_EQ(heard("sounds/lost.mp3"), 1) << top[0];
    EXPECT_EQ(score(), burst) << top[0];
    EXPECT_EQ(controller().get_anger(), 0) << top[0];
    // The next case counts its own loss message, so the earlier one has to go.
    log.lines.clear();
  }
}

TEST_F(FieldTest, NorDoesAHitOnTheBossOrAResumeAfterTheLoss) {
  Rows grid(10, "#........");
  grid[0] = "#...B....";
  start({.grid = grid, .boss_life = 2});
  wait_for_decision();
  const std::size_t bubbles = shared().gethitchlist().size();
  EXPECT_TRUE(shared().get_boss(WinType::boss)->special_ball(true));  // what a flight would do
  controller().pause(false);                                          // as the gift notice would
  game->seconds(30);
  // The hit reports true and still costs him nothing. In 30 seconds his clock would have added
  // bubbles had the resume started it again.
  EXPECT_EQ(shared().boss->get_life(), 2);
  EXPECT_EQ(heard("sounds/hitboss.mp3"), 0);
  EXPECT_EQ(shared().gethitchlist().size(), bubbles);
  EXPECT_EQ(windows(), (Strings{"fight", "lost"}));
}

TEST_F(FieldTest, ABallInFlightLandsDuringAPauseButNothingRestarts) {
  start({.grid = {"8.11....."}});
  throw_at({1, 5});
  game->tap("pause");
  game->seconds(2);
  // The burst itself goes through during the pause. The field stays still and the gun shut until
  // the player comes back.
  EXPECT_EQ(rows(), Rows{"8........"});
  EXPECT_FALSE(may_shoot());
  EXPECT_EQ(descent_in_a_frame(), 0);
  game->tap("backItem");
  EXPECT_TRUE(may_shoot());
}

TEST_F(FieldTest, ResumingInMidTurnAllowsNoSecondBall) {
  start({.grid = {"8........"}});
  game->tap({700, 150});  // a long way round
  game->seconds(0.5);
  game->tap("pause");
  game->tap("backItem");
  EXPECT_TRUE(gun().is_ready());
  // The gun has its next ball, but the first is still on its way round, so resuming must not open
  // it for a second.
  EXPECT_FALSE(gun().get_canshoot());
}

TEST_F(FieldTest, APauseTappedDuringTheWinAnimationDoesNothing) {
  start({.grid = {"23..8..#5"}});
  throw_at({1, 5});
  wait_for_decision();
  game->frames(10);
  game->tap("pause");
  EXPECT_EQ(windows(), Strings{"fight"});
  // The ignored tap must not delay the win either: the window opens, and score and reward are
  // stored.
  game->seconds(2);
  EXPECT_EQ(windows(), Strings{"win"});
  EXPECT_EQ(store().get_text("tower1"), "500:3");
  EXPECT_EQ(world().player_manager->getItemcountbyId(ItemId::bomb), 1 + 1);  // the first-clear tool
}

TEST_F(FieldTest, AWinDuringAPauseHidesThePauseWindow) {
  start({.grid = {"....8...."}});
  throw_at({1, 5});
  game->tap("pause");
  wait_for_decision();
  // The win picture plays over the field alone; the pause window may not stay on top of it.
  EXPECT_EQ(windows(), Strings{"fight"});
}

TEST_F(FieldTest, ATeardownAtAnyMomentLeavesNothingAndPaysWhatWasOnItsWay) {
  const Field field{.grid = {"11......B", ".2$222...", "...3333.."}, .boss_life = 1};
  enter(field);
  // One battle is started and torn down first, so that the traces to compare with include whatever
  // a first battle leaves in place for good.
  controller().game_over();
  const auto idle = traces();

  // Through the fly-in, the banner, a burst with all that follows, a wave and the win.
  for (int frames = 0; frames < 700; frames += frames < 380 ? 31 : 7) {
    const auto gold = world().player_manager->get_gold();
    game->start_level(1);
    bool gold_has_left = false;
    for (int i = 0; i < frames && shared().battle; ++i) {
      if (may_shoot() && bottom() < 815) {
        // The first ball joins the two ones, and later ones go for the boss in the top right
        // corner. The wave is added on turn 2.
        throw_at(controller().turn() == 0 ? Cell{2, 1} : Cell{1, 9});
        if (controller().turn() == 2) controller().showWave();
      }
      game->frames(1);
      // The gold leaves with the first burst, so any score means that one piece is on its way or
      // already paid.
      gold_has_left |= score() > 0;
    }
    controller().game_over();
    const int battle_gold = shared().inBattleGold;
    // Once a result window is open it brings nodes and timers of its own, so the comparison is
    // made only without one.
    if (windows().empty()) {
      EXPECT_EQ(traces(), idle) << frames;
    }
    game->seconds(2);
    // The flag adds 1 as a number: a piece in flight at the teardown must be paid, and the two
    // seconds show that it is not paid twice.
    EXPECT_EQ(world().player_manager->get_gold(), gold + gold_has_left) << frames;
    EXPECT_EQ(shared().inBattleGold, battle_gold);
  }
  // Makes sure that the longest runs really got as far as the win.
  EXPECT_GT(logged("你已经赢了"), 1);
}

TEST_F(FieldTest, RisingBubblesLeaveTheirListAtTheTopOrWhenTapped) {
  launch();
  riseball::List list;
  for (const double x : {-200, 200}) {
    const auto& bubble = list.emplace_back(std::make_shared<riseball>(world()));
    bubble->set_parent(world().layer_manager->get_layer_effect());
    bubble->set_position({x, 0});
    // The bubble is given the list because it takes itself out of it, so the list has to outlive
    // every bubble in it.
    bubble->setlist(list);
    bubble->go_move();
  }
  // Brackets the upper edge of the touch area: one unit lower hits. The bubble at x -200 answers
  // to screen x 160, so the tap is not in the layer's own coordinates.
  EXPECT_FALSE(list[0]->check_hit({160, 691}));
  EXPECT_TRUE(list[0]->check_hit({160, 690}));
  game->seconds(0.3);
  EXPECT_EQ(list.size(), 1u);
  frames_until([&] { return list.empty(); });
  // Of the two ways out, by tap and by reaching the top, just one writes this line.
  EXPECT_EQ(logged("riseball remove"), 1);
}

TEST_F(FieldTest, RisingBubblesSwayWithinTheirBoundsAndTurnOnlyOnTheWayOut) {
  launch();
  riseball::List list;
  for (int i = 0; i < 30; ++i) {
    const auto& bubble = list.emplace_back(std::make_shared<riseball>(world()));
    bubble->set_parent(world().layer_manager->get_layer_effect());
    bubble->set_position({0, -600});
    bubble->setlist(list);
    bubble->go_move();
  }
  std::map<const riseball*, std::vector<double>> paths;
  while (!list.empty()) {
    for (const auto& bubble : list) paths[bubble.get()].push_back(bubble->get_position().x);
    game->frames(1);
  }
  int turns = 0;
  for (const auto& [bubble, xs] : paths) {
    for (std::size_t i = 2; i < xs.size(); ++i) {
      const double before = xs[i - 1] - xs[i - 2];
      const double now = xs[i] - xs[i - 1];
      // The product is negative only when the direction flips. Steps in the same direction and
      // frames without sideways movement are passed over.
      if (before * now >= 0) continue;
      ++turns;
      ASSERT_LT(i + 1, xs.size());
      // The step after a turn must go on in the new direction. A bubble that turned at a bound and
      // was still outside it would otherwise flip back and forth on the spot.
      EXPECT_GT((xs[i + 1] - xs[i]) * now, 0) << "turned straight back";
    }
    EXPECT_THAT(xs, testing::Each(testing::AllOf(testing::Ge(-304), testing::Le(304))));
  }
  // More than one turn per bubble on average, so the check inside the loop has had cases to judge.
  EXPECT_GT(turns, 30);
}

TEST_F(FieldTest, AFallingShotDropsThroughEverythingAndFades) {
  start({.grid = {"8...2...."}});
  const auto shot = std::make_shared<moveball>(world());
  shot->setface(BallFace{2});
  shot->set_parent(controller().get_fallayer().get_layer());
  // It starts right on the 2 and has the same colour, which for an ordinary shot would be a hit.
  // It must fall on without landing, and it is gone after 51 frames.
  shot->set_position(cell_centre(1, 5, shared().topheight));
  shot->set_fallspeed(1);
  shot->go_move();
  EXPECT_EQ(frames_until([&] { return shot->is_removed(); }), 51);
  EXPECT_EQ(rows(), Rows{"8...2...."});
}

}  // namespace
}  // namespace qm
