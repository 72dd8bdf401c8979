/*
 * Refuses side lengths out of range, inverts affine maps, and reads and blends colours.
 */
#include "engine/base/geometry.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace qm {

void check_sides(std::string_view key, std::string_view written,
                 std::initializer_list<double> sides) {
  // NaN fails both comparisons, so it is refused too.
  if (std::ranges::all_of(sides, [](double side) { return side >= 0 && side <= kLongestSide; })) {
    return;
  }
  throw std::out_of_range(fmt::format("{} {} is not within 0 to {}", key, written, kLongestSide));
}

std::optional<Transform> Transform::inverse() const {
  const double det = determinant();
  if (det == 0) return std::nullopt;
  Transform back{d / det, -b / det, -c / det, a / det};
  // The offset of back is still zero here, so this applies only its linear part.
  back.offset = back(offset) * -1;
  return back;
}

Color Color::parse(std::string_view text) {
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // Parsing stops at the first character that is no hex digit, short of the end.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw std::invalid_argument("not a colour: " + std::string(text));
  }
  // #102030 becomes 0x102030ff, opaque.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

Color lerp(Color from, Color to, double t) {
  // Fractions are cut off: halfway from 0 to 255 is 127.
  const auto mix = [t](int p, int q) { return static_cast<std::uint8_t>(p + (q - p) * t); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace qm
