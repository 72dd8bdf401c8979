#pragma once

#include <malloc.h>

#include "engine/Engine.h"
#include "engine/audio/mixer.h"
#include "engine/host/Desktop.h"
#include "engine/host/folders.h"

namespace qm {

// An engine on the real devices: a window, the sound card, the user's save and the calendar.
class DesktopEngine {
 public:
  // Throws std::runtime_error, with a reason fit for the user, when one that is needed is missing.
  explicit DesktopEngine(const std::string& title) : desktop_(title) {
    // Left to itself the allocator learns to keep the megabytes that a picture needs while it is
    // decoded. It should keep no more than a busy frame takes and gives back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
  }

  Engine& engine() { return engine_; }
  Desktop& desktop() { return desktop_; }

 private:
  LocalStore store_{user_data_folder()};
  Desktop desktop_;
  const std::unique_ptr<AudioOutput> audio_ = open_audio_output();
  const Clock clock_{};
  Engine engine_{{.canvas = desktop_.canvas(),
                  .audio = *audio_,
                  .store = store_,
                  .clock = clock_,
                  .shell = desktop_,
                  .settings = Settings::from_environment(),
                  .random = Random(clock_.now())},
                 assets_folder()};
};

}  // namespace qm
