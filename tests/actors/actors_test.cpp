/*
 * Tests actors from the registry up to a whole scene: ids and spawn values, the playing of models,
 * walking round barriers, skeletons with their frame events, and the test scene. Each test
 * arranges the fake level, lets the game run for a counted number of frames, and then looks at
 * positions, pictures and log lines. The frame counts matter, since many checks sit on the exact
 * frame at which something changes.
 */
#include "ActorsTest.h"
#include "actors/Model.h"
#include "actors/TestScene.h"
#include "actors/TouchCreature.h"
#include "engine/text/Label.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RegistryTest = ActorsTest;

// Ids go up from 1 and are not given out again, so after three actors and a clearing of the
// registry the next one is 4. The refused create_entity_by_id() in between uses up no number.
TEST_F(RegistryTest, IdsAreNeverReusedAndTheFirstActorStaysThePlayer) {
  const auto first = spawn("Monster", {0, 0});
  const auto second = spawn("Boy", {30, 40});
  const auto third = spawn("Monster", {30, 39});
  // The second actor is exactly 50 from the centre and the third about 49.2; only the third is
  // expected.
  EXPECT_THAT(actors().entity_manager.get_targetid_in_circle({0, 0}, 50), ElementsAre(3));

  world().destroy_entity(1);
  world().destroy_entity(1);
  EXPECT_EQ(std::ranges::count(log.lines, "1:1"), 2);
  EXPECT_EQ(std::ranges::count(log.lines, "2:1"), 1);
  // The first actor is still the player after it has been destroyed, until another is passed to
  // player().
  EXPECT_EQ(world().player(), first);
  EXPECT_EQ(world().player(second), second);
  EXPECT_EQ(model_layer().children().size(), 2);

  // An id in use is refused, and its actor stays as it was.
  EXPECT_EQ(actors().entity_manager.create_entity_by_id(2, "Monster", {}), std::nullopt);
  EXPECT_EQ(world().entities().at(2), second);
  world().destroy_allentity();
  EXPECT_THAT(world().entities(), IsEmpty());
  EXPECT_THAT(model_layer().children(), IsEmpty());
  EXPECT_EQ(world().create_entity("Creature", {}), 4);
}

TEST_F(RegistryTest, AnUnknownTypeMakesNobody) {
  EXPECT_EQ(world().create_entity("Heron", {}), std::nullopt);
  EXPECT_TRUE(take_error("Heron"));
  // "Monster" is a type of entity but not of skeletal actor: the two kinds are looked up
  // separately.
  EXPECT_EQ(world().create_armature("Monster", {}), std::nullopt);
  EXPECT_TRUE(take_error("Monster"));
  EXPECT_EQ(world().player(), nullptr);
  EXPECT_THAT(world().entities(), IsEmpty());
}

TEST_F(RegistryTest, SpawnValuesReplaceFieldsButNotWhatWasDerivedFromThem) {
  actors().level.jingConfigs[1] = {60};
  actors().level.jingConfigs[2] = {90};
  const auto pen = model_layer().add_child(std::make_shared<Node>());
  // The speed stays at the 60 of config 1 although typeID ends up as 2, because it was worked out
  // before the spawn values went in. A value of the wrong type, like this lifeTime, is logged.
  const auto monster = spawn<Monster>(
      "Monster", {}, {{"model", "figure"}, {"typeID", 2}, {"parent", pen}, {"lifeTime", "long"}});
  EXPECT_TRUE(take_error("lifeTime"));
  EXPECT_EQ(monster->getTypeID(), 2);
  EXPECT_EQ(monster->m_speed, 60);
  EXPECT_EQ(monster->get_real_sprite()->parent(), pen.get());
  // A speed given directly does replace the field.
  EXPECT_EQ(spawn("Monster", {}, {{"m_speed", 7}})->m_speed, 7);
}

TEST_F(RegistryTest, ActorsKeepNoTimerBeforeTheyAreMadeOrAfterTheyLeave) {
  const auto timers = game->engine().scheduler.entries().size();
  // Holds the actors past their removal, so that timers have to be stopped by the leaving itself
  // and not by a destructor.
  std::vector<std::shared_ptr<Entity>> kept;
  for (const char* type : {"Monster", "Boy", "gun", "fortress", "bullet"}) {
    kept.push_back(spawn<Entity>(type, {}));
  }
  game->seconds(2);
  world().destroy_allentity();
  EXPECT_EQ(game->engine().scheduler.entries().size(), timers);
  EXPECT_THAT(world().layer_manager->get_layer_effect().children(), IsEmpty());
}

