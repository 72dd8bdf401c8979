#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/geometry.h"

// How layouts and skeletons write points and sizes. A malformed one throws.
namespace qm {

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
