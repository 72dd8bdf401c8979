/*
 * Plays out the drag-and-drop game with scripted touches and counted frames, then checks who
 * stands in which line, who carries whom, and what that did to scores, lives and level->x. A press
 * selects a creature, sliding over loose monsters hangs them behind it, and lifting the finger
 * decides the fate of the line by its distance from the homes. Boys run against this: they hunt
 * loose monsters and carry them to a leave point. The fixture sets up the configurations and homes
 * that the tests share, and its helpers must be called in the order press, slide, lift. The last
 * test drives all of this with random input and checks the links between creatures after every
 * frame.
 */
#include "ActorsTest.h"
#include "actors/TouchCreature.h"
#include "core/GameManager.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// From a creature's feet to where the finger takes it.
constexpr Vec2 kGrip{0, 20};
// The order in level->homes matters: a drop at the first home scores the line, a drop at the
// second is punished, and the third does nothing.
constexpr Vec2 kOwnHome{100, 1200};
constexpr Vec2 kOtherHome{620, 1200};

// Monsters are slow enough to stay where a test puts them until it has dealt with them.
class LinesTest : public ActorsTest {
 protected:
  // The 240 set for index 3 is the m_speed a boy has again once the finger lets him go. Only level
  // 1 is given leave points here, so a test that changes level->id to 2 runs without them.
  LinesTest() {
    actors().level.jingConfigs[1] = {30};
    actors().level.jingConfigs[3] = {240};
    actors().level.data_fubenConfigs[1] = {{{700, 1200}, {20, 300}}};
    level->homes = {kOwnHome, kOtherHome, {620, 100}};
  }

  std::shared_ptr<Monster> monster(Vec2 place) { return spawn<Monster>("Monster", place); }
  int lives() { return world().player_manager->getLife(); }
  std::shared_ptr<TouchCreature> selection() {
    return actors().roster.GET_CURRENT_SELECTED_ENTITY();
  }

  void press(Entity& creature) { game->touch(TouchPhase::began, creature.get_position() + kGrip); }
  // A loose monster joins within the touch itself, without a frame passing. The eight frames
  // afterwards give the line time to move up before the finger goes on.
  void slide_over(Entity& creature) {
    game->touch(TouchPhase::moved, creature.get_position() + kGrip);
    game->frames(8);
  }
  // The second that follows lets the creature under the finger arrive, which matters because a
  // drop is judged by where the line is.
  void slide_to(Vec2 point) {
    game->touch(TouchPhase::moved, point);
    game->seconds(1);
  }
  // The point passed here is the origin, yet lines score at homes far from it, so the place of the
  // lift itself has no say.
  void lift() { game->touch(TouchPhase::ended, {}); }

  // The finger holds the first, with the others behind it.
  std::vector<std::shared_ptr<Monster>> line_of(int count) {
    // The monsters stand 150 apart, at x 100, 250, 400 and so on, so a touch meant for one misses
    // the boxes of its neighbours. The order of the slides becomes the order of followers().
    std::vector<std::shared_ptr<Monster>> line;
    for (int i = 0; i < count; ++i) line.push_back(monster({100 + 150.0 * i, 500}));
    press(*line.front());
    for (int i = 1; i < count; ++i) slide_over(*line[i]);
    return line;
  }

  // The loop gives up after 20 * kStepsPerSecond frames, so a condition that is not met fails the
  // test instead of hanging it. In GoogleTest a failed ASSERT leaves just the function it stands
  // in, here this helper.
  void wait_until(const std::function<bool()>& holds) {
    for (int i = 0; i < 20 * kStepsPerSecond && !holds(); ++i) game->frames(1);
    ASSERT_TRUE(holds());
  }
};

