#pragma once

#include "actors/Actor.h"

namespace qm {

class Model;
class Sprite;

// An actor that is drawn by a frame-animated model.
class Entity : public Actor {
 public:
  using Actor::Actor;

  void take(const SpawnParams& params) override;
  void on_leave_world() override;

  void set_position(Vec2 position) override;
  // The model's root; none without a model.
  virtual std::shared_ptr<Sprite> get_real_sprite() const;
  // Destroys the model before it.
  virtual void set_model(std::shared_ptr<Model> replacement);
  virtual void play_animation(const std::string& action, bool once = false,
                              std::function<void()> done = nullptr);

  std::string m_entity_type;

 protected:
  // Takes on the model that the spawn value "model" names, if any.
  void load_model();

  std::shared_ptr<Model> m_model;

 private:
  std::optional<std::string> model;
};

// The base of everything that lives in a level.
class Creature : public Entity {
 public:
  using Entity::Entity;
};

class EntityManager : public ActorRegistry<Entity, &Entity::m_entity_type> {
 public:
  explicit EntityManager(GameWorld& world) : ActorRegistry(world) {}

  // The id, never used twice. None for an unknown type, which is logged, and for a taken id.
  std::optional<int> create_entity(const std::string& type, const SpawnParams& params) {
    return create_entity_by_id(++entity_id_begin, type, params);
  }
  std::optional<int> create_entity_by_id(int id, const std::string& type,
                                         const SpawnParams& params) {
    return create(entities, id, type, params);
  }
  void destroy_entity(int id) { destroy(entities, id); }
  void destroy_all_entity();

  std::shared_ptr<Entity> get_entity(int id) const;
  // The player stays the player when it is destroyed.
  void set_player(std::shared_ptr<Entity> actor) { player = std::move(actor); }
  const std::shared_ptr<Entity>& get_player() const { return player; }
  // Everyone strictly inside but the player.
  std::vector<int> get_targetid_in_circle(Vec2 centre, double radius) const;

  // A frame step for every monster, on top of the one it runs for itself.
  void update();

  Actors entities;

 private:
  int entity_id_begin = 0;
};

}  // namespace qm
