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

  // Reports the end of a level to the report service; nothing in the game does.
  void go_play_end(std::string_view report);
  // Takes the five tool counts from the reply when all are sound, and the best level when it is
  // one; each without the other.
  void play_endCallBack(int status, const nlohmann::json* reply);
};

}  // namespace qm
