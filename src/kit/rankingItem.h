#pragma once

#include "kit/ListItem.h"

namespace qm {

// A row of the leaderboard, with a button to befriend its player.
class rankingItem : public ListItem {
 public:
  static constexpr Size kSize{430, 75};

  struct Data {
    std::string name;
    int score;
    int place;
    int own_place;
    std::string user_id;
  };

  rankingItem(GameWorld& world, const Data& data);
  static std::shared_ptr<rankingItem> create(GameWorld& world, const Data& data);

  void AddfriendFun();
  void setViewPosition(Vec2) {}
  // A row takes no touches until this is called.
  void registerScriptTapHandler() override { hook_tap("rankingItem"); }

  const int Num;  // the place
  const int score;
  const std::string user_id;
  const std::shared_ptr<Sprite> bgimage = std::static_pointer_cast<Sprite>(view);
  std::shared_ptr<MenuWidget> Btn;
};

}  // namespace qm
