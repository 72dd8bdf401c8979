#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The title list, "title": every title, and how far the player is on the way to it.
class DlgTitle : public LayoutWindow {
 public:
  explicit DlgTitle(GameWorld& world);

  void show() override;
  void setList();
  void CloseFun() { switch_window("title", "map"); }

 private:
  std::vector<std::shared_ptr<Node>> rows_;
};

}  // namespace qm
