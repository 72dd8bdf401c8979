/*
 * Tests touch listeners, the back and menu keys, the sound manager and frame-by-frame effects
 * through a simulated device. A test feeds touches, keys or time steps into the device and then
 * compares what came out: strings gathered by callbacks, lines in the log, the sounds played, or
 * the texture a sprite shows. Effects are timed in steps, so changing one step count shifts what
 * the checks after it must expect.
 */
#include "core/AudioManager.h"
#include "core/Effect.h"
#include "core/GameListener.h"
#include "core/KeypadMainLayer.h"
#include "core/LayerManager.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using ServiceTest = EngineTest;

TEST_F(ServiceTest, TouchesOnTheModelLayerReachEachListenerOnce) {
  GameListener events;
  LayerManager layers(events);
  layers.init(*scene);
  Strings seen;
  const GameListener::Listener listener =
      std::make_shared<GameListener::Function>([&](TouchPhase phase, double x, double y) {
        seen.push_back(fmt::format("{} {} {}", name_of(phase), x, y));
      });
  events.add_listener("MODEL_LAYER", "TOUCH", listener);
  // Adding the same listener again must not make it hear a touch twice.
  events.add_listener("MODEL_LAYER", "TOUCH", listener);
  device.touch(TouchPhase::began, {1, 2});
  device.touch(TouchPhase::moved, {3, 4});
  device.touch(TouchPhase::ended, {5, 6});
  device.touch(TouchPhase::moved, {7, 8});  // no finger is down
  events.remove_listener("MODEL_LAYER", "TOUCH", listener);
  // Two removals leave one removeListener line in the log, so just one of them reports.
  events.remove_listener("MODEL_LAYER", "TOUCH", listener);
  device.tap({9, 9});
  EXPECT_EQ(seen, (Strings{"began 1 2", "moved 3 4", "ended 5 6"}));
  EXPECT_EQ(logged("removeListener"), 1);
}

TEST_F(ServiceTest, KeysWorkOnceEachAndOnlyOnScreen) {
  KeypadMainLayer keys;
  keys.init();
  int backs = 0;
  const auto screen = scene->add_child(std::make_shared<Node>());
  // Three registrations for one screen still give one call per press: backs ends at 1, not 3.
  for (int i = 0; i < 3; ++i) keys.addKeypadMainLayer(*screen, [&] { ++backs; });
  for (const int code : {kBackKey, kMenuKey, 13}) device.key(code);
  // With its screen gone the handler is out of use, and the fourth key press adds neither to backs
  // nor to the three onKeyReleased lines.
  screen->remove_from_parent();
  device.key(kBackKey);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(logged("MENU clicked!"), 1);
  EXPECT_EQ(logged("onKeyReleased:"), 3);
}

TEST_F(ServiceTest, EachKindOfSoundPlaysOnlyWhileItIsOn) {
  AudioManager audio(engine.files, engine.audio);
  audio.playBackgroundMusic(std::nullopt, true);  // there is nothing to remember yet
  audio.playBackgroundMusic("sounds/game_music.mp3", true);
  audio.playBackgroundMusic(std::nullopt, true);
  // Volume 0 stops the music instead of letting it run on unheard.
  audio.setBackgroundMusicVolume(0);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  // Asked for while off, the music neither sounds nor is remembered, or the call with no name two
  // lines down would add a third entry.
  audio.playBackgroundMusic("sounds/game_music.mp3", true);
  audio.setBackgroundMusicVolume(1);
  audio.playBackgroundMusic(std::nullopt, true);  // stopping forgot it
  // The parentheses build two copies of one name: one for the start by name, one for the replay
  // without a name.
  EXPECT_EQ(device.sounds(), Strings(2, "sounds/game_music.mp3"));

  EXPECT_TRUE(audio.playEffect("sounds/hit.mp3"));
  EXPECT_FALSE(audio.playEffect("sounds/none.mp3"));
  EXPECT_TRUE(take_error("sounds/none.mp3"));
  audio.setEffectsVolume(0);
  EXPECT_FALSE(audio.playEffect("sounds/hit.mp3"));
  // Two starts of music and one effect. The file that does not exist and the effect at volume 0
  // add nothing.
  EXPECT_EQ(device.sounds().size(), 3u);
}

