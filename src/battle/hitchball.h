#pragma once

#include "battle/ball.h"
#include "core/timer.h"

namespace qm {

class hitchball;
using Bubbles = std::vector<std::shared_ptr<hitchball>>;

// A bubble that hangs in the field. Each of its six hooks is free, blocked (by a wall or the
// ceiling) or linked to a neighbour, and links come in pairs. It is unlinked before it leaves the
// registry, so a link never leads to a bubble that is gone.
class hitchball : public ball {
 public:
  explicit hitchball(GameWorld& world) : ball(world), bombdealy(world.engine.scheduler) {}

  // A shot's face and tool, come to rest at a point of the field, and registered.
  static std::shared_ptr<hitchball> landed(GameWorld& world, const ball& shot, Vec2 point);
  static constexpr Direction corr_id(Direction direction) {
    return kDirections[(index_of(direction) + 3) % kDirections.size()];
  }

  // Also blocks the hooks that lead into a wall.
  void set_position(Vec2 position) override;
  Vec2 hitchpoint(Direction direction) const { return get_position() + step_towards(direction); }
  bool is_free(Direction direction) const;
  hitchball* neighbour(Direction direction) const { return hook[index_of(direction)].linked; }
  std::optional<Vec2> get_emptyhook() const;

  bool check_hit(const ball& shot) const;
  // Lands a shot on the free hook nearest to it. False when there is none.
  bool go_hook(ball& shot);
  void hook_ball(Direction direction, ball& shot);
  // Links a bubble that has just landed, then runs check_landing.
  void set_hook(Direction direction, hitchball* holder, bool matches);
  // Links it all round, collects the rewards beside it, and then dyes or starts the match.
  void check_landing(bool matches);
  // It blasts where it lands.
  bool is_bomb() const { return get_type() == ItemId::bomb || get_type() == ItemId::anger_bomb; }

  // One side of a link. A link that is there stays.
  void just_hook(Direction direction, hitchball* other);
  void init_hook();
  void check_tophook();
  void removehook(const hitchball& other);
  void remove_hooks();
  // Unlinks and unregisters it; its picture stays.
  void leave_field();
  bool get_top() const { return istop; }
  void set_top(bool is_top);

  // A reward is collected; the key and the boss answer only a direct hit. True when the win or the
  // boss has taken the turn over.
  bool special_ball(bool is_direct_hit = false);
  bool check_special();
  hitchball* checkdyeing() const;
  void dyeing();

  // Marks and appends the neighbours that join its match group. True when any did.
  bool check_willbomb(Bubbles& group);
  bool get_willbomb() const { return willbomb; }
  void set_willbomb(bool is_member) { willbomb = is_member; }
  // Takes the mark off it, and off all that hangs from it, if a neighbour holds it up.
  void check_willfall();
  bool get_willfall() const { return willfall; }
  void set_willfall(bool is_loose) { willfall = is_loose; }

  // The nudge that runs two links outwards from a landing.
  void hit_fly1();
  void hit_fly2(Direction direction);

  // The ways of going. `place` counts from 1 in the group or the fall list.
  void big_bomb(int place);
  void just_big_bomb(int place);
  void just_big_bombhit();
  void go_fall(int place);
  void on_remove() override;

 private:
  struct Hook {
    hitchball* linked = nullptr;
    bool is_blocked = false;
  };

  std::shared_ptr<hitchball> shared();
  void block(Direction direction) { hook[index_of(direction)].is_blocked = true; }
  void link_neighbours();
  void send_reward() const;
  std::shared_ptr<Node> put_above(std::shared_ptr<Node> node, int depth) const;
  void scorefly(int place);
  void scorefly2(int place);
  // The bubble goes when the label does.
  void float_label(int points, std::string_view font);

  std::array<Hook, kDirections.size()> hook;
  bool istop = false;
  bool willbomb = false;
  bool willfall = false;
  timer bombdealy;
  Owned<> emitter;
  Owned<> label_;
};

}  // namespace qm
