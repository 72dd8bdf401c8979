// The battle's beginning, its input and pauses, and its end. battle_turn.cpp has what lies between.
#include "battle/battle.h"

#include "battle/BattleDisplay.h"
#include "battle/ballgun.h"
#include "battle/boss.h"
#include "battle/fallayer.h"
#include "core/AudioManager.h"
#include "core/LayerManager.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "progress/MapManager.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

// Below this lies the tool bar.
constexpr double kLowestTouch = 150;
constexpr Vec2 kMarkerStart{25, 19};
constexpr double kWinFlightSeconds = 1.5;

}  // namespace

battle::Round::Round(GameWorld& world, const battleConfig& level)
    : battleCfg(level),
      deadtimer(world.engine.scheduler),
      dealybomb(world.engine.scheduler),
      shaketimer(world.engine.scheduler) {}

battle::Round::~Round() = default;

battle::battle(GameWorld& world) : world_(world) {}
battle::~battle() = default;

// These read the round without a check, so they may be called only between init_battle and
// game_over.
bool battle::is_past_intro() const { return round_->is_past_intro; }
int battle::turn() const { return round_->turn; }
int battle::get_combo() const { return round_->combo; }
int battle::get_anger() const { return round_->anger; }
const ballgun& battle::get_gun() const { return *round_->gun; }
const fallayer& battle::get_fallayer() const { return *round_->fallayer; }
double battle::getfallyer_cy() const { return round_->fallayer->get_cy(); }

Node& battle::view() const { return world_.layer_manager->get_layer_model(); }
Node& battle::interface() const { return world_.layer_manager->get_layer_ui(); }
void battle::play(const std::string& sound) const { world_.audio_manager->playEffect(sound); }

std::shared_ptr<Sprite> battle::add_picture(Node& parent, std::string_view name, Vec2 position,
                                            int depth, double scale) {
  auto picture = parent.add_child(world_.engine.assets.sprite(name, position, scale), depth);
  keep(picture);
  return picture;
}

// Pictures that have already removed themselves are swept out first, so the list does not grow
// through the battle. A new one must have its parent before the next call, or it is swept out too.
void battle::keep(std::shared_ptr<Node> picture) {
  std::erase_if(round_->pictures, [](const Owned<>& earlier) { return !earlier->parent(); });
  round_->pictures.emplace_back(std::move(picture));
}

const battleConfig* battle::get_battleData(int id) const {
  return world_.map_manager->getBattleData_byId(id);
}

// game_over comes first so that entering over a running battle takes the old one down; without a
// round it does nothing.
void battle::enter() {
  game_over();
  init_battle();
}

// An unknown level returns before the round is made, so nothing is set up, and pause and game_over
// then do nothing.
void battle::init_battle() {
  BattleManager& shared = *world_.battle_manager;
  const battleConfig* level = get_battleData(shared.battleId);
  if (!level) return log_error("there is no level {}", shared.battleId);
  round_ = std::make_unique<Round>(world_, *level);
  world_.ui_manager->show_window("fight");
  cclog("battle:init_battle {}", level->id);

  Assets& assets = world_.engine.assets;
  round_->bg = view().add_child(assets.sprite("uiimages/fightUI/battleBg.jpg", kScreenCentre));
  round_->line = view().add_child(assets.sprite("uiimages/fightUI/deadline.png", {360, 310}), 15);
  round_->dpoint =
      round_->line->add_child(assets.sprite("uiimages/fightUI/deadpoint.png", kMarkerStart));
  round_->dpoint->set_visible(false);
  round_->deadtimer.start(5, [this] { showdeadpoint(); });

  // The round keeps this pointer because remove_listener has to be given the same one.
  round_->touch = std::make_shared<GameListener::Function>(
      [this](TouchPhase phase, double x, double y) { on_touch(phase, x, y); });
  world_.game_listener->add_listener(GameListener::MAIN_EVENT_MODEL_LAYER,
                                     GameListener::SUB_EVENT_TOUCH, round_->touch);
  // The shared state is set before the launcher is made: dealing its first bubbles may draw random
  // colours from ranballist, which would otherwise still be the last level's palette.
  shared.battle = this;
  shared.score = 0;
  shared.isWin = Outcome::playing;
  shared.ranballist = level->ballNum;

  // The launcher must exist before the field, since init_fallayer hands the field to it.
  init_gun();
  init_anger();
  init_boss();
  init_fallayer();
}

