#pragma once

#include <array>
#include <deque>

#include "core/GameWorld.h"
#include "core/timer.h"

namespace qm {

// Uses the logo's seconds to load what would otherwise hold up the frame that first needs it. It
// works a few milliseconds in each frame, and the game is the same without it.
class Preloader {
 public:
  static constexpr std::array kSounds{
      "sounds/key.wav",     "sounds/ready_go.mp3", "sounds/shoot.mp3",   "sounds/hit.mp3",
      "sounds/hitwall.mp3", "sounds/gembomb.wav",  "sounds/anger.wav",   "sounds/gold.mp3",
      "sounds/combo2.mp3",  "sounds/combo3.mp3",   "sounds/combo4.mp3",  "sounds/bigbomb.mp3",
      "sounds/wave.mp3",    "sounds/bosshow.mp3",  "sounds/hitboss.mp3", "sounds/hitkey.mp3",
      "sounds/win.mp3",     "sounds/lost.mp3"};

  explicit Preloader(GameWorld& world);

  bool is_done() const { return jobs_.empty(); }

 private:
  void add_picture(const std::string& name);
  void work();

  Assets& assets_;
  std::deque<std::function<void()>> jobs_;
  timer working_;
};

}  // namespace qm
