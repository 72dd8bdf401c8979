/*
 * Runs the stage carousel in a real game, with pictures made from the game's own, and checks its
 * cards, its dragging and settling, and what a tap on a card leads to. The constructor supplies
 * the pictures and the stages before init() builds the cards, and then hangs the carousel on the
 * sheet. Tests send touches and read card positions, open windows and what the older game noted.
 */
#include "OlderKitTest.h"
#include "kit/CustomsLayer.h"

namespace qm {
namespace {

using Places = std::vector<Vec2>;

// The height of the cards' centres, a third of the way up a screen 1280 high.
constexpr double kCardY = 1280.0 / 3;

class CarouselTest : public OlderKitTest {
 protected:
  CarouselTest() {
    supply("old/map1.jpg", "bb/2", {1280, 720});
    // The first map is captured once and its bytes are copied for the other seven.
    const std::string picture = read_file(overlay.path() / "old/map1.jpg").value();
    for (int i = 2; i <= 8; ++i) write_asset(fmt::format("old/map{}.jpg", i), picture);
    for (const char* title :
         {"xiaoyuan", "haitan", "shamo", "gouwu", "leyuang", "xuedi", "chengbao", "changting"}) {
      supply(fmt::format("uiimages/{}.png", title), "ribbon", {200, 70});
    }
    supply("uiimages/waikuang.png", "card", customsItem::kSize, 30);
    supply("uiimages/highscore1.png", "icons/trophy", {44, 44});
    supply("uiimages/suo.png", "level_locked", {100, 100});
    supply("uiimages/star1.png", "star_small_empty", {40, 40});
    supply("uiimages/userUI/star2.png", "star_small", {24, 24});
    supply("uiimages/userUI/star3.png", "star_small", {40, 40});
    supply_font("fonts/zuigaofen.fnt");

    older.stages[1] = {.score = 4200, .half_stars = 5, .is_open = true};
    // Stages left out of the map come back as a default Stage, so the third card is a closed one.
    older.stages[2] = {.is_open = true};
    carousel.init();
    carousel.addChild(*sheet);
  }

  // Stages count from 1 and the list from 0.
  double x_of(int stage) { return carousel.itemslist.at(stage - 1)->view->position().x; }
  void swipe(double offset) { game->drag({360, kCardY}, {360 + offset, kCardY}); }

