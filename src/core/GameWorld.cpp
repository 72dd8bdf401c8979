/*
 * Reads the time through states, which must be set first, and builds a new Effect at each call.
 */
#include "core/GameWorld.h"

#include "core/Effect.h"
#include "core/States.h"

namespace qm {

double GameWorld::game_time() const { return states->game_time; }

std::shared_ptr<Effect> GameWorld::effect(std::string name) const {
  return std::make_shared<Effect>(engine.assets, std::move(name));
}

}  // namespace qm
