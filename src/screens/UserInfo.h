#pragma once

#include "core/timer.h"
#include "screens/LayoutPiece.h"

namespace qm {

// The status bar: gold, stamina and the time to its next point. The window that holds one passes on
// its own showing and hiding.
class UserInfo : public LayoutPiece {
 public:
  // Along the top of a window whose origin is the centre of the screen.
  static constexpr Vec2 kUsualPlace{-360, 490};

  explicit UserInfo(GameWorld& world);
  UserInfo(GameWorld& world, Node& parent, Vec2 position = kUsualPlace);

  // The bar is no window of its own: its key gives one that shows nothing.
  static std::unique_ptr<Dlgbase> create(GameWorld& world) { return Dlgbase::create(world); }

  void on_show();
  void on_hide() { timer_.stop(); }
  void Update();
  void showTiLi(int stamina);
  void TiliFun();

 private:
  std::shared_ptr<Label> goldlabel = find<Label>("goldlabel");
  std::shared_ptr<Label> timelable = find<Label>("timelable");
  std::shared_ptr<Node> max = find("max");
  std::vector<std::shared_ptr<CheckBox>> lifeimg;
  timer timer_{world_.engine.scheduler};
};

}  // namespace qm
