/*
 * Runs the boss on two clocks, a slow one that makes him spit and a per-frame one that shakes him
 * after a hit. set_data has to come first, because his life count shapes the bar and his index
 * names his picture; set_ball then ties him to a bubble. A hit leads from on_hit through the
 * recoil and hitme to calm_down, which spits, ends the shot's turn if it is still the same one and
 * restarts the slow clock. The last hit skips all this and decides the battle.
 */
#include "battle/boss.h"

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "core/AudioManager.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr double kRestingScale = 0.4;
constexpr double kHurtScale = 0.8;
constexpr double kRecoilSeconds = 0.2;
constexpr double kWidestSwing = 8;
constexpr int kSwings = 4;

constexpr double kSpitSeconds = 10;
constexpr int kSpitsPerHit = 4;
// In a field this full his timed spits go anywhere away from the walls, not just beside him.
constexpr std::size_t kCrowded = 15;

}  // namespace

void boss::set_data(std::optional<BossConfig> config) {
  if (!config) return;
  life = config->life;
  index = config->index;
}

std::optional<std::string> boss::getface() const {
  return index ? std::optional(fmt::format("boss{}.jpg", *index)) : std::nullopt;
}

void boss::set_ball(std::shared_ptr<hitchball> bubble) {
  ball = std::move(bubble);
  ballimg = ball->getfaceimg();
  ballimg->set_scale(kRestingScale);
  act();
}

void boss::set_bosslife(Node& ceiling) {
  if (life == 0) return;
  Assets& assets = world_.engine.assets;
  bbbimg = ceiling.add_child(assets.sprite("images/bbb.png", {360, 25}));
  bbbimg->set_scale({1.12, 1});
  // Pieces stand 55 apart, so three lives give 290, 345 and 400. With a single life the left end
  // is the whole bar.
  for (int i = 1; i <= life; ++i) {
    const char* piece = i == 1 ? "images/bbl.png" : i == life ? "images/bbr.png" : "images/bbc.png";
    bloodimg.push_back(ceiling.add_child(assets.sprite(piece, {290 + 55.0 * (i - 1), 25})));
  }
}

void boss::act() {
  if (!is_paused_ && balltime.isIdle()) balltime.start(kSpitSeconds, [this] { spitball(); });
}

void boss::pause(bool is_paused) {
  is_paused_ = is_paused;
  is_paused ? balltime.stop() : act();
}

void boss::on_hit() {
  battle& controller = *world_.battle_controller;
  --life;
  for (int i = 0; i < std::ssize(bloodimg); ++i) bloodimg[i]->set_visible(i < life);
  balltime.stop();
  if (life <= 0) {
    // A shake left over from an earlier hit must not reach calm_down, which would spit and could
    // end a turn after the battle is decided.
    hittimer.stop();
    controller.setWin(Outcome::won);
    return controller.fall_over();
  }

  hit_in_turn_ = controller.turn();
  show("hit" + *getface(), kRestingScale, kHurtScale);
  world_.audio_manager->playEffect("sounds/hitboss.mp3");
  ball->set_Zorder(100);
  ballimg->run(sequence(move_to(kRecoilSeconds, {0, 60}), call([this] {
                          if (hittimer.isIdle()) hittimer.start(0, [this] { hitme(); });
                        })));
}

void boss::show(const std::string& picture, double from_scale, double to_scale) {
  ball->showface(picture);
  ballimg = ball->getfaceimg();
  ballimg->set_scale(from_scale);
  ballimg->run(ease_elastic_out(scale_to(0.5, to_scale), 0.2));
}

void boss::hitme() {
  const double angle = ballimg->rotation() + rr;
  // From 0 the angle runs 4, 8, 12, where it turns, then down to -12 and back. The fourth turn
  // comes in frame 21; as four is even, rr is 4 again for the next hit.
  if (std::abs(angle) > kWidestSwing) {
    ++tt;
    rr = -rr;
  }
  ballimg->set_rotation(angle);
  ballimg->set_tint(tt % 2 == 1 ? Color{255, 0, 0} : kWhite);
  if (tt == kSwings) calm_down();
}

void boss::calm_down() {
  hittimer.stop();
  tt = 0;
  // show fetches the picture anew, so the recoil's offset is carried over by hand before the way
  // back begins.
  const Vec2 recoil = ballimg->position();
  show(*getface(), kHurtScale, kRestingScale);
  ballimg->set_position(recoil);
  ballimg->run(move_to(kRecoilSeconds, {0, 0}));
  ball->set_Zorder(1);
  hitspitball();

  // An iron ball's turn has ended long before, and the next may be running by now.
  battle& controller = *world_.battle_controller;
  if (controller.turn() == hit_in_turn_) controller.just_needcheckfull();
  act();
}

void boss::hitspitball() {
  // Each place is asked for only after the bubble before it has been registered, so the search can
  // take that one into account.
  for (int i = 0; i < kSpitsPerHit; ++i) spit_to(world_.battle_manager->boss_spitball(*ball));
}

void boss::spitball() {
  const BattleManager& registry = *world_.battle_manager;
  if (registry.gethitchlist().size() < kCrowded) return spit_to(registry.boss_spitball(*ball));
  std::vector<Vec2> places;
  for (const auto& bubble : registry.gethitchlist()) {
    const double x = bubble->get_position().x;
    if (const auto hook = bubble->get_emptyhook(); hook && x >= 90 && x <= 650) {
      places.push_back(*hook);
    }
  }
  if (!places.empty()) spit_to(world_.engine.random.pick(places));
}

void boss::spit_to(std::optional<Vec2> place) {
  if (!place) return;
  const auto bubble = std::make_shared<hitchball>(world_);
  bubble->set_parent(*ball->get_parent());
  bubble->set_position(*place);
  bubble->randomface();
  bubble->init_hook();
  world_.battle_manager->addhitch(bubble);
  bubble->hide_tofly(ball->get_position(), 0.3);
}

void boss::on_remove() {
  // Leaves the pause flag set, so that act() cannot start the clock again once the ball is gone.
  pause(true);
  hittimer.stop();
  ball.reset();
}

}  // namespace qm
