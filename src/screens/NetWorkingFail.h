#pragma once

#include "online/HttpMgr.h"
#include "screens/LayoutWindow.h"

namespace qm {

// "netfail" tells of a web request that failed, and offers to send it again. No screen opens it.
class NetWorkingFail : public LayoutWindow {
 public:
  explicit NetWorkingFail(GameWorld& world)
      : LayoutWindow(world, "CUI/quillmarsh/NetWorkingFail.json") {
    on_click("OKItem", [this] { OKfun(); });
    on_click("cancelItem", [this] { cancelfun(); });
  }

  // The window stays open.
  void OKfun() { world_.http_manager->recall(); }
  void cancelfun() { ui().hide_window("netfail"); }
};

}  // namespace qm
