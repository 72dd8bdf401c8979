#pragma once

#include "screens/LayoutPiece.h"

namespace qm {

// A level's button on the chapter screen, and the road from a tap on it to the battle. It must be
// held by a shared_ptr: hiding the chapter screen drops it, also from within its own functions.
class small_mappoint : public LayoutPiece, public std::enable_shared_from_this<small_mappoint> {
 public:
  // `on_start` is told when the stamina has been spent and the heart sets off.
  small_mappoint(GameWorld& world, std::function<void()> on_start);

  // A main level, open or locked.
  void set_data(int id);
  // A reward level, which set_hpointopen() then opens.
  void set_index(int id) { index = id; }
  void set_hpointopen() { set_open(); }
  void set_open();
  void set_starNum(int stars);

  // A tap on the open button: the newcomer gift first, where one is due.
  void AllCall();
  // The first levels start at once, the others from the level-start dialog.
  void backCall();
  // A tap on the locked button, which starts only a level that has a stored score.
  void BuyCall();
  // Spends a point of stamina and starts the level, or offers the refill.
  void Callfun();
  void floatStar();
  void floatOver();

 private:
  // Calls that function if the button is still there.
  std::function<void()> later(void (small_mappoint::*function)());
  bool is_reached() const;

  int index = 0;
  bool isClick = false;
  std::function<void()> on_start_;
  std::shared_ptr<Label> pointTxt = find<Label>("pointTxt");
  std::shared_ptr<Node> hpointTxt = find("hpointTxt");
  std::shared_ptr<Node> bof = find("bof");  // the flying heart
  GUIbutton openBtn = on_click("open", [this] { later (&small_mappoint::AllCall)(); });
  GUIbutton lockBtn = on_click("lock", [this] { later (&small_mappoint::BuyCall)(); });
};

}  // namespace qm
