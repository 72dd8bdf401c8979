/*
 * Plays music and effects through SDL_mixer, or falls back to the silent base class when the sound
 * device cannot be opened. The device passes its finished mix through a limiter. Effects are
 * decoded on first use and cached by path; a play then looks for a nearly simultaneous one to join
 * and, failing that, picks a channel. A table with one entry per channel remembers which play was
 * last started there and when.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

#include "engine/base/Handle.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
// Plays of one effect closer than this are heard as one anyway, only louder.
constexpr Uint64 kSamePlayMilliseconds = 25;
constexpr int kMostVoicesOfOneEffect = 4;

int mixer_volume(double volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// Turns the mix down at once where it would clip, and lets it come back over a fifth of a second.
class Limiter {
 public:
  void apply(std::span<float> samples) {
    for (float& sample : samples) {
      gain_ += (1 - gain_) * kRecovery;
      // A sample of 1.9 at full gain brings the gain down to 0.5 and comes out at 0.95.
      if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
      sample *= gain_;
    }
  }

 private:
  static constexpr float kCeiling = 0.95f;
  // The share of the gap to full gain that each sample closes. Two channels make 88200 samples a
  // second, so the gap shrinks to about a third in 88200 / 5 = 17640 of them.
  static constexpr float kRecovery = 5.0f / (2 * kSampleRate);

  float gain_ = 1;
};

// Mixes in floating point, so that nothing is cut off before the limiter sees it.
class Device {
 public:
  Device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // The 0 at the end allows no change of format: SDL converts for the hardware, and the limiter
    // can count on floats.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
      const std::runtime_error failure(Mix_GetError());
      // The destructor does not run when the constructor throws, so the subsystem is closed here,
      // after the message has been copied.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw failure;
    }
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(
        [](void* limiter, Uint8* bytes, int length) {
          static_cast<Limiter*>(limiter)->apply(
              {reinterpret_cast<float*>(bytes), length / sizeof(float)});
        },
        &limiter_);
  }
  Device(const Device&) = delete;
  ~Device() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  Limiter limiter_;
};

class Mixer : public AudioOutput {
 public:
  void play_music(const Path& file, bool loop) override {
    // The new track is loaded before the old one is freed, and freeing a track that still plays
    // stops it.
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) report(file);
    Mix_ResumeMusic();
  }
  void stop_music(bool release) override {
    Mix_HaltMusic();
    if (release) music_.reset();
  }
  void pause_music() override { Mix_PauseMusic(); }
  void rewind_music() override { Mix_RewindMusic(); }
  bool is_music_playing() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

  std::optional<SoundId> play_effect(const Path& file, bool loop) override {
    Mix_Chunk* sound = loaded(file);
    if (!sound) return std::nullopt;
    const Uint64 now = SDL_GetTicks64();
    for (int i = 0; i < kVoices; ++i) {
      if (is_playing(i, sound) && now - voices_[i].start < kSamePlayMilliseconds) {
        // Both callers now hold the same id, so stopping either play stops both.
        return voices_[i].id;
      }
    }
    // Given a busy channel, the mixer cuts off what plays there. Given -1, it fails when none is
    // free, and the effect is left out.
    const int channel = Mix_PlayChannel(channel_for(sound), sound, loop ? -1 : 0);
    if (channel < 0) return std::nullopt;
    // The base class only hands out the next id here. Ids rise with each play, which channel_for()
    // relies on to find the oldest.
    voices_[channel] = {*AudioOutput::play_effect(file, loop), now};
    return voices_[channel].id;
  }
  void stop_effect(SoundId id) override {
    for (int i = 0; i < kVoices; ++i) {
      // An id stays in the table after its sound has ended, until the channel is used again, so a
      // late stop cannot hit a newer play.
      if (voices_[i].id == id) Mix_HaltChannel(i);
    }
  }
  void stop_all_effects() override { Mix_HaltChannel(-1); }
  void load_effect(const Path& file) override { loaded(file); }
  // Freeing a chunk also halts the channels that still play it.
  void unload_effect(const Path& file) override { effects_.erase(file); }

  void set_music_volume(double volume) override {
    AudioOutput::set_music_volume(volume);
    Mix_VolumeMusic(mixer_volume(volume));
  }
  void set_effects_volume(double volume) override {
    AudioOutput::set_effects_volume(volume);
    Mix_Volume(-1, mixer_volume(volume));
  }

 private:
  struct Voice {
    SoundId id = 0;
    Uint64 start = 0;
  };

  static void report(const Path& file) { log_error("{}: {}", file.string(), Mix_GetError()); }

  static bool is_playing(int channel, const Mix_Chunk* sound) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == sound;
  }

  Mix_Chunk* loaded(const Path& file) {
    // The empty entry is made first and stays if loading fails, so a bad file is reported once and
    // not tried again until it is unloaded.
    const auto [entry, is_new] = effects_.try_emplace(file);
    if (is_new) {
      // The mixer forgets to close a file that it cannot read, so the file stays ours.
      const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file.c_str(), "rb"));
      if (source) entry->second.reset(Mix_LoadWAV_RW(source.get(), 0));
      if (!entry->second) report(file);
    }
    return entry->second.get();
  }

  // The effect's own oldest voice once it has its share of them, else -1: any free one.
  int channel_for(const Mix_Chunk* sound) const {
    int count = 0;
    int oldest = -1;
    for (int i = 0; i < kVoices; ++i) {
      if (!is_playing(i, sound)) continue;
      ++count;
      if (oldest < 0 || voices_[i].id < voices_[oldest].id) oldest = i;
    }
    return count >= kMostVoicesOfOneEffect ? oldest : -1;
  }

  // First, so that it is destroyed last: music and effects must be freed while the mixer is still
  // open.
  Device device_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
  std::map<Path, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<Voice, kVoices> voices_;
};

}  // namespace

std::unique_ptr<AudioOutput> open_audio_output() try {
  return std::make_unique<Mixer>();
} catch (const std::runtime_error& error) {
  cclog("no sound device, playing silently: {}", error.what());
  return std::make_unique<AudioOutput>();
}

}  // namespace qm
