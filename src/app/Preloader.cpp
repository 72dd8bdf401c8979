#include "app/Preloader.h"

#include <chrono>

#include "core/AudioManager.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr std::chrono::milliseconds kWorkPerFrame{5};

// What is needed soonest comes last, so that it is the last to be let go. The chapter cards and the
// lessons are left out: they are many, small, and seen one at a time.
constexpr std::array kLayouts{"DlghelpUI",   "DlgaboutUI",  "SetSounds",      "DlgIsExit",
                              "DlgNewTitle", "DlgTitle",    "DlgShop",        "BuyTiLi",
                              "AwardsDaily", "LevelStart2", "PauseUI",        "GameLost",
                              "GameWin",     "DlgNew",      "NewerGift",      "small_mappoint",
                              "MapPointUI",  "UserInfo",    "big_mappoint_2", "Map_2"};
// Of these only the small pictures, of which one frame may need dozens.
constexpr std::array kBattleFolders{"images", "models", "uiimages"};
constexpr std::uintmax_t kSmallFile = 48 << 10;
constexpr std::array kPictures{"images/win_key.png", "uiimages/fightUI/battleBg.jpg", "map.jpg"};

}  // namespace

Preloader::Preloader(GameWorld& world)
    : assets_(world.engine.assets), working_(world.engine.scheduler) {
  for (const char* sound : kSounds) {
    jobs_.push_back([&world, sound] { world.audio_manager->preloadEffect(sound); });
  }
  for (const char* name : kLayouts) {
    jobs_.push_back(
        [this, name] { assets_.prepare_layout(fmt::format("CUI/quillmarsh/{}.json", name)); });
  }
  const Files& files = world.engine.files;
  for (const char* folder : kBattleFolders) {
    for (const auto& name : files.list(folder)) {
      std::error_code ignored;
      if (name.ends_with(".png") && file_size(*files.find(name), ignored) <= kSmallFile) {
        add_picture(name);
      }
    }
  }
  for (const char* name : kPictures) add_picture(name);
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
