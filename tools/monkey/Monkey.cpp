/*
 * Plays the game with random input and throws at the first broken rule. Each step starts the game,
 * runs one frame of a pending wait or makes one input, which also sets the next wait. The profile
 * is checked after every step, the screen after every input and every tenth frame. The battle
 * checks and the others share last_choice_: they move it forward when the player can act, and
 * check_screen() fails once it lies too far back. Adding or reordering a draw from random_ changes
 * what a seed plays.
 */
#include "monkey/Monkey.h"

#include <fmt/ranges.h>

#include <utility>

#include "battle/ballgun.h"
#include "battle/battle.h"
#include "core/LayerManager.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"

namespace qm {
namespace {

using Windows = std::vector<std::string>;

// The longest intro and the boss's banner together take under 8 seconds.
constexpr int kLongestWait = 15 * kStepsPerSecond;

void require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(std::string(fault));
}

// One seed in four is a new player; the others have won some levels and own gold and tools.
LocalStore::Values profile(Random& random) {
  if (random.between(0, 3) == 0) return {};
  const int best = random.between(0, kLastMainLevel);
  LocalStore::Values values{{"isOpened", true},
                            {"BgSong", true},
                            {"EffSong", true},
                            {"bubblelife", std::int64_t{random.between(0, 5)}},
                            {"bubblegold", std::int64_t{random.coin() ? 100'000 : 500}},
                            {"towermax", std::int64_t{best}}};
  for (int id = 1; id <= best; ++id) values[tower_key(id)] = std::string("10000:1");
  for (const ItemId tool : kTools) {
    values[fmt::format("itemCount{}", number_of(tool))] = std::int64_t{5000};
    values[fmt::format("itemLevel{}", number_of(tool))] = std::int64_t{random.between(1, 6)};
  }
  return values;
}

}  // namespace

// random_ has to be declared before options_, since profile() draws from it here.
Monkey::Monkey(std::uint64_t seed, const std::filesystem::path& data, LocalStore::Watcher watcher)
    : random_(seed),
      options_{.data = data,
               .stored = profile(random_),
               .watcher = std::move(watcher),
               .settings = {{{"SHARING", seed % 5 == 0 ? "1" : "0"}}}} {}

void Monkey::step() {
  if (!game_ || game_->has_quit()) {
    launch();
  } else if (frames_to_wait_ > 0) {
    run_frame();
  } else {
    act();
    check_screen();
  }
  check_profile();
  if (!log_.errors.empty()) throw std::runtime_error("an error was logged: " + log_.errors.front());
  log_.lines.clear();
  game_->sounds().clear();
}

void Monkey::launch() {
  // The clock carries on from the last game, so time does not jump back at a restart.
  if (game_) options_.time = game_->engine().clock.now();
  options_.seed = random_.next();
  game_.emplace(options_);
  // Only the first start writes the profile; later ones must read the save that play has left in
  // the folder.
  options_.stored.clear();
  last_choice_ = frames_;
}

void Monkey::run_frame() {
  --frames_to_wait_;
  ++frames_;
  game_->frames(1);
  if (frames_ % 10 == 0) check_screen();
}

Vec2 Monkey::any_point() { return {random_.real(-10, 730), random_.real(-10, 1290)}; }

// The wait is drawn first, and the last two cases replace it. Of 1000 rolls, 700 press a button or
// play the battle, 20 wait for 60 to 200 frames and 5 for 600 to 2400.
void Monkey::act() {
  // Often no frame at all, which is how double taps come about.
  frames_to_wait_ = random_.between(0, 2) == 0 ? 0 : random_.between(1, 40);
  const int roll = random_.between(0, 999);
  if (roll < 700) return game_->windows() == Windows{"fight"} ? play_battle() : tap_a_button();
  if (roll < 800) return game_->tap(any_point());
  if (roll < 860) return game_->drag(any_point(), any_point());
  // A lone phase may end a touch that never began, or leave one open.
  if (roll < 930) return game_->touch(TouchPhase{random_.between(0, 3)}, any_point());
  if (roll < 965) return game_->key(random_.coin() ? kBackKey : kMenuKey);
  if (roll < 975)
    return game_->move_clock(random_.pick(std::array{900, 3600, 86400, -86400, 86400}));
  if (roll < 995) return void(frames_to_wait_ = random_.between(60, 200));
  frames_to_wait_ = random_.between(600, 2400);  // long enough to lose
}

// Mostly upwards and with tools, so that levels are also won.
void Monkey::play_battle() {
  // Rolls of 8 to 44 press a tool, where tool 1 has three chances in eight; 45 to 99 tap at a
  // height of 1000. A name that is not on screen makes tap() throw, which counts as a fault.
  const int roll = random_.between(0, 99);
  if (roll < 2) return game_->tap("pause");
  if (roll < 8) return game_->tap({130, 180});
  if (roll < 45)
    return game_->tap(fmt::format("tool{}", random_.pick(std::array{1, 1, 1, 2, 3, 4, 5, 5})));
  game_->tap({random_.real(200, 560), 1000});
}

// Leaves out what is covered at its centre, as a tap there would go to another node.
std::vector<Vec2> Monkey::buttons() {
  std::vector<Vec2> centres;
  for (const SeenWidget& widget : game_->widgets()) {
    if (widget.node->is_touch_enabled() && widget.is_touchable(game_->engine().stage)) {
      centres.push_back(widget.node->visible_box().centre());
    }
  }
  return centres;
}

void Monkey::tap_a_button() {
  // It seldom leaves the game, since every start sits through the logo.
  if (game_->windows().back() == "isexit" && random_.between(0, 19) > 0) {
    return game_->tap("cancelItem");
  }
  if (const auto centres = buttons(); !centres.empty()) game_->tap(random_.pick(centres));
}

void Monkey::check_profile() {
  const GamePlayer& player = *game_->world().player_manager;
  require(player.get_gold() >= 0, "the gold is below 0");
  require(player.getLife() >= 0 && player.getLife() <= GamePlayer::lifeMax, "stamina out of range");
  for (const ItemId tool : kCountedItems) {
    const int level = player.getItemlevelbyId(tool);
    require(player.getItemCount()[tool] >= 0, "a tool's count is below 0");
    require(level >= 1 && level <= kHighestToolLevel, "a tool's level is out of range");
  }
}

void Monkey::check_screen() {
  const Windows windows = game_->windows();
  windows_seen_.insert(windows.begin(), windows.end());
  require(!windows.empty(), "no window is on screen");

  DrawList list;
  game_->engine().stage.draw(list, 1);
  const Rect screen = Rect::of(kScreenSize);
  // An opaque quad that fills the 720 by 1280 screen, give or take less than one unit each way.
  const auto is_backdrop = [&](const Quad& quad) {
    return quad.color.a == 255 && quad.target.intersection(screen).width > 719 &&
           quad.target.intersection(screen).height > 1279;
  };
  require(std::ranges::any_of(list, is_backdrop), fmt::format("nothing lies behind {}", windows));

  game_->world().battle_manager->battle ? check_battle(windows) : check_no_battle(windows);
  // Comes last, as the checks above may have just moved last_choice_ to this frame.
  require(frames_ - last_choice_ < kLongestWait, fmt::format("the player is stuck in {}", windows));
}

void Monkey::check_battle(const Windows& windows) {
  // The first check inside a battle starts the wait afresh, so time spent before it is not
  // counted.
  if (!std::exchange(was_in_battle_, true)) last_choice_ = frames_;
  const BattleManager& shared = *game_->world().battle_manager;
  const bool is_lost = shared.isWin == Outcome::lost;
  const bool is_paused = windows == Windows{"fight", "pause"} && shared.isWin == Outcome::playing;
  // The order counts too, bottom to top: a lost battle must show "fight" and then "lost", and
  // "pause" is allowed only while the outcome is still open.
  require(is_paused || windows == (is_lost ? Windows{"fight", "lost"} : Windows{"fight"}),
          fmt::format("{} over a battle", windows));

  // A shot may follow the end of a turn too closely for the gap to be seen.
  const ballgun& gun = shared.battle->get_gun();
  if (is_lost || is_paused || gun.get_canshoot() || shared.battle->turn() != last_turn_) {
    last_choice_ = frames_;
  }
  last_turn_ = shared.battle->turn();
}

void Monkey::check_no_battle(const Windows& windows) {
  if (std::exchange(was_in_battle_, false)) last_choice_ = frames_;
  for (const char* key : {"fight", "pause", "lost"}) {
    require(std::ranges::count(windows, key) == 0, fmt::format("{} without a battle", windows));
  }
  const LayerManager& layers = *game_->world().layer_manager;
  // With two windows open, the model layer must be empty and the UI layer must hold exactly two
  // children.
  require(layers.get_layer_model().children().empty() &&
              layers.get_layer_ui().children().size() == windows.size(),
          "a node of the battle is left");
  // A timer is known by the source file it was started from, so moving battle code out of that
  // folder would hide its timers from this check.
  for (const auto& entry : game_->engine().scheduler.entries()) {
    const std::string_view file = entry->origin.file;
    require(file.find("/src/battle/") == file.npos && !file.ends_with("FightUI.cpp"),
            fmt::format("a timer of the battle is left: {}:{}", file, entry->origin.line));
  }
  // buttons() walks every open window, so it is asked only after half the limit, 7.5 seconds. One
  // button is enough to start the wait again.
  if (frames_ - last_choice_ > kLongestWait / 2 && !buttons().empty()) last_choice_ = frames_;
}

}  // namespace qm
