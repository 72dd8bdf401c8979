#pragma once

#include <array>
#include <string>

#include "actors/gameutils.h"

// The states and the eight directions that together name a creature's animation.
namespace qm::action_config {

constexpr std::string_view STATE_STAND = "stand";
constexpr std::string_view STATE_GARB = "garb";  // dragged, or following a line
constexpr std::string_view STATE_WALK = "walk";
constexpr std::string_view STATE_WALK2 = "walk2";
constexpr std::string_view STATE_BEATTACKED = "beattacked";
constexpr std::string_view STATE_DIE = "die";
constexpr std::string_view STATE_SIT = "sit";
constexpr std::string_view STATE_ATTACK = "attack";
constexpr std::string_view STATE_ATTACK1 = "attack1";
constexpr std::string_view STATE_ATTACK2 = "attack2";
constexpr std::string_view STATE_ATTACK3 = "attack3";
constexpr std::string_view STATE_ATTACK4 = "attack4";
constexpr std::string_view STATE_ROLL = "roll";

constexpr bool is_attack(std::string_view state) { return state.starts_with(STATE_ATTACK); }

// Directions count from 1. Models are drawn facing left, and -1 mirrors them.
constexpr int kDown = 1;
constexpr std::array<std::string_view, 8> DIRETIONS_NAME{"down", "rightup",   "right", "rightdown",
                                                         "up",   "rightdown", "right", "rightup"};
constexpr std::array<int, 8> REVERSES{1, -1, -1, -1, 1, 1, 1, 1};

inline int get_direction_by_xy(Vec2 way) {
  // From the left round to the left again, an eighth of a turn each.
  constexpr std::array kSectors{7, 6, 1, 4, 3, 2, 5, 8, 7};
  const double angle = std::atan2(way.y, way.x);
  for (int i = 0; i < std::ssize(kSectors); ++i) {
    if (std::abs(angle - to_radians(45 * i - 180)) < to_radians(22.5)) return kSectors[i];
  }
  return kDown;
}

// By whole tiles, so that a creature does not spin on its last few steps.
inline int cal_direction(Vec2 from, Vec2 to) {
  const auto tile = [](Vec2 point) {
    return Vec2(gameutils::x_pos_2_tile(point.x), gameutils::y_pos_2_tile(point.y));
  };
  return get_direction_by_xy(tile(to) - tile(from));
}

inline std::string get_action_by_state(std::string_view state, int direction) {
  return std::string(state).append("_").append(DIRETIONS_NAME.at(direction - 1));
}

}  // namespace qm::action_config
