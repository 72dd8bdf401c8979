#pragma once

#include "screens/SoundWindow.h"

namespace qm {

// The pause window, "pause". The battle stands still for as long as it shows.
class PauseUI : public SoundWindow {
 public:
  explicit PauseUI(GameWorld& world);

  void show() override;
  // Resume, replay, and back to the map.
  void BackFun();
  void chongwangfun();
  void choosefun();

 private:
  void pause_battle(bool is_paused);
};

}  // namespace qm
