#pragma once

#include "actors/SpawnParams.h"

namespace qm {

class ActionWorld;
class GameWorld;

// What the frame-animated and the skeletal actors share: an id, a place and a time in the world.
// An actor must be held by a shared_ptr, and may outlive its time in the world.
class Actor : public std::enable_shared_from_this<Actor> {
 public:
  explicit Actor(GameWorld& world);
  Actor(const Actor&) = delete;
  virtual ~Actor() = default;

  // Each class takes the values for its own fields. This and the two steps below are overridden by
  // calling the base version first.
  virtual void take(const SpawnParams& params);
  virtual void on_enter_world() { m_in_world = true; }
  virtual void on_leave_world() { m_in_world = false; }

  virtual void set_position(Vec2 position) { m_position = position; }
  virtual Vec2& get_position() { return m_position; }
  // For pictures made from now on; at first the model layer.
  virtual void set_parent(Node& parent) { m_parent = parent.shared_from_this(); }
  virtual Node* get_parent() const { return m_parent.lock().get(); }

  int m_id = 0;
  bool m_in_world = false;

 protected:
  ActionWorld& actors() const;

  GameWorld& world_;
  Vec2 m_position;

 private:
  std::weak_ptr<Node> m_parent;
};

// Makes the actors of one kind by type name, numbers them and holds them while they are in the
// world. The first that it ever makes is the player.
template <std::derived_from<Actor> Kind, std::string Kind::*type_name>
class ActorRegistry {
 public:
  using Actors = std::map<int, std::shared_ptr<Kind>>;

  template <std::derived_from<Kind> Type>
  void register_type(const std::string& name) {
    types_[name] = [](GameWorld& world) -> std::shared_ptr<Kind> {
      return std::make_shared<Type>(world);
    };
  }

 protected:
  explicit ActorRegistry(GameWorld& world) : world_(world) {}

  std::optional<int> create(Actors& actors, int id, const std::string& type,
                            const SpawnParams& params) {
    if (actors.contains(id)) return std::nullopt;
    if (!types_.contains(type)) {
      log_error("no actor type \"{}\"", type);
      return std::nullopt;
    }
    const auto actor = types_.at(type)(world_);
    if (!player) player = actor;
    actor->m_id = id;
    (*actor).*type_name = type;
    actor->take(params);
    actors[id] = actor;
    actor->on_enter_world();
    return id;
  }

  static void destroy(Actors& actors, int id) {
    cclog("1:{}", id);
    if (!actors.contains(id)) return;
    cclog("2:{}", id);
    const auto actor = actors.at(id);
    actor->on_leave_world();
    actors.erase(id);
  }

  std::shared_ptr<Kind> player;

 private:
  GameWorld& world_;
  std::map<std::string, std::shared_ptr<Kind> (*)(GameWorld&)> types_;
};

}  // namespace qm
