/*
 * Shows a row of stage cards that slides with the finger and then creeps until the chosen card is
 * in the middle. The touch methods shift the cards and choose itemsTaget; update() does the
 * settling and holds still while istouch is set. init() rebuilds the cards but stops the timer, so
 * addChild() must follow it to show the layer and start the timer again.
 */
#include "kit/CustomsLayer.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/Layer.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

// Each stage's picture and title.
constexpr std::array<std::pair<const char*, const char*>, 8> kStages{{
    {"map1", "xiaoyuan"},
    {"map2", "haitan"},
    {"map3", "shamo"},
    {"map4", "gouwu"},
    {"map5", "leyuang"},
    {"map6", "xuedi"},
    {"map7", "chengbao"},
    {"map8", "changting"},
}};

constexpr double kCardSpacing = 616;
constexpr int kDepth = 10;
constexpr double kTapTolerance = 10;
// Points a frame. Within half a step of the middle the rest of the way is gone at once.
constexpr double kSettlingStep = 20;

double off_centre(const customsItem& card) { return card.view->position().x - kScreenCentre.x; }

// A card's position is its middle, so the corner lies half its size back.
Rect box_of(const customsItem& card) {
  const Vec2 corner = card.view->position() - customsItem::kSize.centre();
  return {corner.x, corner.y, customsItem::kSize.width, customsItem::kSize.height};
}

}  // namespace

void CustomsLayer::init() {
  distroy();
  addChildItems();
}

void CustomsLayer::make_layer() {
  if (layer) return;
  layer = std::make_shared<Layer>();
  layer->set_size({kScreenSize.width / 3, kScreenSize.height * 2 / 3});
}

void CustomsLayer::addChildItems() {
  make_layer();
  // The layer may be left from an earlier call; without this the old cards would stay on it
  // beneath the new row.
  for (const auto& card : std::exchange(itemslist, {})) card->view->remove_from_parent();
  for (int number = 0; const auto& [picture, title] : kStages) {
    // The place uses the number before it is raised, the stage the one after: stage 1 sits in the
    // middle, stage 2 lies 616 to the right.
    const Vec2 place{kScreenCentre.x + kCardSpacing * number, kScreenSize.height / 3};
    const OlderGame::Stage stage = game_.stage(++number);
    const auto card = itemslist.emplace_back(customsItem::create(
        world_, game_, {picture, title, stage.score, stage.half_stars, number}));
    card->setPosition(place);
    card->setViewPosition(place);
    layer->add_child(card->view, kDepth);
  }
  itemsTaget = itemslist.front();

  layer->set_touch_enabled(true);
  layer->set_touch_handler([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) return touch_began(touch.point);
    if (touch.phase == TouchPhase::moved) return touch_moved(touch.point);
    touch_ended(touch.point);
  });
}

void CustomsLayer::addChild(Node& parent) {
  make_layer();
  if (t.isIdle()) t.start(0, [this] { update(); });
  parent.add_child(layer, kDepth)->set_position({0, 0});
}

void CustomsLayer::setVisible(bool is_visible) {
  if (layer) layer->set_visible(is_visible);
}

void CustomsLayer::distroy() {
  t.stop();
  itemslist.clear();
  itemsTaget.reset();
  istouch = false;
  if (!layer) return;
  layer->remove_all_children();
  // Others may still hold the shared layer, and its handler points to this object.
  layer->set_touch_handler(nullptr);
  std::exchange(layer, nullptr)->remove_from_parent();
}

void CustomsLayer::shift_cards(double offset) {
  for (const auto& card : itemslist)
    card->setViewPosition(card->view->position() + Vec2{offset, 0});
}

void CustomsLayer::update() {
  if (istouch || !itemsTaget) return;
  const double offset = off_centre(*itemsTaget);
  const bool is_far = std::abs(offset) > kSettlingStep / 2;
  // From an offset of 50 the card goes to 30, 10 and then 0. Full steps to the end would swing
  // around the middle.
  shift_cards(is_far ? -std::copysign(kSettlingStep, offset) : -offset);
}

void CustomsLayer::touch_began(Vec2 point) {
  cclog("onTouchBegan: {:.2f}, {:.2f}", point.x, point.y);
  touchbegin = last_point_ = point;
  istouch = true;
  isenter = box_of(*itemsTaget).contains(point);
}

void CustomsLayer::touch_moved(Vec2 point) {
  const Rect band = box_of(*itemsTaget);
  // Where the touch began decides, so a drag that started on the row goes on when the finger
  // strays above or below it.
  if (touchbegin.y < band.y || touchbegin.y > band.top()) return;
  // Shifts by the way since the last point, not since the beginning, as the cards have already
  // made the earlier moves.
  shift_cards(point.x - std::exchange(last_point_, point).x);
  if (distance(touchbegin, point) > kTapTolerance) isenter = false;
}

void CustomsLayer::touch_ended(Vec2 point) {
  cclog("onTouchEnded: {:.2f}, {:.2f}", point.x, point.y);
  // The card nearest the middle takes the focus, even after a short drag; update() then brings it
  // in.
  itemsTaget =
      std::ranges::min(itemslist, {}, [](const auto& card) { return std::abs(off_centre(*card)); });
  istouch = false;
  if (isenter && itemsTaget->isClose() && game_.fight_life() > 0) enter_focused_stage();
}

void CustomsLayer::enter_focused_stage() {
  world_.ui_manager->show_window("shop");
  game_.set_shop_stage(itemsTaget->Num, 1);
  game_.set_fight_life(game_.fight_life() - 1);
  // Comes last because it resets itemsTaget, whose number is read above.
  distroy();
}

}  // namespace qm
