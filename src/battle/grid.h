#pragma once

#include <array>

#include "engine/base/geometry.h"

// The shape of the field. Its coordinates start at its bottom-left corner; rows count from 1 at the
// top and columns from 1 at the left, and even rows stand half a bubble to the right.
namespace qm {

constexpr double kBallRadius = 37.5;
constexpr double kRowPitch = 65;
// The centre of a bubble that touches the left wall.
constexpr double kLeftmost = kBallRadius + 4;
// Two radii less a little, so that a shot can slip through a gap one bubble wide.
constexpr double kHitDistance = 70;
// A bubble nearer than this to a hook point or a top slot stands on it.
constexpr double kLinkTolerance = 15;

// On the field's layer. All sparks and all labels lie together, not each on its bubble, because a
// win's hundreds are then drawn in two batches. The combo badge lies over them, as it would over
// bubbles that carried their own: its burst's labels and sparks are then seen around it, and its
// word and number are read whole.
constexpr int kBallDepth = 5;
constexpr int kSparksDepth = 6;
constexpr int kLabelDepth = 7;
constexpr int kBadgeDepth = 8;

constexpr Vec2 cell_centre(int row, int column, double topheight) {
  return {kLeftmost + 2 * kBallRadius * (column - 1) + (row % 2 == 0 ? kBallRadius : 0),
          topheight - kBallRadius - kRowPitch * (row - 1)};
}

// Towards a neighbour. Wherever several are tried, it is in this order.
enum class Direction { left = 1, up_left, up_right, right, down_right, down_left };

inline constexpr std::array kDirections{Direction::left,       Direction::up_left,
                                        Direction::up_right,   Direction::right,
                                        Direction::down_right, Direction::down_left};

constexpr int index_of(Direction direction) { return static_cast<int>(direction) - 1; }

constexpr Vec2 step_towards(Direction direction) {
  constexpr std::array<Vec2, kDirections.size()> kSteps{{{-2 * kBallRadius, 0},
                                                         {-kBallRadius, kRowPitch},
                                                         {kBallRadius, kRowPitch},
                                                         {2 * kBallRadius, 0},
                                                         {kBallRadius, -kRowPitch},
                                                         {-kBallRadius, -kRowPitch}}};
  return kSteps[index_of(direction)];
}

// Keeps the nearest of the things offered to it, and of equally near ones the first.
template <typename T>
struct Nearest {
  void offer(T candidate, double distance) {
    if (distance >= bound) return;
    bound = distance;
    found = candidate;
  }

  double bound;  // only what is nearer counts
  std::optional<T> found{};
};

}  // namespace qm