// Girl and boy share the same feet, so the offsets alone decide who is taken. A press takes the
// girl up to about 40 to either side and 140 up, the boy up to about 70 and 150. Where both boxes
// hold the point the girl wins, having been spawned first.
TEST_F(LinesTest, AFingerTakesACreatureOnlyWithinItsBox) {
  const Vec2 feet{300, 500};
  const auto head = monster({600, 900});
  const auto girl = monster(feet);
  const auto boy = spawn<Boy>("Boy", feet);
  // No frame passes between press and lift, so both creatures still stand at their feet for the
  // next offset.
  const auto taken_at = [&](Vec2 offset) {
    game->touch(TouchPhase::began, feet + offset);
    const auto taken = selection();
    EXPECT_TRUE(!taken || taken->m_is_chosen);
    lift();
    EXPECT_TRUE(!taken || !taken->m_is_chosen) << "it is chosen only while it is the selection";
    return taken;
  };
  // For example, 41 to the side is just past the girl's box and goes to the boy, while -71 is past
  // his too and takes nobody. One unit below the feet misses both.
  const std::pair<Vec2, std::shared_ptr<TouchCreature>> kCases[]{
      {{-39, 139}, girl},  {{41, 1}, boy},      {{0, 141}, boy},   {{69, 149}, boy},
      {{-71, 1}, nullptr}, {{0, 151}, nullptr}, {{0, -1}, nullptr}};
  for (const auto& [offset, taken] : kCases) {
    EXPECT_EQ(taken_at(offset), taken) << offset.x << ", " << offset.y;
  }

  press(*head);
  // For a sliding finger the girl's box is smaller, about 30 to either side and 100 up. The points
  // 31 to the side and 101 up miss it, and the last, at -29 and 99, hits. The check at the top of
  // the loop covers the misses, the one after it the hit.
  for (const Vec2 offset : {Vec2{31, 1}, {0, 101}, {-29, 99}}) {
    EXPECT_FALSE(girl->get_pre_ent());
    game->touch(TouchPhase::moved, feet + offset);
  }
  EXPECT_TRUE(girl->get_pre_ent());
  game->touch(TouchPhase::cancelled, {});
  EXPECT_TRUE(head->m_is_chosen) << "a cancelled touch lets go of nobody";
}

TEST_F(LinesTest, ACreaturePressedInMidWalkStopsWhereItIs) {
  for (const char* type : {"Monster", "Boy"}) {
    SCOPED_TRACE(type);
    const Vec2 start{400, 500};
    const auto creature = spawn(type, start);
    game->frames(10);
    ASSERT_NE(creature->get_position(), start) << "it roams of itself";
    press(*creature);
    // Read after the press, because the ten frames of roaming have already moved the creature away
    // from its start.
    const Vec2 place = creature->get_position();
    game->seconds(1);
    EXPECT_EQ(creature->get_position(), place);
    // The finger was not lifted, so emptying the world is what clears the way for the second type.
    world().destroy_allentity();
  }
}

// A line of four is dropped at the first home with a monster of another type met on the way. That
// stranger must stay out of the line and be the one entity left, while x goes from 3 to 4 and no
// life is lost.
TEST_F(LinesTest, ALineDraggedHomeScoresWhole) {
  const auto line = line_of(4);
  const auto stranger = monster({360, 800});
  stranger->setTypeID(2);
  slide_over(*stranger);
  // The factor is set on the head alone, and it comes back as the second number of the recorded
  // score, beside the line's length of 4.
  line[0]->setmultipleScore(5);
  slide_to(kOwnHome);
  EXPECT_THAT(line[0]->followers(), ElementsAre(line[1], line[2], line[3]));
  // Followers keep 50 apart once the line has come to rest.
  EXPECT_NEAR(distance(line[2]->get_position(), line[3]->get_position()), 50, 1e-6);
  EXPECT_EQ(line[3]->state(), "garb");

  lift();
  game->frames(1);
  // The amounts grow by 3 from one member to the next: 3, 6, 9 and 12 for four monsters.
  EXPECT_THAT(labels(), ElementsAre("HP-3", "HP-6", "HP-9", "HP-12"));
  EXPECT_THAT(level->scores, ElementsAre(Pair(4, 5)));
  EXPECT_EQ(level->x, 4);
  EXPECT_EQ(lives(), 5);
  EXPECT_THAT(actors().roster.getGirlList(), ElementsAre(stranger));
  EXPECT_EQ(world().entities().size(), 1);
  EXPECT_EQ(selection(), nullptr);
  EXPECT_EQ(heard("sounds/girl_hold.mp3"), 1);
  // One sound for each monster that joined behind the head, so 3 for a line of four.
  EXPECT_EQ(heard("sounds/girl_list.mp3"), 3);
  EXPECT_EQ(heard("sounds/girl_good_1.mp3"), 1);
}

