/*
 * Builds a row from one gun's record: its picture as a button, a three-state button beside it, and
 * a caption that tells either that ammunition is unlimited or how many of the needed stars are
 * gained.
 */
#include "kit/arsenalItem.h"

#include <fmt/core.h>

namespace qm {

arsenalItem::arsenalItem(GameWorld& world, const OlderGame& game, int gun)
    : ListItem(world), gunid(gun) {
  const OlderGame::Gun record = game.gun(gun);
  add_picture("wuqiku/cao.png");
  gunImage = add_button(record.picture, record.picture, {-160, -250});
  scale_menu(*gunImage, 0.6);
  gunBtn = gunBtnbase::create(world, game, gun);
  view->add_child(gunBtn->view)->set_position({290, -20});

  add_label(record.is_unlimited
                ? "已开启无限子弹模式"
                : fmt::format("无限子弹:获得{}/{}颗星星", game.star_total(), record.wuxian),
            25, kWhite, {0, -80});
}

}  // namespace qm
