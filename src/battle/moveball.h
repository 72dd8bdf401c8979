#pragma once

#include "battle/hitchball.h"

namespace qm {

// The bubble in flight. It moves through the field's layer, bounces off the walls, and ends at the
// first grid bubble that it touches or at the ceiling.
class moveball : public ball {
 public:
  static constexpr double kShotSpeed = 40;
  // It turns back once it is at or beyond either.
  static constexpr double kLeftWall = kLeftmost;
  static constexpr double kRightWall = kScreenSize.width - kLeftmost;

  explicit moveball(GameWorld& world) : ball(world), t(world.engine.scheduler) {}

  // In points a frame. Also draws how far an iron ball goes on after its first hit.
  void set_speed(double points_per_frame);
  // A bubble that is not bound has no walls.
  void set_bound(bool has_walls) { is_bound = has_walls; }
  // Makes it drop through everything, faster and faster, and fade away.
  void set_fallspeed(double points_per_frame);

  // The angle is in degrees, anticlockwise from the right.
  void go_move_alg(double angle);
  void go_move();
  void on_remove() override;

 private:
  void Update();
  void fall_away();
  // Deals with the first bubble that it touches. False when the flight is over.
  bool check_hit();
  void smash(hitchball& hiter);
  void check_iron_travel();
  void end_with_fall_test();
  void hit_stop(hitchball& hiter);
  void top_stop();
  void tophook_ball(int slot);
  void land_anywhere();
  void freeze_field();

  double speed = 0;
  Vec2 velocity_;
  bool is_bound = false;
  bool fallspeed = false;
  int o = 255;                  // the opacity while it falls away
  bool balls = false;           // an iron ball has had its first hit
  std::optional<double> fly_y;  // and how high it was just after
  double bombdis = 0;
  timer t;
};

}  // namespace qm
