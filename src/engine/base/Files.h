#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

std::optional<std::string> read_file(const std::filesystem::path& path);

// Finds the game's files by name, in the first of its search paths that has them.
class Files {
 public:
  void addSearchPath(const std::filesystem::path& directory, bool in_front);

  std::optional<std::filesystem::path> find(std::string_view name) const;
  // Like find(), but logs a file that is not there.
  std::optional<std::filesystem::path> require(std::string_view name) const;
  // Logs a file that is not there.
  std::optional<std::string> read(std::string_view name) const;
  // The names, sorted, of the files in and below a folder in any search path; "" is the root.
  std::vector<std::string> list(std::string_view folder) const;

 private:
  std::vector<std::filesystem::path> search_paths_;
};

}  // namespace qm
