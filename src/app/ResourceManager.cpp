/*
 * Lets go of cached layouts and textures; the flag is cleared as it is read, so several requests
 * cost one collection.
 */
#include "app/ResourceManager.h"

#include <utility>

#include "engine/base/log.h"

namespace qm {

void ResourceManager::init_game() { world_.engine.assets.forget_layouts(); }

void ResourceManager::garbage_collection() {
  if (!std::exchange(is_collection_due_, false)) return;
  cclog("引擎检查资源回收");
  world_.engine.assets.drop_unused_textures();
}

}  // namespace qm
