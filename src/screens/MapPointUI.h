#pragma once

#include "screens/UserInfo.h"
#include "screens/small_mappoint.h"

namespace qm {

// The chapter screen, "mappoint": the levels of the chapter chosen on the map, which stays under
// it.
class MapPointUI : public LayoutWindow {
 public:
  explicit MapPointUI(GameWorld& world);

  void show() override;
  void onhide() override;
  void set_point(int chapter);
  void closeCall() { switch_window("mappoint", "map"); }

 private:
  void lay_heading() const;
  void add_button(int id, int slot);
  // A level is on its way: neither a tap nor the back key may open anything else.
  void shut_out_input();

  UserInfo info{world_, *view};
  std::shared_ptr<Node> shield_ = find("shield");
  std::vector<std::shared_ptr<small_mappoint>> pointlist;
};

}  // namespace qm
