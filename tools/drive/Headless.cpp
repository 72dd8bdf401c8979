/*
 * Steps an engine by hand, with its own clock and with devices that record what they are asked,
 * and sends it input between frames.
 */
#include "drive/Headless.h"

#include "engine/host/folders.h"

namespace qm {
namespace {

// Only the last folder and the file name are kept, so the place of the assets does not matter.
std::string sound_name(const std::filesystem::path& file) {
  return file.parent_path().filename() / file.filename();
}

}  // namespace

void Headless::RecordedAudio::play_music(const Path& file, bool loop) {
  played.push_back(sound_name(file));
  AudioOutput::play_music(file, loop);
}

std::optional<SoundId> Headless::RecordedAudio::play_effect(const Path& file, bool loop) {
  played.push_back(sound_name(file));
  return AudioOutput::play_effect(file, loop);
}

Headless::Headless(const HeadlessOptions& options)
    : store_(options.data.empty() ? temporary_.path() : options.data),
      engine_({.canvas = canvas_,
               .audio = audio_,
               .store = store_,
               .clock = clock_,
               .shell = shell_,
               .settings = options.settings,
               .random = Random(options.seed)},
              assets_folder()) {
  clock_.start = options.time;
  // Has to come before the loop, or the watcher would miss the stored values.
  store_.watch(options.watcher);
  for (const auto& [key, value] : options.stored) store_.set(key, value);
  if (!options.overlay.empty()) engine_.files.addSearchPath(options.overlay, true);
}

void Headless::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so that the step already sees the new time.
    ++clock_.steps;
    engine_.step();
  }
}

void Headless::tap(Vec2 point) {
  touch(TouchPhase::began, point);
  touch(TouchPhase::ended, point);
}

void Headless::drag(Vec2 from, Vec2 to) {
  touch(TouchPhase::began, from);
  // Dividing by 10.0 keeps the fractions: 0.1, 0.2 and so on to 1.0, the end point.
  for (int i = 1; i <= 10; ++i) touch(TouchPhase::moved, lerp(from, to, i / 10.0));
  touch(TouchPhase::ended, to);
}

}  // namespace qm
