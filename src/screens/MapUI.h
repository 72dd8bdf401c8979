#pragma once

#include <nlohmann/json_fwd.hpp>

#include <deque>

#include "engine/widgets/scrolling.h"
#include "screens/MapWindow.h"
#include "screens/big_mappoint.h"

namespace qm {

// The level map, "map": the game's home screen, with a page for each chapter.
class MapUI : public MapWindow {
 public:
  explicit MapUI(GameWorld& world);

  // Rebuilds the pages, and shows the chapter last opened in this run, else the newest open one.
  void set_point();
  void setCheck();
  // Mind the names: the first turns back, the second on.
  void nextItemfun() { turn_page(-1); }
  void lastItemfun() { turn_page(1); }
  // Takes the level records from a server's reply, if its status is 0.
  void get_mapDataOver(int status, const nlohmann::json& reply);

 private:
  void build_chapters() override { set_point(); }
  void turn_page(int step);
  int home_chapter() const;

  std::shared_ptr<PageView> PageView_map = find<PageView>("PageView_map");
  std::vector<std::shared_ptr<CheckBox>> page_checkes;
  std::deque<big_mappoint> pointlist;
};

}  // namespace qm
