/*
 * Gives rows and cards their common building steps: resolve a picture's path, make the piece, hang
 * it on the item's view and place it there. The add functions return the piece so that a subclass
 * can change it later. Taps reach the item through a handler on the view, which holds the item
 * only weakly.
 */
#include "kit/ListItem.h"

#include "kit/ExtLabelTTF.h"
#include "ui/ComponentUtil.h"

namespace qm {

ListItem::ListItem(GameWorld& world, std::string_view ground) : world_(world) {
  // path_of() reads world_, which the initialiser list has already set at this point.
  view = ground.empty() ? std::make_shared<Node>() : world.engine.assets.sprite(path_of(ground));
}

std::string ListItem::path_of(const Settings& settings, std::string_view picture) {
  // With the default setting "row.png" becomes "older/row.png", while "uiimages/row.png" stays as
  // it is.
  if (picture.starts_with("uiimages/") || picture.starts_with("fonts/"))
    return std::string(picture);
  return std::filesystem::path(settings.text("OLDER_KIT_FOLDER", "older")) / picture;
}

std::shared_ptr<Sprite> ListItem::add_picture(std::string_view picture, Vec2 position) {
  return view->add_child(world_.engine.assets.sprite(path_of(picture), position));
}

std::shared_ptr<Label> ListItem::add_figures(std::string_view font, std::string text,
                                             Vec2 position) {
  auto label = std::make_shared<Label>(world_.engine.assets.bitmap_font(font), std::move(text));
  view->add_child(label)->set_position(position);
  return label;
}

std::shared_ptr<Label> ListItem::add_label(std::string text, int points, Color color,
                                           Vec2 position) {
  auto label = std::make_shared<Label>(
      world_.engine.assets.outline_font({.points = points, .color = color}), std::move(text));
  view->add_child(label)->set_position(position);
  return label;
}

std::shared_ptr<ExtLabelTTF> ListItem::add_outlined(std::string text, int points, Color color,
                                                    Vec2 position) {
  auto label = std::make_shared<ExtLabelTTF>(world_.engine, std::move(text), points, color);
  // Only the inner view joins the item, so a caller who wants setString() later has to keep the
  // returned object.
  view->add_child(label->view)->set_position(position);
  return label;
}

std::shared_ptr<MenuWidget> ListItem::add_button(std::string_view picture, Vec2 position) {
  auto button = ComponentUtil::createMenuItemOneImage(world_, path_of(picture));
  view->add_child(button->view)->set_position(position);
  return button;
}

std::shared_ptr<ExtMenuItemImage> ListItem::add_button(std::string_view normal,
                                                       std::string_view selected, Vec2 position) {
  auto button = ComponentUtil::createMenuItemImage(world_, path_of(normal), path_of(selected));
  view->add_child(button->view)->set_position(position);
  return button;
}

void ListItem::scale_menu(MenuWidget& button, double scale) {
  button.image->set_scale(scale);
  // At scale 1 the image sits at the origin; at 0.8 it moves by 0.2 of the screen's centre, which
  // keeps the menu's middle in place.
  button.image->set_position(kScreenCentre * (1 - scale));
}

void ListItem::hook_tap(std::string kind) {
  view->set_touch_enabled(true);
  // A strong pointer here would make item and view own each other. The weak one is empty until a
  // shared pointer owns the item, so calling this from a constructor would leave taps without
  // effect.
  view->set_touch_handler([handle = weak_from_this(), kind = std::move(kind)](const Touch& touch) {
    const auto self = handle.lock();
    if (!self || !touch.is_click()) return;
    cclog("baseScriptTouchHandler：{}", kind);
    static_cast<ListItem&>(*self).click();
  });
}

}  // namespace qm