TEST_F(RegistryTest, SkeletalActorsHaveIdsOfTheirOwn) {
  spawn("Monster", {});
  const SpawnParams boss{{"armaturefile", "shitou"}};
  // This is 1 although an entity with id 1 exists already.
  EXPECT_EQ(world().create_armature("BoosMonster", boss), 1);
  EXPECT_EQ(actors().armature_manager.create_armature_by_id(1, "BoosMonster", boss), std::nullopt);
  EXPECT_EQ(std::ranges::count(log.lines, "stand"), 1);

  // Held here, so that it can still be asked about the scene after its actor is gone.
  const auto skeleton = world().armatures().at(1)->get_real_armature();
  world().destroy_armature(1);
  EXPECT_FALSE(skeleton->is_in_scene());
  EXPECT_EQ(world().entities().size(), 1);
}

using ModelTest = ActorsTest;

TEST_F(ModelTest, PlaysOneActionAtATimeAndNothingOnceDestroyed) {
  const auto actor = spawn<Entity>("Creature", {100, 200});
  const auto model = world().model("figure");
  actor->set_model(model);
  EXPECT_EQ(model->get_real_sprite()->position(), (Vec2{100, 200}));
  EXPECT_EQ(std::ranges::count(log.lines, std::string(24, '!')), 1);
  const auto above = model->get_up_effect_slot().get_real_sprite();
  // The slot for effects lies 60 above the actor's own place.
  EXPECT_EQ(above->to_screen({}), (Vec2{100, 260}));
  EXPECT_EQ(above->scale(), (Vec2{0.7, 0.7}));

  int ends = 0;
  actor->play_animation("walk_up");
  // An unknown name leaves the running action as it is.
  actor->play_animation("no such action");
  game->seconds(1);
  EXPECT_EQ(playing(*actor), "walk_up");
  actor->play_animation("stand_down", true, [&] { ++ends; });
  // The action's two frames last 12 game frames in all, so its end is reported on the twelfth and
  // not on the eleventh.
  game->frames(11);
  EXPECT_EQ(ends, 0);
  game->frames(1);
  EXPECT_EQ(ends, 1);
  game->seconds(1);
  // "stand_down" is action 0, with frames at x = 0 and 1, so 1 is its second and last.
  EXPECT_EQ(model->get_main_model_slot().frame().rect.x, 1) << "it stays on its last frame";

  actor->play_animation("stand_down", true, [&] { ++ends; });
  // Taking the model away in mid-action must drop the pending callback. The model itself is
  // finished from then on: neither a new parent nor another play() brings it back.
  actor->set_model(nullptr);
  model->set_parent(&model_layer());
  model->play("stand_down", true, [&] { ++ends; });
  game->seconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(model_layer().children(), IsEmpty());
}

TEST_F(ModelTest, CutsEachActionOnceAndPlaysItAgainFromWhatItCut) {
  const auto actor = spawn<Entity>("Creature", {});
  actor->set_model(world().model("figure"));
  const auto sheet = [&] {
    return dynamic_cast<Sprite&>(*actor->get_real_sprite()->children().front()).frame().texture;
  };
  actor->play_animation("walk_up");
  const auto first_cut = sheet();
  // An action cut from now on takes its sheet from the files afresh.
  game->engine().assets.remove_texture("models/figure_1.png");
  actor->play_animation("stand_down");
  // The removed texture was loaded anew for this action, so a different one here means a fresh
  // cut. "walk_up" below still shows the old one, which proves that it was not cut again.
  EXPECT_NE(sheet(), first_cut);
  actor->play_animation("walk_up");
  EXPECT_EQ(sheet(), first_cut);
  EXPECT_EQ(playing(*actor), "walk_up");
}

using DriverTest = ActorsTest;

