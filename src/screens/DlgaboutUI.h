/*
 * Shows the layout of the about page and lets its close button switch back to the map.
 */
#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The about page, "about".
class DlgaboutUI : public LayoutWindow {
 public:
  explicit DlgaboutUI(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/DlgaboutUI.json") {
    on_click("closeBtn", [this] { CloseFun(); });
  }

  void CloseFun() { switch_window("about", "map"); }
};

}  // namespace qm
