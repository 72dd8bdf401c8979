/*
 * Turns file names into found files and passes them to the audio output, with a switch each for
 * music and effects that follows the volume. The music path is remembered so that it can be
 * started without naming it again. Effect files are looked up once and kept until they are
 * unloaded.
 */
#include "core/AudioManager.h"

#include "engine/base/Files.h"
#include "engine/base/log.h"

namespace qm {
namespace {

// Far more than can sound at once. Ids only grow, so the oldest are the ones to forget.
constexpr std::size_t kMostRememberedSounds = 256;

}  // namespace

void AudioManager::playBackgroundMusic(std::optional<std::string> path, bool loop) {
  // While the music is off, a path passed in is not remembered either.
  if (!is_music_on_) return;
  if (path) BackgoundMusic = std::move(path);
  if (!BackgoundMusic) return;
  if (const auto file = files_.require(*BackgoundMusic)) output_.play_music(*file, loop);
}

void AudioManager::stopBackgroundMusic(bool release) {
  output_.stop_music(release);
  BackgoundMusic.reset();
}

void AudioManager::setBackgroundMusicVolume(double volume) {
  cclog("旧音量= {}", output_.music_volume());
  cclog("设置背景音乐音量大小music_volumn = {}", volume);
  output_.set_music_volume(volume);
  is_music_on_ = volume != 0;
  // Stopping also forgets the path, so after this the music needs a path again.
  if (!is_music_on_ && isBackgroundMusicPlaying()) stopBackgroundMusic();
}

const AudioOutput::Path* AudioManager::effect_file(const std::string& path) {
  if (!LoadEffectFile.contains(path)) {
    const auto file = files_.require(path);
    if (!file) return nullptr;
    LoadEffectFile[path] = *file;
  }
  // Points into the map, whose entries stay put as others are added; it holds until unloadEffect
  // erases this one.
  return &LoadEffectFile[path];
}

std::optional<SoundId> AudioManager::playEffect(const std::string& path, bool loop) {
  const auto* file = are_effects_on_ ? effect_file(path) : nullptr;
  const auto id = file ? output_.play_effect(*file, loop) : std::nullopt;
  if (!id) return std::nullopt;
  LoadSoundEffects.insert(*id);
  if (LoadSoundEffects.size() > kMostRememberedSounds) {
    // The set is ordered, so its first entry is the smallest id and thus the oldest.
    LoadSoundEffects.erase(LoadSoundEffects.begin());
  }
  return id;
}

void AudioManager::stopEffect(std::optional<SoundId> id) {
  if (!id) return;
  LoadSoundEffects.erase(*id);
  output_.stop_effect(*id);
}

void AudioManager::stopAllEffects() { output_.stop_all_effects(); }

void AudioManager::preloadEffect(const std::string& path) {
  if (LoadEffectFile.contains(path)) return;
  if (const auto* file = effect_file(path)) output_.load_effect(*file);
}

void AudioManager::preload(const std::vector<std::string>& paths) {
  for (const auto& path : paths) {
    // Unlike preloadEffect, this does not record the file, so the first playEffect looks it up
    // again.
    if (const auto file = files_.require(path)) output_.load_effect(*file);
  }
}

void AudioManager::unloadEffect(const std::string& path) {
  LoadEffectFile.erase(path);
  if (const auto file = files_.find(path)) output_.unload_effect(*file);
}

void AudioManager::setEffectsVolume(double volume) {
  output_.set_effects_volume(volume);
  are_effects_on_ = volume != 0;
}

}  // namespace qm
