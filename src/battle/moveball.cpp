/*
 * A timer moves the ball one step at a time, either along its shot or in a fading drop. In flight,
 * each step first looks for a touched bubble, then for the walls and the ceiling, and only then
 * moves. What ends the flight depends on the tool: ice, wave and iron act without landing, while
 * the rest turn into a grid bubble. The speed has to be set before go_move_alg, which builds the
 * velocity from it.
 */
#include "battle/moveball.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "engine/base/log.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr double kFarthestSlot = 500;
constexpr double kWaveBallPush = 5;

}  // namespace

void moveball::set_speed(double points_per_frame) {
  speed = points_per_frame;
  bombdis = world_.player_manager->getItem_num(ItemId::iron);
}

void moveball::set_fallspeed(double points_per_frame) {
  fallspeed = true;
  velocity_ = {0, -points_per_frame};
}

void moveball::go_move_alg(double angle) {
  velocity_ = {speed * std::cos(to_radians(angle)), speed * std::sin(to_radians(angle))};
  go_move();
}

void moveball::go_move() {
  // Asking again while it moves changes nothing. The choice is made at each tick, so set_fallspeed
  // also takes effect in mid-flight.
  if (t.isIdle()) t.start(0, [this] { fallspeed ? fall_away() : Update(); });
}

void moveball::on_remove() {
  t.stop();
  ball::on_remove();
}

void moveball::fall_away() {
  set_position(get_position() + velocity_);
  velocity_.y -= 2;
  // From 255 in steps of 5, the ball is gone after 51 ticks.
  o -= 5;
  set_opacity(o);
  if (o <= 0) on_remove();
}

void moveball::Update() {
  if (!check_hit()) return;
  const Vec2 here = get_position();
  if (is_bound && (here.x <= kLeftWall || here.x >= kRightWall)) {
    // The step back is as long as the step out, so a ball that came from between the walls is
    // inside again and does not turn twice.
    velocity_.x = -velocity_.x;
    play("sounds/hitwall.mp3");
  }
  if (here.y >= registry().topheight - get_radius() - (is_bound ? 0 : 10)) return top_stop();
  set_position(here + velocity_);
  if (balls) check_iron_travel();
}

bool moveball::check_hit() {
  const Bubbles& field = registry().gethitchlist();
  const auto touched =
      std::ranges::find_if(field, [this](const auto& bubble) { return bubble->check_hit(*this); });
  if (touched == field.end()) return true;
  // A copy of the pointer, not a reference into the list: the branches below take bubbles off that
  // list, and this one has to outlive that.
  const std::shared_ptr<hitchball> hiter = *touched;
  const bool is_iron = get_type() == ItemId::iron;

  if (is_goal(hiter->getface())) {
    on_remove();
    hiter->special_ball(true);
    if (is_iron) end_with_fall_test();
    return false;
  }
  // A reward does not stop any ball; it is collected and the flight goes on.
  if (is_reward(hiter->getface())) {
    hiter->special_ball();
  } else if (is_iron) {
    smash(*hiter);
  } else {
    hit_stop(*hiter);
    return false;
  }
  balls = is_iron;
  return true;
}

void moveball::smash(hitchball& hiter) {
  hiter.leave_field();
  hiter.just_big_bomb(1);
  controller().totelScore(1, true);
}

void moveball::check_iron_travel() {
  // The height is noted at the first step after the first hit, and only the climb counts, not the
  // way sideways. With a bombdis of 200 and a start at 300, the ball ends once it is above 500.
  if (!fly_y) fly_y = get_position().y;
  if (get_position().y - *fly_y <= bombdis) return;
  end_with_fall_test();
}

void moveball::end_with_fall_test() {
  on_remove();
  controller().set_needcheckfull(false);
  registry().set_willfall();
}

void moveball::hit_stop(hitchball& hiter) {
  t.stop();
  if (get_type() == ItemId::none) play("sounds/hit.mp3");
  if (get_type() == ItemId::ice) return freeze_field();
  // The touched bubble is tried first; the search through the whole field is for when it has no
  // free hook.
  if (!hiter.go_hook(*this)) land_anywhere();
  controller().hit_respeend();
}

void moveball::top_stop() {
  t.stop();
  play("sounds/hitwall.mp3");
  if (get_type() == ItemId::ice) return freeze_field();
  if (get_type() == ItemId::wave) {
    controller().hit_respeend(kWaveBallPush);
    on_remove();
    return controller().just_needcheckfull();
  }
  if (get_type() == ItemId::iron) return end_with_fall_test();

  const auto& slots = registry().gettophook();
  cclog("toplist==={}", kColumns - std::ranges::count(slots, nullptr));
  Nearest<int> nearest{kFarthestSlot};
  for (int slot = 0; slot < kColumns; ++slot) {
    // A null slot is an empty one, and the nearest is judged by x alone.
    if (slots[slot]) continue;
    nearest.offer(slot, std::abs(registry().gettopoint()[slot].x - get_position().x));
  }
  nearest.found ? tophook_ball(*nearest.found) : land_anywhere();
}

void moveball::tophook_ball(int slot) {
  const auto bubble = hitchball::landed(world_, *this, registry().gettopoint()[slot]);
  on_remove();
  if (bubble->is_bomb()) return controller().bomb_hit(*bubble);
  bubble->check_landing(true);
  controller().hit_respeend();
}

// A shot can slip past the rim and touch a bubble that is closed in on all sides.
void moveball::land_anywhere() {
  // No limit on the distance here, so a single free hook anywhere is enough. If there is none, the
  // ball just goes.
  Nearest<std::pair<hitchball*, Direction>> nearest{std::numeric_limits<double>::infinity()};
  for (const auto& bubble : registry().gethitchlist()) {
    for (const Direction direction : kDirections) {
      if (!bubble->is_free(direction)) continue;
      nearest.offer({bubble.get(), direction},
                    distance(bubble->hitchpoint(direction), get_position()));
    }
  }
  if (nearest.found) return nearest.found->first->hook_ball(nearest.found->second, *this);
  on_remove();
  controller().just_needcheckfull();
}

void moveball::freeze_field() {
  controller().hit_respeend();
  controller().set_freeze();
  on_remove();
  controller().just_needcheckfull();
}

}  // namespace qm
