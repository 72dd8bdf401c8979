/*
 * Tests the scene: drawing order, inherited transforms, sprites, render textures, actions and
 * particles, and then the window mapping and the step pacing. A typical test places 100 by 100
 * squares and reads single pixels back at points chosen to tell the possible results apart.
 * Coordinates are those of the 720 by 1280 design, with y running upwards. Actions are checked by
 * advancing the device a counted number of steps, 60 to the second.
 */
#include <tuple>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/gfx/Canvas.h"
#include "engine/host/Pacer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "support/fixtures.h"

namespace qm {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class SceneTest : public EngineTest {
 protected:
  // The corner is the lower left one, in the parent's coordinates, so a square at (0, 50) covers y
  // from 50 to 150.
  static std::shared_ptr<Node> add_square(Node& parent, Color color, Vec2 corner, int depth = 0) {
    const auto square =
        parent.add_child(std::make_shared<ColorLayer>(color, Size{100, 100}), depth);
    square->set_position(corner);
    return square;
  }
};

TEST_F(SceneTest, DrawsByDepthThenArrivalWithNegativeDepthsBehindTheParent) {
  const auto parent = add_square(*scene, kRed, {0, 0}, 1);
  // Arrives later but at depth 0, so the red square at depth 1 still covers it.
  add_square(*scene, kWhite, {0, 0});
  // Spans x from 50 to 150: hidden behind its parent at 75, in plain view at 125.
  add_square(*parent, kGreen, {50, 0}, -1);
  add_square(*parent, kWhite, {0, 50});
  // Same place and depth as the white square, so the later arrival lies on top.
  add_square(*parent, kBlue, {0, 50});
  EXPECT_EQ(pixel({75, 25}), kRed);
  EXPECT_EQ(pixel({125, 25}), kGreen);
  EXPECT_EQ(pixel({25, 75}), kBlue);
}

TEST_F(SceneTest, ChildrenInheritPlaceTintAndClippingForDrawingAndTouches) {
  const auto parent = add_square(*scene, kTransparent, {300, 300});
  // Anchored at its centre and doubled, the parent covers 200 to 400 both ways. The child starts
  // at the parent's middle and reaches past its right side; after the turn it covers y from 300
  // down to 100. So (300, 150) lies in the child but outside the parent.
  parent->set_anchor({0.5, 0.5});
  parent->set_scale(2);
  parent->set_rotation(90);
  parent->set_tint(kGreen);
  const auto child = add_square(*parent, kWhite, {50, 0});
  child->set_touch_enabled(true);
  EXPECT_EQ(pixel({300, 150}), kGreen);  // its parent's right is now below
  EXPECT_EQ(engine.stage.node_at({300, 150}), child);

  parent->set_clipping(true);
  EXPECT_EQ(pixel({300, 150}), kBlack);
  EXPECT_EQ(pixel({300, 250}), kGreen);
  // What clipping hides can no longer be touched either.
  EXPECT_EQ(engine.stage.node_at({300, 150}), nullptr);
}

TEST_F(SceneTest, ANineSliceSpriteKeepsItsBorder) {
  Image picture(30, 30, kRed);
  picture.overlay(Image(10, 10, kBlue), 10, 10);
  const auto panel =
      scene->add_child(std::make_shared<Sprite>(Frame::whole(engine.canvas.upload(picture))));
  panel->set_slices({10, 10, 10, 10});
  panel->set_anchor({0, 0});
  // The middle stretches from 10 pixels to 281 across. The right border then starts at 301 - 10 =
  // 291 and the upper one at 201 - 10 = 191, and the probes sit right beside these joins.
  panel->set_size({301, 201});
  for (const Vec2 border : {Vec2{9, 100}, {291, 100}, {150, 9}, {150, 191}}) {
    EXPECT_EQ(pixel(border), kRed);
  }
  for (const Vec2 inside : {Vec2{10, 10}, {290, 190}}) EXPECT_EQ(pixel(inside), kBlue);
}

TEST_F(SceneTest, SmallPicturesShareASheetYetEachShowsOnlyItselfScaledOrNot) {
  Image edged(20, 20, kRed);
  // Only the last column is blue. Scaled by 10 it covers x from 190 to 200, so 199 must be pure
  // blue and 201 already black.
  for (int y = 0; y < 20; ++y) edged.set_pixel(19, y, kBlue);
  edged.save(overlay.path() / "edged.png");
  Image(20, 20, kGreen).save(overlay.path() / "green.png");
  Image(300, 20, kWhite).save(overlay.path() / "large.png");
  for (const auto& [name, corner, scale] : {std::tuple{"edged.png", Vec2{0, 0}, 10.0},
                                            {"green.png", Vec2{300, 0}, 1.0},
                                            {"large.png", Vec2{0, 400}, 1.0}}) {
    const auto sprite = scene->add_child(
        std::make_shared<Sprite>(Frame::whole(engine.canvas.load(overlay.path() / name))));
    sprite->set_anchor({0, 0});
    sprite->set_position(corner);
    sprite->set_scale(scale);
  }
  EXPECT_EQ(pixel({100, 100}), kRed);
  EXPECT_EQ(pixel({199, 100}), kBlue);  // up to the very edge, with nothing of the neighbour
  EXPECT_EQ(pixel({201, 100}), kBlack);
  EXPECT_EQ(pixel({300, 0}), kGreen);
  EXPECT_EQ(pixel({319, 19}), kGreen);
  EXPECT_EQ(pixel({321, 10}), kBlack);
  EXPECT_EQ(pixel({299, 410}), kWhite);
}

TEST_F(SceneTest, ARenderTextureBlendsAsItIsTold) {
  const auto buffer =
      scene->add_child(std::make_shared<RenderTexture>(engine.canvas, Size{200, 100}));
  buffer->set_anchor({0, 0});
  // Never joins the scene: its squares are drawn straight into the buffer.
  const auto loose = std::make_shared<Node>();
  buffer->render(*add_square(*loose, kRed, {0, 0}));
  buffer->render(*add_square(*loose, kGreen, {50, 0}),
                 {BlendFactor::source_alpha, BlendFactor::one});
  // Lies behind the buffer and shows at 175, where nothing was drawn. At 75 the green is added to
  // the red and gives yellow; at 125 it falls on an empty buffer and must hide the blue.
  add_square(*scene, kBlue, {100, 0}, -1);
  EXPECT_EQ(pixel({75, 50}), (Color{255, 255, 0}));
  EXPECT_EQ(pixel({125, 50}), kGreen);
  EXPECT_EQ(pixel({175, 50}), kBlue);
}

TEST_F(SceneTest, APictureThatHasNotChangedIsNotDrawnAgain) {
  const auto square = add_square(*scene, kRed, {0, 0});
  add_square(*scene, kRed, {-500, 0})->run(repeat_forever(move_by(1, {0, 50})));  // out of sight
  EXPECT_TRUE(engine.present());
  device.frames(5);
  EXPECT_FALSE(engine.present());
  // One step below solid is the smallest change there is, and it still has to be drawn.
  square->set_opacity(254);
  EXPECT_TRUE(engine.present());
}

TEST_F(SceneTest, ActionsFollowTheirCurvesAndEndExactlyOnTime) {
  struct Case {
    Action action;
    Vec2 halfway;
    Vec2 end;
  };
  // Each case starts at (10, 0). Halfway, the bezier has gone (3 * 80 + 80) / 8 = 40 across and 3
  // * (80 + 80) / 8 = 60 up. The elastic curve is then 1/32 past its goal, which for a move of 32
  // is exactly 1 pixel, hence 43.
  const std::vector<Case> cases{
      {move_to(0.2, {110, 0}), {60, 0}, {110, 0}},
      {jump_to(0.2, {110, 0}, 50), {60, 50}, {110, 0}},
      {bezier_by(0.2, {0, 80}, {80, 80}, {80, 0}), {50, 60}, {90, 0}},
      {sequence(move_by(0.1, {0, 30}), move_by(0.1, {5, 0})), {10, 30}, {15, 30}},
      {together(delay(0.2), move_by(0.1, {0, 30})), {10, 30}, {10, 30}},
      {ease_elastic_out(move_by(0.2, {32, 0}), 0.2), {43, 0}, {42, 0}},  // it overshoots
  };
  for (const auto& [action, halfway, end] : cases) {
    const auto node = add_square(*scene, kRed, {10, 0});
    // 0.2 seconds are 12 steps: 6 to the halfway point, 5 more with the node still in place, and a
    // 12th that both ends the action and removes the node.
    node->run(sequence(action, remove_self()));
    device.frames(6);
    EXPECT_LT(distance(node->position(), halfway), 1e-9) << testing::PrintToString(halfway);
    device.frames(5);
    EXPECT_TRUE(node->parent());
    device.frames(1);
    // Halfway allows for rounding, but the end must be hit exactly, so that errors do not add up
    // from one action to the next.
    EXPECT_EQ(node->position(), end);
    EXPECT_FALSE(node->parent());
  }
}

TEST_F(SceneTest, ActionsWaitForTheSceneAndEndWithTheirNodeEvenWithinAStep) {
  Strings calls;
  auto parent = std::make_shared<Node>();
  parent->set_event_handler(
      [&](NodeEvent event) { calls.push_back(event == NodeEvent::enter ? "enter" : "exit"); });
  add_square(*parent, kRed, {})->run(call([&] {
    // Gives up the test's own reference, so the parent and this very action may be freed while the
    // step is still running. The other child's action is due in the same step and must not run any
    // more.
    std::exchange(parent, {})->remove_from_parent();
  }));
  add_square(*parent, kRed, {})->run(call([&] { calls.push_back("too late"); }));
  // The parent is not in the scene yet, so these steps must not advance its children's actions.
  device.frames(3);
  scene->add_child(parent);
  device.frames(3);
  EXPECT_EQ(calls, (Strings{"enter", "exit"}));
}

TEST_F(SceneTest, ParticlesFlyFadeAndComeToAnEnd) {
  const auto sparks =
      scene->add_child(engine.assets.particles("models/bigbomb.plist", engine.random));
  sparks->set_position(kScreenCentre);
  DrawList early;
  DrawList later;
  device.frames(2);
  engine.stage.draw(early, 1);
  device.frames(2);
  engine.stage.draw(later, 1);
  EXPECT_GE(early.size(), 8u);
  EXPECT_NE(early, later);
  device.seconds(1);
  // The list is used a second time, so drawing has to drop whatever it held before.
  engine.stage.draw(later, 1);
  EXPECT_TRUE(later.empty());
}

TEST(LetterboxTest, MapsTouchesBackAtEveryShapeOfWindow) {
  // The scale is a half, so 90 becomes 180. A window's y runs downwards, which makes its top the
  // design's 1280.
  EXPECT_EQ(Letterbox({360, 640}).to_design({90, 0}), (Vec2{180, 1280}));
  // At a half the picture is 360 wide, which leaves bars of (1000 - 360) / 2 = 320 at the sides.
  EXPECT_EQ(Letterbox({1000, 640}).to_design({320, 640}), (Vec2{0, 0}));
  // At twice the size the picture is 2560 high, which leaves bars of (3000 - 2560) / 2 = 220 above
  // and below.
  EXPECT_EQ(Letterbox({1440, 3000}).to_design({1440, 220}), (Vec2{720, 1280}));
}

TEST(PacerTest, GivesSixtyStepsASecondAtAnyRateAndLittleCatchUp) {
  using namespace std::chrono_literals;
  for (const int rate : {30, 59, 144}) {
    Pacer pacer({});
    int steps = 0;
    for (int frame = 1; frame <= 10 * rate; ++frame) {
      // The division cuts off parts of a nanosecond, and no step may be lost to that over ten
      // seconds.
      steps += pacer.take_due_steps(Pacer::Time(frame * 1'000'000'000ns / rate));
    }
    EXPECT_EQ(steps, 600) << rate;
    // Fifty seconds late, yet only the capped number of steps is given. The rest is dropped and
    // not owed, as the single step due next shows.
    EXPECT_EQ(pacer.take_due_steps(Pacer::Time(60s)), Pacer::kMostCatchUp);
    EXPECT_EQ(pacer.take_due_steps(pacer.time_of(1)), 1);
  }
}

}  // namespace
}  // namespace qm
