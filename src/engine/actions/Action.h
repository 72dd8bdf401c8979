#pragma once

#include <functional>
#include <limits>

namespace qm {

class Node;

// A recipe for changing a node over time. It holds no progress, so one recipe can be run on many
// nodes, or again and again. actions.h has the recipes.
struct Action {
  // One run on one node, told how many steps have passed. Its last call is with exactly `steps`.
  using Play = std::function<void(double elapsed)>;

  static constexpr double kEndless = std::numeric_limits<double>::infinity();

  double steps = 0;  // a whole number, or endless
  std::function<Play(Node&)> start;
};

}  // namespace qm
