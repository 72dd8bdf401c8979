#pragma once

#include "actors/Entity.h"
#include "actors/action_config.h"
#include "core/timer.h"

namespace qm {

class MobileCreature;

// Walks a creature to a point, a step every frame, and round the barriers in its way. Every step
// sends the creature off afresh, so a path lasts only as far as the point being walked to.
class Driver {
 public:
  using Path = std::vector<Vec2>;

  Driver(GameWorld& world, MobileCreature& owner);

  // The owner walks, and turns the way it goes.
  void move_by_piexl_path(Path path);
  // The owner is dragged, and does not turn.
  void move_by_touch_path(Path path);
  void stop();
  // From then on every call is ignored.
  void destroy();

  bool m_moving = false;

 private:
  static constexpr double sc_mindis = 5;  // a point nearer than this has been reached

  bool take_path(Path path, std::string_view state);
  void update();
  void sort_in_depth();
  bool is_free(Vec2 point) const;
  std::optional<Vec2> detour() const;

  GameWorld& world_;
  MobileCreature* m_owner;
  Path m_path;
  timer timer_;
};

// A creature that walks. Its state and its direction together choose its animation.
class MobileCreature : public Creature {
 public:
  using Creature::Creature;

  void take(const SpawnParams& params) override;
  void on_enter_world() override;
  void on_leave_world() override;
  virtual void update();

  void face_target(Vec2 point);
  // Anything but 1 to 8 means down.
  void set_direction(std::optional<int> direction);
  int direction() const { return m_direction; }
  virtual void set_state(std::string_view state);
  const std::string& state() const { return m_state; }
  // An attack plays once and then calls attack_cb_fun; every other state loops.
  void update_animation();
  void attack_cb_fun();

  void setSpeed(double points_per_second) { m_speed = points_per_second; }
  // A finger holds it.
  void setisBeHoud(bool is_held) { isBeHoud = is_held; }
  bool getisBeHoud() const { return isBeHoud; }
  // It is paused.
  virtual bool getInstop() const { return false; }

  // Also frees it from the finger.
  virtual void move(Vec2 point);
  void move_by_touch(Vec2 point);

  double m_speed = 50;
  bool isMoveByList = false;       // it follows a line
  std::optional<Driver> m_driver;  // from when it enters the world

 private:
  std::string m_state{action_config::STATE_STAND};
  int m_direction = action_config::kDown;
  bool isBeHoud = false;
};

// The hero that a game derives to strike blows and cast spells.
class Avatar : public MobileCreature {
 public:
  using MobileCreature::MobileCreature;

  void take(const SpawnParams& params) override;
  // Takes on the model of its career.
  virtual void set_avatar_model() = 0;

  int attack_step = 1;  // the combo's next blow; 4 right after the third
  int career = 1;
  int prepare_skill = 0;
  double m_nextx = 0;  // where its last blow took it
  double m_nexty = 0;
  int map_id = 0;
  // Under the type name "PlayerAvatar", stopping ends a roll and does not interrupt a combo.
  bool is_rolling = false;
  bool in_lianji = false;
};

}  // namespace qm
