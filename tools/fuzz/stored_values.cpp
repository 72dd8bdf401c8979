// The input is a save, one "KEY=VALUE" to a line. The game starts on it and is led through its
// main windows and into a battle.
#include <array>
#include <cstring>

#include "battle/BattleManager.h"
#include "battle/battle.h"
#include "core/Utils.h"
#include "engine/base/parse.h"
#include "fuzz.h"
#include "ui/GameUIManager.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t count, std::size_t most);

namespace qm {
namespace {

// Every key of the save; "{}" stands for a tool, a day or a level.
constexpr std::array kKeys{"BgSong",         "EffSong",
                           "isOpened",       "firstOpened",
                           "bubblegold",     "bubblelife",
                           "bubbleaddtime",  "bubbletitle",
                           "bubblenew",      "towermax",
                           "tower{}",        "tower1000{}",
                           "level_{}_award", "itemCount{}",
                           "itemLevel{}",    "isget{}",
                           "newgift",        "isfristhand",
                           "itemed",         "WeXinDate",
                           "awardDaily_{}",  "awardDaily_{}_isOpend"};

// The edges of each type, and values near the harness's own time and date.
constexpr std::array kValues{"true",
                             "false",
                             "",
                             "0",
                             "1",
                             "-1",
                             "5",
                             "7",
                             "66",
                             "67",
                             "10001",
                             "2147483647",
                             "-2147483648",
                             "4294967297",
                             "9223372036854775807",
                             "-9223372036854775808",
                             "1773143000",
                             "1773144001",
                             "20260309",
                             "20260310",
                             "20260311",
                             "20260231",
                             "99999999",
                             "1:3",
                             "-1:9",
                             ":",
                             "9223372036854775807:3",
                             "2147483647:3",
                             "\xff\xf0\x80"};

// Each is tapped if it is on screen when its turn comes.
constexpr std::array kRoute{"getItem",    "toolsItem", "buyItem",   "intensifyItem", "backBtn_1",
                            "titleItem",  "backItem",  "tilitItem", "OKItem",        "backItem",
                            "sideBtn",    "setItem",   "musicItem", "backItem",      "map_btn",
                            "open",       "Button_Ok", "Button_Ok", "nextItem2_2",   "nextItem2_2",
                            "homeItem2_1"};

LocalStore::Value value_of(const std::string& text) {
  if (const auto number = parse_number<std::int64_t>(text)) return *number;
  if (text == "true" || text == "false") return text == "true";
  return text;
}

LocalStore::Values save_of(std::string_view input) {
  LocalStore::Values values;
  for (const auto& line : Utils::Split(input, "\n")) {
    const auto equals = line.find('=');
    if (equals != line.npos) values[line.substr(0, equals)] = value_of(line.substr(equals + 1));
  }
  return values;
}

// Like a new harness, without the time that loading every picture again would take.
void start_over(Harness& game, LocalStore::Values save) {
  const HeadlessOptions fresh;
  Engine& engine = game.engine();
  // An empty text reads as never written, whatever type is asked for.
  for (const auto& [key, value] : engine.store.values()) save.emplace(key, std::string());
  for (const auto& [key, value] : save) engine.store.set(key, value);
  engine.random = Random(fresh.seed);
  game.move_clock(fresh.time - engine.clock.now());
  game.sounds().clear();
  game.restart();
}

void tap_if_shown(Harness& game, std::string_view name) {
  if (!game.find(name)) return;
  game.tap(name);
  game.seconds(1);
}

}  // namespace

void fuzz(std::string_view input) {
  static Harness game;
  start_over(game, save_of(input));
  game.seconds(4);
  GameUIManager& windows = *game.world().ui_manager;
  if (!windows.get_win_status("map")) fail("the game has not reached the map");
  for (const auto* name : kRoute) tap_if_shown(game, name);

  if (battle* running = game.world().battle_manager->battle) {
    running->game_over();
    windows.show_window("win");
    game.seconds(2);
    for (const auto* name : {"getItem", "nextItem"}) tap_if_shown(game, name);
  }
}

}  // namespace qm

// A run is slow and blind changes mostly spoil a key, so half of them add a whole line instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t count,
                                               std::size_t most, unsigned seed) {
  qm::Random random(seed);
  const auto key = fmt::format(fmt::runtime(random.pick(qm::kKeys)), random.between(1, 7));
  const auto line = fmt::format("\n{}={}", key, random.pick(qm::kValues));
  if (random.coin() || count + line.size() > most) return LLVMFuzzerMutate(bytes, count, most);
  std::memcpy(bytes + count, line.data(), line.size());
  return count + line.size();
}
