#pragma once

#include "engine/widgets/scrolling.h"
#include "screens/LayoutWindow.h"

namespace qm {

// The guide, "new": three pages before the first play of level 1, and one before that of level 2.
class DlgNew : public LayoutWindow {
 public:
  explicit DlgNew(GameWorld& world);

  // Starts that level's battle, by way of its guide if that has not been shown yet.
  static void enter_level(GameWorld& world, int id);

  void show() override;
  void NextCall();
  void HomeCall();

 private:
  void page_turned();

  std::shared_ptr<PageView> pageView = find<PageView>("PageView");
  std::shared_ptr<Node> Page4 = find("Page4");
  GUIbutton nextItem = on_click("nextItem2_2", [this] { NextCall(); });
  GUIbutton experItem = on_click("homeItem2_1", [this] { HomeCall(); });
  GUIbutton fightItem = on_click("homeItem2_2", [this] { HomeCall(); });
};

}  // namespace qm
