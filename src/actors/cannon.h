#pragma once

#include <deque>

#include "actors/ActionLevel.h"
#include "actors/Entity.h"
#include "actors/action_config.h"
#include "core/timer.h"

// The actors of the cannon game. Its level makes and aims the gun, and stops the bullets that hit.
namespace qm {

// What the three share: a model that always faces down, a state and a timer.
class CannonPiece : public Creature {
 public:
  void take(const SpawnParams& params) override;
  void on_enter_world() override;
  void on_leave_world() override;

  // Starts the state's animation afresh, also when it is the state already.
  virtual void set_state(std::string_view state);
  const std::string& state() const { return m_state; }
  virtual void update_animation() = 0;

 protected:
  CannonPiece(GameWorld& world, std::string_view state);

  void play_state(bool once, std::function<void()> done = nullptr);
  void turn_to(double degrees);

  timer timer_;

 private:
  std::string m_state;
};

// A shot that a gun lends out and takes back. A flight moves its sprite, not its position.
class bullet : public CannonPiece {
 public:
  explicit bullet(GameWorld& world);

  void take(const SpawnParams& params) override;

  // The type's values, with the bonuses of the gun in use. An unknown type is logged and ignored.
  void setTypeID(int type);
  int getTypeID() const { return typeID; }
  void setspeed(double value) { speed = value; }
  double getspeed() const { return speed; }
  // Clockwise degrees.
  void setDir(double degrees);

  // Flies on until it is stopped.
  void run();
  void stop();

  void update_animation() override;
  void attack_cb_fun();

  double targetDir = 90;
  double harm = 10;
  double wallop = 10;
  double harmsize = 0;
  bool isstop = true;
  bool fightgun = false;

 private:
  double bonus(GunLevels::Upgrades GunLevels::*list, std::size_t level_value) const;
  void set_flying(bool is_flying);

  int typeID = 1;
  std::optional<BulletConfig> bulletCfg;
  double speed = 30;  // for the level to read: every flight has the same pace
  Node::ActionHandle flight_;
};

// Shows how many hit points the level has left.
class fortress : public CannonPiece {
 public:
  explicit fortress(GameWorld& world) : CannonPiece(world, action_config::STATE_ATTACK1) {}

  void on_enter_world() override;
  void Update();

  // Nothing when it is the state already.
  void set_state(std::string_view state) override;
  void update_animation() override { play_state(false); }
};

// Fires a bullet of its pool every half second, once it has a type.
class gun : public CannonPiece {
 public:
  using Bullets = std::deque<std::shared_ptr<bullet>>;

  static constexpr int kUnlimitedAmmunition = 8888;

  explicit gun(GameWorld& world) : CannonPiece(world, action_config::STATE_STAND) {}

  void take(const SpawnParams& params) override;
  void on_enter_world() override;
  // Its bullets go with it.
  void on_leave_world() override;
  void Update();

  // Adds ten bullets to the pool. An unknown type is logged and ignored.
  void setType(int type);
  std::optional<int> getType() const { return guntype; }
  std::optional<int> getbulletPack() const { return bulletPack; }

  // Takes the first idle bullet, if any, and shows it.
  std::shared_ptr<bullet> getbullet();
  void recover(std::shared_ptr<bullet> shot);

  // These angles are degrees, anticlockwise from the x axis.
  void changeDir(double angle);
  void face_target(Vec2 point) { changeDir(cal_direction(m_position, point)); }
  static double cal_direction(Vec2 from, Vec2 to) { return get_direction_by_xy(to - from); }
  static double get_direction_by_xy(Vec2 way) { return to_degrees(std::atan2(way.y, way.x)); }

  // Empties the pack into the total.
  void reloadFun();
  // Also tells the level how much ammunition to show.
  void setIsUsing(bool is_using);
  void setAllbulletNum(int total) { AllbulletNum = total; }
  std::optional<int> getAllbulletNum() const;

  void update_animation() override;
  void attack_cb_fun();

  double gunDir = 160;  // clockwise degrees from straight up
  int gunBlood = 100;
  std::optional<int> PackBulletNum;
  bool isUsing = false;
  bool fightgun = false;
  Bullets m_bullet;     // idle
  Bullets usingbullet;  // in flight
  // The level's marks for a change of pack and for reloading.
  Owned<> bulletPackChangetimeing;
  Owned<> reload;

 private:
  void fire();

  std::optional<int> guntype;
  std::optional<GunConfig> gunCfg;
  std::optional<int> bulletPack;
  std::optional<int> AllbulletNum;
  int level_id_ = 0;  // as of its entering
};

}  // namespace qm
