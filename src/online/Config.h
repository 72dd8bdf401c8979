#pragma once

#include "engine/Engine.h"

namespace qm {

// The settings of the game server and the data tables of the action game. Nothing in the game
// loads them.
struct Config {
  explicit Config(Engine& engine);

  // The login server, and who logs in there.
  std::string _CONFIG_HOST;
  int _CONFIG_PORT;
  std::string _CONFIG_ACCOUNT;
  std::string _CONFIG_PASSWD;
  bool _NET_CONFIG_ISOPEND;

  static constexpr std::string_view _MONSTER_TYPE_BOSS = "boss";
  static constexpr std::string_view _MONSTER_TYPE_MONSTER = "monster";
  static constexpr int _MONSTER_SKILL_CALL_ID = 1;
  static constexpr int _MONSTER_SKILL_REPAIR_ID = 2;

  // By name, those that exist as JSON files. The game ships none.
  std::map<std::string_view, std::shared_ptr<const nlohmann::json>> tables;
};

}  // namespace qm
