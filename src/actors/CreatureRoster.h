#pragma once

#include "actors/ActionLevel.h"

namespace qm {

class Boy;
class Monster;
class TouchCreature;

// What the monsters and the boys in the world share: their lists, and the one that a finger holds.
class CreatureRoster {
 public:
  using Girls = std::vector<std::shared_ptr<Monster>>;
  using Boys = std::vector<std::shared_ptr<Boy>>;

  void addGirl(std::shared_ptr<Monster> monster) { girls_.push_back(std::move(monster)); }
  void removeGirl(const std::shared_ptr<Monster>& monster) { std::erase(girls_, monster); }
  const Girls& getGirlList() const { return girls_; }
  void addBoy(std::shared_ptr<Boy> boy) { boys_.push_back(std::move(boy)); }
  void removeBoy(const std::shared_ptr<Boy>& boy) { std::erase(boys_, boy); }
  const Boys& boys() const { return boys_; }

  // The chosen creature stops walking.
  void SET_CURRENT_SELECTED_ENTITY(std::shared_ptr<TouchCreature> creature);
  const std::shared_ptr<TouchCreature>& GET_CURRENT_SELECTED_ENTITY() const {
    return CURRENT_SELECTED_ENTITY;
  }

  // Settled for the whole run by the first monster: its level has a configuration.
  std::optional<bool> are_homes_open;
  // As of the last boy to enter.
  std::optional<FubenConfig> boys_level;

 private:
  Girls girls_;
  Boys boys_;
  std::shared_ptr<TouchCreature> CURRENT_SELECTED_ENTITY;
};

}  // namespace qm