// The "right" pictures serve both sides: as they are for walking left, and mirrored, with an x
// scale of -1, for walking right. Straight up and down are not mirrored.
TEST_F(DriverTest, ACreatureFacesTheWayItWalksAndStandsOnArrival) {
  struct Case {
    Vec2 way;
    const char* name;
    double mirror;
  };
  const auto walker = spawn("MobileCreature", {});
  walker->set_model(world().model("figure"));
  walker->setSpeed(120);
  for (const auto& [way, name, mirror] : {Case{{200, 120}, "rightup", -1},
                                          {{200, 0}, "right", -1},
                                          {{200, -120}, "rightdown", -1},
                                          {{0, 120}, "up", 1},
                                          {{-200, -120}, "rightdown", 1},
                                          {{-200, 0}, "right", 1},
                                          {{-200, 120}, "rightup", 1},
                                          {{0, -120}, "down", 1}}) {
    const Vec2 start{325, 615};
    walker->set_position(start);
    walker->move(start + way);
    game->frames(3);
    EXPECT_EQ(playing(*walker), std::string("walk_") + name);
    EXPECT_EQ(walker->get_real_sprite()->scale().x, mirror) << name;
    // At a speed of 120 and 60 frames a second each step is 2 long, so three frames make 6.
    EXPECT_NEAR(distance(walker->get_position(), start), 6, 1e-9);
    // Long enough for the longest way: {200, 120} is about 233 long, and two seconds cover 240.
    game->seconds(2);
    EXPECT_EQ(walker->state(), "stand");
    // A walker counts as arrived when it is close, not when it is exactly there.
    EXPECT_LT(distance(walker->get_position(), start + way), 5);
  }
  // Numbers out of range and no number at all fall back to facing down. Each case starts again
  // from direction 5, so none builds on the one before.
  for (const std::optional<int> odd : {std::optional(0), {-2}, {9}, {}}) {
    walker->set_direction(5);
    walker->set_direction(odd);
    EXPECT_EQ(playing(*walker), "stand_down");
  }
}

TEST_F(DriverTest, AnAttackPlaysOnceAndGivesWayToStandingOrWalking) {
  const auto walker = spawn("MobileCreature", {});
  walker->set_model(world().model("figure"));
  walker->set_state("attack2");
  game->frames(11);
  EXPECT_EQ(playing(*walker), "attack2_down");
  game->frames(1);
  EXPECT_EQ(playing(*walker), "stand_down");

  walker->move({0, -500});
  walker->set_state("attack");
  // Called by hand in place of waiting for the attack to play out. The goal set by move() is still
  // there, so the figure walks on instead of standing.
  walker->attack_cb_fun();
  EXPECT_EQ(playing(*walker), "walk_down");
}

// At a speed of 60 a step is 1 long. Nine steps lead from 290.5 to 299.5, the next would enter the
// barrier at 300, and the walker turns down instead.
TEST_F(DriverTest, ABarrierTurnsAWalkerAsideButOnlyStopsOneThatIsHeld) {
  level->barrier = {300, 0, 50, 1280};
  const auto walker = spawn("MobileCreature", {290.5, 600}, {{"m_speed", 60}});
  walker->move({500, 600});
  game->seconds(2);
  EXPECT_THAT(walker->get_position(), IsAt(Vec2{299.5, 540})) << "64 down, less the last few";

  walker->setisBeHoud(true);
  walker->move_by_touch({500, 540});
  game->seconds(1);
  // Held, it stays in front of the barrier and looks for no way round.
  EXPECT_THAT(walker->get_position(), IsAt(Vec2{299.5, 540}));
  walker->move_by_touch({0, 540});
  game->frames(2);
  // That is 90 in two frames: a held figure follows the finger far faster than it walks.
  EXPECT_THAT(walker->get_position(), IsAt(Vec2{209.5, 540}));
  EXPECT_EQ(walker->state(), "garb");
}

