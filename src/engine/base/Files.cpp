/*
 * Looks names up in an ordered list of folders where the first match wins, so a folder put in
 * front overrides files of the same name further back. Reading goes through the same lookup and
 * logs what fails.
 */
#include "engine/base/Files.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/log.h"

namespace qm {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void Files::addSearchPath(const fs::path& directory, bool in_front) {
  // A folder that is already listed moves to its new place instead of being searched twice.
  std::erase(search_paths_, directory);
  search_paths_.insert(in_front ? search_paths_.begin() : search_paths_.end(), directory);
}

std::optional<fs::path> Files::find(std::string_view name) const {
  for (const auto& directory : search_paths_) {
    // With an error code, a folder that is missing counts as one without the file instead of
    // throwing.
    std::error_code ignored;
    if (auto path = directory / name; fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::optional<fs::path> Files::require(std::string_view name) const {
  auto path = find(name);
  if (!path) log_error("{}: no such file", name);
  return path;
}

std::optional<std::string> Files::read(std::string_view name) const {
  const auto path = require(name);
  if (!path) return std::nullopt;
  auto bytes = read_file(*path);
  if (!bytes) log_error("{}: cannot be read", name);
  return bytes;
}

std::vector<std::string> Files::list(std::string_view folder) const {
  std::set<std::string> names;
  for (const auto& directory : search_paths_) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(directory / folder, ignored)) {
      // Names are relative to the search path, so the set keeps a file found under several of them
      // once.
      if (entry.is_regular_file(ignored)) names.insert(entry.path().lexically_relative(directory));
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace qm
