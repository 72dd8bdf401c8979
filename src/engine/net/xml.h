#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XML files that define entities; docs/protocol.md gives their form. Each reader keeps the
// order of the file, and gives nothing for a text that is not well formed.
namespace qm::xml {

struct Entry {
  std::string name;
  std::vector<std::string> types;
};

using Sections = std::map<std::string, std::vector<Entry>, std::less<>>;

// The root's own name comes first.
std::optional<std::vector<std::string>> read_names(std::string_view text);
std::optional<Sections> read_sections(std::string_view text);

}  // namespace qm::xml
