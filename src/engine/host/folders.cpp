/*
 * Finds the game's folders by trying candidates in order, and throws when none will do.
 */
#include "engine/host/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace qm {

namespace fs = std::filesystem;

namespace {

fs::path from_environment(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty variables both become an empty path, which the callers skip.
  return value ? value : "";
}

}  // namespace

fs::path assets_folder() {
  // The link names the running executable, whatever the working directory. From /opt/game/bin it
  // tries /opt/game/bin/assets, then /opt/game/share/quillmarsh.
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  for (const auto& folder : {here / "assets", here.parent_path() / "share" / "quillmarsh"}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("no assets folder beside " + here.string());
}

fs::path user_data_folder() {
  if (const auto data = from_environment("XDG_DATA_HOME"); !data.empty()) {
    return data / "quillmarsh";
  }
  if (const auto home = from_environment("HOME"); !home.empty()) {
    return home / ".local" / "share" / "quillmarsh";
  }
  throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace qm
