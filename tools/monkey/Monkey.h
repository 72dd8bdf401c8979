#pragma once

#include <set>

#include "drive/Harness.h"
#include "drive/LogCapture.h"

namespace qm {

// Plays the whole game at random, with taps, drags, keys, waits and jumps of the clock, and watches
// for what must never happen. A seed reproduces its run, and also picks how rich and how far along
// the player is.
class Monkey {
 public:
  // `data` is the save's folder; `watcher` is told of every write to it.
  Monkey(std::uint64_t seed, const std::filesystem::path& data, LocalStore::Watcher watcher = {});

  // One start of the game, one input or one frame. Throws std::runtime_error at a fault.
  void step();

  std::int64_t frames() const { return frames_; }
  const std::set<std::string>& windows_seen() const { return windows_seen_; }
  // Only after the first step.
  const LocalStore& store() { return game_->engine().store; }

 private:
  void launch();
  void run_frame();
  void act();
  void play_battle();
  void tap_a_button();
  Vec2 any_point();
  std::vector<Vec2> buttons();

  void check_profile();
  void check_screen();
  void check_battle(const std::vector<std::string>& windows);
  void check_no_battle(const std::vector<std::string>& windows);

  LogCapture log_;
  Random random_;
  HeadlessOptions options_;
  std::optional<Harness> game_;
  int frames_to_wait_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t last_choice_ = 0;  // the frame at which the player could last do something
  int last_turn_ = 0;
  bool was_in_battle_ = false;
  std::set<std::string> windows_seen_;
};

}  // namespace qm
