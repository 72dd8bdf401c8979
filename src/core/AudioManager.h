#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace qm {

class Files;

// Plays the music and the effects by file name, each kind only while its volume is not 0.
class AudioManager {
 public:
  AudioManager(const Files& files, AudioOutput& output) : files_(files), output_(output) {}

  // Without a path, the remembered one; without that either, nothing.
  void playBackgroundMusic(std::optional<std::string> path, bool loop);
  void setBackgoundMusic(std::string path) { BackgoundMusic = std::move(path); }
  // Also forgets the path.
  void stopBackgroundMusic(bool release = false);
  void pauseBackgroundMusic() { output_.pause_music(); }
  void rewindBackgroundMusic() { output_.rewind_music(); }
  bool isBackgroundMusicPlaying() const { return output_.is_music_playing(); }
  double getBackgroundMusicVolume() const { return output_.music_volume(); }
  // 0 also stops the music; switching it on again does not start it.
  void setBackgroundMusicVolume(double volume);

  std::optional<SoundId> playEffect(const std::string& path, bool loop = false);
  void stopEffect(std::optional<SoundId> id);
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void preload(const std::vector<std::string>& paths);
  void unloadEffect(const std::string& path);
  void setEffectsVolume(double volume);

 private:
  // Marks it as loaded. Nothing when there is no such file.
  const AudioOutput::Path* effect_file(const std::string& path);

  const Files& files_;
  AudioOutput& output_;
  bool is_music_on_ = true;
  bool are_effects_on_ = true;
  std::optional<std::string> BackgoundMusic;
  std::map<std::string, AudioOutput::Path> LoadEffectFile;  // and where each was found
  std::set<SoundId> LoadSoundEffects;
};

}  // namespace qm
