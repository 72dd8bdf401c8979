#pragma once

#include "battle/moveball.h"

namespace qm {

class fallayer;

// The launcher: the big cat, who throws the current bubble, and the small one, who holds the next.
class ballgun {
 public:
  // A shot's angle, in degrees anticlockwise from the right, is kept between these.
  static constexpr double kLowestAngle = 30;
  static constexpr double kHighestAngle = 150;

  explicit ballgun(GameWorld& world);

  void set_parent(Node& parent) { parent.add_child(view_.get(), 3); }
  void set_position(Vec2 position) { view_->set_position(position); }
  // Where its shots start, on the screen.
  Vec2 get_position() const { return view_->position(); }
  void set_fallayer(qm::fallayer& field) { fallayer = &field; }
  // Deals the first two bubbles.
  void set_shootlist(std::vector<BallFace> queue);
  // From the queue, and random colours once that is used up.
  BallFace getlistface();

  const ball& current() const { return *ball_1; }
  const ball& next() const { return *ball_2; }
  // Both bubbles stand in their places.
  bool is_ready() const { return ready; }
  // The controller allows a shot.
  bool get_canshoot() const { return canshoot; }
  void set_canshoot(bool is_allowed) { canshoot = is_allowed; }

  // Aiming shows nothing.
  void set_rotation(Vec2) {}
  // Towards a point of the screen. False when it may not.
  bool shoot(Vec2 target);
  // Swaps the two bubbles, unless the current one carries a tool.
  void changeload();
  // Makes the current bubble a tool as soon as the launcher is ready. One request can wait; the
  // anger bomb goes before any other.
  void insertItemball(ItemId tool);
  void remove();

 private:
  // A cat is a still picture and a paw, and for each a frame effect in its place while it throws.
  struct Cat {
    std::shared_ptr<Sprite> body;
    std::shared_ptr<Sprite> paw;
    std::shared_ptr<Effect> throwing{};
    Owned<Sprite> throwing_sprite{};
  };

  Cat make_cat(const std::string& name, Vec2 position);
  void throw_as(Cat& cat, const std::string& name, double seconds_per_frame, Node& body_parent,
                std::function<void()> done);
  void init_ball();
  void launch(double angle);
  void reload();
  void load(ItemId tool);
  void rest_briefly();

  GameWorld& world_;
  Owned<> view_ = std::make_shared<Node>();
  Cat big_cat_;
  Cat small_cat_;
  std::shared_ptr<ball> ball_1;
  std::shared_ptr<ball> ball_2;
  std::shared_ptr<moveball> shot_;
  qm::fallayer* fallayer = nullptr;

  std::vector<BallFace> shootlist;
  int currentIndex = 0;  // how many faces have been dealt
  bool ready = false;
  bool canshoot = false;
  ItemId waiting_ = ItemId::none;
  timer changetimer;
  timer insertimer;
};

}  // namespace qm
