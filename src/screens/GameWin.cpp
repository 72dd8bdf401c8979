/*
 * Settles a won level each time the screen is shown: first-win tool, stars from the score, life
 * and record, then the level reached. All of it reads `battleId` and `score` from the battle
 * manager, which must still describe the won level. The ways on to a level meet in play(), which
 * hides the screen, spends a life and enters the level; the next level passes through two dialogs
 * first, a replay through none.
 */
#include "screens/GameWin.h"

#include "battle/BattleManager.h"
#include "core/AudioManager.h"
#include "engine/actions/actions.h"
#include "progress/Award_System.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "screens/DlgNew.h"
#include "screens/DlgNewergift.h"
#include "screens/LevelStart2.h"
#include "screens/battle_exits.h"

namespace qm {
namespace {

constexpr std::array<Vec2, kMostStars> kStarPlaces{{{-155, 130}, {0, 160}, {155, 130}}};
constexpr double kStarInterval = 0.5;
constexpr int kShareGold = 20;

std::string star_name(int number) { return fmt::format("starArr_{}", number); }

}  // namespace

GameWin::GameWin(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/GameWin.json") {
  on_click("chooseItem", [this] { ChooseFun(); });
  on_click("restartItem", [this] { RestartFun(); });
  on_share_click("shareItem", [this] { XuanFun(); });
}

int GameWin::level() const { return world_.battle_manager->battleId; }

// Capped, so a win on kLastMainLevel leads to that same level again.
int GameWin::next_level() const { return std::min(level() + 1, kLastMainLevel); }

void GameWin::show() {
  LayoutWindow::show();
  find("Panel_msg")->set_visible(false);
  give_first_win_tool();
  world_.audio_manager->stopBackgroundMusic();
  world_.audio_manager->playEffect("sounds/win.mp3");

  const auto lineBG = find("lineBG");
  // The rotation never ends by itself, so one left from an earlier show would run on beside the
  // new one.
  lineBG->stop_all_actions();
  lineBG->run(repeat_forever(rotate_by(20, 460)));
  show_level_id(level(), *find<Label>("levelabel"), *find("levellabel1"));
  find("levelBG")->set_visible(!is_reward_level(level()));
  set_label(*view, "scorelabel", world_.battle_manager->score);
  nextItem.setEnabled(!is_reward_level(level()));

  const int stars = check_star();
  settle_record(stars);
  showStar(stars);
  if (stars >= 1) player().set_towermax(level());
  world_.battle_manager->addinBattleGold(-1);
  // Asked only after settle_record has written the stars of this play.
  if (player().check_title_startnums(levels().get_totalstat())) ui().show_window("newtitle");
}

void GameWin::onhide() {
  LayoutWindow::onhide();
  // Stops the star timers too, so no late star lights up on a hidden screen.
  showStar(0);
}

void GameWin::give_first_win_tool() {
  const auto tool = Award_System::getAward_tools(level());
  if (!tool || player().getLevelAward(level())) return;
  // The mark is what keeps a replay of the level from paying the tool again.
  player().setLevelAward(level());
  player().setItemAddCount(*tool, 1);
}

int GameWin::check_star() const {
  const battleConfig* config = levels().getBattleData_byId(level());
  return config ? config->stars_for(world_.battle_manager->score) : 0;
}

void GameWin::settle_record(int stars) {
  TowerRecord* record = levels().getTowerData_byId(level());
  if (!record) return;
  // A best score of 0 stands for a level not yet won, so this must be read before the record is
  // overwritten below.
  if (record->point == 0) player().addLife(1);

  const std::int64_t score = world_.battle_manager->score;
  // An equal score is no new best. With 5000 on record and 4200 now, both stay as they were, stars
  // included, and the label shows 5000.
  const bool is_new_best = record->point < score;
  if (is_new_best) {
    levels().setLocalData_byId(level(), score, stars);
    record->point = score;
    record->star = stars;
  }
  find("BG7")->set_visible(is_new_best);
  find("BG8")->set_visible(is_new_best);
  set_label(*view, "mostscorelabel", record->point);
}

// Clears the last play's stars, timers and sparks before lighting new ones. With three stars the
// first lights at once, the second after 0.5 and the third after 1.0; with two, startime2 stays
// idle.
void GameWin::showStar(int stars) {
  startime1.stop();
  startime2.stop();
  emitters_ = {};
  for (int number = 1; number <= kMostStars; ++number) find(star_name(number))->set_visible(false);

  if (stars >= 1) light_star(1);
  if (stars >= 2) startime1.start_once(kStarInterval, [this] { showStar_dealy1(); });
  if (stars >= 3) startime2.start_once(2 * kStarInterval, [this] { showStar_dealy2(); });
}

void GameWin::light_star(int number) {
  find(star_name(number))->set_visible(true);
  const std::shared_ptr<Node> sparks =
      world_.engine.assets.particles("models/star3-jiesuan.plist", world_.engine.random);
  sparks->set_position(kStarPlaces[number - 1]);
  sparks->set_scale(2);
  emitters_[number - 1] = view->add_child(sparks, 10);
}

void GameWin::play(int id) {
  ui().hide_window("win");
  player().uselife();
  DlgNew::enter_level(world_, id);
}

// The win screen stays up while the gift offer and the level-start dialog run. Each callback works
// out next_level() afresh, so `battleId` must not change before play() is reached.
void GameWin::nextfun() {
  if (leave_if_exhausted(world_, "win")) return;
  DlgNewergift::offer_before(world_, next_level(), [this] {
    LevelStart2::open_before(world_, next_level(), [this] { nextCallFunc(); });
  });
}

void GameWin::nextCallFunc() { play(next_level()); }

void GameWin::RestartFun() {
  if (!leave_if_exhausted(world_, "win")) play(level());
}

void GameWin::XuanFun() {
  // The share comes first, so later shares still go out and only the gold is held back.
  if (!share_screen() || player().getFirstWeXin()) return;
  player().add_gold(kShareGold);
  player().setFirstWeXin();
}

}  // namespace qm
