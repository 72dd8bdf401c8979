#pragma once

#include "screens/LevelStartWindow.h"

namespace qm {

// The level-start dialog, "buytools2": a level's stars, best score and goal, and three tool offers.
class LevelStart2 : public LevelStartWindow {
 public:
  explicit LevelStart2(GameWorld& world);

  // Shows the dialog for that level. The newcomer's levels have none, and start at once.
  static void open_before(GameWorld& world, int id, std::function<void()> start);

  void show() override;
  // Every close gives a random tool.
  void closeFun();
  void IceballFun() { buy(ItemId::ice); }
  void ColorballFun() { buy(ItemId::colour); }
  void WaveballFun() { buy(ItemId::wave); }

 private:
  void setItemData() override;
  void buy(ItemId tool);
  void show_counts();
};

}  // namespace qm
