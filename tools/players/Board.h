#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "engine/base/geometry.h"
#include "progress/ItemId.h"
#include "progress/battleConfig.h"

namespace qm::players {

// A place in the grid, counted row by row from the top left.
using Cell = int;

// The tallest grid and all that can be piled under it before the level is lost.
constexpr int kRows = 64;
constexpr int kCells = kColumns * kRows;

constexpr Vec2 kLauncher{360, 100};

inline Vec2 heading(double degrees) {
  return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))};
}

using Cells = std::bitset<kCells>;

// Calls `visit` with every cell of the set, from the top left.
template <typename Visit>
void for_each(const Cells& cells, Visit visit) {
  auto left = cells.count();
  for (Cell cell = 0; left > 0; ++cell) {
    if (!cells[cell]) continue;
    visit(cell);
    --left;
  }
}

struct Ball {
  BallFace colour{};
  ItemId type = ItemId::none;
};

// Where a shot ends.
struct Flight {
  Cell end = 0;  // the key or boss that it hits, else the cell in which it stops
  bool hits_goal = false;
  Cells collected;  // the rewards that it flies through, and all that an iron ball smashes

  bool operator==(const Flight&) const = default;
};

// What a turn takes from the field.
struct Turn {
  Cells collected;
  Cells burst;
  Cells fallen;
  int joined = 0;  // the size of the group that the ball became part of, by matching or by dye
};

// A player's picture of the field: enough of the rules to foresee one shot. It is never the judge
// of what happens; the battle is.
class Board {
 public:
  // `top` is the height of the field's top edge on the screen.
  explicit Board(double top) : top_(top) {}

  // Bubbles are added in the order of the battle's registry, which decides what a ball hits first.
  void add(Cell cell, BallFace face, bool any_colour = false);

  BallFace at(Cell cell) const { return faces_[cell]; }
  const Cells& filled() const { return filled_; }

  // The cell whose centre is at `x`, `depth` below the field's top edge.
  static Cell cell_at(double x, double depth);
  // On the screen.
  Vec2 centre(Cell cell) const;

  // In the order of a bubble's hooks; those outside the field are left out.
  struct Neighbours {
    std::array<Cell, 6> cells{};
    int count = 0;

    const Cell* begin() const { return cells.data(); }
    const Cell* end() const { return cells.data() + count; }
  };
  static const Neighbours& neighbours(Cell cell);
  // The cells reached from `seeds` by steps that `joins(from, to)` allows.
  template <typename Joins>
  static Cells flood(Cells seeds, Joins joins);

  // Nothing where the ball would end in a place that cannot be foreseen.
  std::optional<Flight> fly(double degrees, ItemId type) const;
  Turn play(const Flight& flight, Ball ball);

  // The bubbles that burst together with the one in `cell`.
  Cells group_of(Cell cell) const;
  // The bubbles that no chain joins to the top row.
  Cells loose() const;
  void remove(const Cells& cells);

 private:
  std::optional<Cell> touched(Vec2 ball, const Cells& gone) const;
  template <typename Range>
  std::optional<Cell> nearest_free(const Range& cells, Vec2 ball, const Cells& gone) const;
  void land(Cell cell, Ball ball, Turn& turn);
  void paint_around(Cell dye);

  double top_;
  std::array<BallFace, kCells> faces_{};
  std::array<std::int16_t, kCells> order_{};
  std::int16_t added_ = 0;
  Cells filled_;
  Cells any_colour_;
};

template <typename Joins>
Cells Board::flood(Cells seeds, Joins joins) {
  std::array<Cell, kCells> pending;
  int count = 0;
  for_each(seeds, [&](Cell cell) { pending[count++] = cell; });
  while (count > 0) {
    const Cell from = pending[--count];
    for (const Cell to : neighbours(from)) {
      if (seeds[to] || !joins(from, to)) continue;
      seeds[to] = true;
      pending[count++] = to;
    }
  }
  return seeds;
}

}  // namespace qm::players
