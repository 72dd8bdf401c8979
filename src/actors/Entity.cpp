/*
 * Ties actors to frame-animated models and runs the manager's passes over all entities. An Entity
 * owns one model at a time, passes position and animations on to it, and destroys it on being
 * replaced or on leaving the world.
 */
#include "actors/Entity.h"

#include "actors/MobileCreature.h"
#include "actors/Model.h"
#include "core/GameWorld.h"

namespace qm {

void Entity::take(const SpawnParams& params) {
  Actor::take(params);
  params.copy("model", model);
}

void Entity::on_leave_world() {
  Actor::on_leave_world();
  set_model(nullptr);
}

void Entity::set_position(Vec2 position) {
  Actor::set_position(position);
  if (m_model) m_model->set_position(position);
}

std::shared_ptr<Sprite> Entity::get_real_sprite() const {
  return m_model ? m_model->get_real_sprite() : nullptr;
}

void Entity::set_model(std::shared_ptr<Model> replacement) {
  // Without this, setting the same model again would destroy it and then go on using it.
  if (replacement == m_model) return;
  if (m_model) m_model->destroy();
  m_model = std::move(replacement);
  if (!m_model) return;
  m_model->set_parent(get_parent());
  m_model->set_position(m_position);
}

void Entity::play_animation(const std::string& action, bool once, std::function<void()> done) {
  // Without a model nothing plays and `done` is never called.
  if (m_model) m_model->play(action, once, std::move(done));
}

void Entity::load_model() {
  if (model) set_model(world_.model(*model));
}

// Over a copy, here and in update(): one actor's going may take others with it.
void EntityManager::destroy_all_entity() {
  for (const auto& [id, actor] : Actors(entities)) destroy_entity(id);
}

void EntityManager::update() {
  for (const auto& [id, actor] : Actors(entities)) {
    // The copy may still hold an actor that an earlier step in this loop took out of the world.
    // The name check comes before the cast, which throws for an actor that is no MobileCreature.
    if (!actor->m_in_world || actor->m_entity_type != "Monster") continue;
    dynamic_cast<MobileCreature&>(*actor).update();
  }
}

std::shared_ptr<Entity> EntityManager::get_entity(int id) const {
  const auto found = entities.find(id);
  return found == entities.end() ? nullptr : found->second;
}

std::vector<int> EntityManager::get_targetid_in_circle(Vec2 centre, double radius) const {
  std::vector<int> ids;
  for (const auto& [id, actor] : entities) {
    // The player is told apart by pointer, not by id, so set_player() changes at once who is left
    // out.
    if (actor != player && gameutils::is_point_in_circle(actor->get_position(), centre, radius)) {
      ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace qm