// Each barrier blocks the step ahead and the first ways round but not the next, which the walker
// takes: the four ways are tried 10 points off, and the one taken leads 64 away.
TEST_F(DriverTest, AWalkerBlockedTriesTheWaysRoundRightThenDownThenLeftThenUp) {
  struct Case {
    const char* free_way;
    Vec2 goal;
    Rect barrier;
    Vec2 way;
  };
  const Vec2 start{400, 500};
  const auto walker = spawn("MobileCreature", start, {{"m_speed", 60}});
  // In the second case, for example, the step to {401, 500} is blocked, and so is the try to the
  // right at {410, 500}. The one below, at {400, 490}, lies under the barrier's lower edge of 495
  // and is free, so the way is {0, -1}.
  for (const auto& [free_way, goal, barrier, way] :
       {Case{"all but up", {400, 600}, {395, 500.5, 10, 10}, {1, 0}},
        {"down, left and up", {600, 500}, {400.5, 495, 15, 10}, {0, -1}},
        {"left and up", {400, 400}, {399.5, 485, 15, 15.5}, {-1, 0}},
        {"up", {400, 400}, {385, 485, 30, 15.5}, {0, 1}},
        {"none", {400, 400}, {385, 485, 30, 30}, {0, 0}}}) {
    level->barrier = barrier;
    walker->set_position(start);
    walker->move(goal);
    game->seconds(2);
    // It is 60 and not 64 because the walker stops once it is less than 5 from the end of its
    // detour. In the last case the way is zero and it has not moved.
    EXPECT_THAT(walker->get_position(), IsAt(start + way * 60)) << free_way << " free";
  }
}

// The barrier covers the walker, its goal and the ways round. Once it is gone the walker sets off
// without another move(), so the goal must have been kept.
TEST_F(DriverTest, AWalkerThatIsWalledInWaitsAndKeepsItsGoal) {
  level->barrier = {0, 0, 200, 200};
  const auto walker = spawn("MobileCreature", {100, 100});
  walker->move({100, 150});
  game->seconds(1);
  EXPECT_EQ(walker->get_position(), (Vec2{100, 100}));
  level->barrier = {};
  game->seconds(1);
  EXPECT_LT(distance(walker->get_position(), {100, 150}), 5);
}

TEST_F(DriverTest, ANearFirstPointIsSkippedAndLowerWalkersComeToTheFront) {
  const auto low = spawn("Monster", {100, 100});
  const auto high = spawn("Monster", {100, 700});
  // The first point is only 20 away and lies behind. Were it not skipped, the first step would
  // lead left and x would fall below 100.
  low->m_driver->move_by_piexl_path({{80, 100}, {300, 100}});
  high->move({0, 700});
  game->frames(1);
  EXPECT_GT(low->get_position().x, 100);
  // The one with the smaller y gets the greater depth and is drawn over the other.
  EXPECT_EQ(low->get_real_sprite()->depth(), 2);
  EXPECT_EQ(high->get_real_sprite()->depth(), 1);

  low->m_driver->move_by_touch_path({{300, 300}, {300, 900}});
  // Only 4 from the first point, which therefore counts as reached; the next lies straight above.
  low->set_position({300, 296});
  game->frames(1);
  EXPECT_EQ(playing(*low), "walk_up") << "a point that is reached gives way to the next";
}

// Puts the skeleton "Hero" on the model layer at {300, 600} and notes each frame event as its
// name, the frame it belongs to and the frame that playing had reached. `hero` is made by its
// initialiser, after the base has started the game and before the constructor's body uses it.
class SkeletonTest : public ActorsTest {
 protected:
  SkeletonTest() {
    hero->set_position({300, 600});
    hero->set_frame_handler([this](const Skeleton::FrameEvent& event) {
      events.push_back(
          fmt::format("{} {} {}", event.name, event.origin_frame, event.current_frame));
    });
  }

  // The place of a bone's origin on the screen, with the turns and shifts of its parents worked
  // in.
  Vec2 joint(const char* bone) { return hero->find(bone)->to_screen({}); }

  std::shared_ptr<Skeleton> hero =
      model_layer().add_child(load_armature(game->engine().assets, "Hero"));
  Strings events;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenFromKeyToKey) {
  EXPECT_THAT(joint("hand"), IsAt(Vec2{384, 630}));
  hero->play("wave");
  game->frames(5);
  // The hand hangs 50 from a joint at {334, 630} and turns a quarter circle in ten frames, so
  // after five it stands at 45 degrees, sqrt(0.5) of 50 along each axis.
  EXPECT_THAT(joint("hand"), IsAt(Vec2{334, 630} + Vec2{50, 50} * std::sqrt(0.5)));
  game->frames(25);
  // After 30 frames in all, "wave" with its 20 frames is at frame 10 of its second round, where
  // the arm points straight up.
  EXPECT_THAT(joint("hand"), IsAt(Vec2{334, 680}));

  hero->play(2);
  game->frames(6);
  EXPECT_THAT(joint("hand"), IsAt(Vec2{384, 630})) << "a bone without a track is at rest";
  EXPECT_THAT(joint("head"), IsAt(Vec2{340, 660}));
  EXPECT_EQ(hero->find("head")->opacity(), 155);
  game->seconds(1);
  // An animation that has ended holds its last key.
  EXPECT_EQ(hero->find("head")->scale(), (Vec2{2, 2}));
  EXPECT_THAT(events,
              ElementsAre("lift 0 1", "highest 10 10", "lift 0 0", "highest 10 10", "down 10 10"));
}

