/*
 * Carries out the game's requests to the device on a desktop, through the opener it was given, and
 * logs what it cannot do.
 */
#include "engine/host/DesktopBridge.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/base/log.h"
#include "engine/gfx/Image.h"

namespace qm {

void open_on_desktop(const std::string& target) {
  if (SDL_OpenURL(target.c_str()) != 0) log_error("cannot open {}: {}", target, SDL_GetError());
}

std::string DesktopBridge::SaveScreen(const std::string& name) try {
  // Folders in the name are dropped, so "a/b.png" is saved as "b.png" in the store's folder.
  const auto path = engine_.store.folder() / std::filesystem::path(name).filename();
  engine_.screenshot().save(path);
  return path;
} catch (const std::runtime_error& error) {
  log_error("cannot save the screenshot {}: {}", name, error.what());
  return {};
}

void DesktopBridge::wxShareToFriends(const std::string& path) {
  // Opens absolute paths alone, so the empty string that SaveScreen() returns on failure does
  // nothing.
  if (path.starts_with('/')) open_(path);
}

void DesktopBridge::OpenWebURL(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return open_(address);
  cclog("not a web address: \"{}\"", address);
}

void DesktopBridge::vibrator(int milliseconds) { cclog("vibrator: {} ms", milliseconds); }

}  // namespace qm
