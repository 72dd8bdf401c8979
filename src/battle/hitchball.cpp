/*
 * A shot that comes to rest becomes a bubble that knows its neighbours through paired hooks.
 * Landing registers it, links it both ways, collects the rewards beside it, and then sets off a
 * dye or hands it to the controller for a match. Match groups and loose bubbles are found by
 * spreading marks along the same hooks. Hooks and ceiling slots hold plain pointers, so a bubble
 * has to clear them before it goes.
 */
#include "battle/hitchball.h"

#include <utility>

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "battle/boss.h"
#include "engine/actions/actions.h"
#include "engine/text/Label.h"

namespace qm {
namespace {

constexpr double kFarthestHook = 500;
constexpr double kBurstStagger = 0.05;
// Two neighbours stand 75 apart and may sway 20 towards each other, and the digits reach a little
// beyond their advance; so their labels never touch.
constexpr double kWidestLabel = 50;

// Five steps upwards from side to side, fading.
Action sway_away(Vec2 from, double side) {
  std::vector<Action> steps;
  // The targets are absolute, so the steps do not add up: from (100, 200) with side 10 they run
  // (110, 210), (90, 220) and so on to (110, 250). Five steps of 0.2 last as long as the fade.
  for (int i = 1; i <= 5; ++i)
    steps.push_back(move_to(0.2, from + Vec2{i % 2 == 1 ? side : -side, 10.0 * i}));
  return together(sequence(std::move(steps)), fade_out(1));
}

}  // namespace

// The shot's parent is read here, so callers remove the shot only afterwards. Of the links, just
// the one to the ceiling is made; the neighbours come later.
std::shared_ptr<hitchball> hitchball::landed(GameWorld& world, const ball& shot, Vec2 point) {
  auto bubble = std::make_shared<hitchball>(world);
  bubble->set_position(point);
  bubble->setface(shot.getface());
  bubble->set_type(shot.get_type());
  bubble->set_parent(*shot.get_parent());
  world.battle_manager->addhitch(bubble);
  bubble->check_tophook();
  return bubble;
}

std::shared_ptr<hitchball> hitchball::shared() {
  return std::static_pointer_cast<hitchball>(shared_from_this());
}

void hitchball::set_position(Vec2 position) {
  ball::set_position(position);
  // Nearer a wall than a bubble and a little, nothing fits beside a bubble; in the column against
  // the wall, nothing half a bubble up or down along it either.
  const double x = position.x;
  // The limits are strict, and blocks are only added here. At x = 60 just the left hook is
  // blocked, at x = 40 all three on that side.
  if (x < 80) block(Direction::left);
  if (x < 50) {
    block(Direction::down_left);
    block(Direction::up_left);
  }
  if (x > 640) block(Direction::right);
  if (x > 675) {
    block(Direction::down_right);
    block(Direction::up_right);
  }
}

void hitchball::set_top(bool is_top) {
  istop = is_top;
  if (!is_top) return;
  block(Direction::up_left);
  block(Direction::up_right);
}

bool hitchball::is_free(Direction direction) const {
  return !neighbour(direction) && !hook[index_of(direction)].is_blocked;
}

std::optional<Vec2> hitchball::get_emptyhook() const {
  for (const Direction direction : kDirections) {
    if (is_free(direction)) return hitchpoint(direction);
  }
  return std::nullopt;
}

bool hitchball::check_hit(const ball& shot) const {
  return distance(get_position(), shot.get_position()) <= kHitDistance;
}

bool hitchball::go_hook(ball& shot) {
  Nearest<Direction> nearest{kFarthestHook};
  for (const Direction direction : kDirections) {
    if (is_free(direction)) {
      nearest.offer(direction, distance(hitchpoint(direction), shot.get_position()));
    }
  }
  if (nearest.found) hook_ball(*nearest.found, shot);
  return nearest.found.has_value();
}

void hitchball::hook_ball(Direction direction, ball& shot) {
  const auto bubble = landed(world_, shot, hitchpoint(direction));
  shot.on_remove();
  if (bubble->is_bomb()) return controller().bomb_hit(*bubble);
  // This half of the link has to come first. set_hook may start the match at once, and
  // link_neighbours passes over a direction already linked, so the holder would still lack its
  // half during the search.
  just_hook(direction, bubble.get());
  // From the new bubble the holder lies the opposite way, three places on: index 4 gives (4 + 3) %
  // 6 = 1.
  bubble->set_hook(corr_id(direction), this, true);
}

void hitchball::set_hook(Direction direction, hitchball* holder, bool matches) {
  if (!holder || neighbour(direction)) return controller().fall_over();
  just_hook(direction, holder);
  check_landing(matches);
}

// The links come first, because rewards and dyes are looked for along the hooks. A dye goes before
// a match, so beside one no match is started, even if matches is true.
void hitchball::check_landing(bool matches) {
  link_neighbours();
  check_special();
  if (hitchball* dye = checkdyeing()) {
    dye->dyeing();
    controller().just_needcheckfull();
  } else if (matches) {
    controller().check_bomb(shared());
  }
}

void hitchball::just_hook(Direction direction, hitchball* other) {
  // Overwriting the whole slot also lifts a block, so a hook that was linked is free once its
  // neighbour has gone.
  if (other && !neighbour(direction)) hook[index_of(direction)] = {other};
}

void hitchball::link_neighbours() {
  for (const Direction direction : kDirections) {
    if (!is_free(direction)) continue;
    hitchball* other = registry().get_hitball_bypoint(hitchpoint(direction));
    if (!other) continue;
    just_hook(direction, other);
    other->just_hook(corr_id(direction), this);
  }
}

void hitchball::init_hook() {
  link_neighbours();
  check_tophook();
}

void hitchball::check_tophook() {
  for (int slot = 0; slot < kColumns; ++slot) {
    if (distance(registry().gettopoint()[slot], get_position()) >= kLinkTolerance) continue;
    set_top(true);
    registry().gettophook()[slot] = this;
  }
}

void hitchball::removehook(const hitchball& other) {
  for (Hook& each : hook) {
    if (each.linked == &other) each = {};
  }
}

void hitchball::remove_hooks() {
  for (Hook& each : hook) {
    if (each.linked) std::exchange(each.linked, nullptr)->removehook(*this);
  }
  // The emptied ceiling slot can then take a shot again.
  if (istop) std::ranges::replace(registry().gettophook(), this, nullptr);
}

void hitchball::leave_field() {
  remove_hooks();
  registry().removehitch(*this);
}

bool hitchball::special_ball(bool is_direct_hit) {
  if (is_reward(getface())) {
    leave_field();
    controller().set_needcheckfull(true);
    play("sounds/gold.mp3");
    send_reward();
    on_remove();
    return false;
  }
  // A landing beside a goal comes with false and ends here; only a shot that touches the goal gets
  // further.
  if (!is_direct_hit || !is_goal(getface())) return false;
  if (registry().isWin != Outcome::playing) return true;  // the first decision stands

  if (getface() == BallFace::key) {
    controller().setWin(Outcome::won);
    controller().fall_over();
  } else {
    controller().hit_respeend();
    registry().boss->on_hit();
  }
  return true;
}

void hitchball::send_reward() const {
  controller().addfloatItem(getface() == BallFace::gold ? RewardKind::gold : RewardKind::tool,
                            get_position());
}

bool hitchball::check_special() {
  bool is_taken_over = false;
  for (const Direction direction : kDirections) {
    // Looked up afresh for each direction, since a collected reward clears its slot in this bubble
    // while the loop runs.
    if (hitchball* other = neighbour(direction)) is_taken_over |= other->special_ball();
  }
  return is_taken_over;
}

hitchball* hitchball::checkdyeing() const {
  for (const Hook& each : hook) {
    if (each.linked && is_dye(each.linked->getface())) return each.linked;
  }
  return nullptr;
}

void hitchball::dyeing() {
  set_visible(true);
  for (const Hook& each : hook) {
    if (each.linked && is_colour(each.linked->getface())) each.linked->dyefly(*this);
  }
}

// The caller has to mark the bubble it starts from, or a neighbour would append it again. The mark
// lets a bubble into the group once, so repeating the call over a growing group comes to an end.
bool hitchball::check_willbomb(Bubbles& group) {
  const auto joins = [this](const hitchball& other) {
    const BallFace its = other.getface();
    // Stones and goals stay out even beside a colour tool. Otherwise equal faces join, and unequal
    // ones do if either bubble carries that tool.
    if (other.willbomb || its == BallFace::stone || is_goal(its)) return false;
    return its == getface() || get_type() == ItemId::colour || other.get_type() == ItemId::colour;
  };
  const std::size_t before = group.size();
  for (const Hook& each : hook) {
    if (!each.linked || !joins(*each.linked)) continue;
    each.linked->willbomb = true;
    each.linked->set_visible(true);
    group.push_back(each.linked->shared());
  }
  return group.size() > before;
}

// The bubbles in question must be marked beforehand and the held ones left unmarked. In a chain A,
// B, C with only A unmarked, a call on B clears B, and B then clears C. Each pass clears a mark,
// so the recursion ends.
void hitchball::check_willfall() {
  const auto holds = [](const Hook& each) { return each.linked && !each.linked->willfall; };
  if (!willfall || std::ranges::none_of(hook, holds)) return;
  willfall = false;
  for (const Hook& each : hook) {
    if (each.linked) each.linked->check_willfall();
  }
}

void hitchball::hit_fly1() {
  face_fly(std::nullopt);
  for (const Direction direction : kDirections) {
    if (hitchball* other = neighbour(direction)) other->hit_fly2(direction);
  }
}

void hitchball::hit_fly2(Direction direction) {
  face_fly(direction);
  for (const Direction onwards : kDirections) {
    if (hitchball* other = neighbour(onwards)) other->face_fly(onwards);
  }
}

void hitchball::big_bomb(int place) {
  if (place <= 1) return just_big_bomb(place);
  // The callback uses a plain this, which is why on_remove stops the timer.
  bombdealy.start(kBurstStagger * place, [this, place] { just_big_bomb(place); });
}

void hitchball::just_big_bomb(int place) {
  if (place > 0) scorefly(place);
  // A timer repeats until it is stopped; without this a delayed burst would come again.
  bombdealy.stop();
  emitter = put_above(pop(), kSparksDepth);
}

void hitchball::just_big_bombhit() {
  scorefly(1);
  hide_face();
}

void hitchball::go_fall(int place) {
  is_reward(getface()) ? send_reward() : controller().addfallball(*this, place);
  hide_face();
  getface() == BallFace::stone ? on_remove() : scorefly2(place);
}

// The labels of a group add up to its value.
void hitchball::scorefly(int place) {
  // Places 1 to 3 show one bubble's points each, place 4 two and place 5 three, so a group of five
  // adds up to eight.
  float_label(std::max(place - 2, 1) * kPointsPerBubble, "uiimages/fightUI/sadasf.fnt");
}

void hitchball::scorefly2(int place) {
  float_label(place * kPointsPerBubble, "uiimages/fightUI/sadasf1.fnt");
}

void hitchball::float_label(int points, std::string_view font) {
  Engine& engine = world_.engine;
  const auto label =
      std::make_shared<Label>(engine.assets.bitmap_font(font), std::to_string(points));
  label->set_fit_width(kWidestLabel);
  label_ = put_above(label, kLabelDepth);
  label_->run(sequence(sway_away(get_position(), engine.random.coin() ? 10 : -10),
                       call([this] { on_remove(); })));
}

std::shared_ptr<Node> hitchball::put_above(std::shared_ptr<Node> node, int depth) const {
  node->set_position(get_position());
  return get_parent()->add_child(std::move(node), depth);
}

void hitchball::on_remove() {
  bombdealy.stop();
  emitter.reset();
  label_.reset();
  ball::on_remove();
}

}  // namespace qm
