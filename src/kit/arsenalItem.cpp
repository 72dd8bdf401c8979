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

  const auto note = std::make_shared<Label>(
      world.engine.assets.outline_font({.points = 25}),
      record.is_unlimited
          ? "已开启无限子弹模式"
          : fmt::format("无限子弹:获得{}/{}颗星星", game.star_total(), record.wuxian));
  view->add_child(note)->set_position({0, -80});
}

}  // namespace qm
