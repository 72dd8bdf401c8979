/*
 * Flips the music and effects flags kept by the game manager and brings the audio into line with
 * them. Both handlers store the new flag before calling show_marks, which reads it back from the
 * manager.
 */
#include "screens/SoundWindow.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"

namespace qm {

SoundWindow::SoundWindow(GameWorld& world, std::string_view file) : LayoutWindow(world, file) {
  on_click("musicItem", [this] { BGmusicCall(); });
  on_click("EffmusicItem", [this] { EffmusicCall(); });
}

void SoundWindow::show() {
  LayoutWindow::show();
  show_marks();
}

void SoundWindow::show_marks() {
  // The marks mean "off", so each shows when its flag is false.
  find("musicCloseMark")->set_visible(!world_.game_manager->getBgSongState());
  find("EffmusicCloseMark")->set_visible(!world_.game_manager->getEffSongState());
}

void SoundWindow::BGmusicCall() {
  const bool is_on = !world_.game_manager->getBgSongState();
  world_.game_manager->setBgSongState(is_on);
  show_marks();
  AudioManager& audio = *world_.audio_manager;
  audio.setBackgroundMusicVolume(is_on ? 1 : 0);
  // Switching off stops the track as well as muting it, so switching on has to start it again.
  if (!is_on) return audio.stopBackgroundMusic();
  audio.playBackgroundMusic(kGameMusic, true);
}

void SoundWindow::EffmusicCall() {
  const bool is_on = !world_.game_manager->getEffSongState();
  world_.game_manager->setEffSongState(is_on);
  show_marks();
  world_.audio_manager->setEffectsVolume(is_on ? 1 : 0);
  // A sample shot lets the player hear that effects are back.
  if (is_on) world_.audio_manager->playEffect("sounds/shoot.mp3");
}

}  // namespace qm
