#pragma once

#include "core/GameWorld.h"

namespace qm {

// Housekeeping of what has been loaded.
class ResourceManager {
 public:
  explicit ResourceManager(GameWorld& world) : world_(world) {}

  // Has the interface's files read afresh.
  void init_game();
  void set_resource_dirty() { is_collection_due_ = true; }
  // Drops the textures that nothing shows, if a collection is due.
  void garbage_collection();
  void purge() { scene_configurations_.clear(); }

 private:
  GameWorld& world_;
  bool is_collection_due_ = false;
  std::vector<std::string> scene_configurations_;
};

}  // namespace qm
