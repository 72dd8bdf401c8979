#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qm {

// Named values from outside the game: the setting NAME is the environment variable QUILLMARSH_NAME.
// Each reader gives its own default, which also stands, with a line in the log, for a value that
// cannot be read.
struct Settings {
  static Settings from_environment();

  std::string text(std::string_view name, std::string_view fallback = {}) const;
  int integer(std::string_view name, int fallback) const;
  // Written as 1 or 0.
  bool flag(std::string_view name, bool fallback) const { return integer(name, fallback) != 0; }

  std::map<std::string, std::string, std::less<>> values{};
};

}  // namespace qm
