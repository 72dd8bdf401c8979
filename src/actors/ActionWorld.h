#pragma once

#include "actors/ActionLevel.h"
#include "actors/Armature.h"
#include "actors/Astar.h"
#include "actors/Camera.h"
#include "actors/CreatureRoster.h"
#include "actors/Entity.h"
#include "actors/Space.h"
#include "actors/pools.h"
#include "actors/spells.h"

namespace qm {

class Random;

// A point of whole numbers in the area, its edges included.
Vec2 random_point(Random& random, Rect area);

// The single objects of the action-game framework, which no screen of the bubble game starts. Until
// one is used they load nothing, show nothing and keep no timer.
class ActionWorld {
 public:
  explicit ActionWorld(GameWorld& world);

  ActionLevel level;
  EntityManager entity_manager;
  ArmatureManager armature_manager;
  CreatureRoster roster;
  CameraManager camera_manager;
  SpaceManager space_manager;
  Astar astar;

  ShotPool bullet_manager;
  ShotPool bullet_ball_manager;
  ShotPool bullet_bed_manager;
  ShotPool bullet_begin_manager;
  FlyItemManager fly_item_manager;
  PopDamageManager pop_damage_manager;
  SkillManager skill_manager;
  SpellManager spell_manager;
  SpellMenuManager spell_menu_manager;
};

}  // namespace qm
