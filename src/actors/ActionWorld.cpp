/*
 * Builds the managers of the action game around one GameWorld and answers the GameWorld calls that
 * need them. Spawning goes by type name: the constructor ties names to classes, and
 * create_entity() or create_armature() looks the name up in its own registry. Entities and
 * armatures are numbered apart, so one id can stand for an actor of each kind.
 */
#include "actors/ActionWorld.h"

#include "actors/Model.h"
#include "actors/TouchCreature.h"
#include "actors/cannon.h"
#include "core/GameWorld.h"

namespace qm {

Vec2 random_point(Random& random, Rect area) {
  // The edges are cut to whole numbers toward zero: an area from x 10.7 to 20.9 draws between 10
  // and 20. Separate statements also fix that x is drawn before y.
  const int x = random.between(static_cast<int>(area.x), static_cast<int>(area.right()));
  const int y = random.between(static_cast<int>(area.y), static_cast<int>(area.top()));
  return Vec2(x, y);
}

ActionWorld::ActionWorld(GameWorld& world)
    : entity_manager(world),
      armature_manager(world),
      space_manager(world),
      bullet_manager(world, ShotPool::BulletManager),
      bullet_ball_manager(world, ShotPool::BulletBallManager),
      bullet_bed_manager(world, ShotPool::BulletBedManager),
      bullet_begin_manager(world, ShotPool::BulletBeginManager),
      fly_item_manager(world),
      pop_damage_manager(world),
      skill_manager(world),
      spell_manager(world),
      spell_menu_manager(world) {
  entity_manager.register_type<Creature>("Creature");
  entity_manager.register_type<MobileCreature>("MobileCreature");
  // EntityManager::update() compares against this very name, so a monster registered under another
  // would get no step from it.
  entity_manager.register_type<Monster>("Monster");
  entity_manager.register_type<Boy>("Boy");
  entity_manager.register_type<bullet>("bullet");
  entity_manager.register_type<fortress>("fortress");
  entity_manager.register_type<gun>("gun");
  armature_manager.register_type<ArmatureCreature>("ArmatureCreature");
  armature_manager.register_type<BoosMonster>("BoosMonster");
}

std::optional<int> GameWorld::create_entity(const std::string& type, const SpawnParams& params) {
  return actors->entity_manager.create_entity(type, params);
}

void GameWorld::destroy_entity(int id) { actors->entity_manager.destroy_entity(id); }

void GameWorld::destroy_allentity() { actors->entity_manager.destroy_all_entity(); }

const GameWorld::ById<Entity>& GameWorld::entities() const {
  return actors->entity_manager.entities;
}

std::shared_ptr<Entity> GameWorld::player(std::shared_ptr<Entity> actor) {
  // A null actor only reads. Until one is set here, the first entity ever created is the player.
  if (actor) actors->entity_manager.set_player(std::move(actor));
  return actors->entity_manager.get_player();
}

std::optional<int> GameWorld::create_armature(const std::string& type, const SpawnParams& params) {
  return actors->armature_manager.create_armature(type, params);
}

void GameWorld::destroy_armature(int id) { actors->armature_manager.destroy_armature(id); }

const GameWorld::ById<Armature>& GameWorld::armatures() const {
  return actors->armature_manager.armatures;
}

std::shared_ptr<Camera> GameWorld::create_camera() const { return CameraManager::create_camera(); }

std::shared_ptr<Camera> GameWorld::camera(std::shared_ptr<Camera> current) {
  // Null only asks for the current camera, so this call cannot clear it.
  if (current) actors->camera_manager.set_current_camera(std::move(current));
  return actors->camera_manager.get_current_camera();
}

std::shared_ptr<Model> GameWorld::model(std::string name) const {
  return std::make_shared<Model>(engine.assets, std::move(name));
}

std::shared_ptr<FireBall> GameWorld::fireball(std::string name) {
  return actors->spell_manager.fireball(std::move(name));
}

Vec2 win_xy_2_position(const GameWorld& world, Vec2 screen) {
  Vec2 point = screen;
  // The view position includes the shake offset, so a point maps to what is on show. With the view
  // at (500.2, 300) and scale 1, a point 10 right of the screen centre gives 510.2, rounded up to
  // 511. Without a camera the screen point itself is rounded up.
  if (const auto& camera = world.actors->camera_manager.get_current_camera()) {
    point = camera->get_view_position() + (screen - kScreenCentre) * (1 / camera->get_scale());
  }
  return {std::ceil(point.x), std::ceil(point.y)};
}

}  // namespace qm
