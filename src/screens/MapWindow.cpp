/*
 * Drives the level map: its buttons lead to other screens, and a side menu folds in and out by
 * timed actions. A show refreshes the status bar, has the subclass build its chapters, starts the
 * music, arms the back key and then considers the daily award. The menu methods share sideShow,
 * which reads moving during an unfold or a tapped fold, so that sidefun ignores taps meanwhile.
 */
#include "screens/MapWindow.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/KeypadMainLayer.h"
#include "engine/actions/actions.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "screens/LoginRun.h"
#include "screens/SoundWindow.h"

namespace qm {
namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kPopSeconds = 0.5;
constexpr double kPopStagger = 0.1;
// The daily award waits until the first chapter is done.
constexpr int kDailyAwardLevel = 3;

}  // namespace

MapWindow::MapWindow(GameWorld& world, std::string_view file, Places places)
    : LayoutWindow(world, file),
      places_(places),
      info(world, *view, places.status_bar),
      menu_items_{on_click("helpItem", [this] { helpfun(); }),
                  on_click("setItem", [this] { SetFun(); }),
                  on_click("aboutItem", [this] { aboutFun(); })} {
  // These need only their handlers; the three menu buttons above are kept because btnShow animates
  // them one by one.
  on_click("backBtn", [this] { exitFun(); });
  on_click("sideBtn", [this] { sidefun(); });
  on_click("titleItem", [this] { titlefun(); });
  on_click("toolsItem", [this] { toolsfun(); });
  sideBg->set_visible(false);
}

void MapWindow::show() {
  const Dlgbase* map = ui().find_window("map");
  // Going on would rebuild the chapters and start the music again.
  if (map && map->isBeShowing()) return arm_back_key();

  LayoutWindow::show();
  sideBtnHide();
  // sideBtnHide has just set moving. Overriding it lets a tap open the menu at once, without
  // waiting for the 0.2 s fold.
  sideShow = MenuState::folded;
  info.on_show();
  build_chapters();
  world_.audio_manager->playBackgroundMusic(kGameMusic, true);
  arm_back_key();

  awardDaily_init();
  if (!awardDaily_isOpen() && player().check_tower(kDailyAwardLevel)) ui().show_window("awardaily");
  // Marked only now, since awardDaily_init does nothing once the flag is set.
  world_.game_manager->setFirstOpened();
}

void MapWindow::onhide() {
  LayoutWindow::onhide();
  info.on_hide();
}

void MapWindow::arm_back_key() {
  world_.game_KeypadMainLayer->addKeypadMainLayer(*view, [this] { exitFun(); });
}

void MapWindow::openPoint(int chapter) {
  levels().set_mapoint(chapter);
  ui().show_window("mappoint");
}

void MapWindow::open_page(std::string_view setting) {
  // An unset address or a platform without a bridge makes the tap do nothing.
  const std::string address = world_.engine.settings.text(setting);
  if (world_.engine.bridge && !address.empty()) world_.engine.bridge->OpenWebURL(address);
}

void MapWindow::sidefun() {
  if (sideShow == MenuState::folded) return sideBtnShow();
  if (sideShow == MenuState::open) sideBtnHide();
}

void MapWindow::sideBtnShow() {
  sideShow = MenuState::moving;
  for (const GUIbutton& item : menu_items_) {
    // Shrunk to nothing first, so that btnShow can pop each button up to full size.
    if (item.button) item.button->set_scale(0);
  }
  sideBg->set_visible(true);
  // Left running, the fold would end by hiding sideBg and setting folded in the middle of this
  // unfold.
  sideBg->stop_all_actions();  // it may still be folding away from the map's show
  sideBg->run(sequence(ease_elastic_out(move_to(kSlideSeconds, places_.menu_open), 0.1),
                       call([this] { btnShow(); })));
}

void MapWindow::btnShow() {
  for (int i = 0; const GUIbutton& item : menu_items_) {
    // The three buttons start at 0, 0.1 and 0.2 s. One that is missing still takes its turn, which
    // keeps the rhythm.
    const double wait = kPopStagger * i++;
    if (item.button) {
      item.button->run(sequence(delay(wait), ease_elastic_out(scale_to(kPopSeconds, 1), 0.3)));
    }
  }
  // Open once the last has popped up, whichever buttons the layout has.
  const double popping = kPopStagger * (std::ssize(menu_items_) - 1) + kPopSeconds;
  // With three items the wait is 0.1 * 2 + 0.5 = 0.7 s.
  sideBg->run(sequence(delay(popping), call([this] { sideShow = MenuState::open; })));
}

void MapWindow::sideBtnHide() {
  sideShow = MenuState::moving;
  // Hidden only after the slide, so that the fold is seen.
  sideBg->run(sequence(move_to(kSlideSeconds, places_.menu_folded), set_shown(false),
                       call([this] { sideShow = MenuState::folded; })));
}

void MapWindow::awardDaily_init() {
  if (world_.game_manager->getFirstOpened()) return;
  LoginRun(world_.engine.store).restart(world_.engine.clock.today());
}

bool MapWindow::awardDaily_isOpen() const {
  const LoginRun run(world_.engine.store);
  // Day 0 counts as unclaimed, so is_claimed is asked only about a real day of the run.
  const int day = LoginRun::day_of(run.dates(), world_.engine.clock.today());
  return day != 0 && run.is_claimed(day);
}

}  // namespace qm
