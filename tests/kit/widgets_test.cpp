/*
 * Checks the basic widgets and the touch handling of a component, mostly by drawing the screen and
 * reading single pixels. supply_frames paints a sheet of flat colours, so a pixel tells which
 * frame is shown or where a border ends. Touches go through the game, and callbacks, log lines and
 * a string of phases record what arrived.
 */
#include "OlderKitTest.h"
#include "engine/scene/Layer.h"
#include "kit/BaseComponent.h"

namespace qm {
namespace {

using namespace ComponentUtil;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class OlderWidgetsTest : public OlderKitTest {
 protected:
  // The frames 10 to 12 are red, green and blue; 13 is white inside a black border 10 wide.
  void supply_frames() {
    // After the first number come x, y, width and height, which must agree with the painting
    // below: 300 + 61 = 361, the sheet's width.
    write_asset("ui/common.json", R"({
      "10": [1, 0, 0, 100, 80, 0, 0], "11": [1, 100, 0, 100, 80, 0, 0],
      "12": [1, 200, 0, 100, 80, 0, 0], "13": [1, 300, 0, 61, 61, 0, 0]})");
    Image frames(361, 80, kBlack);
    // x starts one frame too far left because it grows before each use, giving 0, 100 and 200.
    for (int x = -100; const Color color : {kRed, kGreen, kBlue}) {
      frames.overlay(Image(100, 80, color), x += 100, 0);
    }
    frames.overlay(Image(41, 41, kWhite), 310, 10);
    supply("ui/common_1.png", frames);
  }

