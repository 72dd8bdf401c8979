#pragma once

#include "battle/ball.h"
#include "core/timer.h"

namespace qm {

// An ornament that swells, sways upwards and pops at a tap. Its parent's origin is the centre of
// the screen. No screen of the game makes one.
class riseball : public ball {
 public:
  using List = std::vector<std::shared_ptr<riseball>>;

  explicit riseball(GameWorld& world);

  void set_position(Vec2 position) override;
  void set_parent(Node& parent) override;
  // It takes itself off this list when it goes.
  void setlist(List& bubbles) { list = &bubbles; }
  void go_move();
  // Pops it if that point of the screen is on it.
  bool check_hit(Vec2 point);
  void on_bomb();
  void on_remove() override;

 private:
  void Update();
  void turn_round();

  double speedx;  // 1 or -1
  double dis = 1;
  double risespeed = 2;
  double initx = 0;
  double tx1 = 0;  // it sways between these two
  double tx2 = 0;
  double scale = 0.1;
  double maxscale;
  bool is_popped_ = false;
  List* list = nullptr;
  timer t;
};

}  // namespace qm
