/*
 * Walks creatures along paths and keeps their animation in step with state and direction. A
 * MobileCreature gets its Driver on entering the world; move() and move_by_touch() give it a path,
 * and update() advances the owner toward the front point. The driver sets the owner's state and
 * facing in return, and each change of these restarts the animation. On leaving the world the
 * driver lets go of its owner and stops.
 */
#include "actors/MobileCreature.h"

#include "actors/ActionWorld.h"
#include "actors/Model.h"
#include "core/GameWorld.h"

namespace qm {
namespace {

using namespace action_config;

// A longer path is not begun by walking back to a first point this near.
constexpr double kSkippedStart = 25;
// Fast enough to keep up with a finger.
constexpr double kDragSpeedFactor = 45;
constexpr double kProbeDistance = 10;
constexpr double kDetourDistance = 64;
constexpr std::array<Vec2, 4> kDetours{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

int valid_direction(std::optional<int> direction) {
  // An empty optional compares less than any number, so it fails the first test and gives kDown,
  // as do 0 and numbers past the last name.
  return direction >= 1 && direction <= std::ssize(DIRETIONS_NAME) ? *direction : kDown;
}

}  // namespace

Driver::Driver(GameWorld& world, MobileCreature& owner)
    : world_(world), m_owner(&owner), timer_(world.engine.scheduler) {
  timer_.start(0, gameutils::bind(&Driver::update, this));
}

void Driver::move_by_piexl_path(Path path) {
  // Faces the front of m_path, not of the given path, because take_path() may have dropped the
  // first point.
  if (take_path(std::move(path), STATE_WALK)) m_owner->face_target(m_path.front());
}

void Driver::move_by_touch_path(Path path) { take_path(std::move(path), STATE_GARB); }

bool Driver::take_path(Path path, std::string_view state) {
  if (!m_owner || path.empty()) return false;
  // With two points and the first 20 away, the walk starts at the second. A single point is kept
  // however near, so m_path does not end up empty.
  if (path.size() > 1 && distance(path.front(), m_owner->get_position()) <= kSkippedStart) {
    path.erase(path.begin());
  }
  m_owner->set_state(state);
  m_path = std::move(path);
  m_moving = true;
  return true;
}

void Driver::stop() {
  m_path.clear();
  // Cleared before the state changes, because attack_cb_fun() reads it to choose between walking
  // and standing.
  m_moving = false;
  if (!m_owner) return;
  if (auto* avatar = dynamic_cast<Avatar*>(m_owner);
      avatar && avatar->m_entity_type == "PlayerAvatar") {
    avatar->is_rolling = false;
    // The path is gone by now, but the avatar keeps its present state.
    if (avatar->in_lianji) return;
  }
  m_owner->set_state(STATE_STAND);
}

void Driver::destroy() {
  // Comes before stop(), which then clears the path without setting a state on a creature that is
  // leaving.
  m_owner = nullptr;
  timer_.stop();
  stop();
}

void Driver::update() {
  // The path is tested first: after destroy() it is empty and m_owner is null.
  if (m_path.empty() || m_owner->getInstop()) return;
  sort_in_depth();

  const Vec2 here = m_owner->get_position();
  if (distance(here, m_path.front()) < sc_mindis) {
    m_path.erase(m_path.begin());
    if (m_path.empty()) return stop();
    m_owner->face_target(m_path.front());
  }
  Vec2 target = m_path.front();
  const double way = distance(here, target);
  // Two equal points in a row can leave no distance, and the share below divides by it.
  if (way == 0) return;

  const bool is_dragged = m_owner->getisBeHoud() || m_owner->isMoveByList;
  const double step = (is_dragged ? kDragSpeedFactor : 1) * m_owner->m_speed / kStepsPerSecond;
  // The cap prevents overshooting: a step of 5 with 3 points left gives a share of 1 and lands on
  // the target.
  const Vec2 ahead = lerp(here, target, std::min(step / way, 1.0));
  if (is_free(ahead)) {
    m_owner->set_position(ahead);
  } else if (!m_owner->getisBeHoud()) {
    target = detour().value_or(target);
  }
  // move() clears isBeHoud, so a held creature has to go through move_by_touch() to stay held.
  is_dragged ? m_owner->move_by_touch(target) : m_owner->move(target);
}

// Lower on the screen is further in front.
void Driver::sort_in_depth() {
  // A creature 600 points below the top edge is in row 30, and 30 * 0.04 = 1.2 gives depth 1. The
  // depth thus grows by one about every 500 points.
  const double row = std::floor((kScreenSize.height - m_owner->get_position().y) / 20);
  const int depth = static_cast<int>(row * 0.04);
  const auto sprite = m_owner->get_real_sprite();
  if (sprite && sprite->depth() != depth) sprite->set_depth(depth);
}

bool Driver::is_free(Vec2 point) const {
  return !world_.actors->level.game_gamemap->isInTheBarrier(point);
}

std::optional<Vec2> Driver::detour() const {
  const Vec2 here = m_owner->get_position();
  for (const Vec2 way : kDetours) {
    // The first free side wins. From (100, 100), with (110, 100) blocked and (100, 90) free, the
    // new target is (100, 36).
    if (is_free(here + way * kProbeDistance)) return here + way * kDetourDistance;
  }
  return std::nullopt;
}

void MobileCreature::take(const SpawnParams& params) {
  Creature::take(params);
  params.copy("m_speed", m_speed);
  params.copy("m_state", m_state);
  params.copy("m_direction", m_direction);
  params.copy("isBeHoud", isBeHoud);
  params.copy("isMoveByList", isMoveByList);
  // Spawn values may hold any number, and m_direction - 1 later indexes REVERSES.
  m_direction = valid_direction(m_direction);
}

void MobileCreature::on_enter_world() {
  Creature::on_enter_world();
  // Until this point there is no driver, and move() starts no walk.
  m_driver.emplace(world_, *this);
}

void MobileCreature::on_leave_world() {
  Creature::on_leave_world();
  if (m_driver) m_driver->destroy();
}

void MobileCreature::update() { cclog("MobileCreature:update"); }

void MobileCreature::face_target(Vec2 point) { set_direction(cal_direction(m_position, point)); }

void MobileCreature::set_direction(std::optional<int> direction) {
  // Compared after validation, so an invalid direction while facing kDown does not restart the
  // animation.
  if (valid_direction(direction) == m_direction) return;
  m_direction = valid_direction(direction);
  update_animation();
  if (m_model) m_model->set_mrror(REVERSES[m_direction - 1] < 0);
}

void MobileCreature::set_state(std::string_view state) {
  if (state == m_state) return;
  m_state = state;
  update_animation();
}

void MobileCreature::update_animation() {
  // Attacks play once and then call back; other states loop until the state or direction changes.
  play_animation(get_action_by_state(m_state, m_direction), is_attack(m_state),
                 [this] { attack_cb_fun(); });
}

void MobileCreature::attack_cb_fun() {
  // An attack made on the way returns to walking, since m_moving stays set while the driver has a
  // path.
  set_state(m_driver && m_driver->m_moving ? STATE_WALK : STATE_STAND);
}

void MobileCreature::move(Vec2 point) {
  isBeHoud = false;
  if (m_driver) m_driver->move_by_piexl_path({point});
}

void MobileCreature::move_by_touch(Vec2 point) {
  if (m_driver) m_driver->move_by_touch_path({point});
}

void Avatar::take(const SpawnParams& params) {
  MobileCreature::take(params);
  params.copy("attack_step", attack_step);
  params.copy("career", career);
  params.copy("prepare_skill", prepare_skill);
  params.copy("map_id", map_id);
}

}  // namespace qm
