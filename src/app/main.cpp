#include "app/Game.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/host/Desktop.h"
#include "engine/host/DesktopBridge.h"
#include "engine/host/folders.h"

namespace qm {
namespace {

void set_icon(Desktop& desktop, const Files& files) try {
  if (const auto icon = files.require("images/icon.png")) desktop.set_icon(Image::load(*icon));
} catch (const std::runtime_error& error) {
  log_error("images/icon.png: {}", error.what());
}

bool play() {
  const auto assets = assets_folder();
  LocalStore store(user_data_folder());
  Desktop desktop("Quillmarsh");
  const auto audio = open_audio_output();
  const Clock clock;
  Engine engine({.canvas = desktop.canvas(),
                 .audio = *audio,
                 .store = store,
                 .clock = clock,
                 .shell = desktop,
                 .settings = Settings::from_environment(),
                 .random = Random(clock.now())},
                assets);
  set_icon(desktop, engine.files);
  if (is_sharing_on(engine.settings)) {
    engine.bridge = std::make_unique<DesktopBridge>(engine, open_on_desktop);
  }
  return run_guarded([&] {
    Game game(engine);
    desktop.run(engine);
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
