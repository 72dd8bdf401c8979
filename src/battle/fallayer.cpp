/*
 * Lowers the layer that holds the grid, and decides from the lowest bubble how fast it sinks and
 * when the battle is lost. init_ball fills the layer, begin_fly raises it, and its arrival calls
 * go_fall, after which Update runs every frame until a pause or the loss. Bubbles keep their field
 * coordinates while the layer moves; current_y turns them into screen heights, so it must follow
 * the layer's position. run_timers starts both clocks from the pause, descent and freeze state, so
 * methods that change this state call it afterwards.
 */
#include "battle/fallayer.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "battle/boss.h"
#include "engine/actions/actions.h"

namespace qm {
namespace {

// Screen heights of the lowest bubble, and the speeds between them in points a frame.
constexpr double kLoseLine = 320;
constexpr double kCreepLine = 448;
constexpr double kRushLine = 820;
constexpr double kCreepSpeed = 0.1;
constexpr double kUsualSpeed = 0.3;
constexpr double kRushSpeed = 7;

// Push-back speeds are counted in these.
constexpr int kTenthsPerPoint = 10;
// A frame that culls while the push-back is faster than 3 a frame does not move the field.
constexpr int kFastestCullingPush = 3 * kTenthsPerPoint;
// The boss is announced when the ceiling comes down to here.
constexpr double kBannerLine = 1150;

constexpr int kFramesPerCulling = 200;
// A hidden bubble needs a little more than this to reach the screen.
constexpr double kDescentPerCulling = 80;

}  // namespace

// The rise takes one second for each screen of height, so tall fields come up no faster than short
// ones. Members are initialised in the header's order: height has to stay before ballayer, and
// ballayer before bossbg.
fallayer::fallayer(GameWorld& world, double screenNum)
    : world_(world),
      registry_(*world.battle_manager),
      flytime(screenNum),
      height(kScreenSize.height * screenNum),
      ballayer(std::make_shared<ColorLayer>(Color{80, 80, 80, 0}, Size{kScreenSize.width, height})),
      bossbg(ballayer->add_child(world.engine.assets.sprite("images/top.png", {360, height + 25}))),
      falltimer(world.engine.scheduler),
      freeze(world.engine.scheduler) {
  registry_.set_topheight(height);
}

void fallayer::set_position(Vec2 position) {
  current_y = position.y;
  ballayer->set_position(position);
}

void fallayer::set_respeed(double points_per_frame) {
  // A push of 1.2 becomes 12 tenths and adds 1.2, 1.1 and so on down to 0.1, in all 7.8 points
  // over 12 frames.
  respeed = static_cast<int>(std::lround(points_per_frame * kTenthsPerPoint));
}

void fallayer::init_ball(const std::vector<battleConfig::Row>& rows) {
  if (rows.empty()) return;
  hasBoss = false;
  for (int row = 1; row <= std::ssize(rows); ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const BallFace face = rows[row - 1][column - 1];
      if (face != BallFace::empty) add_bubble(face, cell_centre(row, column, height));
    }
  }
  registry_.init_hook_allhitch();
  update_dearline();
  ishide = false;
}

void fallayer::add_bubble(BallFace face, Vec2 centre) {
  const auto bubble = std::make_shared<hitchball>(world_);
  bubble->set_position(centre);
  bubble->check_tophook();
  registry_.addhitch(bubble);
  if (boss* owner = registry_.boss; owner && face == BallFace::boss) {
    hasBoss = true;
    bubble->setface(face);
    if (const auto picture = owner->getface()) bubble->showface(*picture);
    owner->set_ball(bubble);
    owner->set_bosslife(*bossbg);
  } else {
    bubble->init_face(face);
  }
  bubble->set_parent(*ballayer);
}

void fallayer::begin_fly() {
  ishide = false;
  set_position({0, -height});
  registry_.isbegin = false;
  const auto arrive = [this] {
    // The move action shifted the layer without set_position, so current_y holds -height until
    // here.
    current_y = 0;
    update_dearline();
    go_fall();
    world_.battle_controller->ready_go1();
  };
  ballayer->run(sequence(move_to(flytime, {0, 0}), call(arrive)));
}

void fallayer::go_fall() {
  registry_.isbegin = true;
  is_descending_ = true;
  checkshow = kFramesPerCulling;
  run_timers();
}

void fallayer::Update() {
  const double push = static_cast<double>(respeed) / kTenthsPerPoint;
  // A frozen frame only spends the push: no culling, no banner and no lose test.
  if (is_frozen()) {
    if (respeed <= 0) return;
    set_position({0, current_y + push});
    --respeed;
    return;
  }

  if (--checkshow == 0) {
    checkshow = kFramesPerCulling;
    if (respeed > kFastestCullingPush) return;
    cull();
  }
  const bool is_pushed = respeed > 0;
  set_position({0, current_y + (is_pushed ? push - speed : -speed)});
  if (is_pushed) --respeed;
  // In a rush the timed culling would come too late: at 7 a frame, 80 points are passed in 12
  // frames, not 200. At 0.3 the 200 frames cover only 60 points, and the timer comes first.
  if (culled_at_ - current_y >= kDescentPerCulling) cull();

  if (hasBoss && height + current_y < kBannerLine) {
    hasBoss = false;
    world_.battle_controller->boss_flyto();
  }
  check_dead();
}

void fallayer::check_dead() {
  const double bottom = dearline + current_y;
  if (bottom < kLoseLine) {
    is_descending_ = false;
    falltimer.stop();
    world_.battle_controller->setWin(Outcome::lost);
    world_.battle_controller->fall_over();
  } else if (bottom < kCreepLine) {
    speed = kCreepSpeed;
  } else if (bottom > kRushLine) {
    // While a push runs the fast descent is held back, since 7 a frame would swallow a landing
    // push of 1.2.
    speed = respeed > 0 ? kUsualSpeed : kRushSpeed;
  } else {
    if (!ishide) cull();
    ishide = true;
    speed = kUsualSpeed;
  }
}

void fallayer::update_dearline() {
  const double lowest = registry_.get_bottomLine();
  if (dearline != 0 && std::abs(lowest - dearline) > 100) cull();
  dearline = lowest;
}

void fallayer::cull() {
  culled_at_ = current_y;
  registry_.hide_ball(current_y);
}

void fallayer::setfreeze(int seconds) {
  // Only the step from thawed to frozen tells the bubbles; a freeze of 3 on top of 5 left just
  // makes 8.
  if (!is_frozen() && seconds > 0) registry_.set_freezeAllBall(true);
  freezetime = std::max(freezetime + seconds, 0);
  run_timers();
}

void fallayer::freezeing() {
  if (--freezetime > 0) return;
  freeze.stop();
  freezetime = 0;
  registry_.set_freezeAllBall(false);
}

void fallayer::pause(bool is_paused) {
  is_paused_ = is_paused;
  run_timers();
}

// Starts what should be running and is not; a pause stops both.
void fallayer::run_timers() {
  if (is_paused_) {
    falltimer.stop();
    freeze.stop();
    return;
  }
  // A field that is still rising has not set is_descending_, so the end of a pause does not start
  // its fall early.
  if (is_descending_ && falltimer.isIdle()) falltimer.start(0, [this] { Update(); });
  if (is_frozen() && freeze.isIdle()) freeze.start(1, [this] { freezeing(); });
}

void fallayer::remove() {
  pause(true);
  ballayer->remove_from_parent();
}

}  // namespace qm
