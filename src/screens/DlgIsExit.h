#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The exit confirmation, "isexit". There is nothing to save: every change has been stored already.
class DlgIsExit : public LayoutWindow {
 public:
  explicit DlgIsExit(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/DlgIsExit.json") {
    on_click("OKItem", [this] { OKfun(); });
    on_click("cancelItem", [this] { CancelFun(); });
  }

  void OKfun() { world_.engine.shell.quit(); }
  void CancelFun() { switch_window("isexit", "map"); }
};

}  // namespace qm
