#pragma once

#include "drive/Harness.h"
#include "engine/base/Random.h"
#include "players/planner.h"

namespace qm::players {

// Players choose their shots alike, and differ in pace and hand.
struct Style {
  std::string_view name;
  double seconds_per_shot;
  double aim_error;  // degrees; the standard deviation of a normal error
};

constexpr Style kSteady{"steady", 1, 0};
constexpr Style kCasual{"casual", 2, 2.5};

struct Result {
  bool is_won = false;
  int stars = 0;
  std::int64_t score = 0;
  int shots = 0;
  double seconds = 0;  // until the decision
};

// Plays the battle that runs with a person's means: it looks at the field and the two balls, taps
// to swap and taps to shoot. It presses no tool button, but shoots the tools that it is handed.
class Player {
 public:
  // The seed is that of its hand, which shares nothing with the game's chance.
  Player(Harness& game, const Style& style, std::uint64_t seed = 1);

  // Returns in the frame of the decision, so before the win screen. A battle that is still open
  // after a quarter of an hour counts as not won.
  Result play();

 private:
  bool is_playing() const;
  // Runs frames until that one has come and the launcher is free. False once there is no more to
  // play.
  bool wait_for_launcher(int frame);
  void choose_ball();
  void shoot();
  double aim_error();

  Harness& game_;
  const BattleManager& state_;
  Style style_;
  Random hand_;
  int frame_ = 0;
};

// The field of the battle that runs.
Board read_board(const BattleManager& state);
// Where to tap for a shot at that angle.
Vec2 aim_point(double degrees);

// One attempt at a level, in a game of its own with a new save.
Result play_level(int id, const Style& style, std::uint64_t seed);

}  // namespace qm::players
