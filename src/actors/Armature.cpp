/*
 * Gives actors a skeleton: create() loads it, set_armature() swaps it in, and later moves and
 * animations are passed on to it. Leaving the world drops it.
 */
#include "actors/Armature.h"

#include "core/GameWorld.h"

namespace qm {

std::shared_ptr<Skeleton> load_armature(Assets& assets, const std::string& name) {
  auto skeleton = assets.skeleton("armature/" + name + ".json");
  skeleton->set_anchor({0.5, 0.5});
  return skeleton;
}

void Armature::create(const std::string& skeleton) {
  set_armature(load_armature(world_.engine.assets, skeleton));
}

void Armature::on_leave_world() {
  Actor::on_leave_world();
  set_armature(nullptr);
}

void Armature::set_position(Vec2 position) {
  Actor::set_position(position);
  if (m_armature) m_armature->set_position(position);
}

void Armature::set_armature(std::shared_ptr<Skeleton> replacement) {
  // Setting the same skeleton again must not add it to the parent twice.
  if (replacement == m_armature.get()) return;
  m_armature = std::move(replacement);
  if (!m_armature) return;
  // The actor may have moved before it had a skeleton, so the new one catches up here.
  m_armature->set_position(m_position);
  if (Node* parent = get_parent()) parent->add_child(m_armature.get());
}

void Armature::play_animation(const std::string& action) {
  cclog("{}", action);
  if (m_armature) m_armature->play(action);
}

void BoosMonster::take(const SpawnParams& params) {
  ArmatureCreature::take(params);
  params.copy("armaturefile", armaturefile);
}

void BoosMonster::on_enter_world() {
  ArmatureCreature::on_enter_world();
  // take() has already run and filled in the name. The animation comes second because
  // play_animation() does nothing without a skeleton.
  create(armaturefile);
  play_animation("stand");
}

}  // namespace qm
