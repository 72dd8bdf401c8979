#pragma once

#include <fmt/format.h>

#include "engine/widgets/controls.h"
#include "engine/widgets/layout.h"
#include "ui/ComponentUtil.h"
#include "ui/GameUIManager.h"

namespace qm {

// A window whose view is a layout file, with the short cuts that all of those need.
class LayoutWindow : public Dlgbase {
 protected:
  LayoutWindow(GameWorld& world, std::string_view file)
      : Dlgbase(world, world.engine.assets.layout(file)) {}

  template <std::derived_from<Node> T = Node>
  std::shared_ptr<T> find(std::string_view name) const {
    return widget<T>(*view, name);
  }
  // A button that the layout lacks is logged, and its wrapper does nothing.
  GUIbutton on_click(std::string_view name, GUIbutton::ClickFunction click) const {
    return ComponentUtil::createGUIbutton(view->find(name), std::move(click));
  }
  // From here on the view is a sheet of that colour, the size of the screen, with the layout on it.
  void lay_on_sheet(Color color);
  // With sharing off, the button and its caption are hidden instead.
  void on_share_click(std::string_view name, GUIbutton::ClickFunction click) const;
  // Hands a screenshot to the host, and tells whether it could.
  bool share_screen() const;
  // Hides one window, then shows another.
  void switch_window(WindowKey from, WindowKey to) const;

  GameUIManager& ui() const { return *world_.ui_manager; }
  GamePlayer& player() const { return *world_.player_manager; }
  MapManager& levels() const { return *world_.map_manager; }
};

// Sets the label of that name under `root` to a text or a number.
void set_label(const Node& root, std::string_view name, const auto& value) {
  widget<Label>(root, name)->set_text(fmt::to_string(value));
}

// A main level goes by its number, a reward level by the reward mark alone.
void show_level_id(int id, Label& number, Node& reward_mark);

// Adds a shown copy of `pattern` to a list, as its row of that number from the top, counted from 1.
std::shared_ptr<Node> add_row(Node& list, const Node& pattern, int number, double row_height);

}  // namespace qm
