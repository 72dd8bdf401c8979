/*
 * Collects the environment variables with the game's prefix into a map, and answers lookups from
 * that copy, so later changes to the environment go unnoticed.
 */
#include "engine/host/Settings.h"

#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/parse.h"

namespace qm {
namespace {

constexpr std::string_view kPrefix = "QUILLMARSH_";

}  // namespace

Settings Settings::from_environment() {
  Settings settings;
  for (char** variable = environ; *variable; ++variable) {
    std::string_view entry = *variable;
    if (!entry.starts_with(kPrefix)) continue;
    entry.remove_prefix(kPrefix.size());
    const auto equals = entry.find('=');
    // The name ends at the first equals sign: QUILLMARSH_A=1=2 sets A to "1=2". For a repeated
    // name, emplace keeps the first value.
    settings.values.emplace(entry.substr(0, equals), entry.substr(equals + 1));
  }
  return settings;
}

std::string Settings::text(std::string_view name, std::string_view fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? std::string(fallback) : found->second;
}

int Settings::integer(std::string_view name, int fallback) const {
  // An unset name is normal and gets the default without a log line.
  if (!values.contains(name)) return fallback;
  const auto value = parse_number<int>(text(name));
  if (!value) log_error("{}{} is not a whole number; using {}", kPrefix, name, fallback);
  return value.value_or(fallback);
}

}  // namespace qm