  Color seen_at(Vec2 point) { return pixel(draw(), point); }
};

TEST_F(OlderWidgetsTest, ASimpleButtonShowsItsThreeFramesAndClicksUntilUnhooked) {
  supply_frames();
  const auto button = put(createFastRed1(world()), kScreenCentre);
  int clicks = 0;
  button->setTouchClickFun([&](AbstractNode& node) { clicks += &node == button.get(); });
  EXPECT_EQ(seen_at(kScreenCentre), kRed);
  game->touch(TouchPhase::began, kScreenCentre);
  EXPECT_EQ(seen_at(kScreenCentre), kGreen);
  game->touch(TouchPhase::ended, kScreenCentre);
  button->unregisterScriptTapHandler();
  tap(*button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(logged("baseScriptTouchHandler：ExtSimpleButton"), 1);
  button->image->set_available(false);
  EXPECT_EQ(seen_at(kScreenCentre), kBlue);
}

TEST_F(OlderWidgetsTest, ANineSliceSpriteKeepsItsBorder) {
  supply_frames();
  put(createScale9Sprite1(world()), {300, 200})->setContentSize({400, 200});
  const Image screen = draw();
  // The sprite covers x 100 to 500 and y 100 to 300, so x 109 and 490 are the innermost border
  // pixels left and right.
  for (const Vec2 point : {Vec2{100, 100}, {109, 200}, {300, 109}, {490, 200}, {300, 290}}) {
    EXPECT_EQ(pixel(screen, point), kBlack) << point.x << ' ' << point.y;
  }
  // A border stretched with the rest would be 400 / 61 * 10, about 65 pixels wide, and this point
  // would be black.
  EXPECT_EQ(pixel(screen, {112, 112}), kWhite);
  EXPECT_EQ(pixel(screen, {487, 287}), kWhite);
  EXPECT_EQ(pixel(screen, {500, 200}), kGround);
}

TEST_F(OlderWidgetsTest, WithoutTheirFrameSetTheWidgetsShowNothing) {
  put(createFastRed1(world()), kScreenCentre);
  put(createScale9Sprite1(world()), kScreenCentre)->setContentSize({400, 200});
  EXPECT_EQ(seen_at(kScreenCentre), kGround);
}

TEST_F(OlderWidgetsTest, ALabelHasARimRoundItsPresentTextOnly) {
  const auto label = put(CreateLabelTTF(world(), "旧的很长的字", "宋体", 90, kRed), kScreenCentre);
  label->setString("口");
  const Image screen = draw();

  // From outside, the way to the letter leads over a thin dark rim and nothing else.
  for (const Vec2 step : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    Vec2 point = kScreenCentre - step * 300;
    std::vector<int> brightness;
    // Walks inwards to the first pure red. The check for the centre ends the walk if there is
    // none; without it the loop would run on past the letter.
    for (; pixel(screen, point) != kRed && point != kScreenCentre; point = point + step) {
      const Color color = pixel(screen, point);
      if (color != kGround) brightness.push_back(color.r + color.g + color.b);
    }
    EXPECT_THAT(brightness, testing::Contains(testing::Lt(100))) << step.x << ' ' << step.y;
    EXPECT_LE(brightness.size(), 3) << step.x << ' ' << step.y;
  }
}

TEST_F(OlderWidgetsTest, ATabRowMovesItsMarkerBeforeItCallsBack) {
  supply("tab.png", "button_blue", {150, 90}, 40);
  supply("tab_on.png", "button_orange", {150, 90}, 40);
  const auto row =
      put(createTabBtn(world(), "tab.png", "tab_on.png", {"好友", "排行", "消息"}), {200, 640});
  EXPECT_EQ(row->getMaker(), 1);
  game->tap({360, 640});
  EXPECT_EQ(row->getMaker(), 2);

  std::vector<int> chosen;
  // Reads the marker inside the callback; if it moved only afterwards, the tap on tab 3 would
  // record 1.
  row->setClickFun([&] { chosen.push_back(row->getMaker()); });
  row->setMaker(1);
  game->tap({520, 640});
  // There are three tabs, so this is reported and the marker stays on tab 3, at 2 * 160 = 320.
  row->setMaker(4);
  EXPECT_TRUE(take_error("no tab 4"));
  EXPECT_EQ(chosen, std::vector{3});
  EXPECT_EQ(row->MakerBtn->position(), (Vec2{320, 0}));
  EXPECT_EQ(logged("tab btn test this tab is :3"), 1);
  EXPECT_EQ(texts(*row->view), (Strings{"好友", "排行", "消息"}));
  draw();
}

TEST_F(OlderWidgetsTest, ATabRowWithoutTextsIsRefused) {
  EXPECT_FALSE(createTabBtn(world(), "tab.png", "tab_on.png", {}));
  EXPECT_TRUE(take_error("at least one text"));
}

TEST_F(OlderWidgetsTest, AComponentFollowsTheTouchesWhoseBeginningItAccepts) {
  struct LeftHanded : CardCollectionWin {
    // The comma notes the phase first and then yields the answer, so a refused touch leaves its b
    // too.
    bool touch_began(Vec2 point) override { return phases += 'b', point.x < 100; }
    bool touch_moved(Vec2) override { return phases += 'm', true; }
    bool touch_ended(Vec2) override { return phases += 'e', true; }
    std::string phases;
  };
  auto window = std::make_shared<LeftHanded>();
  window->regist_touch_event();  // without a view
  window->view = sheet;
  window->regist_touch_event();

  game->touch(TouchPhase::began, {50, 50});
  game->touch(TouchPhase::moved, {200, 50});
  game->touch(TouchPhase::cancelled, {200, 50});
  game->tap({200, 50});
  window->set_touch_enabled(false);
  game->tap({50, 50});
  // The first touch gives b, m and, though cancelled, e. The tap at x 200 is refused after its b,
  // and the one while disabled leaves no letter.
  EXPECT_EQ(window->phases, "bmeb");

  window->set_touch_enabled(true);
  window.reset();
  // No expectation follows: the test passes if the tap does not reach the window it has just let
  // go.
  game->tap({50, 50});
}

}  // namespace
}  // namespace qm
