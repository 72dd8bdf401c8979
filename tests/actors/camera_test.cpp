/*
 * Checks how the camera gets its position from a target, a shake or a travel goal, and how the map
 * tiles follow the view. The plain camera tests call update() by hand, one call standing for one
 * frame. SpaceTest first writes a full set of tile pictures, then lets game frames drive walker,
 * camera and tiles together. With no camera in the world, tiles stay unloaded and screen points
 * equal world points.
 */
#include "ActorsTest.h"
#include "actors/TouchCreature.h"

namespace qm {
namespace {

using CameraTest = ActorsTest;

TEST_F(CameraTest, RestsGlidesOrJumpsAfterItsTargetWithinItsBounds) {
  const auto target = spawn<Entity>("Creature", {});
  Camera camera;
  camera.set_target(target);
  camera.set_min_max_xy(-1000, -1000, 1000, 1000);
  // The camera stops short of its target by 30 across and by 10 up or down. At 80 it glides 15
  // percent of the rest, (80 - 30) * 0.15 = 7.5, and at -110 the same sum gives -15. From 230 it
  // jumps straight to 200. In the last row y jumps to 290 while x is held at its bound of -1000.
  for (const auto& [place, expected] : {std::pair<Vec2, Vec2>{{25, 10}, {0, 0}},
                                        {{50, 0}, {0, 0}},
                                        {{80, 0}, {7.5, 0}},
                                        {{0, -110}, {0, -15}},
                                        {{230, 0}, {200, 0}},
                                        {{-5000, 300}, {-1000, 290}}}) {
    camera.set_position({});
    target->set_position(place);
    camera.update();
    EXPECT_THAT(camera.get_position(), IsAt(expected));
  }

  // Starting from the last row's {-1000, 290}, y lands 10 short of 400 but x lands 30 short of 0,
  // so only the vertical part of the offset shows here.
  camera.m_target_offset = {500, 400};
  target->set_position({});
  camera.update();
  EXPECT_THAT(camera.get_position(), IsAt(Vec2{-30, 390}));
}

TEST_F(CameraTest, AShakeSwingsOverEveryFewFramesAndKeepsItsLastOffset) {
  Camera camera;
  // Every third update flips the offset and takes off 5 percent: 8 gives -7.6, then 7.22. Swings
  // fall on updates 1, 4, 7 and 10, after which the shake has run out.
  camera.shake({0, 8}, 3, 0.05, 10);
  for (const double offset : {-7.6, 7.22, -6.859, 6.51605, 6.51605}) {
    for (int i = 0; i < 3; ++i) {
      camera.update();
      EXPECT_THAT(camera.get_view_position(), IsAt(Vec2{0, offset}));
    }
  }
  // The offset halves as it flips, 4 to -2 to 1, and stays there long before 100 frames are over,
  // so a small offset ends a shake too.
  camera.shake({4, 0}, 1, 0.5, 100);
  for (int i = 0; i < 9; ++i) camera.update();
  EXPECT_THAT(camera.get_offset(), IsAt(Vec2{1, 0}));
}

TEST_F(CameraTest, WithoutATargetItTravelsUntilItIsAStepShort) {
  Camera camera;
  camera.m_move_target = {30, 40};
  camera.m_move_speed = 20;
  // The goal is 50 away. Two steps of 20 cover 40, and the last 10 are less than a step, so it
  // stays at {24, 32}.
  for (int i = 0; i < 5; ++i) camera.update();
  EXPECT_THAT(camera.get_position(), IsAt(Vec2{24, 32}));
  EXPECT_EQ(camera.m_move_speed, 0);

  camera.m_move_target = {300, 400};
  camera.set_target(spawn<Entity>("Creature", {}));
  EXPECT_EQ(camera.m_move_target, Vec2{}) << "a target ends the travel";
}

// A green chequerboard, but for one red tile.
class SpaceTest : public ActorsTest {
 protected:
  SpaceTest() {
    const auto folder = overlay.path() / "spaces/zhucheng";
    std::filesystem::create_directories(folder);
    Image(256, 256, {60, 140, 80}).save(folder / "0.jpg");
    Image(256, 256, {90, 170, 100}).save(folder / "1.jpg");
    Image(256, 256, {255, 0, 0}).save(folder / "2.jpg");
    for (int i = 0; i < 25 * 24; ++i) {
      const auto [column, row] = std::div(i, 24);
      // Rows count down from the top: row 15 of 24 has eight rows below it, so its centre is 8.5
      // tiles above the map's bottom edge.
      const int look = column == 8 && row == 15 ? 2 : (column + row) % 2;
      // The link target is relative to the folder itself, so 600 names can share three pictures.
      std::filesystem::create_symlink(fmt::format("{}.jpg", look),
                                      folder / fmt::format("zhucheng_{}_{}.jpg", column, row));
    }
    spaces.init(terrain);
  }

