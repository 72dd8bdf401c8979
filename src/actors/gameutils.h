#pragma once

#include <functional>

#include "engine/base/geometry.h"

// The geometry of the action game. Angles are in radians, anticlockwise from the x axis, unless
// they are called degrees.
namespace qm::gameutils {

constexpr double TILE_WIDTH_PIXEL = 50;
constexpr double TILE_HEIGHT_PIXEL = 30;

inline int x_pos_2_tile(double x) { return static_cast<int>(std::floor(x / TILE_WIDTH_PIXEL)); }
inline int y_pos_2_tile(double y) { return static_cast<int>(std::floor(y / TILE_HEIGHT_PIXEL)); }

constexpr double radian_to_angle(double radians) { return to_degrees(radians); }
constexpr double angle_to_radian(double degrees) { return to_radians(degrees); }

inline double position_distance(Vec2 a, Vec2 b) { return distance(a, b); }
inline double get_radian(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

inline Vec2 get_fan_center_pos(Vec2 centre, double dist, double angle) {
  return centre + Vec2{std::cos(angle), std::sin(angle)} * dist;
}

// To the right when the two points are one.
inline Vec2 get_point_by_dist(Vec2 from, Vec2 toward, double dist) {
  return get_fan_center_pos(from, dist, get_radian(from, toward));
}

// The point turned clockwise about the centre.
inline Vec2 get_angle_pos(Vec2 centre, Vec2 point, double degrees) {
  return get_fan_center_pos(centre, distance(centre, point),
                            get_radian(centre, point) - angle_to_radian(degrees));
}

// The edge is outside.
constexpr bool is_point_in_circle(Vec2 point, Vec2 centre, double radius) {
  const Vec2 way = point - centre;
  return way.x * way.x + way.y * way.y < radius * radius;
}

// The fan is `range` wide, and `face`, the way it points, counts clockwise.
inline bool is_point_infan(Vec2 point, Vec2 centre, double radius, double face, double range) {
  constexpr double kAlwaysInside = 5;
  if (!is_point_in_circle(point, centre, radius)) return false;
  const Vec2 way = point - centre;
  if (length(way) < kAlwaysInside) return true;
  return (way.x * std::cos(face) - way.y * std::sin(face)) / length(way) > std::cos(range / 2);
}

// y = a x² + b x + c
struct Parabola {
  double a, b, c;
};

// The arc through both points that, half way, is `height` above the lower. None for equal x.
constexpr std::optional<Parabola> calc_hit_fly_abc(Vec2 p1, Vec2 p2, double height) {
  const double span = p2.x - p1.x;
  if (span == 0) return std::nullopt;
  const double above_chord = std::min(p1.y, p2.y) + height - (p1.y + p2.y) / 2;
  const double a = -4 * above_chord / (span * span);
  const double b = (p2.y - p1.y) / span - a * (p1.x + p2.x);
  return Parabola{a, b, p1.y - (a * p1.x + b) * p1.x};
}

constexpr double get_hit_flyY(const Parabola& arc, double x) {
  return (arc.a * x + arc.b) * x + arc.c;
}

// The function with its first arguments filled in.
template <typename Function, typename... Bound>
auto bind(Function function, Bound... bound) {
  return std::bind_front(std::move(function), std::move(bound)...);
}

}  // namespace qm::gameutils
