#pragma once

#include "ui/Dlgbase.h"
#include "ui/GUIbutton.h"

namespace qm {

// Tells of a web request that failed, and offers to send it again. No screen opens it.
class NetWorkingFail : public Dlgbase {
 public:
  explicit NetWorkingFail(GameWorld& world);

  // The window stays open.
  void OKfun();
  void cancelfun();

 private:
  GUIbutton OKItem;
  GUIbutton cancelItem;
};

}  // namespace qm
