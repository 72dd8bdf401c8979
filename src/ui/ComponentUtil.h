/*
 * Gives windows one place to make their buttons and labels; each call hands on to the factory of
 * the widget's own class. Pictures and fonts given by name are looked up in the world's assets.
 */
#pragma once

#include "ui/ExMenuItemOneImage.h"
#include "ui/ExtLabelFont.h"
#include "ui/ExtMenuItemImage.h"
#include "ui/GUIbutton.h"

// The factories through which windows make their widgets. The older kit adds its own.
namespace qm::ComponentUtil {

// Without `click` the widget gets no touch handler, so it does not darken either until
// setTouchClickFun() is called on the wrapper.
inline GUIbutton createGUIbutton(std::shared_ptr<Node> widget,
                                 GUIbutton::ClickFunction click = nullptr,
                                 std::optional<Action> press = std::nullopt) {
  return GUIbutton::create(std::move(widget), std::move(click), std::move(press));
}

inline auto createMenuItemImage(GameWorld& world, std::string_view normal,
                                std::string_view selected, std::string_view disabled = {}) {
  return ExtMenuItemImage::create(world, normal, selected, disabled);
}

// Takes ready nodes in place of picture names. A null `disabled` is what createMenuItemImage()
// ends up with for an empty name.
inline auto createMenuItemImageWithFrame(GameWorld& world, std::shared_ptr<Node> normal,
                                         std::shared_ptr<Node> selected,
                                         std::shared_ptr<Node> disabled = {}) {
  return ExtMenuItemImage::createWithFrame(world, std::move(normal), std::move(selected),
                                           std::move(disabled));
}

inline auto createMenuItemOneImage(GameWorld& world, std::string_view picture) {
  return ExMenuItemOneImage::create(world.engine.assets, picture);
}

inline auto CreateLabelBMFont(GameWorld& world, std::string text, std::string_view font) {
  return ExtLabelFont::create(world.engine.assets, std::move(text), font);
}

}  // namespace qm::ComponentUtil
