/*
 * Starts an actor in the model layer and lets spawn values replace its position and parent.
 */
#include "actors/Actor.h"

#include "core/GameWorld.h"
#include "core/LayerManager.h"

namespace qm {

Actor::Actor(GameWorld& world)
    : world_(world), m_parent(world.layer_manager->get_layer_model().shared_from_this()) {}

void Actor::take(const SpawnParams& params) {
  params.copy("m_position", m_position);
  const auto parent = params.get<std::shared_ptr<Node>>("parent");
  // A missing or null parent leaves the constructor's choice in place.
  if (parent && *parent) set_parent(**parent);
}

ActionWorld& Actor::actors() const { return *world_.actors; }

}  // namespace qm
