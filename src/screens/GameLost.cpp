#include "screens/GameLost.h"

#include "battle/BattleManager.h"
#include "core/AudioManager.h"
#include "engine/base/log.h"
#include "online/HttpMgr.h"
#include "online/records.h"
#include "progress/GamePlayer.h"
#include "progress/battleConfig.h"
#include "screens/battle_exits.h"

namespace qm {
namespace {

// The tool counts that the report service holds, when it gives all five as they should be.
std::optional<PerItem<std::int64_t>> read_counts(const nlohmann::json& reply) {
  PerItem<std::int64_t> counts;
  for (const ItemId tool : kTools) {
    const auto count = number_field(reply, fmt::format("item{}", number_of(tool)));
    if (!count) return std::nullopt;
    counts[tool] = *count;
  }
  return counts;
}

// The best level that the service holds; nothing, null or "" names none. A best level is always a
// main level, since the map opens its chapters by it, so anything else is logged and left.
std::optional<int> read_best_level(const nlohmann::json& reply) {
  const auto* field = find_field(reply, "tower_max");
  if (!field || is_empty_field(reply, "tower_max")) return std::nullopt;
  const auto level = number_field(reply, "tower_max");
  if (level && *level <= kLastMainLevel) return static_cast<int>(*level);
  cclog("GameLost: the best level in the reply names no main level: {}", as_logged(field));
  return std::nullopt;
}

}  // namespace

GameLost::GameLost(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/GameLost.json") {
  on_click("restartItem", [this] { RestartFun(); });
  on_click("chooseItem", [this] { choosefun(); });
  find("tip_lab")->set_visible(false);
}

void GameLost::show() {
  LayoutWindow::show();
  show_level_id(world_.battle_manager->battleId, *find<Label>("levelabel"), *find("levelabel1"));
  world_.audio_manager->playEffect("sounds/lost.mp3");
}

void GameLost::RestartFun() {
  if (!leave_if_exhausted(world_, "lost")) RestartCallFunc();
}

void GameLost::RestartCallFunc() { replay_battle(world_, "lost"); }

void GameLost::choosefun() { leave_battle(world_, "lost"); }

void GameLost::go_play_end(std::string_view report) {
  BattleManager& shared = *world_.battle_manager;
  world_.http_manager->Reques(
      fmt::format("play_end&gold_add={}&battle=0&data={}", shared.inBattleGold, url_encode(report)),
      std::bind_front(&GameLost::play_endCallBack, this));
  shared.addinBattleGold(-1);
}

void GameLost::play_endCallBack(int status, const nlohmann::json* reply) {
  if (status == kHttpRefused) world_.http_manager->showErrorDlg();
  if (status != kHttpOk) return;
  if (!reply) return cclog("GameLost: the reply to the report is empty");
  if (const auto counts = read_counts(*reply)) {
    for (const ItemId tool : kTools) player().setItemCount(tool, (*counts)[tool]);
  } else {
    cclog("GameLost: the reply to the report holds no sound tool counts");
  }
  if (const auto level = read_best_level(*reply)) player().set_towermax(*level);
}

}  // namespace qm