// A slow skeleton shows the same frame several times and a fast one jumps over many; either way an
// event must come once for each round that passes it.
TEST_F(SkeletonTest, NoEventIsLostOrRepeatedAtAnySpeed) {
  hero->play(1);
  hero->set_speed(0.25);
  // 41 steps of 0.25 reach 10.25, just past the event at 10, which must not come again on the
  // extra step.
  game->frames(41);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("lift 0 0", "highest 10 10"));
  // One step of 45 leads from 10.25 to 55.25. That finishes the first round at 20, runs through a
  // whole second one, reported at frame 20, and gets to 15.25 in the third, reported at 15.
  hero->set_speed(45);
  game->frames(1);
  EXPECT_THAT(events, ElementsAre("lift 0 20", "highest 10 20", "lift 0 15", "highest 10 15"));
}

// At a speed of 50 one step would pass more events of "wave", but after the handler has switched
// to "faint" none of them may follow "lift".
TEST_F(SkeletonTest, AHandlerMayChangeTheAnimationOrDestroyTheSkeleton) {
  hero->set_frame_handler([this](const Skeleton::FrameEvent& event) {
    events.push_back(event.name);
    if (event.name == "lift") return hero->play("faint");
    // Gives up the test's hold and the layer's while the skeleton is still calling this handler,
    // and no further event may come after it.
    std::exchange(hero, nullptr)->remove_from_parent();
  });
  hero->set_speed(50);
  hero->play("wave");
  game->frames(5);
  EXPECT_THAT(events, ElementsAre("lift", "down"));
}

TEST_F(SkeletonTest, UnknownAnimationsAndMalformedFilesAreLogged) {
  hero->play("wave");
  hero->play("dance");
  EXPECT_TRUE(take_error("dance"));
  // Animations are numbered from 1 and "Hero" has two, so 0 and 3 both miss. A failed play()
  // leaves the current animation running.
  hero->play(0);
  hero->play(3);
  EXPECT_TRUE(take_error("number"));
  EXPECT_EQ(hero->animation(), "wave");

  // The beginning of a file with one bone "a" and one animation, which the cases below complete,
  // each with its own mistake.
  const std::string animated = R"({"bones": [{"name": "a"}], "animations": [{"name": "x", )";
  int count = 0;
  // In order: a bone that is its own parent, a depth too large for an int, a negative size, a loop
  // of no frames, a broken number of frames, a track for an unknown bone, keys out of order, a key
  // before the start and an event after the end.
  for (const std::string& file :
       {std::string(R"({"bones": [{"name": "a", "parent": "a"}]})"),
        std::string(R"({"bones": [{"name": "a", "depth": 1e20}]})"),
        std::string(R"({"size": [120, -1], "bones": [{"name": "a"}]})"),
        animated + R"("frames": 0, "loop": true}]})", animated + R"("frames": 2.5}]})",
        animated + R"("frames": 5, "tracks": {"b": []}}]})",
        animated + R"("frames": 5, "tracks": {"a": [{"frame": 3}, {"frame": 2}]}}]})",
        animated + R"("frames": 5, "tracks": {"a": [{"frame": -1.5}]}}]})",
        animated + R"("frames": 5, "events": [{"frame": 6, "name": "late"}]}]})"}) {
    // Each case has a file name of its own, so the error can be tied to it.
    const std::string name = fmt::format("armature/broken{}.json", ++count);
    write_asset(name, file);
    // Even a malformed file has to give a node that can be added, played and run for a frame.
    model_layer().add_child(game->engine().assets.skeleton(name))->play(1);
    game->frames(1);
    EXPECT_TRUE(take_error(name)) << file;
  }
}

