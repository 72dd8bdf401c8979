/*
 * Takes the game server's settings from the engine, with a default for most, and loads whichever
 * of the seven listed data tables exist as JSON files.
 */
#include "online/Config.h"

#include <array>

namespace qm {
namespace {

constexpr std::array kTables{"data/data_fubenConfig",  "data/data_monsterConfig",
                             "data/data_bulletConfig", "data/data_gunConfig",
                             "data/data_gunLevel",     "data/data_paoConfig",
                             "data/data_jingConfig"};

}  // namespace

Config::Config(Engine& engine)
    : _CONFIG_HOST(engine.settings.text("CONFIG_HOST", "127.0.0.1")),
      _CONFIG_PORT(engine.settings.integer("CONFIG_PORT", 6666)),
      _CONFIG_ACCOUNT(engine.settings.text("CONFIG_ACCOUNT", "123456")),
      _CONFIG_PASSWD(engine.settings.text("CONFIG_PASSWD")),
      _NET_CONFIG_ISOPEND(engine.settings.flag("NET_CONFIG_ISOPEND", true)) {
  for (const std::string_view name : kTables) {
    const auto file = std::string(name) + ".json";
    // The key is a view, so it has to be `name`, which points to a lasting literal, and not
    // `file`, which ends with this pass.
    if (engine.files.find(file)) tables.emplace(name, engine.assets.json(file));
  }
}

}  // namespace qm
