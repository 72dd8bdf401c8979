#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace qm {

// A field of a server's reply, rounded down and kept between 0 and the largest int.
inline std::optional<int> whole_number(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number()) return std::nullopt;
  return static_cast<int>(std::clamp<double>(*found, 0, std::numeric_limits<int>::max()));
}

}  // namespace qm
