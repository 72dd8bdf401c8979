/*
 * Makes a gun's button as a toggle of three faces, set at the start from the gun's record. Its own
 * tap handling plays the key sound if the game manager allows it, then leaves the rest to click.
 */
#include "kit/gunBtnbase.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/base/log.h"
#include "kit/ListItem.h"

namespace qm {

std::shared_ptr<gunBtnbase> gunBtnbase::create(GameWorld& world, const OlderGame& game, int gun) {
  std::vector<std::shared_ptr<MenuItem>> states;
  // The order must be that of State, which is cast to and from the toggle's index.
  for (const char* name : {"jiesuo", "zhuan", "cancel"}) {
    const auto face = [&](int number) {
      return world.engine.assets.sprite(
          ListItem::path_of(world.engine.settings, fmt::format("wuqiku/{}{}.png", name, number)));
    };
    states.push_back(std::make_shared<MenuItem>(face(1), face(2)));
  }
  auto button =
      std::make_shared<gunBtnbase>(world, gun, std::make_shared<MenuToggle>(std::move(states)));
  const OlderGame::Gun record = game.gun(gun);
  if (record.is_usable) button->setSelectedIndex(State::equip);
  // Tested last so that a gun in use shows cancel even though it is usable too.
  if (record.is_in_use) button->setSelectedIndex(State::cancel);
  button->registerScriptTapHandler();
  return button;
}

std::optional<bool> gunBtnbase::tapped() {
  if (world_.game_manager->getEffSongState()) world_.audio_manager->playEffect("sounds/key.wav");
  cclog("baseScriptTouchHandler：ExtMenuItemImage");
  return click();
}

}  // namespace qm
