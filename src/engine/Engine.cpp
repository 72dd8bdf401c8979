/*
 * Holds a frame's store writes in one batch, and sends one reused draw list either to the screen
 * or into a picture.
 */
#include "engine/Engine.h"

#include "engine/base/log.h"
#include "engine/gfx/Canvas.h"

namespace qm {

Engine::Engine(Devices devices, const std::filesystem::path& assets_folder)
    : Devices(std::move(devices)) {
  files.addSearchPath(assets_folder, false);
}

void Engine::step() {
  const LocalStore::Batch batch(store);
  stage.step();
}

bool Engine::present() {
  stage.draw(list_, canvas.density());
  return canvas.present(list_);
}

Image Engine::screenshot() {
  stage.draw(list_, canvas.density());
  return canvas.capture(list_, kScreenSize, kBlack);
}

std::filesystem::path Engine::createDownloadDir() const {
  auto folder = store.folder() / "download";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A failure is only logged, so the path comes back even when there is no folder behind it.
  if (error) log_error("cannot make {}: {}", folder.string(), error.message());
  return folder;
}

}  // namespace qm
