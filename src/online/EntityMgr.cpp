/*
 * `init` builds a new player, while `changePlayer` ends and restarts the same object under another
 * type and ids, and stores the dbid.
 */
#include "online/EntityMgr.h"

#include "engine/base/log.h"

namespace qm {

void EntityMgr::init() { player.emplace(world_).init(); }

void EntityMgr::changePlayer(const std::string& type, std::int64_t id, std::int64_t dbid) {
  cclog("EntityMgr:changePlayer {} {} {}", type, id, dbid);
  player->onDestroy();
  player->init();
  player->type = type;
  player->id = id;
  player->dbid = dbid;
  set_dbid(dbid);
}

}  // namespace qm
