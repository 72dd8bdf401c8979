#pragma once

#include "actors/ActionLevel.h"
#include "actors/MobileCreature.h"
#include "core/GameListener.h"

// The game of lines: the player drags monsters home, many in a line if they can, before their time
// runs out or a boy carries them off.
namespace qm {

class CreatureRoster;

// A creature that roams until a finger picks it up, and behind which others can line up.
class TouchCreature : public MobileCreature {
 public:
  void take(const SpawnParams& params) override;
  void on_enter_world() override;
  // It stops being the selection, and its line closes up or, if it was the head, breaks up.
  void on_leave_world() override;

  // Pause and resume.
  void Instop() { instop = true; }
  void continue_() { instop = false; }
  bool getInstop() const override { return instop; }

  void setLifeTime(int seconds) { lifeTime = seconds; }
  // It takes that type's speed.
  void setTypeID(int type);
  int getTypeID() const { return typeID; }

  // Puts a creature at the end of this one's line, unless it stands in a line already.
  virtual void jump_the_queue(TouchCreature& creature);
  // Everyone behind this one wanders off.
  void dismiss();
  // It has a creature in front.
  bool get_pre_ent() const { return !m_pre_ent.expired(); }
  // Those behind it, the nearest first.
  std::vector<std::shared_ptr<TouchCreature>> followers() const;

  // It is dropped there.
  virtual void enter_cage(int /*type*/, Vec2) {}
  void on_touch(TouchPhase phase, Vec2 point);
  // Once a second.
  virtual void updateLifeTime() = 0;

  bool m_is_chosen = false;
  std::optional<int> lifeTime;  // seconds; without it the creature never runs out

 protected:
  TouchCreature(GameWorld& world, int type);

  virtual void touch_began(Vec2 point) = 0;
  virtual void touch_moved(Vec2 point);
  virtual void touch_ended(Vec2 point);

  template <typename Self = TouchCreature>
  std::shared_ptr<Self> shared() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }
  CreatureRoster& roster() const;
  bool is_playing() const { return m_in_world && !instop; }
  bool is_selected() const;
  // The point lies in a box of that size that stands on the creature's position.
  bool covers(Vec2 point, Size box) const;
  void pick_up();
  void roam(Size area);
  void play_sound(const std::string& path) const;
  // Leaves the world at the cost of a life and a multiplier point, under a sign at that place.
  void forfeit(Vec2 place);

  std::optional<CreatureConfig> m_monsterCF;
  std::weak_ptr<TouchCreature> m_pre_ent;

 private:
  void leave_line();

  int typeID = 0;
  bool instop = false;
  std::weak_ptr<TouchCreature> m_next_ent;
  timer frame_timer_;
  timer life_timer_;
  GameListener::Listener listener_;
};

// The creature to be brought to the home of its type.
class Monster : public TouchCreature {
 public:
  explicit Monster(GameWorld& world);

  void take(const SpawnParams& params) override;
  void on_enter_world() override;
  void on_leave_world() override;
  void update() override;
  void updateLifeTime() override;

  void jump_the_queue(TouchCreature& creature) override;
  // The first home in reach decides: its own scores the whole line, a wrong one costs a life.
  void enter_cage(int type, Vec2 place) override;

  // A boy has caught it.
  void setisBeEate(bool is_caught);
  bool getisBeEate() const { return isBeEate; }
  void setmultipleScore(int multiplier) { multipleScore = multiplier; }
  // Neither held, caught nor in a line behind another.
  bool is_loose() const { return !getisBeHoud() && !isBeEate && !get_pre_ent(); }

 protected:
  void touch_began(Vec2 point) override;
  void touch_moved(Vec2 point) override;
  void touch_ended(Vec2 point) override;

 private:
  void follow(Vec2 leader);
  void deliver(int type, Vec2 place);

  bool isBeEate = false;
  int multipleScore = 1;
};

// Hunts the nearest monster and carries it to a leave point, unless a finger takes him first.
class Boy : public TouchCreature {
 public:
  explicit Boy(GameWorld& world) : TouchCreature(world, 3) {}

  void take(const SpawnParams& params) override;
  void on_enter_world() override;
  void on_leave_world() override;
  void update() override;
  void updateLifeTime() override;

  // He carries his target.
  void setisEate(bool is_carrying) { isEate = is_carrying; }
  bool getisEate() const { return isEate; }
  // Catches his target, if it is in reach and nobody has caught it.
  void cachGirl();
  // If that is his target, he has none from now on.
  void forget(const Monster& monster);

  std::shared_ptr<Monster> target;

 protected:
  void touch_began(Vec2 point) override;
  void touch_ended(Vec2 point) override;

 private:
  void hunt();
  void carry();
  void let_go();

  bool isEate = false;
};

}  // namespace qm
