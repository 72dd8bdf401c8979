/*
 * Deals faces from the level's queue, moves them from the next place to the current one, and turns
 * the current bubble into a moving shot. A shot needs two flags: ready, which is lowered while the
 * bubbles move and raised when they rest, and canshoot, which a shot clears and the controller
 * gives back. The queue and the field must be set before the first shot, and the end of the big
 * cat's throw triggers the reload.
 */
#include "battle/ballgun.h"

#include "battle/battle.h"
#include "battle/fallayer.h"
#include "core/AudioManager.h"
#include "core/Effect.h"
#include "engine/actions/actions.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

// All from the launcher's own point.
constexpr Vec2 kCurrentPlace{0, 80};
constexpr Vec2 kNextPlace{-230, 80};
constexpr Vec2 kBigCatPlace{30, 110};
constexpr Vec2 kSmallCatPlace{-250, 100};
constexpr Vec2 kToolSource{267, 200};

constexpr double kCatScale = 0.8;
// The bubbles lie between the two.
constexpr int kBodyDepth = 0;
constexpr int kPawDepth = 10;
constexpr double kHandOverSeconds = 0.3;

}  // namespace

ballgun::ballgun(GameWorld& world)
    : world_(world),
      big_cat_(make_cat("cat", kBigCatPlace)),
      small_cat_(make_cat("scat", kSmallCatPlace)),
      ball_1(std::make_shared<ball>(world)),
      ball_2(std::make_shared<ball>(world)),
      changetimer(world.engine.scheduler),
      insertimer(world.engine.scheduler) {
  ball_1->set_parent(*view_);
  ball_2->set_parent(*view_);
}

ballgun::Cat ballgun::make_cat(const std::string& name, Vec2 position) {
  const auto add = [&](const std::string& picture, int depth) {
    return view_->add_child(
        world_.engine.assets.sprite("uiimages/fightUI/" + picture, position, kCatScale), depth);
  };
  return {add(name + ".png", kBodyDepth), add(name + "hand.png", kPawDepth)};
}

// The stills are hidden while frame effects play in their place; the end of the body's effect
// brings both back and then calls done. The callback refers to the cat itself, so the cat must
// outlive its throw.
void ballgun::throw_as(Cat& cat, const std::string& name, double seconds_per_frame,
                       Node& body_parent, std::function<void()> done) {
  const auto stand_in = [&](const std::string& effect_name, Sprite& still, Node& parent) {
    still.set_visible(false);
    auto effect = world_.effect(effect_name);
    effect->set_parent2(parent, still.depth());
    // The effect may hang in another parent than the still, so the point goes to the screen and
    // back into that parent's coordinates.
    effect->set_position(parent.to_local(view_->to_screen(still.position())));
    effect->set_scale(kCatScale);
    effect->setPlaySpeed(seconds_per_frame);
    return effect;
  };
  stand_in(name + "handeff", *cat.paw, *view_)->play("shoot", true);
  cat.throwing = stand_in(name + "moveeff", *cat.body, body_parent);
  cat.throwing_sprite = cat.throwing->get_real_sprite();
  cat.throwing->playWithCall("shoot", true, 0, [&cat, done = std::move(done)] {
    cat.body->set_visible(true);
    cat.paw->set_visible(true);
    if (done) done();
  });
  // Without its frame data it would never end, and the launcher never reload.
  if (!cat.throwing_sprite->has_actions()) cat.throwing->destroy();
}

void ballgun::set_shootlist(std::vector<BallFace> queue) {
  shootlist = std::move(queue);
  init_ball();
}

void ballgun::init_ball() {
  ball_1->setface(getlistface());
  ball_2->setface(getlistface());
  ball_1->set_position(kCurrentPlace);
  ball_2->set_position(kNextPlace);
  ready = true;
}

// The count runs on past the end: with three faces queued, the first three calls give entries 0 to
// 2 and the fourth gives a random colour.
BallFace ballgun::getlistface() {
  const int index = currentIndex++;
  return index < std::ssize(shootlist) ? shootlist[index] : BallFace::random;
}

