#pragma once

#include "actors/Actor.h"
#include "engine/skeleton/Skeleton.h"

namespace qm {

// The skeleton "armature/NAME.json", anchored at its centre.
std::shared_ptr<Skeleton> load_armature(Assets& assets, const std::string& name);

// An actor that is drawn by a skeleton.
class Armature : public Actor {
 public:
  using Actor::Actor;

  virtual void create(const std::string& skeleton);
  void on_leave_world() override;

  void set_position(Vec2 position) override;
  virtual std::shared_ptr<Skeleton> get_real_armature() const { return m_armature.get(); }
  // Takes the node before it off the screen.
  virtual void set_armature(std::shared_ptr<Skeleton> replacement);
  virtual void play_animation(const std::string& action);

  std::string m_armature_type;

 private:
  Owned<Skeleton> m_armature;
};

// The base of everything skeletal that lives in a level.
class ArmatureCreature : public Armature {
 public:
  using Armature::Armature;
};

// The boss: it stands, in the skeleton that the spawn value "armaturefile" names.
class BoosMonster : public ArmatureCreature {
 public:
  using ArmatureCreature::ArmatureCreature;

  void take(const SpawnParams& params) override;
  void on_enter_world() override;

 private:
  std::string armaturefile;
};

// The twin of EntityManager, with ids of its own.
class ArmatureManager : public ActorRegistry<Armature, &Armature::m_armature_type> {
 public:
  explicit ArmatureManager(GameWorld& world) : ActorRegistry(world) {}

  std::optional<int> create_armature(const std::string& type, const SpawnParams& params) {
    return create_armature_by_id(++armature_id_begin, type, params);
  }
  std::optional<int> create_armature_by_id(int id, const std::string& type,
                                           const SpawnParams& params) {
    return create(armatures, id, type, params);
  }
  void destroy_armature(int id) { destroy(armatures, id); }

  Actors armatures;

 private:
  int armature_id_begin = 0;
};

}  // namespace qm
