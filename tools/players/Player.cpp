#include "players/Player.h"

#include "battle/ballgun.h"
#include "battle/battle.h"

namespace qm::players {
namespace {

constexpr double kPatienceSeconds = 15 * 60;
// A swap takes 0.3 s, so the ball is chosen a little more than that before the shot is due.
constexpr int kSwapFrames = 20;
// Clear of every button, and on the screen at every angle.
constexpr double kAimDistance = 350;

Ball ball_of(const ball& loaded) { return {loaded.getface(), loaded.get_type()}; }

}  // namespace

Board read_board(const BattleManager& state) {
  Board board(state.topheight + state.battle->getfallyer_cy());
  for (const auto& bubble : state.gethitchlist()) {
    const auto [x, y] = bubble->get_position();
    board.add(Board::cell_at(x, state.topheight - y), bubble->getface(),
              bubble->get_type() == ItemId::colour);
  }
  return board;
}

Vec2 aim_point(double degrees) { return kLauncher + heading(degrees) * kAimDistance; }

Player::Player(Harness& game, const Style& style, std::uint64_t seed)
    : game_(game), state_(*game.world().battle_manager), style_(style), hand_(~seed) {}

Result Player::play() {
  const int pace = steps_in(style_.seconds_per_shot);
  Result result;
  wait_for_launcher(0);
  for (int due = frame_ + pace; wait_for_launcher(due - kSwapFrames); due = frame_ + pace) {
    choose_ball();
    if (!wait_for_launcher(due)) break;
    shoot();
    ++result.shots;
  }
  result.is_won = state_.isWin == Outcome::won;
  result.score = state_.score;
  result.seconds = static_cast<double>(frame_) / kStepsPerSecond;
  if (result.is_won && state_.battle) {
    result.stars = state_.battle->get_battleData(state_.battleId)->stars_for(result.score);
  }
  return result;
}

bool Player::is_playing() const {
  return state_.battle && state_.isWin == Outcome::playing && frame_ < steps_in(kPatienceSeconds);
}

bool Player::wait_for_launcher(int frame) {
  for (; is_playing(); ++frame_) {
    const ballgun& gun = state_.battle->get_gun();
    if (frame_ >= frame && gun.get_canshoot() && gun.is_ready()) return true;
    game_.frames(1);
  }
  return false;
}

void Player::choose_ball() {
  const ballgun& gun = state_.battle->get_gun();
  const Ball current = ball_of(gun.current());
  const Ball next = ball_of(gun.next());
  if (current.type != ItemId::none || current.colour == next.colour) return;
  const Board board = read_board(state_);
  if (plan_shot(board, next).worth > plan_shot(board, current).worth) game_.tap("change");
}

void Player::shoot() {
  const Plan plan = plan_shot(read_board(state_), ball_of(state_.battle->get_gun().current()));
  game_.tap(aim_point(plan.degrees + aim_error()));
}

// Box and Muller's transform: std::normal_distribution differs from one library to the next.
double Player::aim_error() {
  const double size = std::sqrt(-2 * std::log(1 - hand_.real()));
  return style_.aim_error * size * std::cos(to_radians(hand_.real(0, 360)));
}

Result play_level(int id, const Style& style, std::uint64_t seed) {
  // Without the id, every level would be dealt the same run of balls.
  const std::uint64_t chance = seed << 16 | id;
  Harness game({.seed = chance});
  game.start_level(id);
  return Player(game, style, chance).play();
}

}  // namespace qm::players
