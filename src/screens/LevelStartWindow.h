#pragma once

#include "progress/ItemId.h"
#include "progress/MapManager.h"
#include "screens/LayoutWindow.h"

namespace qm {

// What every form of the level-start dialog has: a level, the caller's way to start it, and tools
// on offer in pairs.
class LevelStartWindow : public LayoutWindow {
 public:
  // Callers fill the dialog right after showing it.
  virtual void set_show_type(int type, int id, std::function<void()> start);

  const battleConfig* get_battleData(int id) const { return levels().getBattleData_byId(id); }
  virtual int check_star() const { return record().star; }

 protected:
  LevelStartWindow(GameWorld& world, std::string_view file, WindowKey key)
      : LayoutWindow(world, file), key_(key) {}

  // Shows the level that has been set.
  virtual void setItemData() = 0;

  TowerRecord record() const;
  std::string goal() const;
  // Selects as many of the check boxes PREFIX1 to PREFIX3 as the level has stars.
  void show_stars(std::string_view prefix) const;
  // Runs the caller's start function, then hides the dialog.
  void begin_level();
  // Without the gold it buys nothing, leaves for the map and answers false.
  bool buy_pair(ItemId tool, int price);

  int show_level_index = 0;
  int show_type = 0;

 private:
  WindowKey key_;
  std::function<void()> begin_call_Func;
};

}  // namespace qm