bool ballgun::shoot(Vec2 target) {
  if (!canshoot || !ready) return false;
  canshoot = ready = false;
  world_.audio_manager->playEffect("sounds/shoot.mp3");
  world_.battle_controller->fallnum(-1, {});

  const Vec2 aim = target - get_position();
  // The absolute value mirrors a downward aim upwards before the clamp. From (360, 100) towards
  // (660, 200) is about 18.4 degrees and flies at 30; a level aim to the left is 180 and flies at
  // 150.
  launch(std::clamp(std::abs(to_degrees(std::atan2(aim.y, aim.x))), kLowestAngle, kHighestAngle));
  ball_1->set_visible(false);
  // He throws from behind the field, so that the bubble is seen to leave his paw.
  throw_as(big_cat_, "cat", 0.05, *view_->parent(), [this] { reload(); });
  return true;
}

void ballgun::launch(double angle) {
  const ItemId tool = ball_1->get_type();
  shot_ = std::make_shared<moveball>(world_);
  shot_->setface(ball_1->getface());
  shot_->set_parent(fallayer->get_layer());
  shot_->set_type(tool);
  if (tool != ItemId::none) {
    if (tool != ItemId::anger_bomb) world_.engine.store.set_bool("itemed", true);
    world_.player_manager->setItemAddCount(tool, -1);
  }
  shot_->set_speed(moveball::kShotSpeed);
  shot_->set_bound(true);
  // The shot lives in the field's layer, so the layer's own height comes off: with the launcher at
  // y 100 and the field at -200, it starts at 300.
  shot_->set_position(get_position() - Vec2{0, fallayer->get_cy()});
  shot_->go_move_alg(angle);
}

void ballgun::reload() {
  ball_1->set_visible(true);
  ball_1->setface(ball_2->getface());
  ball_2->setface(getlistface());
  ball_1->set_type(ItemId::none);
  ball_1->set_position({-300, 80});
  ball_2->set_position({-426, 80});
  throw_as(small_cat_, "scat", 0.1, *view_, nullptr);
  ball_1->get_view().run(jump_to(kHandOverSeconds, kCurrentPlace, 50));
  ball_2->get_view().run(
      sequence(move_to(kHandOverSeconds, kNextPlace), call([this] { ready = true; })));
}

void ballgun::changeload() {
  if (ball_1->get_type() != ItemId::none || !ready) return;
  const BallFace current_face = ball_1->getface();
  ball_1->setface(ball_2->getface());
  ball_2->setface(current_face);
  ball_1->hide_tojump(kNextPlace, kHandOverSeconds);
  ball_2->hide_tofly(kCurrentPlace, kHandOverSeconds);
  rest_briefly();
}

void ballgun::insertItemball(ItemId tool) {
  if (ball_1->get_type() == ItemId::anger_bomb || waiting_ == ItemId::anger_bomb) return;
  if (ready) return load(tool);
  // A waiting request keeps its place; only the anger bomb may push it out.
  if (waiting_ == ItemId::none || tool == ItemId::anger_bomb) waiting_ = tool;
  if (!insertimer.isIdle()) return;
  insertimer.start(0, [this] {
    if (ready) load(waiting_);
  });
}

// With A, B, C queued and two dealt, loading a tool moves A to the next place and takes the count
// from 2 to 1, so the reload after the shot brings up A and deals B again.
void ballgun::load(ItemId tool) {
  insertimer.stop();
  waiting_ = ItemId::none;
  // The face that is pushed out of the next place is dealt again.
  if (ball_1->get_type() == ItemId::none) --currentIndex;
  // When one tool replaces another, both places already hold the same face, so nothing is pushed
  // out and the count stays.
  ball_2->setface(ball_1->getface());
  ball_1->set_type(tool);
  ball_2->hide_tofly(kCurrentPlace, kHandOverSeconds);
  ball_1->hide_tojump(kToolSource, kHandOverSeconds);
  rest_briefly();
}

void ballgun::rest_briefly() {
  ready = false;
  changetimer.start_once(kHandOverSeconds, [this] { ready = true; });
}

void ballgun::remove() {
  changetimer.stop();
  insertimer.stop();
  shot_.reset();
  // The big cat's throw hangs in the launcher's parent, not in view_, so removing view_ would
  // leave it on the screen.
  big_cat_.throwing_sprite.reset();
  view_->remove_from_parent();
}

}  // namespace qm
