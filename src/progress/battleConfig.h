#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "progress/BallFace.h"

namespace qm {

class Files;

constexpr int kLastMainLevel = 66;
// Reward levels count on from here.
constexpr int kRewardLevelBase = 10000;
constexpr int kRewardLevelCount = 33;
constexpr int kColumns = 9;

constexpr bool is_reward_level(int id) { return id > kRewardLevelBase; }
constexpr bool is_level(int id) {
  return (id >= 1 && id <= kLastMainLevel) ||
         (is_reward_level(id) && id <= kRewardLevelBase + kRewardLevelCount);
}

enum class WinType { key = 1, boss = 2 };

struct BossConfig {
  int index = 0;  // picks the pictures
  int life = 0;   // the hits that defeat it
};

// One level.
struct battleConfig {
  using Row = std::array<BallFace, kColumns>;

  int stars_for(std::int64_t score) const;

  int id = 0;
  double screenNum = 0;  // the field's height in screens
  WinType winType = WinType::key;
  std::vector<BallFace> ballNum;    // the palette of random colours
  std::vector<Row> ballControl;     // the starting grid, from the top
  std::vector<BallFace> shootlist;  // the launcher's first bubbles
  BossConfig boss;                  // read only in a boss level
  std::array<int, 3> scoreLevel{};  // the scores that earn one, two and three stars
};

using LevelTable = std::map<int, battleConfig>;

// Reads every file under levels/; docs/content.md gives their form. Throws std::runtime_error, with
// the file and the reason, for a malformed record, and for a level that has none.
LevelTable load_levels(const Files& files);

}  // namespace qm
