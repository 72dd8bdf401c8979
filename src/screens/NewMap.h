#pragma once

#include <deque>

#include "screens/MapWindow.h"
#include "screens/levelButton.h"

namespace qm {

// A form of the level map with all chapters on one screen. It has no key; its buttons take it for
// "map".
class NewMap : public MapWindow {
 public:
  explicit NewMap(GameWorld& world);

  void onhide() override;
  void SetFun() override;
  // Reads from the layout where each chapter stands.
  void getLevelPosition();
  void showLevel();

 private:
  void build_chapters() override;
  void remove_buttons();

  std::vector<Vec2> levelPositonList;
  std::deque<levelButton> pointlist;
};

}  // namespace qm
