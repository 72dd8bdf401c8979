#pragma once

#include "core/GameWorld.h"
#include "core/timer.h"
#include "engine/scene/Layer.h"
#include "progress/battleConfig.h"

namespace qm {

// The tall layer that carries the grid. It creeps down every frame, slower the nearer its lowest
// bubble is to the deadline, and decides when the level is lost.
class fallayer {
 public:
  fallayer(GameWorld& world, double screenNum);

  void set_parent(Node& parent) { parent.add_child(ballayer.get(), 2); }
  void set_position(Vec2 position);
  Node& get_layer() const { return *ballayer; }
  // A point of the field stands on the screen at its y plus this.
  double get_cy() const { return current_y; }

  void init_ball(const std::vector<battleConfig::Row>& rows);
  // Rises from below the screen; on arrival the descent and the intro begin.
  void begin_fly();
  void go_fall();
  // The lose test sees a bubble only once this has been called since it came.
  void update_dearline();

  // A push-back, in place of one that is running.
  void set_respeed(double points_per_frame);
  // Freezes add up. A frozen field does not descend, but is still pushed back.
  void setfreeze(int seconds);
  bool is_frozen() const { return freezetime > 0; }
  void pause(bool is_paused);
  void remove();

 private:
  void add_bubble(BallFace face, Vec2 centre);
  void Update();
  void check_dead();
  void freezeing();
  void cull();
  void run_timers();

  GameWorld& world_;
  BattleManager& registry_;
  const double flytime;
  const double height;
  Owned<ColorLayer> ballayer;
  std::shared_ptr<Sprite> bossbg;  // the ceiling, which carries the boss's life bar

  double current_y = 0;
  double speed = 0.5;
  // The push-back's speed, counted in whole tenths of a point a frame: it loses one each frame,
  // and a step of 0.1 in floating point would leave a crumb above zero, one frame too many.
  int respeed = 0;
  double dearline = 0;   // the lowest bubble's y
  bool hasBoss = false;  // whose banner is still to come
  bool ishide = false;   // the field has been culled on first slowing down
  int checkshow = 0;     // frames until the next culling
  double culled_at_ = 0;
  int freezetime = 0;  // seconds left
  bool is_descending_ = false;
  bool is_paused_ = false;
  timer falltimer;
  timer freeze;
};

}  // namespace qm
