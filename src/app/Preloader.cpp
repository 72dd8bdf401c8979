#include "app/Preloader.h"

#include <chrono>

#include "core/AudioManager.h"

namespace qm {
namespace {

constexpr std::chrono::milliseconds kWorkPerFrame{5};

// The chapter cards and the lessons are left out: they are many, small, and seen one at a time.
// What is needed soonest comes last, so that it is the last to be let go.
constexpr std::array kPictureFolders{"images", "uiimages"};
constexpr std::array kLargePictures{
    "models/waveff_1.png",
    "models/waveff_2.png",
    "models/bubblebigbombeff_1.png",
    "models/catmoveeff_1.png",
    "CUI/quillmarsh/uiimages/night.jpg",
    "CUI/quillmarsh/uiimages/pond.jpg",
    "map.jpg",
};

}  // namespace

Preloader::Preloader(GameWorld& world)
    : assets_(world.engine.assets), working_(world.engine.scheduler) {
  const Files& files = world.engine.files;
  for (const auto& name : files.list("CUI/quillmarsh")) {
    if (name.ends_with(".json")) jobs_.push_back([this, name] { assets_.layout(name); });
  }
  for (const char* sound : kSounds) {
    jobs_.push_back([&world, sound] { world.audio_manager->preloadEffect(sound); });
  }
  for (const char* folder : kPictureFolders) {
    for (const auto& name : files.list(folder)) {
      if (name.ends_with(".png") || name.ends_with(".jpg")) add_picture(name);
    }
  }
  for (const char* name : kLargePictures) add_picture(name);
  working_.start(0, [this] { work(); });
}

void Preloader::add_picture(const std::string& name) {
  jobs_.push_back([this, name] { assets_.prepare_texture(name); });
}

void Preloader::work() {
  const auto end = std::chrono::steady_clock::now() + kWorkPerFrame;
  for (; !is_done() && std::chrono::steady_clock::now() < end; jobs_.pop_front()) jobs_.front()();
  if (is_done()) working_.stop();
}

}  // namespace qm
