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

// What the report service holds of the player.
struct Standing {
  PerItem<std::int64_t> counts;
  int best_level = 0;
};

std::optional<Standing> read_standing(const nlohmann::json& reply) {
  Standing standing;
  for (const ItemId tool : kTools) {
    const auto count = number_field(reply, fmt::format("item{}", number_of(tool)));
    if (!count) return std::nullopt;
    standing.counts[tool] = *count;
  }
  if (is_empty_field(reply, "tower_max")) return standing;
  const auto level = number_field(reply, "tower_max");
  if (!level || *level > kRewardLevelBase + kRewardLevelCount) return std::nullopt;
  standing.best_level = static_cast<int>(*level);
  if (standing.best_level != 0 && !is_level(standing.best_level)) return std::nullopt;
  return standing;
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
  const auto standing = reply ? read_standing(*reply) : std::nullopt;
  if (!standing) return cclog("GameLost: the reply to the report cannot be read");
  for (const ItemId tool : kTools) player().setItemCount(tool, standing->counts[tool]);
  player().set_towermax(standing->best_level);
}

}  // namespace qm
