#pragma once

#include "core/GameWorld.h"

namespace qm {

// What the host may tell the game. Nothing depends on its doing so.
class AppMessages {
 public:
  explicit AppMessages(GameWorld& world) : world_(world) {}

  // The window is closing.
  void OnQuit();
  void OnUpdateBegin() {}
  void OnUpdateProgress() {}
  void OnUpdateEnd() {}
  void OnEnterBackground() {}
  void OnEnterForeground() {}
  // The text is logged, never run.
  void OnRemoteDebugger(std::string_view text);

  // For the connection watchdog.
  void close_connect_message();

 private:
  GameWorld& world_;
};

}  // namespace qm
