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

// A whole number from lowest to highest, at most what the type holds, also one written with a
// point ("2.0"). Anything else throws std::out_of_range, naming what it is: converted as it stands,
// it would be undefined, and past the bounds that its reader gives it could not be drawn.
template <std::integral Whole>
Whole whole_number(const nlohmann::json& value, std::string_view what,
                   Whole lowest = std::numeric_limits<Whole>::min(),
                   Whole highest = std::numeric_limits<Whole>::max()) {
  const auto is_within = [&](auto number) {
    return std::cmp_greater_equal(number, lowest) && std::cmp_less_equal(number, highest);
  };
  if (value.is_number_unsigned()) {
    if (is_within(value.get<std::uint64_t>())) return value.get<Whole>();
  } else if (value.is_number_integer()) {
    if (is_within(value.get<std::int64_t>())) return value.get<Whole>();
  } else if (value.is_number_float()) {
    const double number = value;
    // A power of two, so exact, where the largest might round up.
    const double past_largest = std::ldexp(1.0, std::numeric_limits<Whole>::digits);
    if (number == std::trunc(number) && number >= lowest && number < past_largest &&
        static_cast<Whole>(number) <= highest) {
      return static_cast<Whole>(number);
    }
  }
  throw std::out_of_range(fmt::format("{} {} is not a whole number from {} to {}", what,
                                      value.dump(), lowest, highest));
}

template <std::integral Whole>
Whole whole_at(const nlohmann::json& description, const char* key, Whole fallback,
               Whole lowest = std::numeric_limits<Whole>::min(),
               Whole highest = std::numeric_limits<Whole>::max()) {
  return description.contains(key) ? whole_number<Whole>(description[key], key, lowest, highest)
                                   : fallback;
}

// A number stands for a pair of equals.
inline Vec2 pair_of(const nlohmann::json& value) {
  if (value.is_number()) return {value, value};
  return {value.at(0), value.at(1)};
}

inline Vec2 pair_at(const nlohmann::json& description, const char* key, Vec2 fallback) {
  return description.contains(key) ? pair_of(description[key]) : fallback;
}

inline double length_at(const nlohmann::json& description, const char* key, double fallback) {
  if (!description.contains(key)) return fallback;
  const double length = description[key];
  check_sides(key, description[key].dump(), {length});
  return length;
}

inline Size size_at(const nlohmann::json& description, const char* key, Size fallback) {
  if (!description.contains(key)) return fallback;
  const Vec2 pair = pair_of(description[key]);
  check_sides(key, description[key].dump(), {pair.x, pair.y});
  return {pair.x, pair.y};
}

}  // namespace qm
