#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// A part of a window that has a layout file of its own. It leaves the screen when it is destroyed.
class LayoutPiece {
 public:
  LayoutPiece(const LayoutPiece&) = delete;

  void set_position(Vec2 position) { view->set_position(position); }
  void set_parent(Node& parent) { parent.add_child(view.get(), depth_); }
  void on_remove() { view->remove_from_parent(); }

 protected:
  LayoutPiece(GameWorld& world, std::string_view file, int depth)
      : world_(world), view(world.engine.assets.layout(file)), depth_(depth) {}
  ~LayoutPiece() = default;

  template <std::derived_from<Node> T = Node>
  std::shared_ptr<T> find(std::string_view name) const {
    return widget<T>(*view, name);
  }
  // A button that the layout lacks is logged, and its wrapper does nothing.
  GUIbutton on_click(std::string_view name, GUIbutton::ClickFunction click) const {
    return ComponentUtil::createGUIbutton(view->find(name), std::move(click));
  }

  GameWorld& world_;
  Owned<Node> view;

 private:
  int depth_;
};

}  // namespace qm
