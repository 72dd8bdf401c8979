/*
 * Keeps a picture of the bubble grid and works out on it what one shot would do. fly() moves the
 * ball in steps from the launcher and tells where it ends, without changing the board. play() then
 * applies that flight, so it needs the board as fly() saw it: the ball lands, may burst others,
 * and what has lost its chain to the top row falls.
 */
#include "players/Board.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "battle/grid.h"

namespace qm::players {
namespace {

constexpr double kRightmost = kScreenSize.width - kLeftmost;
constexpr double kSpeed = 40;
constexpr int kSmallestBurst = 3;
// Tools are reckoned at their first level, where a blast takes just the neighbours.
constexpr double kIronTravel = 150;

// Odd rows stand one ball radius further right than even ones.
constexpr double first_x(int row) { return kLeftmost + (row % 2) * kBallRadius; }

constexpr auto kNeighbours = [] {
  std::array<Board::Neighbours, kCells> table;
  for (Cell cell = 0; cell < kCells; ++cell) {
    const int row = cell / kColumns;
    const int column = cell % kColumns;
    // For column 3 this gives the neighbours 2 and 3 in an even row, but 3 and 4 in an odd one,
    // which stands further right.
    const int left = column - 1 + row % 2;  // in the rows above and below
    const int places[6][2] = {{row, column - 1}, {row - 1, left},     {row - 1, left + 1},
                              {row, column + 1}, {row + 1, left + 1}, {row + 1, left}};
    for (const auto& [r, c] : places) {
      if (r < 0 || r >= kRows || c < 0 || c >= kColumns) continue;
      table[cell].cells[table[cell].count++] = r * kColumns + c;
    }
  }
  return table;
}();

}  // namespace

void Board::add(Cell cell, BallFace face, bool any_colour) {
  // at() throws std::out_of_range for a cell outside the grid, before the unchecked writes below.
  faces_.at(cell) = face;
  order_[cell] = added_++;
  filled_[cell] = true;
  any_colour_[cell] = any_colour;
}

// Faces and filled_ must be cleared together: touched() goes by the faces, nearest_free() and
// loose() by filled_.
void Board::remove(const Cells& cells) {
  for_each(cells, [this](Cell cell) { faces_[cell] = BallFace::empty; });
  filled_ &= ~cells;
}

Cell Board::cell_at(double x, double depth) {
  const auto row = static_cast<int>(std::lround((depth - kBallRadius) / kRowPitch));
  return row * kColumns + static_cast<int>(std::lround((x - first_x(row)) / (2 * kBallRadius)));
}

Vec2 Board::centre(Cell cell) const {
  return cell_centre(cell / kColumns + 1, cell % kColumns + 1, top_);
}

const Board::Neighbours& Board::neighbours(Cell cell) { return kNeighbours[cell]; }

std::optional<Cell> Board::touched(Vec2 ball, const Cells& gone) const {
  const double depth = top_ - kBallRadius - ball.y;
  const int first_row = std::max(0, static_cast<int>((depth - kHitDistance) / kRowPitch + 1));
  const int last_row = std::min(kRows - 1, static_cast<int>((depth + kHitDistance) / kRowPitch));
  std::optional<Cell> first;
  for (int row = first_row; row <= last_row; ++row) {
    const int left = std::max(0, static_cast<int>((ball.x - first_x(row)) / (2 * kBallRadius)));
    for (int column = left; column < std::min(left + 2, kColumns); ++column) {
      const Cell cell = row * kColumns + column;
      if (faces_[cell] == BallFace::empty || gone[cell]) continue;
      if (distance(centre(cell), ball) > kHitDistance) continue;
      // Of several bubbles in reach, the one added first counts, not the nearest.
      if (!first || order_[cell] < order_[*first]) first = cell;
    }
  }
  return first;
}

template <typename Range>
std::optional<Cell> Board::nearest_free(const Range& cells, Vec2 ball, const Cells& gone) const {
  Nearest<Cell> nearest{kScreenSize.width};
  for (const Cell cell : cells) {
    if (!filled_[cell] || gone[cell]) nearest.offer(cell, distance(centre(cell), ball));
  }
  return nearest.found;
}

std::optional<Flight> Board::fly(double degrees, ItemId type) const {
  Vec2 step = heading(degrees) * kSpeed;
  Flight flight;
  const auto ending_in = [&](std::optional<Cell> cell) {
    flight.end = cell.value_or(0);
    return cell ? std::optional(flight) : std::nullopt;
  };
  std::optional<double> spent_at;  // the height at which an iron ball has used up its force
  for (Vec2 ball = kLauncher; !spent_at || ball.y <= *spent_at; ball = ball + step) {
    if (const auto hit = touched(ball, flight.collected)) {
      flight.hits_goal = is_goal(at(*hit));
      if (flight.hits_goal) return ending_in(hit);
      if (type != ItemId::iron && !is_reward(at(*hit))) {
        return ending_in(nearest_free(neighbours(*hit), ball, flight.collected));
      }
      // From here on the bubble counts as gone, so later steps fly through its place and the ball
      // may even stop there.
      flight.collected[*hit] = true;
      flight.end = *hit;
      // Only the first smash sets the limit. Flying straight up and smashing at height 580, the
      // ball gets 580 + 40 + 150 = 770: it is still tested at 620, 660, 700 and 740, and the
      // flight ends before 780.
      if (type == ItemId::iron && !spent_at) spent_at = ball.y + step.y + kIronTravel;
    }
    if (ball.x <= kLeftmost || ball.x >= kRightmost) step.x = -step.x;
    if (ball.y >= centre(0).y) {
      return ending_in(nearest_free(std::views::iota(0, kColumns), ball, flight.collected));
    }
  }
  return flight;
}

Turn Board::play(const Flight& flight, Ball ball) {
  Turn turn;
  turn.collected = flight.collected;
  remove(turn.collected);
  const bool sticks = ball.type != ItemId::ice && ball.type != ItemId::iron;
  if (sticks && !flight.hits_goal) land(flight.end, ball, turn);
  // Where nothing was taken away, nothing can have lost its hold, so the search for loose bubbles
  // is left out.
  if (turn.burst.none() && turn.collected.none()) return turn;
  remove(turn.burst);
  turn.fallen = loose();
  remove(turn.fallen);
  return turn;
}

void Board::land(Cell cell, Ball ball, Turn& turn) {
  add(cell, ball.colour, ball.type == ItemId::colour);
  const Neighbours& around = neighbours(cell);
  if (ball.type == ItemId::bomb || ball.type == ItemId::anger_bomb) {
    turn.burst[cell] = true;
    for (const Cell next : around) turn.burst[next] = filled_[next] && !is_goal(at(next));
    return;
  }
  for (const Cell next : around) {
    if (is_reward(at(next))) turn.collected[next] = true;
  }
  remove(turn.collected & ~Cells().set(cell));  // the ball may stand where a reward was
  const auto dye = std::ranges::find_if(around, [&](Cell next) { return is_dye(at(next)); });
  // Must come before the group is counted, since it can recolour the neighbours and the ball
  // itself.
  if (dye != around.end()) paint_around(*dye);
  const Cells group = group_of(cell);
  turn.joined = static_cast<int>(group.count());
  // The ball counts too: beside a linked pair of its colour it makes 3 and bursts, beside a single
  // one it makes 2 and stays. Next to a dye nothing bursts, and joined just tells the size.
  if (dye == around.end() && turn.joined >= kSmallestBurst) turn.burst = group;
}

void Board::paint_around(Cell dye) {
  faces_[dye] = colour_of_dye(faces_[dye]);
  for (const Cell next : neighbours(dye)) {
    if (is_colour(at(next))) faces_[next] = faces_[dye];
  }
}

Cells Board::group_of(Cell cell) const {
  return flood(Cells().set(cell), [this](Cell from, Cell to) {
    if (!filled_[to] || at(to) == BallFace::stone || is_goal(at(to))) return false;
    // An any-colour bubble hands the chain on, so bubbles of two different colours can end up in
    // one group through it.
    return at(from) == at(to) || any_colour_[from] || any_colour_[to];
  });
}

Cells Board::loose() const {
  constexpr Cells kTopRow((1 << kColumns) - 1);
  return filled_ & ~flood(filled_ & kTopRow, [this](Cell, Cell to) { return filled_[to]; });
}

}  // namespace qm::players