// Each case drops a line of two at the same spot and varies the homes around it. The first home
// takes both, the second costs one monster, one life and one point of x, and later entries are
// ignored. When both of the first two are in reach, the first wins.
TEST_F(LinesTest, WhereALineIsDroppedDecidesOnceWhatBecomesOfIt) {
  struct Case {
    const char* name;
    std::vector<Vec2> homes;
    std::size_t left;
    int change_of_x;
  };
  // The drop is at y 800, so near is 295 away and far is 305. A home therefore reaches about 300.
  const Vec2 near{360, 505};
  const Vec2 far{360, 1105};
  for (const auto& [name, homes, left, change_of_x] :
       {Case{"no home", {far, far, far}, 2, 0},
        {"the third home", {far, far, near}, 2, 0},
        {"a wrong home", {far, near}, 1, -1},
        {"two wrong homes", {far, near, far, near}, 1, -1},
        {"its own and a wrong one", {near, near}, 0, 1}}) {
    SCOPED_TRACE(name);
    // The cases share one world, so homes, x and lives are set afresh for each; otherwise a loss
    // in one case would show up in the next.
    level->homes = homes;
    level->x = 3;
    world().player_manager->setLife(5);
    const auto line = line_of(2);
    slide_to({360, 800});
    lift();
    game->frames(1);
    EXPECT_EQ(world().entities().size(), left);
    EXPECT_EQ(level->x, 3 + change_of_x);
    EXPECT_EQ(lives(), change_of_x < 0 ? 4 : 5);
    EXPECT_EQ(effects("images/bed.png").size(), change_of_x < 0 ? 1 : 0);
    EXPECT_FALSE(line[0]->getisBeHoud() || line[1]->get_pre_ent() || line[1]->isMoveByList);
    EXPECT_EQ(selection(), nullptr);
    // Survivors of a drop would otherwise still be there when the next case counts its entities.
    world().destroy_allentity();
  }
  // Totals over all five cases: one line came home, and the two cases with a wrong home played the
  // bed sound once each.
  EXPECT_EQ(level->scores.size(), 1);
  EXPECT_EQ(heard("sounds/girl_bed.mp3"), 2);
}

// The line is dropped exactly on its own home, which would score in level 1. Both monsters must
// still be there afterwards.
TEST_F(LinesTest, HomesTakeNobodyInALevelWithoutAConfigurationAndSoundsHeedTheFlag) {
  level->id = 2;
  world().game_manager->setEffSongState(false);
  const auto line = line_of(2);
  slide_to(kOwnHome);
  lift();
  EXPECT_EQ(world().entities().size(), 2);
  EXPECT_EQ(heard("sounds/girl_hold.mp3") + heard("sounds/girl_list.mp3"), 0);
}

// Four monsters get the same two seconds, but just the loose one runs out: the held head and its
// follower are spared, and the paused one's clock stands still. The loss costs one life and takes
// x from 3 to 2.
TEST_F(LinesTest, TimeRunsOutOnlyForALooseMonsterThatHasALifeTime) {
  const auto line = line_of(2);
  const auto loose = monster({600, 100});
  const auto paused = monster({600, 200});
  const auto ageless = monster({600, 300});
  for (const auto& mortal : {line[0], line[1], loose, paused}) mortal->setLifeTime(2);
  game->frames(1);
  paused->Instop();
  // One frame and 1.9 seconds still fall short of the two seconds, so the loose monster must be
  // there now and gone after the next wait.
  game->seconds(1.9);
  EXPECT_TRUE(loose->m_in_world);
  game->seconds(5);
  EXPECT_THAT(actors().roster.getGirlList(), ElementsAre(line[0], line[1], paused, ageless));
  EXPECT_EQ(paused->get_position(), (Vec2{600, 200}));
  EXPECT_NE(ageless->get_position(), (Vec2{600, 300}));
  EXPECT_EQ(lives(), 4);
  EXPECT_EQ(level->x, 2);

  paused->continue_();
  // Longer than the whole life time, so it is enough however little had run before the pause.
  game->seconds(2.1);
  EXPECT_FALSE(paused->m_in_world);
}

