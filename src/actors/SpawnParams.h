#pragma once

#include <map>
#include <optional>
#include <variant>

#include "engine/base/log.h"
#include "engine/scene/Node.h"

namespace qm {

// Values for the fields of a new actor, by the fields' names: {{"model", "cat"}, {"lifeTime", 30}}.
class SpawnParams {
 public:
  using Value = std::variant<bool, int, double, std::string, Vec2, std::shared_ptr<Node>>;

  SpawnParams() = default;
  SpawnParams(std::initializer_list<std::pair<const std::string, Value>> values)
      : values_(values) {}

  // A value of another kind is logged and counts as missing.
  template <typename T>
  std::optional<T> get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    if constexpr (std::same_as<T, double>) {
      if (const int* whole = std::get_if<int>(&found->second)) return *whole;
    }
    log_error("the spawn value \"{}\" is of the wrong kind", key);
    return std::nullopt;
  }

  // Without that key the field stays as it is.
  template <typename T>
  void copy(std::string_view key, T& field) const {
    if (auto value = get<T>(key)) field = std::move(*value);
  }
  template <typename T>
  void copy(std::string_view key, std::optional<T>& field) const {
    if (auto value = get<T>(key)) field = std::move(value);
  }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace qm
