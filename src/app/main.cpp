/*
 * Opens the desktop host, plays the game on it until its loop ends, and turns the outcome into the
 * exit code. Errors while playing end in run_guarded, those from setting up the host in main, and
 * an icon that fails to load is only logged.
 */
#include "app/Game.h"
#include "app/Preloader.h"
#include "engine/base/log.h"
#include "engine/host/DesktopBridge.h"
#include "engine/host/DesktopEngine.h"

namespace qm {
namespace {

void set_icon(Desktop& desktop, const Files& files) try {
  if (const auto icon = files.require("images/icon.png")) desktop.set_icon(Image::load(*icon));
} catch (const std::runtime_error& error) {
  log_error("images/icon.png: {}", error.what());
}

bool play() {
  DesktopEngine host("Quillmarsh");
  Engine& engine = host.engine();
  set_icon(host.desktop(), engine.files);
  if (is_sharing_on(engine.settings)) {
    engine.bridge = std::make_unique<DesktopBridge>(engine, open_on_desktop);
  }
  return run_guarded([&] {
    Game game(engine);
    // Declared after the game, so its timer and jobs are gone before the world they refer to.
    const Preloader preloader(game.world());
    host.desktop().run(engine);
    game.messages().OnQuit();
  });
}

}  // namespace
}  // namespace qm

int main() {
  try {
    return qm::play() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    qm::log_error("{}", error.what());
    return EXIT_FAILURE;
  }
}
