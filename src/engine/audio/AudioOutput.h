#pragma once

#include <filesystem>
#include <optional>

namespace qm {

using SoundId = int;

// One music track and any number of effects. This base is the output of a machine without a sound
// device: it keeps track of what would be playing and stays silent.
class AudioOutput {
 public:
  using Path = std::filesystem::path;

  virtual ~AudioOutput() = default;

  virtual void play_music(const Path&, bool /*loop*/) { is_music_playing_ = true; }
  // `release` also frees the track's memory.
  virtual void stop_music(bool /*release*/) { is_music_playing_ = false; }
  virtual void pause_music() { is_music_playing_ = false; }
  virtual void rewind_music() {}
  virtual bool is_music_playing() const { return is_music_playing_; }

  // Nothing when it cannot be played.
  virtual std::optional<SoundId> play_effect(const Path&, bool /*loop*/) { return ++last_id_; }
  virtual void stop_effect(SoundId) {}
  virtual void stop_all_effects() {}
  virtual void load_effect(const Path&) {}
  virtual void unload_effect(const Path&) {}

  // From 0 to 1.
  virtual void set_music_volume(double volume) { music_volume_ = volume; }
  virtual void set_effects_volume(double volume) { effects_volume_ = volume; }
  double music_volume() const { return music_volume_; }
  double effects_volume() const { return effects_volume_; }

 private:
  bool is_music_playing_ = false;
  SoundId last_id_ = 0;
  double music_volume_ = 1;
  double effects_volume_ = 1;
};

}  // namespace qm