  CustomsLayer carousel{world(), older};
};

TEST_F(CarouselTest, ACardShowsItsScoreItsStarsInHalvesAndALockWhenClosed) {
  const customsItem& open = *carousel.itemslist[0];
  EXPECT_EQ(texts(*open.view), Strings{"4200"});
  // Five half stars make two whole ones and one half, set 40 apart at 258, 298 and 338.
  EXPECT_EQ(places(*open.view, "uiimages/userUI/star3.png"), (Places{{258, 36}, {298, 36}}));
  EXPECT_EQ(places(*open.view, "uiimages/userUI/star2.png"), (Places{{338, 36}}));
  EXPECT_FALSE(open.closeimage);

  // Keeps the carousel from answering the taps meant for the single card.
  carousel.layer->set_touch_enabled(false);
  const auto closed = put(
      ComponentUtil::createCustomsItem(world(), older, {"map3", "shamo", 0, 10, 3}), {360, 900});
  // Ten half stars fill all five places.
  EXPECT_EQ(places(*closed->view, "uiimages/userUI/star3.png").size(), 5);
  EXPECT_EQ(places(*closed->view, "uiimages/suo.png"), (Places{{228, 131}}));
  draw();

  closed->setTouchClickFun([&](AbstractNode&) { closed->CallBackFun(); });
  closed->registerScriptTapHandler();
  game->tap({360, 900});
  closed->unregisterScriptTapHandler();
  game->tap({360, 900});
  // The first tap is counted; the second comes after the handler is removed and adds neither a
  // note nor a log line.
  EXPECT_EQ(older.notes, Strings{"enter 3"});
  EXPECT_EQ(logged("baseScriptTouchHandler：customsItem"), 1);
}

TEST_F(CarouselTest, FollowsTheFingerAndThenSettlesOnTheNearestCard) {
  // Neighbouring cards stand 616 apart.
  EXPECT_EQ(x_of(8), 360 + 7 * 616);
  game->touch(TouchPhase::began, {360, kCardY});
  game->touch(TouchPhase::moved, {375, kCardY});
  game->frames(5);
  // Five frames pass without any settling, because the finger is still down.
  EXPECT_EQ(x_of(1), 375);
  game->touch(TouchPhase::ended, {375, kCardY});
  // The first step of 20 overshoots from 375 to 355, the next lands on 360, and there the card
  // rests.
  for (const double x : {355, 360, 360}) {
    game->frames(1);
    EXPECT_EQ(x_of(1), x);
  }

  // Halfway, where the first of the two wins. In one move, so that both stand exactly as near.
  game->touch(TouchPhase::began, {360, kCardY});
  game->touch(TouchPhase::moved, {52, kCardY});
  game->touch(TouchPhase::ended, {52, kCardY});
  // The move of -308 is half of 616, which leaves the cards at 52 and 668, each 308 from the
  // middle.
  EXPECT_EQ(x_of(2) - 360, 360 - x_of(1));
  EXPECT_EQ(carousel.itemsTaget->Num, 1);
  draw();
  // Goes a little further left, which breaks the tie in favour of the second card.
  swipe(-20);
  game->seconds(1);
  EXPECT_EQ(x_of(2), 360);
  EXPECT_EQ(carousel.itemslist[0]->view->scale().x, 0.8);
  EXPECT_EQ(carousel.itemslist[1]->view->scale().x, 1);
  EXPECT_EQ(windows(), Strings{});
}

TEST_F(CarouselTest, ADragThatStartsAboveOrBelowTheCardsMovesNothing) {
  // Each drag goes 500 sideways, so one that was wrongly taken would bring another card to the
  // middle.
  for (const double y : {kCardY - 132, kCardY + 132}) game->drag({600, y}, {100, kCardY});
  EXPECT_EQ(x_of(1), 360);
}

TEST_F(CarouselTest, OnlyATapOnAnOpenCardWithLifeLeftEntersItsStage) {
  game->tap({100, kCardY});
  // Brings the closed third card to the middle; the swipe back by 616 then brings the open second
  // one, with no life left.
  swipe(-2 * 616);
  game->tap({360, kCardY});
  swipe(616);
  older.life = 0;
  game->tap({360, kCardY});
  EXPECT_EQ(windows(), Strings{});

  older.life = 2;
  // A drag of 10 is short enough to count as a tap. It costs one life, opens the shop and takes
  // the carousel off the sheet.
  swipe(10);
  EXPECT_EQ(windows(), Strings{"shop"});
  EXPECT_EQ(older.notes, Strings{"shop stage 2 type 1"});
  EXPECT_EQ(older.life, 1);
  EXPECT_TRUE(sheet->children().empty());
}

TEST_F(CarouselTest, ComesBackEmptyAfterItsRemovalEvenUnderAFinger) {
  game->touch(TouchPhase::began, {360, kCardY});
  carousel.distroy();
  game->touch(TouchPhase::ended, {360, kCardY});
  carousel.addChild(*sheet);
  // Adding it twice must do no harm. The layer comes back without cards until addChildItems()
  // makes them again.
  carousel.addChild(*sheet);
  game->frames(2);
  game->tap({360, kCardY});
  EXPECT_TRUE(carousel.layer->children().empty());

  carousel.addChildItems();
  carousel.setVisible(false);
  game->tap({360, kCardY});
  EXPECT_EQ(older.life, 2);
  carousel.setVisible(true);
  game->tap({360, kCardY});
  EXPECT_EQ(older.life, 1);
}

}  // namespace
}  // namespace qm
