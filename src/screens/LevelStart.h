#pragma once

#include "progress/Award_System.h"
#include "screens/LevelStartWindow.h"

namespace qm {

// A second form of the level-start dialog, "buytools", which offers all five tools. No screen shows
// it.
class LevelStart : public LevelStartWindow {
 public:
  explicit LevelStart(GameWorld& world);

  // The types are 1 to 3. With 3 the caller has already moved `battleId` on to this level.
  void set_show_type(int type, int id, std::function<void()> start) override;
  // Puts that `battleId` back.
  void Close();
  // Buys from an offer, counted from 1.
  void set_Item(int offer);

  int check_star() const override;
  std::optional<ItemId> get_tools_index() const {
    return Award_System::getAward_tools(show_level_index);
  }

 private:
  void setItemData() override;

  std::vector<std::shared_ptr<Node>> itemlist;  // the offers' panels
};

}  // namespace qm
