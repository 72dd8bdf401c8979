/*
 * Adds a way back to the map to the two sound switches; the switching itself stays in SoundWindow.
 */
#pragma once

#include "screens/SoundWindow.h"

namespace qm {

// The sound settings, "set".
class SetSounds : public SoundWindow {
 public:
  explicit SetSounds(GameWorld& world) : SoundWindow(world, "CUI/quillmarsh/SetSounds.json") {
    on_click("backItem", [this] { backfun(); });
  }

  void backfun() { switch_window("set", "map"); }

  // The base class's click handler calls this virtually, so a tap arrives here first.
  void BGmusicCall() override {
    cclog("背景音乐回调");
    SoundWindow::BGmusicCall();
  }

  void EffmusicCall() override {
    cclog("音效回调");
    SoundWindow::EffmusicCall();
  }
};

}  // namespace qm