  // The first child is the node of the current space; at() throws if there is none yet.
  std::size_t tiles() { return terrain.children().at(0)->children().size(); }

  Node& terrain = world().layer_manager->get_layer_terrain();
  SpaceManager& spaces = actors().space_manager;
};

TEST_F(SpaceTest, TheViewFollowsAWalkerAndHoldsOnlyTheTilesAroundIt) {
  const auto walker =
      spawn<Monster>("Monster", {100, 100}, {{"model", "figure"}, {"m_speed", 600}});
  walker->Instop();
  world().camera(world().create_camera())->set_target(walker);
  spaces.set_space(1);
  for (std::size_t count = 1; count < 30; ++count) {
    game->frames(1);
    // One tile arrives a frame, up to the 4 by 6 that the view in the map's corner needs.
    ASSERT_EQ(tiles(), std::min<std::size_t>(count, 4 * 6));
  }
  EXPECT_EQ(world().camera()->get_position(), kScreenCentre);

  walker->continue_();
  walker->move({2100, 2100});
  while (walker->get_position().x < 2000) {
    game->frames(1);
    ASSERT_LE(tiles(), 5 * 7);
  }
  walker->Instop();
  game->seconds(1);
  // Column 0, row 23 is the bottom left tile, where the walk began, so its texture must have been
  // let go.
  EXPECT_FALSE(game->engine().assets.has_texture("spaces/zhucheng/zhucheng_0_23.jpg"));

  const Vec2 corner = win_xy_2_position(world(), {0, 0});
  const Vec2 red = Vec2{8.5, 8.5} * 256 - corner;
  const Image screen = draw();
  // Picture rows count from the top and world heights from the bottom, hence the 1280 minus y.
  EXPECT_GT(screen.pixel(static_cast<int>(red.x), static_cast<int>(1280 - red.y)).r, 250);
  for (const int x : {0, 719}) {
    for (const int y : {0, 1279}) EXPECT_GT(screen.pixel(x, y).g, 100);
  }
  EXPECT_LT(distance(walker->get_position() - corner, kScreenCentre), 60);
  game->touch(TouchPhase::began, walker->get_position() - corner + Vec2{0, 20});
  EXPECT_TRUE(walker->getisBeHoud()) << "it is touched where it is seen";

  walker->set_position({9000, 9000});
  // The old tiles go in the same frame in which the first new one loads.
  game->frames(1);
  EXPECT_EQ(tiles(), 1);
  game->seconds(1);
  EXPECT_EQ(win_xy_2_position(world(), {719.5, 1280}), (Vec2{6241, 6000}));
  spaces.on_player_change_map();
  EXPECT_EQ(terrain.children().size(), 1);
  EXPECT_EQ(tiles(), 0);
}

TEST_F(SpaceTest, WithoutACameraItShowsNothing) {
  spaces.set_space(1);
  game->frames(5);
  EXPECT_EQ(tiles(), 0);
  EXPECT_EQ(win_xy_2_position(world(), {10, 20}), (Vec2{10, 20}));
}

TEST_F(SpaceTest, ADestroyedSpaceTakesItsTilesAlongAndLoadsNoMore) {
  world().camera(world().create_camera());
  Space space(world(), terrain, {256, 256, 2, 2, 512, 512, "zhucheng", "jpg"});
  for (int i = 0; i < 9; ++i) space.update();
  EXPECT_EQ(tiles(), 4);
  space.destroy();
  space.update();
  space.destroy();
  EXPECT_TRUE(terrain.children().empty());
}

TEST_F(SpaceTest, ItStepsTheMonstersOnceMoreWhileItIsCurrent) {
  // The manager's step comes before the monsters' own, so only it can have set this one walking.
  const auto doomed = spawn("Monster", {}, {{"lifeTime", 0}});
  const auto walker = spawn("Monster", {});
  spaces.set_space(1);
  game->frames(1);
  EXPECT_FALSE(doomed->m_in_world);
  EXPECT_EQ(level->x, 2);
  EXPECT_NE(walker->get_position(), Vec2{});
}

}  // namespace
}  // namespace qm
