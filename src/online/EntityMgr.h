#pragma once

#include "online/NetPlayer.h"

namespace qm {

// Holds the entities that the game server has sent, of which there is only the player.
class EntityMgr {
 public:
  explicit EntityMgr(GameWorld& world) : player(world), world_(world) {}

  // Starts over with a new player.
  void init();
  void changePlayer(const std::string& type, std::int64_t id, std::int64_t dbid);
  void clearPlayer() { player->onDestroy(); }

  std::int64_t get_dbid() const { return world_.engine.store.get_integer("dbid"); }
  void set_dbid(std::int64_t dbid) { world_.engine.store.set_integer("dbid", dbid); }

  void createEntity() {}
  void destroyEntity() {}

  std::optional<NetPlayer> player;  // never empty

 private:
  GameWorld& world_;
};

}  // namespace qm