TEST_F(ServiceTest, TheOutputIsToldWhatToLoadStopAndPause) {
  // Overrides just the calls to be recorded. The rest fall to AudioOutput's own defaults, and that
  // is where the sound id 1 in "stop 1" comes from.
  struct Spy : AudioOutput {
    void load_effect(const Path& file) override { calls.push_back("load " + file.stem().string()); }
    void unload_effect(const Path&) override { calls.push_back("unload"); }
    void stop_effect(SoundId id) override { calls.push_back(fmt::format("stop {}", id)); }
    void stop_all_effects() override { calls.push_back("stop all"); }
    void rewind_music() override { calls.push_back("rewind"); }
    Strings calls;
  } output;
  AudioManager audio(engine.files, output);
  audio.preload({"sounds/hit.mp3"});  // which does not mark it
  audio.preloadEffect("sounds/hit.mp3");
  // Already marked by the line before, so the output hears nothing.
  audio.preloadEffect("sounds/hit.mp3");
  // Clears the mark, so the next preload reaches the output again, as the third "load hit".
  audio.unloadEffect("sounds/hit.mp3");
  audio.preloadEffect("sounds/hit.mp3");
  // Without an id nothing is passed on, and the list below has a single "stop 1".
  audio.stopEffect(std::nullopt);
  audio.stopEffect(audio.playEffect("sounds/hit.mp3"));
  audio.stopAllEffects();
  audio.rewindBackgroundMusic();
  EXPECT_EQ(output.calls, (Strings{"load hit", "load hit", "unload", "load hit", "stop 1",
                                   "stop all", "rewind"}));

  // Names the music without starting it, and the call with no name then plays it.
  audio.setBackgoundMusic("sounds/game_music.mp3");
  audio.playBackgroundMusic(std::nullopt, true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(ServiceTest, AnEffectPlaysItsFramesAcrossSheetsAndThenDestroysItself) {
  const auto wave = std::make_shared<Effect>(engine.assets, "waveff");
  const auto sprite = wave->get_real_sprite();
  int calls = 0;
  wave->set_parent(*scene);
  wave->playWithCall("waveff", true, 0, [&] { ++calls; });
  // The action lasts 18 + 1 + 16 + 1 = 36 steps. The second sheet takes over at step 19, and the
  // callback has still not run after step 35.
  device.frames(18);
  EXPECT_EQ(sprite->frame().texture, engine.assets.texture("models/waveff_1.png"));
  device.frames(1);
  EXPECT_EQ(sprite->frame().texture, engine.assets.texture("models/waveff_2.png"));
  device.frames(16);
  EXPECT_EQ(calls, 0);
  device.frames(1);
  // The action is over, but the test's own pointer keeps the object alive. Attaching and
  // destroying it once more must neither call back a second time nor leave a node behind.
  wave->set_parent(*scene);
  wave->destroy();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(ServiceTest, AKeptEffectHidesAndUnknownFramesOrActionsPlayNothing) {
  // One frame is listed, so the 2 in the middle of the action names none and must be passed over.
  write_asset("models/waveff.json",
              R"({"frames": [[1, 0, 0, 9, 9, 0, 0]], "action_map": {"short": [1, 2, 1]}})");
  const auto effect = std::make_shared<Effect>(engine.assets, "waveff");
  effect->set_parent(*scene);
  effect->play("short", true, 45, true);
  device.frames(6);
  EXPECT_FALSE(effect->get_real_sprite()->is_visible());
  // An unknown action makes the sprite visible again, but nothing runs that would hide it a second
  // later.
  effect->play("unknown", true);
  device.seconds(1);
  EXPECT_TRUE(effect->get_real_sprite()->is_visible());
}

TEST_F(ServiceTest, AFrameFileWithAFractionForANumberOrARectangleOffTheSheetIsRefusedByName) {
  int count = 0;
  // Each text closes the frames array itself and goes on with action_map, because it is pasted in
  // after the opening of the object. 1e20 is a whole number but lies beyond a 64-bit integer,
  // which ends near 9.2e18, so it cannot simply be converted.
  for (const std::string frames : {R"([[1.5, 0, 0, 9, 9, 0, 0]], "action_map": {"a": [1]})",
                                   R"([[1e20, 0, 0, 9, 9, 0, 0]], "action_map": {"a": [1]})",
                                   R"([[1, 0, 0, 9, 9, 0, 0]], "action_map": {"a": [-1.5, 1]})",
                                   R"([[1, 0, 0, 9, 9, 0, 0]], "action_map": {"a": [1e20]})",
                                   R"([[1, 0, -1, 9, 9, 0, 0]], "action_map": {"a": [1]})",
                                   R"([[1, 0, 0, 1e20, 9, 0, 0]], "action_map": {"a": [1]})"}) {
    // A name for each case, broken1, broken2 and so on, ties the error to the file that caused it.
    const std::string name = fmt::format("broken{}", ++count);
    write_asset("models/" + name + ".json", R"({"frames": )" + frames + "}");
    const auto effect = std::make_shared<Effect>(engine.assets, name);
    effect->set_parent(*scene);
    effect->play("a", false);
    device.frames(1);
    EXPECT_TRUE(take_error("models/" + name + ".json: the")) << frames;
    EXPECT_EQ(effect->get_real_sprite()->frame().texture, nullptr) << frames;
  }
}

}  // namespace
}  // namespace qm
