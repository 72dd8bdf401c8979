#pragma once

#include "kit/ManagedWindow.h"

namespace qm {

// What `UIManager` needs of the scene that it serves. This game has no such scene.
class OlderScene {
 public:
  virtual ~OlderScene() = default;

  virtual std::shared_ptr<Node> interface_node() = 0;
  // Gives the interface node a background window as its drag panel.
  virtual void add_drag_panel() = 0;
  virtual std::shared_ptr<Node> make_joystick() = 0;
  virtual std::shared_ptr<Node> make_popup_backdrop(const std::string& window) = 0;
  virtual ManagedWindow::Factory login_class() = 0;
  virtual void release_loading_window() = 0;

  // The node follows the finger until the number that this gives is handed back.
  virtual int add_touch_follower(const std::shared_ptr<Node>& node) = 0;
  virtual void remove_touch_follower(int id) = 0;
};

}  // namespace qm
