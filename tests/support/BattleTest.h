#pragma once

#include "battle/ballgun.h"
#include "battle/battle.h"
#include "support/fixtures.h"

namespace qm {

// Rows as in a level file, without the blanks.
using Rows = Strings;

struct Cell {
  int row;
  int column;
};

// A battle on a small field of the test's own, which takes the place of level 1.
class BattleTest : public GameTest {
 protected:
  struct Field {
    Rows grid;
    std::vector<int> queue{1};
    int boss_life = 0;  // 0: a key level
    double screens = 1.5;
  };

  // Stops at the first frame of the battle.
  void enter(const Field& field);
  // Goes on until the field has rushed down into view and the player may shoot.
  void start(const Field& field);

  BattleManager& shared() { return *world().battle_manager; }
  battle& controller() { return *world().battle_controller; }
  const ballgun& gun() { return controller().get_gun(); }
  std::int64_t score() { return shared().score; }
  double offset() { return controller().getfallyer_cy(); }
  bool may_shoot() { return gun().get_canshoot() && gun().is_ready(); }
  // The field as it is now, down to its last bubble. A bubble off the grid fails the test.
  Rows rows();

  // Gives the frames that it took; fails the test after three minutes of play.
  int frames_until(const std::function<bool()>& holds);
  void throw_at(Cell cell);
  // Throws, and waits until the next shot is possible or the battle is decided.
  void shoot_at(Cell cell);
  // Gives the player one, taps its button and waits until it is loaded.
  void load(ItemId tool);

  // The sprites of that picture that are to be seen, and how many there are.
  std::vector<const Sprite*> sprites(std::string_view name);
  int pictures(std::string_view name) { return static_cast<int>(sprites(name).size()); }
  // The texts on the model layer, in drawing order.
  Strings field_labels();
  // Every node to be seen on the model layer, in drawing order.
  std::vector<const Node*> field_nodes();
};

}  // namespace qm
