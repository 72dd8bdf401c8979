/*
 * Gathers the create functions of the widgets in one namespace, so that a caller needs a single
 * header. Each function hands its arguments to the create of one class and returns what that
 * gives. The label, the button and the scalable sprite get only the world's engine; the items get
 * the whole world, and some of them the game too.
 */
#pragma once

#include "kit/ExtLabelTTF.h"
#include "kit/ExtScale9Sprite.h"
#include "kit/ExtSimpleButton.h"
#include "kit/arsenalItem.h"
#include "kit/chatItem.h"
#include "kit/customsItem.h"
#include "kit/friendItem.h"
#include "kit/mapButton.h"
#include "kit/rankingItem.h"
#include "kit/tabBtn.h"
#include "ui/ComponentUtil.h"

// The factories of the older kit's widgets.
namespace qm::ComponentUtil {

inline auto CreateLabelTTF(GameWorld& world, std::string text, std::string_view font, int points,
                           Color color = kBlack, Size dimensions = {100, 20}) {
  return ExtLabelTTF::create(world.engine, std::move(text), font, points, color, dimensions);
}

// A preset: the picture set and its numbers are fixed here, so callers choose nothing.
inline auto createFastRed1(GameWorld& world) {
  return ExtSimpleButton::create(world.engine, "common", 10, 11, 12);
}

inline auto createScale9Sprite1(GameWorld& world) {
  return ExtScale9Sprite::create(world.engine, "common", 13, {10, 10, 41, 41});
}

inline auto createTabBtn(GameWorld& world, std::string_view normal, std::string_view selected,
                         const std::vector<std::string>& texts) {
  return tabBtn::create(world, normal, selected, texts);
}

inline auto createCustomsItem(GameWorld& world, OlderGame& game, const customsItem::Data& data) {
  return customsItem::create(world, game, data);
}

inline auto createRankingItem(GameWorld& world, const rankingItem::Data& data) {
  return rankingItem::create(world, data);
}

// The game is const here, unlike for the stage, friend and map widgets, which may change it.
inline auto createArsenalItem(GameWorld& world, const OlderGame& game, int gun) {
  return arsenalItem::create(world, game, gun);
}

// The data is taken by value and moved on, so a caller that moves it in avoids a copy.
inline auto createfrienditem(GameWorld& world, OlderGame& game, friendItem::Data data) {
  return friendItem::create(world, game, std::move(data));
}

inline auto createmapButton(GameWorld& world, OlderGame& game, int stage) {
  return mapButton::create(world, game, stage);
}

inline auto createChatItem(GameWorld& world, std::string name, std::string text,
                           std::int64_t time) {
  return chatItem::create(world, std::move(name), std::move(text), time);
}

}  // namespace qm::ComponentUtil
