#pragma once

#include "battle/hitchball.h"
#include "progress/battleConfig.h"

namespace qm {

// The boss of a level: he owns one bubble of the top row, spits a bubble every ten seconds and four
// after each hit, and loses a life with every hit.
class boss {
 public:
  explicit boss(GameWorld& world)
      : world_(world), balltime(world.engine.scheduler), hittimer(world.engine.scheduler) {}

  void set_data(std::optional<BossConfig> config);
  // His picture's name under "images/".
  std::optional<std::string> getface() const;
  int get_life() const { return life; }

  // Also starts the spit clock.
  void set_ball(std::shared_ptr<hitchball> bubble);
  void set_bosslife(Node& ceiling);

  // The turn of the shot ends when he has stopped shaking.
  void on_hit();
  void spitball();
  // Stops the spit clock, which starts afresh afterwards; a shake goes on.
  void pause(bool is_paused);
  void on_remove();

 private:
  void act();
  void show(const std::string& picture, double from_scale, double to_scale);
  void hitme();
  void calm_down();
  void hitspitball();
  void spit_to(std::optional<Vec2> place);

  GameWorld& world_;
  int life = 0;
  std::optional<int> index;
  std::shared_ptr<hitchball> ball;
  std::shared_ptr<Sprite> ballimg;
  std::shared_ptr<Sprite> bbbimg;                 // the life bar's ground
  std::vector<std::shared_ptr<Sprite>> bloodimg;  // its pieces
  timer balltime;
  timer hittimer;
  int tt = 0;     // swings of the shake so far
  double rr = 4;  // its turn each frame
  int hit_in_turn_ = 0;
  bool is_paused_ = false;
};

}  // namespace qm
