#pragma once

#include "engine/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/host/AndroidHelper.h"
#include "engine/host/Clock.h"
#include "engine/host/Settings.h"
#include "engine/host/Shell.h"
#include "engine/scene/Stage.h"
#include "engine/store/LocalStore.h"

namespace qm {

// Everything through which a game meets the world. They are handed in, so the same game runs in a
// window or, faster than real time, without one.
struct Devices {
  Canvas& canvas;
  AudioOutput& audio;
  LocalStore& store;
  const Clock& clock;
  Shell& shell;
  Settings settings;
  Random random;
};

// The platform as a game sees it: its devices, and the services built on them.
class Engine : public Devices {
 public:
  Engine(Devices devices, const std::filesystem::path& assets_folder);
  Engine(const Engine&) = delete;

  // One frame, or one input handed to the stage. What each stores waits for the disk once, at its
  // end: a frame in which several coins pay, or a window opens that writes a dozen values, would
  // otherwise wait for every write, and the whole of it is on the disk before the game goes on.
  void step();
  template <typename Input>
  void input(Input&& deliver) {
    const LocalStore::Batch batch(store);
    deliver(stage);
  }

  // Draws the scene, unless it looks as it did last time; tells whether it drew.
  bool present();
  Image screenshot();

  // A writable folder for files that take the place of the game's own.
  std::filesystem::path createDownloadDir() const;

  Files files;
  Assets assets{files, canvas};
  Scheduler scheduler;
  Stage stage{scheduler};
  std::unique_ptr<AndroidHelper> bridge;  // none on a host without one

 private:
  DrawList list_;  // kept between frames only for its memory
};

}  // namespace qm
