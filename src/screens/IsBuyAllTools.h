#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// Offers one of every tool, the anger bomb too. It goes by "isbuyall", a key that is not
// registered.
class IsBuyAllTools : public LayoutWindow {
 public:
  explicit IsBuyAllTools(GameWorld& world);

  void show() override;
  void onhide() override;
  void backfun() { ui().hide_window("isbuyall"); }
  void OKfun();

 private:
  int toolsPrice = 0;  // while it is shown
};

}  // namespace qm
