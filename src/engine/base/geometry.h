#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>

namespace qm {

// A point or an offset in design points, y upwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(Vec2 a, Vec2 b) { return length(a - b); }
// Exact at both ends, so that a move arrives where it was sent.
inline Vec2 lerp(Vec2 a, Vec2 b, double t) {
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}
constexpr double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double to_degrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Size {
  double width = 0;
  double height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  friend bool operator==(Size, Size) = default;
};

// Everything is laid out in this space, whatever the size of the window.
constexpr Size kScreenSize{720, 1280};
constexpr Vec2 kScreenCentre = kScreenSize.centre();
// The longest side that our files may give to anything drawn: longer than any panel or picture of
// ours, and short enough that its pixels, at the scale of any display, stay far inside the ints
// that the renderer takes.
constexpr double kLongestSide = 1 << 16;
// Throws std::out_of_range unless each side is from none to kLongestSide, naming the key and what
// the file writes there.
void check_sides(std::string_view key, std::string_view written,
                 std::initializer_list<double> sides);

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  constexpr double right() const { return x + width; }
  constexpr double top() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool is_empty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  constexpr Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left,
            std::min(top(), other.top()) - bottom};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An affine map: (x, y) goes to (a x + c y, b x + d y) + offset.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1;
  Vec2 offset{};

  constexpr Vec2 operator()(Vec2 p) const {
    return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y};
  }
  // Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, (*this)(inner.offset)};
  }
  constexpr double determinant() const { return a * d - b * c; }
  // Nothing when the map squashes the plane flat, as a scale of 0 does.
  std::optional<Transform> inverse() const;
  // The upright box around the image of a rectangle.
  Rect bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  // Reads "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument for anything else.
  static Color parse(std::string_view text);

  friend bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color x, Color y) {
    const auto times = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
  }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kTransparent{0, 0, 0, 0};

Color lerp(Color from, Color to, double t);

}  // namespace qm