void battle::init_gun() {
  round_->gun = std::make_unique<ballgun>(world_);
  round_->gun->set_position({360, 100});
  round_->gun->set_parent(view());
  round_->gun->set_shootlist(round_->battleCfg.shootlist);
}

void battle::init_anger() { round_->meter.emplace(world_, view()); }

void battle::init_boss() {
  if (round_->battleCfg.winType != WinType::boss) return;
  round_->boss = std::make_unique<boss>(world_);
  round_->boss->set_data(round_->battleCfg.boss);
  world_.battle_manager->boss = round_->boss.get();
}

void battle::init_fallayer() {
  round_->fallayer = std::make_unique<fallayer>(world_, round_->battleCfg.screenNum);
  fallayer& field = *round_->fallayer;
  field.set_parent(view());
  field.set_position({0, 0});
  round_->gun->set_fallayer(field);
  field.init_ball(round_->battleCfg.ballControl);
  field.begin_fly();
}

// The picture starts at scale 0, springs to full size in 0.8 seconds and removes itself before the
// callback runs, so "ready" is gone when "go" appears.
void battle::announce(std::string_view picture, std::function<void()> then) {
  add_picture(view(), picture, kScreenCentre, 10, 0)
      ->run(
          sequence(ease_elastic_out(scale_to(0.8, 1), 0.2), remove_self(), call(std::move(then))));
}

void battle::ready_go1() {
  play("sounds/ready_go.mp3");
  announce("images/ready.png", [this] { ready_go2(); });
}

void battle::ready_go2() {
  announce("images/go.png", [this] {
    // The intro ends through fall_over, as a turn does, and that is what first lets the launcher
    // shoot.
    round_->is_past_intro = true;
    fall_over();
    if (auto* display = world_.ui_manager->find_window<BattleDisplay>("fight")) {
      display->show_prees();
    }
  });
}

void battle::showdeadpoint() {
  Sprite& marker = *round_->dpoint;
  marker.set_visible(true);
  // The last sweep left the marker at x 695. A sweep takes 2 of the timer's 5 seconds, so it is
  // over before the next begins.
  marker.set_position(kMarkerStart);
  marker.run(sequence(move_to(2, {695, kMarkerStart.y}), set_shown(false)));
}

// The banner holds the battle for 0.5 + 1 + 0.5 = 2 seconds.
void battle::boss_flyto() {
  hold(Hold::banner, true);
  play("sounds/bosshow.mp3");
  add_picture(view(), "uiimages/fightUI/bossoon.png", {360, 1400}, 50, 1)
      ->run(sequence(move_to(0.5, kScreenCentre), delay(1), move_to(0.5, {360, -170}),
                     remove_self(), call([this] { hold(Hold::banner, false); })));
}

// The limit holds for each phase, so a drag released at y 149 fires nothing, while one released at
// y 150 still counts.
void battle::on_touch(TouchPhase phase, double x, double y) {
  if (y < kLowestTouch) return;
  if (phase == TouchPhase::began) touch_began({x, y});
  if (phase == TouchPhase::moved) move_by_touch({x, y});
  if (phase == TouchPhase::ended) touch_ended({x, y});
}

void battle::touch_began(Vec2 point) { round_->gun->set_rotation(point); }

// A refused shot leaves the turn as it was. Clearing is_between_turns keeps the launcher shut
// until fall_over, even if a pause comes and goes while the shot flies.
void battle::touch_ended(Vec2 point) {
  if (!round_->gun->shoot(point)) return;
  ++round_->turn;
  round_->is_between_turns = false;
  round_->needcheckfull = false;
}

void battle::go_change() { round_->gun->changeload(); }
void battle::insert_item(ItemId tool) { round_->gun->insertItemball(tool); }
void battle::can_shoot(bool is_allowed) { round_->gun->set_canshoot(is_allowed); }

void battle::pause(bool is_paused) {
  if (round_) hold(Hold::player, is_paused);
}

// Reasons are kept as a set, so they may overlap: if the player pauses during the boss banner, the
// end of the banner lifts its own reason alone and the battle stays stopped until the player
// resumes.
void battle::hold(Hold reason, bool applies) {
  if (applies) {
    round_->holds.insert(reason);
  } else {
    round_->holds.erase(reason);
  }
  const bool is_held = !round_->holds.empty();
  round_->fallayer->pause(is_held);
  if (round_->boss) round_->boss->pause(is_held);
  refresh_launcher();
}

