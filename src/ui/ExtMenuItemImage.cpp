/*
 * Builds a menu button from picture names or ready nodes and answers its tap with the key sound,
 * if effects are on, and then the click function. Apart from that path, touch_began() and
 * touch_moved() keep a flag for an owner that passes touches in itself; tapped() does not look at
 * it.
 */
#include "ui/ExtMenuItemImage.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"

namespace qm {
namespace {

// Measured from where the finger came down: 10 away is still a tap, 10.5 is not.
constexpr double kTapTolerance = 10;

}  // namespace

std::shared_ptr<ExtMenuItemImage> ExtMenuItemImage::create(GameWorld& world,
                                                           std::string_view normal,
                                                           std::string_view selected,
                                                           std::string_view disabled) {
  Assets& assets = world.engine.assets;
  return createWithFrame(world, assets.sprite(normal), assets.sprite(selected),
                         disabled.empty() ? nullptr : assets.sprite(disabled));
}

std::shared_ptr<ExtMenuItemImage> ExtMenuItemImage::createWithFrame(
    GameWorld& world, std::shared_ptr<Node> normal, std::shared_ptr<Node> selected,
    std::shared_ptr<Node> disabled) {
  auto button = std::make_shared<ExtMenuItemImage>(
      world,
      std::make_shared<MenuItem>(std::move(normal), std::move(selected), std::move(disabled)));
  // Has to follow make_shared, as weak_from_this() is still empty inside a constructor.
  button->registerScriptTapHandler();
  return button;
}

void ExtMenuItemImage::touch_began(Vec2 point) {
  touchBeginPoint = point;
  isdown = true;
}

void ExtMenuItemImage::touch_moved(Vec2 point) {
  // Once false, isdown stays so until the next touch_began(), even if the finger comes back.
  if (touchBeginPoint && distance(*touchBeginPoint, point) > kTapTolerance) isdown = false;
}

std::optional<bool> ExtMenuItemImage::tapped() {
  if (world_.game_manager->getEffSongState()) world_.audio_manager->playEffect("sounds/key.wav");
  return click();
}

}  // namespace qm