// Removing a link from the middle closes the gap, and losing the head dissolves the rest of the
// line. The freed monsters can then be picked up again.
TEST_F(LinesTest, WhoeverLeavesTheWorldLeavesItsLineAndTheSelection) {
  const auto line = line_of(4);
  world().destroy_entity(line[1]->m_id);
  EXPECT_THAT(line[0]->followers(), ElementsAre(line[2], line[3]));

  // A life time of 0 ends the selection within one frame although the finger still holds the head,
  // unlike two seconds that run out while it is held.
  line[0]->setLifeTime(0);
  game->frames(1);
  EXPECT_EQ(selection(), nullptr);
  EXPECT_FALSE(line[2]->get_pre_ent() || line[3]->get_pre_ent());
  lift();
  press(*line[2]);
  EXPECT_EQ(selection(), line[2]);
}

TEST_F(LinesTest, AFollowerKeepsOutOfBarriersAndNoLineBecomesARing) {
  const auto line = line_of(2);
  slide_to({300, 500});
  line[0]->set_position({300, 500});
  line[1]->set_position({400, 500});
  // The barrier spans x 330 to 430 and y 400 to 600. The follower's usual place, 50 behind the
  // head at (350, 500), lies inside, so it is turned about the head by 60 degrees to about (325,
  // 457), just left of the barrier.
  level->barrier = {330, 400, 100, 200};
  game->frames(1);
  EXPECT_THAT(line[1]->get_position(), IsAt(gameutils::get_angle_pos({300, 500}, {350, 500}, 60)));

  // The argument is put behind the creature the method is called on. The first call would hang the
  // head behind its own follower, and the second would add that follower twice; both must leave
  // the line as it was.
  line[1]->jump_the_queue(*line[0]);
  line[0]->jump_the_queue(*line[1]);
  EXPECT_FALSE(line[0]->get_pre_ent());
  EXPECT_THAT(line[0]->followers(), ElementsAre(line[1]));
}

// Follows one catch from the hunt to the loss. The monster at (300, 300) is 100 from the boy and
// goes first, and of the two leave points (20, 300) is the nearer. When he gets there, boy and
// monster are gone, one life is lost and x drops from 3 to 2.
TEST_F(LinesTest, ABoyCarriesTheNearestMonsterToTheNearestLeavePoint) {
  const auto far = monster({1100, 600});
  const auto near = monster({300, 300});
  const auto boy = spawn<Boy>("Boy", {200, 300});
  boy->updateLifeTime();
  wait_until([&] { return boy->getisEate(); });
  // The catch is placed 70 above the boy's feet in the frame after he has taken it.
  game->frames(1);
  EXPECT_EQ(near->get_position(), (boy->get_position() + Vec2{0, 70}));
  EXPECT_EQ(heard("sounds/girl_becach.mp3"), 1);

  const auto rival = spawn<Boy>("Boy", near->get_position());
  // A target set by hand does not override the rule that a monster already carried cannot be
  // caught again, even by a boy standing right on it.
  rival->target = near;
  game->frames(1);
  EXPECT_FALSE(rival->getisEate());
  rival->Instop();

  wait_until([&] { return !boy->m_in_world; });
  EXPECT_LT(distance(boy->get_position(), {20, 300}), 20);
  game->frames(5);
  EXPECT_THAT(effects("images/bed.png").at(0)->position(),
              IsAt(boy->get_position() + Vec2{0, 135}));
  EXPECT_THAT(actors().roster.getGirlList(), ElementsAre(far));
  // The rival is paused but still in the world, so his target has to be cleared when the monster
  // leaves.
  EXPECT_EQ(rival->target, nullptr);
  EXPECT_EQ(lives(), 4);
  EXPECT_EQ(level->x, 2);
}

