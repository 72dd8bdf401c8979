#pragma once

#include "engine/scene/Node.h"

namespace qm {

class Assets;
class Entity;
class GameWorld;

// Where labels and signs appear, from an actor's feet.
constexpr Vec2 kOverhead{0, 120};

// A fixed number of nodes on the effect layer, made hidden on first use and lent out for a flight
// each. What is asked for while all are out is dropped.
class ItemPool {
 public:
  ItemPool(const ItemPool&) = delete;

  void init_pool();
  std::shared_ptr<Node> get_useable_item();

 protected:
  using Maker = std::function<std::shared_ptr<Node>(Assets&)>;

  ItemPool(GameWorld& world, int size, Maker make)
      : world_(world), slots_(size), make_(std::move(make)) {}

  // Puts a free item there, runs the flight on it and takes it back; then the function runs.
  std::shared_ptr<Node> launch(Vec2 from, Action flight, std::function<void()> landed = nullptr);

  GameWorld& world_;

 private:
  void take_back(std::shared_ptr<Node> item);

  std::vector<std::shared_ptr<Node>> slots_;  // none for each item in use
  Maker make_;
  std::vector<Owned<>> items_;
  bool has_inited = false;
};

// Shots that fly straight, alone or in a fan.
class ShotPool : public ItemPool {
 public:
  struct Kind {
    const char* picture;
    bool is_arrow;  // it points the way it flies, and takes a second whatever the speed
    int fan_side;   // shots to either side of the middle one
    double fan_step;
  };

  static constexpr Kind BulletManager{"images/aa.png", true, 2, 10};
  static constexpr Kind BulletBallManager{"images/good.png", false, 3, 20};
  static constexpr Kind BulletBedManager{"images/bed.png", false, 3, 20};
  static constexpr Kind BulletBeginManager{"images/begin.png", false, 3, 20};

  ShotPool(GameWorld& world, const Kind& kind);

  // The speed is in flights a second; one that would never arrive is not begun.
  void flyto(Vec2 from, Vec2 to, double speed, bool turns);
  void play_fly_item(Entity& caster, Vec2 aim, double speed);

 private:
  Kind kind_;
};

// Balls that fly from one actor to another and hurt it.
class FlyItemManager : public ItemPool {
 public:
  explicit FlyItemManager(GameWorld& world);

  void play_fly_item(Entity& from, Entity& to, double wait_seconds);
};

// Rising damage labels.
class PopDamageManager : public ItemPool {
 public:
  explicit PopDamageManager(GameWorld& world);

  void play_damage(Vec2 place, int value);
};

}  // namespace qm
