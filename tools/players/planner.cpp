#include "players/planner.h"

#include <algorithm>
#include <cmath>

namespace qm::players {
namespace {

// The launcher's sweep, tried in whole degrees.
constexpr int kFirstAngle = 30;
constexpr int kAngles = 121;

// Higher bubbles are behind the display's top bar.
constexpr double kHorizon = 1180;
// The deadline, and what the field can sink before the turn is over.
constexpr double kFatalHeight = 326;
// Bubbles below this height begin to worry a player.
constexpr double kCalmHeight = 700;

constexpr double kGoalWorth = 60;
constexpr double kDefeatWorth = -100;
constexpr double kBlindWorth = -3;
constexpr double kPairWorth = 1.2;
// With the goal in sight, pairing the bubbles that are in the way counts for more.
constexpr double kSiegeWorth = 1.5;
constexpr double kCoverWorth = -0.4;

// How much the angles to either side count, so that the middle of an opening beats its edge.
constexpr std::array kBlur = {0.05, 0.2, 0.5, 0.2, 0.05};

// Puts a worth on what one shot does to the field.
class Judge {
 public:
  Judge(const Board& board, Ball ball) : board_(board), ball_(ball), danger_(danger(board)) {
    for (Cell cell = 0; cell < kColumns; ++cell) {
      if (is_goal(board.at(cell)) && board.centre(cell).y < kHorizon) goal_ = cell;
    }
  }

  double worth(const std::optional<Flight>& flight) const {
    if (!flight || board_.centre(flight->end).y > kHorizon) return kBlindWorth;
    if (flight->hits_goal) return kGoalWorth;
    Board after = board_;
    const Turn turn = after.play(*flight, ball_);
    double sum = danger_ - danger(after) + total_weight(board_.filled() & ~after.filled());
    if (after.filled()[flight->end]) sum += worth_of_staying(after, flight->end, turn);
    return sum;
  }

 private:
  // How much a player wants this cell empty: more the lower it is, and the nearer to the goal.
  double weight(Cell cell) const {
    const double y = board_.centre(cell).y;
    const double lowness = std::max(0.0, kCalmHeight - y) / 200;
    if (!goal_) return 1 + lowness;
    const double aside = std::abs(board_.centre(cell).x - board_.centre(*goal_).x);
    const double below = board_.centre(*goal_).y - y;
    return 0.5 + lowness + 2 * std::max(0.0, 1 - aside / 200 - below / 600);
  }

  double total_weight(const Cells& cells) const {
    double sum = 0;
    for_each(cells, [&](Cell cell) { sum += weight(cell); });
    return sum;
  }

  // A ball that stays is good beside its own colour, and bad in front of another.
  double worth_of_staying(const Board& after, Cell cell, const Turn& turn) const {
    double sum = kPairWorth * std::min(turn.joined - 1, 3) - weight(cell);
    if (goal_ && turn.joined > 1) {
      sum += kSiegeWorth * total_weight(after.group_of(cell).reset(cell)) / (turn.joined - 1);
    }
    for (const Cell next : Board::neighbours(cell)) {
      if (is_colour(after.at(next)) && after.at(next) != after.at(cell)) sum += kCoverWorth;
    }
    return sum;
  }

  static double danger(const Board& board) {
    Cell lowest = kCells - 1;
    while (lowest > 0 && !board.filled()[lowest]) --lowest;
    const double y = board.centre(lowest).y;
    if (y < kFatalHeight) return -kDefeatWorth;
    return std::pow(std::max(0.0, kCalmHeight - y) / 100, 2);
  }

  const Board& board_;
  Ball ball_;
  double danger_;
  std::optional<Cell> goal_;
};

using Sweep = std::array<double, kAngles>;

Sweep sweep(const Board& board, Ball ball) {
  const Judge judge(board, ball);
  Sweep worths;
  std::optional<Flight> previous;
  for (int i = 0; i < kAngles; ++i) {
    const auto flight = board.fly(kFirstAngle + i, ball.type);
    worths[i] = i > 0 && flight == previous ? worths[i - 1] : judge.worth(flight);
    previous = flight;
  }
  return worths;
}

double blurred(const Sweep& worths, int aim) {
  double sum = 0;
  int angle = aim - static_cast<int>(kBlur.size() / 2);
  for (const double share : kBlur) sum += share * worths[std::clamp(angle++, 0, kAngles - 1)];
  return sum;
}

}  // namespace

Plan plan_shot(const Board& board, Ball ball) {
  const Sweep worths = sweep(board, ball);
  Plan best;
  for (int aim = 0; aim < kAngles; ++aim) {
    const double worth = blurred(worths, aim);
    if (aim == 0 || worth > best.worth) best = {.degrees = 1.0 * kFirstAngle + aim, .worth = worth};
  }
  return best;
}

}  // namespace qm::players
