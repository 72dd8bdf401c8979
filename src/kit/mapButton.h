#pragma once

#include "kit/ListItem.h"
#include "kit/OlderGame.h"

namespace qm {

// A stage's button: blue, or red for a boss, and with a picture and a number once it is open.
class mapButton : public ListItem {
 public:
  mapButton(GameWorld& world, OlderGame& game);
  static std::shared_ptr<mapButton> create(GameWorld& world, OlderGame& game, int stage);

  void set_index(int stage);
  void set_starNum(int count);
  // Of the bottom-left corner of its cell in a grid.
  void set_position(Vec2 position) { setPosition(position + Vec2{45, 89}); }
  void on_clickFun();
  // For good: from then on it shows nothing.
  void remove();

  static constexpr int type = 1;
  int index = 0;
  std::shared_ptr<Sprite> sp1, sp2;  // the blue and the red ground
  std::shared_ptr<MenuWidget> Item;
  std::shared_ptr<Label> indexlabel;
  std::shared_ptr<Sprite> star1, star2, star3;

 private:
  OlderGame& game_;
};

}  // namespace qm