void battle::refresh_launcher() { can_shoot(round_->is_between_turns && round_->holds.empty()); }

// The first verdict stands and a later one is ignored. It is only recorded here; fall_over shows
// it.
void battle::setWin(Outcome outcome) {
  Outcome& isWin = world_.battle_manager->isWin;
  if (isWin == Outcome::playing) isWin = outcome;
}

// The decided hold is not lifted again within the round, so a second call cannot show the verdict
// twice.
void battle::fall_over() {
  if (round_->holds.contains(Hold::decided)) return;
  switch (world_.battle_manager->isWin) {
    case Outcome::lost:
      return showDead();
    case Outcome::won:
      return showWin();
    case Outcome::playing:
      round_->fallayer->update_dearline();
      round_->is_between_turns = true;
      refresh_launcher();
  }
}

void battle::stop_play(std::string_view verdict) {
  world_.game_listener->remove_listener(GameListener::MAIN_EVENT_MODEL_LAYER,
                                        GameListener::SUB_EVENT_TOUCH, round_->touch);
  cclog("{}", verdict);
  hold(Hold::decided, true);
  world_.battle_manager->isbegin = false;
  if (world_.ui_manager->get_win_status("pause")) world_.ui_manager->hide_window("pause");
}

void battle::showDead() {
  stop_play("你已经死了");
  world_.ui_manager->show_window("lost");
}

void battle::showWin() {
  stop_play("你已经赢了");
  win_eff();
}

void battle::win_eff() {
  const bool is_key = round_->battleCfg.winType == WinType::key;
  hitchball& goal = *world_.battle_manager->get_boss(round_->battleCfg.winType);
  if (is_key) play("sounds/hitkey.mp3");
  const auto trophy =
      add_picture(view(), is_key ? "images/win_key.png" : "images/hit" + *round_->boss->getface(),
                  on_screen(goal.get_position()), 10, 0);
  // The trophy has taken its starting point from the goal by now. The goal leaves ahead of
  // burst_the_rest, which works from the registry's list.
  goal.leave_field();
  goal.on_remove();

  const auto finish = [this] {
    game_over();
    world_.ui_manager->show_window("win");
  };
  // The key makes 1170 / 360 = 3.25 turns and ends a quarter turn from upright; the boss makes 3
  // full turns and grows to five times its size. The win window follows after 1.5 + 0.3 = 1.8
  // seconds.
  trophy->run(sequence(together(move_to(kWinFlightSeconds, {360, 600}),
                                rotate_to(kWinFlightSeconds, is_key ? 1170 : 1080),
                                scale_to(kWinFlightSeconds, is_key ? 1 : 5)),
                       delay(0.3), call(finish)));
  burst_the_rest();
}

void battle::burst_the_rest() {
  // A copy, so that bubbles leaving the field cannot disturb the loop, and the count for the score
  // stays whole.
  const Bubbles rest = world_.battle_manager->gethitchlist();
  for (int place = 1; const auto& bubble : rest) {
    bubble->just_big_bomb(place++);
    bubble->leave_field();
  }
  totelScore(static_cast<int>(rest.size()), true);
}

// This also ends a battle that is still undecided, which is why the touch listener is removed here
// as well as in stop_play.
void battle::game_over() {
  if (!round_) return;
  cclog("游戏结束 game");
  BattleManager& shared = *world_.battle_manager;
  shared.clearAll();
  world_.ui_manager->hide_window("fight");
  world_.game_listener->remove_listener(GameListener::MAIN_EVENT_MODEL_LAYER,
                                        GameListener::SUB_EVENT_TOUCH, round_->touch);
  // Rewards still held by the round are settled now, as round_.reset() destroys them.
  for (floatItem& reward : round_->rewards) reward.pay_early();
  round_->fallayer->remove();
  round_->gun->remove();
  if (round_->boss) round_->boss->on_remove();
  round_.reset();

  view().set_position({});  // in case it was shaking
  // This pointed at a boss the round owned, who is now destroyed.
  shared.boss = nullptr;
  shared.battle = nullptr;
  shared.isbegin = false;
}

}  // namespace qm