// An empty list of leave points must not end the carrying or remove anybody: boy and monster stay
// put as a pair.
TEST_F(LinesTest, WithNowhereToTakeHisCatchABoyHoldsItWhereHeStands) {
  actors().level.data_fubenConfigs[1] = {};
  const auto caught = monster({500, 300});
  const auto boy = spawn<Boy>("Boy", {500, 300});
  wait_until([&] { return boy->getisEate(); });
  // The place is read after a second, so that movement just after the catch does not count.
  game->seconds(1);
  const Vec2 place = boy->get_position();
  game->seconds(5);
  EXPECT_EQ(boy->get_position(), place);
  EXPECT_EQ(caught->get_position(), (place + Vec2{0, 70}));
  EXPECT_EQ(world().entities().size(), 2);
}

TEST_F(LinesTest, ACaughtMonsterMakesNoMoveOfItsOwn) {
  const auto caught = monster({500, 300});
  caught->Instop();  // till it is caught, so that it has no walk of its own left to finish
  const auto boy = spawn<Boy>("Boy", {500, 300});
  wait_until([&] { return boy->getisEate(); });
  caught->continue_();
  boy->Instop();  // from now on only the monster itself could move it
  const Vec2 place = caught->get_position();
  game->seconds(5);
  EXPECT_EQ(caught->get_position(), place);
  EXPECT_EQ(playing(*caught), "stand_down");
}

// The second boy is spawned on top of the first, so by distance alone the carried monster would be
// his choice. He must pass over it for the loose one far away.
TEST_F(LinesTest, ASecondBoyHuntsTheMonsterThatIsStillLoose) {
  actors().level.data_fubenConfigs[1] = {};  // so that the first holds his catch where he stands
  const auto loose = monster({1100, 600});
  const auto caught = monster({300, 300});
  const auto first = spawn<Boy>("Boy", {300, 300});
  wait_until([&] { return first->getisEate(); });
  const auto second = spawn<Boy>("Boy", first->get_position());
  // This call picks the target at once, so it can be checked before any frame runs.
  second->updateLifeTime();
  EXPECT_EQ(second->target, loose);
  wait_until([&] { return second->getisEate(); });
  EXPECT_EQ(first->target, caught);
  EXPECT_EQ(second->target, loose);
}

TEST_F(LinesTest, ABoyCatchesOnlyALooseMonsterWithinHisReach) {
  const auto line = line_of(2);
  const auto boy = spawn<Boy>("Boy", {});
  // Places the boy at an exact distance and runs his update alone. No frame passes, so the monster
  // cannot move off in between.
  const auto catches = [&](const auto& girl, double away) {
    boy->target = girl;
    boy->set_position(girl->get_position() + Vec2{away, 0});
    boy->update();
    return boy->getisEate();
  };
  // Distance 0 rules out reach as the reason: neither the held head nor a follower can be caught.
  EXPECT_FALSE(catches(line[0], 0));
  EXPECT_FALSE(catches(line[1], 0));
  lift();
  // Brackets his reach at about 40. The successful catch comes last because it changes the state
  // that the other checks rely on.
  EXPECT_FALSE(catches(line[1], 41));
  EXPECT_TRUE(catches(line[1], 39));
}

