/*
 * Builds a reward's picture, flies it to its counter and pays it out once. Arrival pays the
 * profile and then acts in the battle: gold is counted, a tool is inserted, a wave pushes the
 * field back. Both ways of paying take the view off first, and its missing parent then keeps
 * pay_early from paying again.
 */
#include "battle/floatItem.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "core/AudioManager.h"
#include "engine/actions/actions.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr Vec2 kGoldCounter{100, 1200};
constexpr Vec2 kToolBar{628, 50};

}  // namespace

floatItem::floatItem(GameWorld& world, RewardKind kind)
    : world_(world), type(kind), itemtype(kind == RewardKind::tool ? getranItem() : ItemId::none) {
  // The tool was drawn when itemtype was set, so one pick decides both the picture and the payout.
  const std::string picture =
      type == RewardKind::gold ? "uiimages/fightUI/gold.png" : "images/" + picture_name(itemtype);
  view->add_child(world.engine.assets.sprite(picture, {}, 0.8));
}

void floatItem::go_float() {
  view->run(sequence(delay(0.3), move_to(0.5, type == RewardKind::gold ? kGoldCounter : kToolBar),
                     call([this] { arrive(); })));
}

// A wave acts at once and is never counted.
void floatItem::pay_profile() const {
  if (type == RewardKind::gold) return world_.player_manager->add_gold(1);
  if (itemtype != ItemId::wave) world_.player_manager->setItemAddCount(itemtype, 1);
}

void floatItem::pay_early() {
  if (is_removed()) return;
  on_remove();
  pay_profile();
}

void floatItem::arrive() {
  on_remove();
  pay_profile();
  if (type == RewardKind::gold) return world_.battle_manager->addinBattleGold(1);
  if (itemtype != ItemId::wave) return world_.battle_controller->insert_item(itemtype);
  world_.battle_controller->showWave();
  world_.audio_manager->playEffect("sounds/wave.mp3");
}

}  // namespace qm
