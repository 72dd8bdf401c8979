#include "actors/Camera.h"

#include "actors/Actor.h"

namespace qm {
namespace {

// How far to either side of the centre the target moves freely.
constexpr Vec2 kDeadZone{30, 10};
// Up to the first distance the camera rests, from the second it jumps, and in between it glides.
constexpr double kRestDistance = 20;
constexpr double kJumpDistance = 200;
constexpr double kGlideShare = 0.15;

double trailing(double camera, double target, double slack) {
  return std::clamp(camera, target - slack, target + slack);
}

bool is_positive(Vec2 point) { return point.x > 0 && point.y > 0; }

}  // namespace

void Camera::set_min_max_xy(double min_x, double min_y, double max_x, double max_y) {
  m_minx = min_x;
  m_miny = min_y;
  m_maxx = max_x;
  m_maxy = max_y;
}

void Camera::set_target(std::shared_ptr<Actor> target) {
  if (target == m_target) return;
  stop_move();
  m_target = std::move(target);
}

void Camera::stop_move() {
  m_move_speed = 0;
  m_move_target = {};
}

void Camera::shake(Vec2 offset, int frequency, double attenuation, int duration) {
  m_offset = offset;
  m_shake_frequency = frequency;
  m_shake_attenuation = attenuation;
  m_shake_duration = duration;
  m_cur_frame = 0;
}

void Camera::update() {
  swing();
  m_target ? follow() : travel();
}

void Camera::swing() {
  if (m_shake_frequency == 0 || m_shake_attenuation == 0 || m_shake_duration <= 0) return;
  if (std::abs(m_offset.x) <= 1 && std::abs(m_offset.y) <= 1) return;
  --m_shake_duration;
  if (m_cur_frame++ % m_shake_frequency == 0) m_offset = m_offset * (m_shake_attenuation - 1);
}

void Camera::follow() {
  const Vec2 target = m_target->get_position();
  const Vec2 wanted = clamped({trailing(m_position.x, target.x, kDeadZone.x),
                               trailing(m_position.y, target.y + m_target_offset.y, kDeadZone.y)});
  const double way = distance(m_position, wanted);
  if (way <= kRestDistance) return;
  m_position = way < kJumpDistance ? clamped(lerp(m_position, wanted, kGlideShare)) : wanted;
}

void Camera::travel() {
  if (!is_positive(m_move_target)) return;
  const double way = distance(m_position, m_move_target);
  if (m_move_speed >= way) return stop_move();
  const Vec2 next = lerp(m_position, m_move_target, m_move_speed / way);
  if (is_positive(next)) m_position = next;
}

// Unlike std::clamp, this bears bounds that cross, as those of a picture smaller than the screen
// do.
Vec2 Camera::clamped(Vec2 point) const {
  return {std::min(std::max(point.x, m_minx), m_maxx), std::min(std::max(point.y, m_miny), m_maxy)};
}

}  // namespace qm