TEST_F(LinesTest, AFingerOnTheBoyFreesHisCatchAndBreaksUpItsLine) {
  const auto caught = monster({500, 300});
  const auto boy = spawn<Boy>("Boy", {500, 300});
  // After the boy, who thus has the first say on a touch.
  const auto follower = monster({650, 300});
  // Builds the line without a finger, so that the caught monster has a follower when it is
  // touched.
  caught->jump_the_queue(*follower);
  wait_until([&] { return boy->getisEate(); });
  game->frames(1);
  ASSERT_THAT(caught->followers(), ElementsAre(follower));
  // The touch is 20 above the monster, which hangs 70 above the boy's feet. That makes 90 above
  // his feet, within his box of about 150, so he is selected.
  press(*caught);
  EXPECT_EQ(selection(), boy) << "a caught monster cannot be picked up";
  EXPECT_FALSE(caught->getisBeEate() || boy->getisEate());
  // The boy is slowed to 50 while the finger holds him and gets his 240 back at the lift.
  EXPECT_EQ(boy->m_speed, 50);
  EXPECT_THAT(caught->followers(), IsEmpty());
  EXPECT_FALSE(follower->get_pre_ent() || follower->isMoveByList);
  EXPECT_EQ(follower->state(), "walk") << "it wanders off";

  slide_to({100, 1000});
  EXPECT_THAT(boy->get_position(), IsAt(Vec2{100, 1000}));
  lift();
  EXPECT_EQ(boy->m_speed, 240);
  EXPECT_EQ(world().entities().size(), 3);
}

// Removes one of the pair in each round and checks that the other is released at once. The ten
// seconds then show that the one left behind neither disappears nor costs a life.
TEST_F(LinesTest, NeitherABoyNorHisCatchIsBoundToOneThatHasLeft) {
  for (const bool boy_leaves : {false, true}) {
    const auto caught = monster({500, 300});
    const auto boy = spawn<Boy>("Boy", {500, 300});
    wait_until([&] { return boy->getisEate(); });
    world().destroy_entity(boy_leaves ? boy->m_id : caught->m_id);
    EXPECT_FALSE(boy_leaves ? caught->getisBeEate() : boy->getisEate());
    game->seconds(10);
    EXPECT_EQ(world().entities().size(), 1);
    EXPECT_EQ(lives(), 5);
    world().destroy_allentity();
  }
}

// The seed is fixed, so a failing step comes up again on the next run. Every frame must keep two
// rules: a monster has someone before it exactly when it is in the selection's line, and it counts
// as caught exactly when one boy carries it.
TEST_F(LinesTest, ACrowdUnderARestlessFingerStaysInOrder) {
  Random random(3);
  // With a reach of about 300, both homes can be hit from parts of the area the points are drawn
  // from, so lines are scored as well as punished.
  level->homes = {{0, 0}, {720, 900}};
  for (int step = 0; step < 4000; ++step) {
    const Vec2 point = random_point(random, {0, 0, 720, 700});
    // Tops the crowd up by at most one a step until there are 12. Every fifth step that spawns
    // brings a boy, and a life time of 0 is among the values.
    if (world().entities().size() < 12) {
      spawn(step % 5 ? "Monster" : "Boy", point, {{"lifeTime", random.between(0, 9)}});
    }
    const int roll = random.between(0, 39);
    // Rolls 0 to 11 spread evenly over the four phases and the rest use phase 1. That phase thus
    // comes up for 31 of 40 rolls and the others for 3 each, which leaves time for lines to grow.
    game->touch(static_cast<TouchPhase>(roll < 12 ? roll % 4 : 1), point);
    if (roll == 39) world().destroy_entity(world().entities().begin()->first);
    game->frames(1);

    ASSERT_TRUE(!selection() || selection()->m_in_world);
    // Without a selection this is an empty list, and the check below then demands that no monster
    // has anyone before it.
    const auto line = selection() ? selection()->followers() : decltype(selection()->followers()){};
    for (const auto& girl : actors().roster.getGirlList()) {
      ASSERT_EQ(girl->get_pre_ent(), std::ranges::count(line, girl) == 1);
      const auto carries = [&](const auto& boy) { return boy->getisEate() && boy->target == girl; };
      ASSERT_EQ(std::ranges::count_if(actors().roster.boys(), carries), girl->getisBeEate());
    }
  }
  // Guards against a run in which hardly anything happened and the rules above held for lack of
  // cases.
  EXPECT_THAT(level->scores, testing::Not(IsEmpty()));
  EXPECT_GT(heard("sounds/girl_list.mp3"), 10);
  EXPECT_GT(heard("sounds/girl_becach.mp3"), 10);
}

}  // namespace
}  // namespace qm
