/*
 * Runs the opening as a chain: show() checks the profile, applies the sound switches and fades the
 * logo in, then fadeIn1() fades it out and opens the map.
 */
#include "screens/DlgLoading.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/actions/actions.h"
#include "progress/GamePlayer.h"

namespace qm {

void DlgLoading::show() {
  LayoutWindow::show();
  player().check_localData();
  settle_sound();
  logo->stop_all_actions();
  logo->set_opacity(0);
  logo->run(sequence(fade_in(1.5), call([this] { fadeIn1(); })));
}

void DlgLoading::settle_sound() {
  GameManager& flags = *world_.game_manager;
  // Both switches are turned on until the opened flag is set; after that the stored choices stand.
  if (!flags.getOpened()) {
    flags.setOpened();
    flags.setBgSongState(true);
    flags.setEffSongState(true);
  }
  world_.audio_manager->setBackgroundMusicVolume(flags.getBgSongState() ? 1 : 0);
  world_.audio_manager->setEffectsVolume(flags.getEffSongState() ? 1 : 0);
}

void DlgLoading::fadeIn1() {
  logo->run(sequence(delay(1), fade_out(0.8), call([this] { switch_window("loading", "map"); })));
}

}  // namespace qm
