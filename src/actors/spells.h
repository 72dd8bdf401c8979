#pragma once

#include <set>

#include "core/Effect.h"
#include "core/timer.h"

namespace qm {

class Avatar;
class Entity;
class GameWorld;
class MobileCreature;

enum class hitback_type { HIT_NONE, HIT_BACK, HIT_FLY };

enum class skill_state {
  COMMON_STATE,
  SKILL1_STATE,
  SKILL2_STATE,
  SKILL3_STATE,
  NOW_STATE = COMMON_STATE,
};

enum career_type { CAREER_ZHANSHI = 1, CAREER_FASHI, CAREER_GONGSHOU };

// What a creature adds in order to reel from blows. Other actors only show the damage.
class Hittable {
 public:
  virtual ~Hittable() = default;

  virtual void play_beattack_effect() = 0;
  // The direction is in radians, from the attacker toward its aim.
  virtual void hit_back(Vec2 attacker, double distance, double direction, bool flies) = 0;
};

// An effect on the effect layer that plays "playeffect" and is gone. It turns by clockwise degrees.
void play_effect_once(GameWorld& world, const std::string& name, Vec2 place,
                      std::optional<double> rotation);

// An effect that hurts everyone but the player that it comes near, each once.
class FireBall : public Effect {
 public:
  FireBall(GameWorld& world, std::string name);

  void check_attack();
  // Flies there in a second and is destroyed.
  void moveto(Vec2 place);

 private:
  GameWorld& world_;
  timer m_timer;
  std::set<int> m_attack_list;
};

// Skills that need no caster.
class SkillManager {
 public:
  explicit SkillManager(GameWorld& world) : world_(world) {}

  void init() {}
  // Every step sounds the same.
  void play_skill_music(int step);
  void playAllScreenEff();

 private:
  GameWorld& world_;
};

// The blows and spells. Ids in a list of targets that name nobody are skipped.
class SpellManager {
 public:
  using Targets = std::vector<int>;

  explicit SpellManager(GameWorld& world) : world_(world) {}

  void init() {}
  void play_skill_music(int step);
  // Strikes the next pose of the three-blow combo.
  void get_step_attack(Avatar& caster);

  // The combo blows: a step forward, the same with an effect, a fan of arrows, a fan of balls.
  void do_attack_pos(Avatar& caster, Vec2 aim, double speed, const Targets& targets);
  void do_attack_pos_fs(Avatar& caster, Vec2 aim, double speed, const Targets& targets);
  void do_attack_bullet(Avatar& caster, Vec2 aim, double speed, const Targets& targets);
  void do_attack_bullet_fs(Avatar& caster, Vec2 aim, double speed, const Targets& targets);

  void do_cast_spell(MobileCreature& caster, Entity& target);
  void do_attack_firerain(MobileCreature& caster, Vec2 aim, const Targets& targets);
  void do_attack_fireball(MobileCreature& caster, Vec2 aim);
  void do_attack_firebird(MobileCreature& caster, Vec2 aim);

  // It is kept alive until it has been destroyed.
  std::shared_ptr<FireBall> fireball(std::string name);

 private:
  struct Knock {
    double distance;
    std::optional<double> speed{};  // a heavy blow sets the target's speed, and may send it flying
  };

  void begin_blow(Avatar& caster, Vec2 aim);
  void end_blow(Avatar& caster, Vec2 aim, const Targets& targets, Knock usual, Knock third);
  void play_aimed_effect(const std::string& name, Entity& caster, Vec2 aim);
  void strike(Entity& caster, Vec2 aim, const Targets& targets, Knock knock);
  std::shared_ptr<Entity> hurt(int id, int damage);

  GameWorld& world_;
  std::vector<std::shared_ptr<FireBall>> fireballs_;
};

// The buttons that choose the player's skill and career. They do nothing unless it is an Avatar.
class SpellMenuManager {
 public:
  explicit SpellMenuManager(GameWorld& world) : world_(world) {}

  void init() {}
  // Each takes the place of the menu it made before. The first also runs the second.
  void create_skillbtn();
  void create_careerbtn();

 private:
  struct Faces {
    Frame normal;
    Frame pressed = normal;
    Frame disabled = normal;
  };

  std::shared_ptr<Node> add_menu();
  void add_button(Node& menu, const Faces& faces, Vec2 place, double scale,
                  std::function<void(Avatar&)> choose);

  GameWorld& world_;
  Owned<> skill_menu_;
  Owned<> career_menu_;
};

}  // namespace qm
