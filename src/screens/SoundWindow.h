#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

inline constexpr const char* kGameMusic = "sounds/game_music.mp3";

// A window with the two sound switches. Each tap stores its flag and applies it at once.
class SoundWindow : public LayoutWindow {
 public:
  void show() override;
  virtual void BGmusicCall();
  virtual void EffmusicCall();

 protected:
  SoundWindow(GameWorld& world, std::string_view file);

 private:
  void show_marks();
};

}  // namespace qm
