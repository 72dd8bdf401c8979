#pragma once

#include "core/GameWorld.h"
#include "engine/text/Label.h"
#include "ui/MenuWidget.h"

namespace qm {

class ExtLabelTTF;
class ExtMenuItemImage;

// What the older kit's rows and cards share. Their pictures are named from the folder that the
// setting OLDER_KIT_FOLDER gives, "older" by default, but for those in "uiimages/" and "fonts/".
class ListItem : public AbstractNode {
 public:
  void setScaleXY(double x, double y) { view->set_scale({x, y}); }

  static std::string path_of(const Settings& settings, std::string_view picture);

 protected:
  // The view is that picture, or an empty node.
  explicit ListItem(GameWorld& world, std::string_view ground = {});

  std::string path_of(std::string_view picture) const {
    return path_of(world_.engine.settings, picture);
  }

  // These put something on the view, by its centre.
  std::shared_ptr<Sprite> add_picture(std::string_view picture, Vec2 position = {});
  std::shared_ptr<Label> add_figures(std::string_view font, std::string text, Vec2 position);
  std::shared_ptr<Label> add_label(std::string text, int points, Color color, Vec2 position);
  std::shared_ptr<ExtLabelTTF> add_outlined(std::string text, int points, Color color,
                                            Vec2 position);
  std::shared_ptr<MenuWidget> add_button(std::string_view picture, Vec2 position);
  std::shared_ptr<ExtMenuItemImage> add_button(std::string_view normal, std::string_view selected,
                                               Vec2 position);
  // A button's menu is as large as the screen and shrinks towards its own middle, taking the button
  // along: a small button comes to stand well above and right of its menu's position.
  static void scale_menu(MenuWidget& button, double scale);

  // A click function that calls one of the item's own, for as long as the item lives.
  template <std::derived_from<ListItem> Item>
  ClickFunction calling(void (Item::*function)()) {
    return [handle = weak_from_this(), function](AbstractNode&) {
      if (const auto self = handle.lock()) (static_cast<Item&>(*self).*function)();
    };
  }
  // Makes a tap anywhere on the view the item's click.
  void hook_tap(std::string kind);

  GameWorld& world_;
};

}  // namespace qm
