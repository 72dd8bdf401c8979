/*
 * Draws one leaderboard row with a cup for the first three places and a plain number for the
 * others, then the name, the score and a button to befriend the player. The button is hidden on
 * the player's own row.
 */
#include "kit/rankingItem.h"

#include <fmt/core.h>

#include "online/ClientMgr.h"
#include "ui/ExtMenuItemImage.h"

namespace qm {
namespace {

constexpr Rect kGround{0, 0, 681, 130};
constexpr double kLineY = 57.5;
constexpr int kLastPlaceWithCup = 3;

}  // namespace

rankingItem::rankingItem(GameWorld& world, const Data& data)
    : ListItem(world, "listrank/fongBg.png"),
      Num(data.place),
      score(data.score),
      user_id(data.user_id) {
  // Keeps the texture but shows only its 681 by 130 part from the origin.
  bgimage->set_frame({bgimage->frame().texture, kGround});
  bgimage->set_position(kSize.centre());
  if (Num >= 1 && Num <= kLastPlaceWithCup) {
    add_picture(fmt::format("listrank/champion{}.png", Num), {55, kLineY});
  } else {
    add_figures("fonts/ranking.fnt", std::to_string(Num), {55, kLineY});
  }
  add_outlined(data.name, 45, {255, 243, 43}, {175, kLineY});
  add_figures("fonts/star.fnt", std::to_string(score), {505, kLineY});

  Btn = add_button("friendUI/addBtn1.png", "friendUI/addBtn2.png",
                   kGround.centre() + Vec2{-180, -260});
  scale_menu(*Btn, 0.6);
  Btn->view->set_visible(Num != data.own_place);
}

std::shared_ptr<rankingItem> rankingItem::create(GameWorld& world, const Data& data) {
  auto row = std::make_shared<rankingItem>(world, data);
  // Bound here and not in the constructor, so rows should be made through create.
  row->Btn->setTouchClickFun(row->calling(&rankingItem::AddfriendFun));
  return row;
}

void rankingItem::AddfriendFun() {
  world_.client_manager->friend_add(user_id);
  // Hidden at once, without waiting for the reply, so that the same request is not sent twice from
  // this row.
  Btn->view->set_visible(false);
}

}  // namespace qm