// Stands in for the phone's helper: the vibration goes to the log, where the test finds it, and
// the rest does nothing.
struct VibrationLog : AndroidHelper {
  std::string SaveScreen(const std::string&) override { return {}; }
  void wxShareToFriends(const std::string&) override {}
  void OpenWebURL(const std::string&) override {}
  void vibrator(int milliseconds) override { cclog("vibrates {}", milliseconds); }
};

using TestSceneTest = ActorsTest;

// A map that lays its ground under what stands on it.
struct Meadow : LevelMap {
  explicit Meadow(Assets& assets) : assets(assets) {}
  void init(Node& layer, const std::string& name) override {
    ground = layer.add_child(assets.sprite("maps/" + name + ".jpg", kScreenCentre, 2), -1);
  }

  Assets& assets;
  Owned<Sprite> ground;
};

// Follows one scene through two taps. The first finds no helper for the phone and logs that, the
// second makes it vibrate; then the figure's move and its frame events are checked at exact
// frames.
TEST_F(TestSceneTest, ATapStirsTheBossAndMovesTheFigureWhichAnimatesOn) {
  const auto meadow = std::make_shared<Meadow>(game->engine().assets);
  actors().level.game_gamemap = meadow;
  const TestScene scene(world());
  EXPECT_TRUE(meadow->ground->is_in_scene()) << "the map is map2";
  const auto boss = world().armatures().at(1)->get_real_armature();
  // The scene does not hand out its figure, so it is found as the skeleton on the model layer that
  // plays "wave".
  const auto figure = *std::ranges::find_if(model_layer().children(), [](const auto& node) {
    const auto* skeleton = dynamic_cast<const Skeleton*>(node.get());
    return skeleton && skeleton->animation() == "wave";
  });
  EXPECT_EQ(boss->position(), (Vec2{500, 300}));
  EXPECT_EQ(boss->animation(), "stand");
  EXPECT_TRUE((Rect{600, 300, 100, 0}.contains(figure->position())));

  game->tap({300, 500});
  EXPECT_EQ(logged("AndroidHelper = nil"), 1);
  game->frames(6);
  game->engine().bridge = std::make_unique<VibrationLog>();
  game->tap({300, 500});
  EXPECT_EQ(logged("vibrates 500"), 1);
  EXPECT_EQ(boss->animation(), "attack");
  // The move is still running after eleven frames and is checked at its goal after the twelfth.
  game->frames(11);
  EXPECT_TRUE(figure->has_actions());
  game->frames(1);
  EXPECT_TRUE((Rect{100, 100, 600, 600}.contains(figure->position())));
  EXPECT_NE(figure->position().y, 300);
  // Pixels are counted from the top and positions from the bottom, so the boss at {500, 300} is in
  // row 1280 - 300 = 980.
  const Color stone = draw().pixel(500, 980);
  EXPECT_GT(stone.b, stone.g) << "the boss stands out from the meadow";

  game->frames(6);
  EXPECT_EQ(logged("highest"), 0);
  game->frames(2);
  // The scene's own handler writes the two frame numbers before the name, unlike the one in
  // SkeletonTest.
  EXPECT_EQ(logged("10 10 highest"), 1);
}

// The level's user is "Reed" to begin with. The first scene must replace it with "pppppp" and
// store "GameFirst"; the second finds that mark and must leave "Sedge" as it is.
TEST_F(TestSceneTest, NamesTheUserOnTheFirstRunOnlyAndLeavesNothingBehind) {
  for (const char* shown : {"pppppp", "Sedge"}) {
    // It is destroyed at the end of each round, so the checks after the loop see what two scenes
    // have left behind.
    const TestScene scene(world());
    EXPECT_EQ(level->map_name, "map2");
    const auto& name = dynamic_cast<Label&>(*model_layer().children().back());
    EXPECT_EQ(name.text(), shown);
    EXPECT_EQ(name.position(), (Vec2{360, 1230}));
    EXPECT_EQ(logged(std::string(32, '1')), 1);
    EXPECT_TRUE(store().get_bool("GameFirst"));
    level->user = "Sedge";
  }
  EXPECT_THAT(model_layer().children(), IsEmpty());
  EXPECT_THAT(world().armatures(), IsEmpty());
}

}  // namespace
}  // namespace qm
