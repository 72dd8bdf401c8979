/*
 * Builds a stage's card in layers, picture first, then title, score and stars, with a lock over a
 * stage that is not open. Afterwards the carousel moves and scales the card, and a call to enter
 * hands the stage's number to the game.
 */
#include "kit/customsItem.h"

#include "engine/base/log.h"

namespace qm {
namespace {

// A stage's picture is that of a whole screen in landscape, shrunk to lie inside the frame.
constexpr Size kPictureSize{1280, 720};
constexpr double kFrameWidth = 15;
constexpr int kStarCount = 5;
constexpr double kSmallestScale = 0.8;

}  // namespace

customsItem::customsItem(GameWorld& world, OlderGame& game, const Data& data)
    : ListItem(world, "uiimages/waikuang.png"),
      Num(data.number),
      score(data.score),
      stars(data.stars),
      game_(game) {
  bgimage = add_picture(data.picture + ".jpg", kSize.centre());
  // The frame takes 15 on both sides, so the scales are 426 / 1280 = 0.333 across and 232 / 720 =
  // 0.322 down.
  bgimage->set_scale({(kSize.width - 2 * kFrameWidth) / kPictureSize.width,
                      (kSize.height - 2 * kFrameWidth) / kPictureSize.height});
  nameimage = add_picture("uiimages/" + data.title + ".png", {228, 262});
  add_picture("uiimages/highscore1.png", {128, -20});
  if (!isClose()) closeimage = add_picture("uiimages/suo.png", kSize.centre());
  add_figures("fonts/zuigaofen.fnt", std::to_string(score), {228, -45})->set_anchor({0, 0});
  add_stars();
  cclog("self Num:{}", Num);
}

void customsItem::add_stars() {
  for (int i = 1; i <= kStarCount; ++i) {
    const Vec2 place{218.0 + 40 * i, 36};
    add_picture("uiimages/star1.png", place);
    // With 5 halves, places 1 and 2 get a full star, place 3 a half (5 == 2 * 3 - 1), and the last
    // two keep only the ground.
    if (stars >= 2 * i) add_picture("uiimages/userUI/star3.png", place);
    if (stars == 2 * i - 1) add_picture("uiimages/userUI/star2.png", place);
  }
}

void customsItem::setViewPosition(Vec2 position) {
  const Vec2 before = view->position();
  // It is 1 in the middle and 0 at the screen's edge; anything under 0.8 is raised to that.
  const double nearness = 1 - std::abs(before.x - kScreenCentre.x) / kScreenCentre.x;
  view->set_position({position.x, before.y});
  view->set_scale(std::max(nearness, kSmallestScale));
}

void customsItem::CallBackFun() {
  cclog("enter then fuben :{}", Num);
  game_.enter_stage(Num);
}

}  // namespace qm
