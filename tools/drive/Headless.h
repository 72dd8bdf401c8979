#pragma once

#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/gfx/Canvas.h"

namespace qm {

struct HeadlessOptions {
  std::filesystem::path data{};  // the save's folder; empty: a temporary one
  std::uint64_t seed = 1;
  std::int64_t time = 1773144000;  // noon of 10 March 2026, UTC
  LocalStore::Values stored{};     // written before anything starts
  LocalStore::Watcher watcher{};   // told of every write, those of `stored` too
  Settings settings{};
  std::filesystem::path overlay{};  // a folder whose files go before the cooked ones
};

// An engine with no display and no sound device, in which time passes only when asked to.
class Headless {
 public:
  explicit Headless(const HeadlessOptions& options = {});

  Engine& engine() { return engine_; }

  void frames(int count);
  void seconds(double time) { frames(steps_in(time)); }
  // The calendar clock follows the frames; this moves it alone.
  void move_clock(std::int64_t seconds) { clock_.start += seconds; }

  void touch(TouchPhase phase, Vec2 point) {
    engine_.input([&](Stage& stage) { stage.touch(phase, point); });
  }
  void tap(Vec2 point);
  // Down, ten moves and up, with no frame in between.
  void drag(Vec2 from, Vec2 to);
  void key(int code) {
    engine_.input([&](Stage& stage) { stage.release_key(code); });
  }

  // What has been asked of the devices. Sounds go by their names, as in "sounds/hit.mp3".
  std::vector<std::string>& sounds() { return audio_.played; }
  std::vector<std::string>& messages() { return shell_.messages; }
  bool has_quit() const { return shell_.has_quit; }

 private:
  struct SteppedClock : Clock {
    std::int64_t now() const override { return start + steps / kStepsPerSecond; }

    std::int64_t start = 0;
    std::int64_t steps = 0;
  };

  struct RecordedAudio : AudioOutput {
    void play_music(const Path& file, bool loop) override;
    std::optional<SoundId> play_effect(const Path& file, bool loop) override;

    std::vector<std::string> played;
  };

  struct RecordedShell : Shell {
    void quit() override { has_quit = true; }
    void show_message(const std::string& title, const std::string& text) override {
      messages.push_back(title + ": " + text);
    }

    bool has_quit = false;
    std::vector<std::string> messages;
  };

  TemporaryFolder temporary_;
  LocalStore store_;
  Canvas canvas_;
  SteppedClock clock_;
  RecordedAudio audio_;
  RecordedShell shell_;
  Engine engine_;
};

}  // namespace qm
