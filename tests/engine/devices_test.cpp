/*
 * Tests the parts that meet the host: sound output, desktop bridge and settings from the
 * environment. Variables are set before the object that reads them is made. They stay set for the
 * rest of the process, so a test overwrites the ones it relies on.
 */
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/gfx/Image.h"
#include "engine/host/DesktopBridge.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using DeviceTest = EngineTest;

// SDL's "disk" driver writes what would be heard to a file, as floats.
TEST_F(DeviceTest, HundredsOfEffectsInOneFrameDoNotClip) {
  const auto recording = save.path() / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  {
    // The enclosing block closes the output before the recording is read, so no write is still
    // under way by then.
    const auto output = open_audio_output();
    const auto sounds = engine.files.list("sounds");
    for (const auto& name : sounds) {
      if (name != "sounds/game_music.mp3") output->load_effect(*engine.files.find(name));
    }
    output->play_music(*engine.files.find("sounds/game_music.mp3"), true);
    for (int i = 0; i < 200; ++i) {
      EXPECT_TRUE(output->play_effect(*engine.files.find("sounds/gembomb.wav"), false));
    }
    for (const auto& name : sounds) {
      if (name != "sounds/game_music.mp3") output->play_effect(*engine.files.find(name), false);
    }
    // Half a second of stereo floats at 44100 Hz: 22050 moments times two channels.
    constexpr std::uintmax_t kHalfSecond = 44100 * sizeof(float);
    const auto enough = std::filesystem::file_size(recording) + kHalfSecond;
    // The file grows as SDL plays, not as this test runs, so wait until half a second has been
    // written after the last effect was started.
    while (std::filesystem::file_size(recording) < enough) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(output->is_music_playing());

    write_asset("bad.wav", "no sound");
    EXPECT_FALSE(output->play_effect(*engine.files.find("bad.wav"), false));
    EXPECT_TRUE(take_error("bad.wav"));
  }
  const std::string bytes = *read_file(recording);
  std::vector<float> samples(bytes.size() / sizeof(float));
  // Copied rather than cast, since the bytes of a string may not be read through a float pointer.
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Full scale is 1.0. A peak above 0.5 shows that the sounds really were mixed in, and one below
  // 0.96 that their sum was held clear of clipping.
  EXPECT_THAT(std::max(highest, -lowest), testing::AllOf(testing::Gt(0.5), testing::Lt(0.96)));
}

TEST_F(DeviceTest, WithoutASoundDeviceTheOutputIsSilent) {
  // No driver has this name, so no device opens, and the output must still answer as if it had
  // played.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_TRUE(open_audio_output()->play_effect("sounds/hit.mp3", false));
  EXPECT_EQ(logged("no sound device"), 1);
}

TEST_F(DeviceTest, TheDesktopBridgeOpensOnlyItsPicturesAndWebAddresses) {
  Strings opened;
  DesktopBridge bridge(engine, [&](const std::string& target) { opened.push_back(target); });
  // The leading "../" is dropped, so the picture lands inside the save folder and not beside it.
  const std::string picture = bridge.SaveScreen("../share.jpg");
  EXPECT_EQ(picture, save.path() / "share.jpg");
  EXPECT_EQ(Image::load(picture).height(), 1280);

  bridge.wxShareToFriends(picture);
  bridge.wxShareToFriends("");
  // The opener is a function handed in above, so the test starts no program. Of these three only
  // the https address reaches it, space included.
  for (const char* address : {"https://localhost/a b", "file:///etc/passwd", "--help"}) {
    bridge.OpenWebURL(address);
  }
  EXPECT_EQ(opened, (Strings{picture, "https://localhost/a b"}));
}

TEST_F(DeviceTest, SettingsComeFromTheEnvironment) {
  // Settings are asked for without the QUILLMARSH_ prefix, and a value keeps its own equals sign.
  // "80x" is refused whole, not read as 80, so the default comes back.
  setenv("QUILLMARSH_TEST_HOST", "a=b", 1);
  setenv("QUILLMARSH_TEST_PORT", "80x", 1);
  const auto settings = Settings::from_environment();
  EXPECT_EQ(settings.text("TEST_HOST", "default"), "a=b");
  EXPECT_EQ(settings.text("TEST_USER", "default"), "default");
  EXPECT_EQ(settings.integer("TEST_PORT", 8001), 8001);
  EXPECT_TRUE(take_error("QUILLMARSH_TEST_PORT"));
}

}  // namespace
}  // namespace qm
