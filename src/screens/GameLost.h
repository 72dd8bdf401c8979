#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The lost screen, "lost". The battle stays paused under it until one of its buttons ends it.
class GameLost : public LayoutWindow {
 public:
  explicit GameLost(GameWorld& world);

  void show() override;
  void RestartFun();
  void RestartCallFunc();
  void choosefun();
};

}  // namespace qm
