/*
 * A bubble first swells on the spot, then drifts upwards between two bounds that are drawn anew at
 * each turn. It goes when it is too high or when a tap has shrunk it away, and either way it takes
 * itself off its list.
 */
#include "battle/riseball.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr double kHighest = 700;
constexpr double kTapRadius = 50;

}  // namespace

riseball::riseball(GameWorld& world)
    : ball(world),
      speedx(world.engine.random.between(1, 3) == 1 ? 1 : -1),
      maxscale(0.5 * world.engine.random.between(1, 3)),
      t(world.engine.scheduler) {
  setface(BallFace::empty);
  get_view().set_scale(scale);
}

void riseball::set_position(Vec2 position) {
  ball::set_position(position);
  initx = position.x;
  tx1 = initx - 100;
  tx2 = initx + 100;
}

void riseball::set_parent(Node& parent) {
  ball::set_parent(parent);
  set_Zorder(1);
}

void riseball::go_move() {
  if (t.isIdle()) t.start(0, [this] { Update(); });
}

void riseball::Update() {
  // It does not move until it is full size: from 0.1 to 0.5 takes about 40 ticks.
  if (scale < maxscale) {
    get_view().set_scale(scale);
    scale += 0.01;
    return;
  }
  const Vec2 here = get_position();
  if (here.y > kHighest) return on_remove();
  // Only on its way out: the new bounds may leave it outside them.
  if (speedx < 0 ? here.x < tx1 : here.x > tx2) turn_round();
  // The base version on purpose: the override would move the centre of the sway along with the
  // bubble.
  ball::set_position(here + Vec2{dis * speedx, risespeed});
}

void riseball::turn_round() {
  Random& random = world_.engine.random;
  speedx = -speedx;
  tx1 = initx - random.between(30, 300);
  tx2 = initx + random.between(30, 300);
  dis = random.between(1, 4);
  risespeed = 0.5 * random.between(1, 8);
}

bool riseball::check_hit(Vec2 point) {
  if (is_popped_ || distance(point - kScreenCentre, get_position()) > kTapRadius) return false;
  on_bomb();
  return true;
}

void riseball::on_bomb() {
  // It stays on the list while it shrinks, so this keeps a second tap from popping it again.
  is_popped_ = true;
  t.stop();
  get_view().add_child(pop(), 1);
  get_view().run(sequence(scale_to(0.3, 1), call([this] {
                            cclog("riseball remove");
                            on_remove();
                          })));
}

void riseball::on_remove() {
  const auto alive = shared_from_this();  // the list may be its only owner
  t.stop();
  ball::on_remove();
  // A loop over the list must expect it to shrink during this call.
  if (list) std::erase(*list, alive);
}

}  // namespace qm
