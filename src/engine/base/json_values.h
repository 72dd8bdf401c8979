#pragma once

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/geometry.h"

// How our data files write numbers, points and sizes. A malformed one throws.
namespace qm {

// A whole number that the type holds, also one written with a point ("2.0"). Anything else throws
// std::out_of_range, naming what it is: converted as it stands, it would be undefined.
template <std::integral Whole>
Whole whole_number(const nlohmann::json& value, std::string_view what) {
  using Limits = std::numeric_limits<Whole>;
  if (value.is_number_unsigned()) {
    if (std::in_range<Whole>(value.get<std::uint64_t>())) return value.get<Whole>();
  } else if (value.is_number_integer()) {
    if (std::in_range<Whole>(value.get<std::int64_t>())) return value.get<Whole>();
  } else if (value.is_number_float()) {
    const double number = value;
    // A power of two, so exact, where the largest might round up.
    const double past_largest = std::ldexp(1.0, Limits::digits);
    if (number == std::trunc(number) && number >= Limits::min() && number < past_largest) {
      return static_cast<Whole>(number);
    }
  }
  throw std::out_of_range(fmt::format("{} {} is not a whole number from {} to {}", what,
                                      value.dump(), Limits::min(), Limits::max()));
}

template <std::integral Whole>
Whole whole_at(const nlohmann::json& description, const char* key, Whole fallback) {
  return description.contains(key) ? whole_number<Whole>(description[key], key) : fallback;
}

// A number stands for a pair of equals.
inline Vec2 pair_of(const nlohmann::json& value) {
  if (value.is_number()) return {value, value};
  return {value.at(0), value.at(1)};
}

inline Vec2 pair_at(const nlohmann::json& description, const char* key, Vec2 fallback) {
  return description.contains(key) ? pair_of(description[key]) : fallback;
}

inline Size size_at(const nlohmann::json& description, const char* key, Size fallback) {
  const Vec2 pair = pair_at(description, key, {fallback.width, fallback.height});
  return {pair.x, pair.y};
}

}  // namespace qm
